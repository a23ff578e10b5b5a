// The section exchange file (.sec) of the catalogue dialog: an int32 count,
// then each girder's own archive block one after another; no header and
// nothing after the last girder.
#pragma once

#include "model/BeamData.h"
#include "platform/afx/afx.h"

// Stores the girders nFirst to nLast of arr (a slot left NULL stores a
// default girder); nLast = nFirst - 1 stores a file of no girders.
// CInvalidArgException, before anything is written, when the range does not
// lie in arr.
void StoreBeamSectionFile(CArchive& ar, const CObArray& arr, INT_PTR nFirst, INT_PTR nLast);

// Appends every girder of a section file to arr, each as soon as it is read,
// and returns how many were appended; a count of 0 or below appends nothing.
// The file is outside input: a count that cannot fit in the bytes left
// raises CArchiveException before anything is allocated; when a girder ends
// early or holds what cannot be, the exception leaves with the girders read
// before it in arr and the girder being read deleted.
INT_PTR LoadBeamSectionFile(CArchive& ar, CObArray& arr);
