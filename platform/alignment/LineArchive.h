// Archive helpers shared by the alignment classes.
#pragma once

#include "platform/afx/afx.h"

// Reads a block version; a version below 1 or above the newest one this
// build knows raises CArchiveException(badSchema).
int LoadVersion(CArchive& ar, int nNewest);
// Reads an int32 count of records taking nBytesEach bytes each; a negative
// count raises CArchiveException(badIndex), one that cannot fit in the bytes
// left CArchiveException(endOfFile), before anything is allocated.
int LoadCount(CArchive& ar, ULONGLONG nBytesEach);
