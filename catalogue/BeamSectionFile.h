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
// The file is outside input: girders are read one after another up to the
// count, and when the file ends before the count is reached, or a girder
// holds what cannot be, CArchiveException leaves with every whole girder
// before the fault in arr and the girder being read deleted. Nothing is
// allocated for the count: a girder is made only where the bytes left can
// hold one.
INT_PTR LoadBeamSectionFile(CArchive& ar, CObArray& arr);
