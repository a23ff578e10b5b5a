// Field exchange for the model records' archive blocks: one code path stores
// a field when the archive is storing and loads it otherwise, so a block's
// order is written once.
#pragma once

#include "platform/afx/afx.h"
#include "util/Point.h"

template <class... T>
void ArchiveFields(CArchive& ar, T&... fields)
{
    if (ar.IsStoring())
        (ar << ... << fields);
    else
        (ar >> ... >> fields);
}
