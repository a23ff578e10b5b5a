/*
 * Answers bar and concrete lookups from constant tables, with no state that changes. One list of
 * diameters serves two numberings, from 10 and from 13, and the bar mark uses the second. Areas
 * come from a separate table; the sum and the centroid of a group both build on area times count,
 * so an unlisted diameter adds nothing to either.
 */
#include "util/RebarTable.h"

#include <cmath>

namespace {

const double kDiaFrom10[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};
const int kQtyFrom10 = 9;
const int kQtyFrom13 = 8;  // the same list without its first entry

struct RebarAreaRow {
    double dDia;
    double dArea;
};

const RebarAreaRow kRebarArea[] = {
    {6, 0.3167},  {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067},
    {29, 6.424},  {32, 7.942},  {35, 9.566}, {38, 11.4},  {41, 13.4},  {51, 20.27},
};

int FindIndex(const double* pList, int nQty, double dDia)
{
    for (int i = 0; i < nQty; ++i)
        if (pList[i] == dDia)
            return i;
    return -1;
}

}  // namespace

double GetRebarDiaByIndex(int nIndex)
{
    if (nIndex < 0 || nIndex >= kQtyFrom10)
        return -1;
    return kDiaFrom10[nIndex];
}

int GetRebarIndexByDia(double dDia) { return FindIndex(kDiaFrom10, kQtyFrom10, dDia); }

double GetRebarDiaByIndex13(int nIndex)
{
    if (nIndex < 0 || nIndex >= kQtyFrom13)
        return -1;
    return kDiaFrom10[nIndex + 1];
}

// The search starts one entry in, so 13 has index 0 here but 1 in the list from 10.
int GetRebarIndexByDia13(double dDia) { return FindIndex(kDiaFrom10 + 1, kQtyFrom13, dDia); }

CString GetStringRebarMark(int nIndex, double dFy)
{
    double dDia = GetRebarDiaByIndex13(nIndex);
    // Without this the -1 for a bad index would show in the mark as "D-1".
    if (dDia < 0)
        dDia = 0;
    CString str;
    str.Format(dFy >= 4000 ? "H%2d" : "D%2d", static_cast<int>(dDia));
    return str;
}

double GetRebarArea(double dDia)
{
    for (const RebarAreaRow& row : kRebarArea)
        if (row.dDia == dDia)
            return row.dArea;
    return 0;
}

double GetRebarAreaTimes(double dDia, double dCount) { return GetRebarArea(dDia) * dCount; }

double GetRebarAreaSum(const double dDia[10], const double dCount[10])
{
    double dSum = 0;
    for (int i = 0; i < 10; ++i)
        dSum += GetRebarAreaTimes(dDia[i], dCount[i]);
    return dSum;
}

double GetRebarCentroid(const double dPos[10], const double dDia[10], const double dCount[10])
{
    double dMoment = 0;
    double dArea = 0;
    for (int i = 0; i < 10; ++i) {
        double a = GetRebarAreaTimes(dDia[i], dCount[i]);
        dMoment += a * dPos[i];
        dArea += a;
    }
    if (dArea == 0)
        return 0;
    return dMoment / dArea;
}

double GetBeta1(double dFck)
{
    double dBeta = 0.85;
    if (dFck > 280) {
        // At 295 the 1.5 steps are cut to 1 and beta is 0.843; at 570 the 29 steps give 0.647,
        // which the lower limit lifts to 0.65.
        double dSteps = std::trunc((dFck - 280) / 10);  // whole steps only
        dBeta = 0.85 - 0.007 * dSteps;
    }
    if (dBeta < 0.65)
        dBeta = 0.65;
    return dBeta;
}
