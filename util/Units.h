// Engineering units: SI names of the gravitational metric units, values in
// named display units, conversions between unit pairs, the elastic modulus of
// concrete and a fixed table of values for the keys 0 to 50.
//
// Unit names are code-page-949 texts compared byte for byte ("cm²" carries
// the single superscript character); blanks inside a name are ignored by
// ConvertUnit and GetValueUnit.
#pragma once

#include "platform/afx/afx.h"

// Elastic modulus of concrete in kgf/cm^2 for the strength fck in kgf/cm^2
// and the unit weight wc in tf/m^3, by the metric formulas or (bSI) the SI
// ones, there with the cube root of fck + 8 MPa when bCubeRoot is set.
double GetValueEc(double dFck, double dWc, BOOL bSI, BOOL bCubeRoot);
// x converted from one unit to the other by the table of unit pairs, b being
// the ratio of newtons to a kilogram-force (10 where the model is concerned);
// a pair not in the table leaves x unchanged.
double ConvertUnit(double x, CString strFrom, CString strTo, double b);
// x, held in kgf and mm, expressed in the unit; nSystem 0 metric, 1 SI
// (forces times 10). An unknown unit or system leaves x unchanged.
double GetValueUnit(double x, CString strUnit, int nSystem);
// The SI name of a metric unit ("" when there is none), or the name itself
// when bSI is 0. nStressKind chooses the name for kgf/cm^2: 0 MPa, 1 N/mm²,
// 2 kN/m².
CString GetUnitNameSI(CString strUnit, BOOL bSI, int nStressKind);
// Fixed values at the keys 0, 5, ..., 50 and on straight lines between them,
// for the key rounded to a whole number; 0 outside 0..50.
double GetValueTable50(double dKey);
