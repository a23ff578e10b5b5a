// Reinforcing-bar tables: nominal diameters and their list positions, bar
// marks, nominal areas and sums over groups of bars, and the depth factor of
// the equivalent rectangular stress block of concrete.
//
// Diameters are whole millimetres held in doubles and matched exactly;
// areas are cm^2; strengths kgf/cm^2.
#pragma once

#include "platform/afx/afx.h"

// Diameter at index 0..8 of the list 10, 13, ..., 35; -1 outside it.
double GetRebarDiaByIndex(int nIndex);
// Index of the diameter in the list from 10; -1 when it is not in the list.
int GetRebarIndexByDia(double dDia);
// Diameter at index 0..7 of the list 13, 16, ..., 35; -1 outside it.
double GetRebarDiaByIndex13(int nIndex);
// Index of the diameter in the list from 13; -1 when it is not in the list.
int GetRebarIndexByDia13(double dDia);

// "H13" for a yield strength of 4000 or more, else "D13"; the diameter is
// that of the list from 13 ("%2d"), 0 for an index outside 0..7.
CString GetStringRebarMark(int nIndex, double dFy);

// Nominal cross-section area in cm^2; 0 for a diameter not in the table.
double GetRebarArea(double dDia);
double GetRebarAreaTimes(double dDia, double dCount);
// Sum of area x count over the ten entries of a bar group.
double GetRebarAreaSum(const double dDia[10], const double dCount[10]);
// Area-weighted mean position of a bar group; 0 when the group has no area.
double GetRebarCentroid(const double dPos[10], const double dDia[10], const double dCount[10]);

// Depth factor beta1 of the rectangular stress block: 0.85 up to 280,
// less 0.007 per whole step of 10 above it, never below 0.65.
double GetBeta1(double dFck);
