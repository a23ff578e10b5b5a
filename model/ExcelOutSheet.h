// The bearing-placement verification sheet of a project: for every span and
// girder the two shoes of the girder (station, plan point, planned level)
// with formulas that recompute plan length, height difference, slope, true
// length, the planned level from the crossfall and the deviation that the
// girder height causes, then a legend of the columns.
#pragma once

#include <functional>

class CKorvaneApp;
class CXLControl;

// Fills the open sheet of pXL from app. stepSpan, when set, runs once after
// each span of the span count. Reads the project only.
//
// Rows from 0: the title (row 0), bridge name and unit (row 1), the 18
// column headers (row 2), then two rows per girder of each span (its shoe at
// the span's first support, then at its second), two empty rows and the
// legend. In a pair's second row the deviation (column R) is the girder
// height times the slope of the pair's first row, the only row that holds
// the slope. A span whose first support has no segment shows girder height
// 0. A span past the support list (its first or its end support missing)
// writes no pair.
void MakeExcelDataShoe(const CKorvaneApp& app, CXLControl* pXL, const std::function<void()>& stepSpan = {});
