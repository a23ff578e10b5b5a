// The actual deck section at a station: element widths along a section line,
// with the variable elements taking up the difference to the slab width, the
// node list of the slab upper surface, surface points, the element under an
// offset, cross slopes, and the length of a barrier element.
#include <algorithm>
#include <cmath>

#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneData.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace {

const CDPoint kSquare(0, 1);
constexpr long kMaxNode = CKorvaneData::nMaxSlabNode;

bool IsSquare(const CDPoint& vAng) { return Compare(vAng.GetAngleDegree(), 90, "=", 0.00001) != 0; }

// The highest (or lowest) y of nodes 0 to m, the first one on a tie; 0
// without an element.
double ExtremeY(const CDPoint* nodes, long m, bool bMax)
{
    if (m < 1)
        return 0;
    double y = nodes[0].y;
    for (long i = 1; i <= m; ++i)
        if (bMax ? nodes[i].y > y : nodes[i].y < y)
            y = nodes[i].y;
    return y;
}

}  // namespace

long CKorvaneData::QtyHDanIn(long nSeg) const { return HDanOf(nSeg).GetQtyHDanInTable(); }

// --- actual widths --------------------------------------------------------------------

double CKorvaneData::GetRateHDanAct(double sta, CDPoint vAng, long n) const
{
    const long seg = GetNumSegByStation(sta);
    const double len = GetLenHDan(seg, n);
    if (len == 0)
        return vAng.y;
    double xL = GetDisSlabLeftAct(sta, kSquare);
    const long nBefore = std::min(n, QtyHDanIn(seg));
    for (long i = 0; i < nBefore; ++i)
        xL += GetLenHDan(seg, i);
    const CLineInfo& base = LineBaseRef();
    const double d = (base.GetXyLineDisByAng(sta, xL, vAng) - base.GetXyLineDisByAng(sta, xL + len, vAng)).GetLength();
    return d == 0 ? vAng.y : len / d;
}

// Every element outside the absorbing set keeps its nominal width over its
// rate; the absorbing elements share the rest of the slab width, one share
// per time an element is named (the automatic left and right elements may be
// the same one, which then takes both shares).
double CKorvaneData::GetLenHDanAct(double sta, CDPoint vAng, long n, int nOpt, CDPoint& vRate) const
{
    (void)nOpt;
    vRate = vAng;
    if (vAng.y == 0)
        return 0;
    const long seg = GetNumSegByStation(sta);
    const bool bSkew = !IsLineSimpleOne() && !IsSquare(vAng);
    auto rateOf = [&](long i) { return bSkew ? GetRateHDanAct(sta, vAng, i) : vAng.y; };
    const double rate = rateOf(n);
    if (bSkew)
        vRate.y = rate;

    const long nQty = QtyHDanIn(seg);
    const bool bElement = n >= 0 && n < nQty;
    long nCount = 0, nShare = 0;
    if (const long nVar = GetQtyHDanVariableLen(seg); nVar > 0) {
        nCount = nVar;
        nShare = bElement && IsVariableLenHDan(seg, n) ? 1 : 0;
    } else {
        for (const long nAuto : {GetNumHdanVariableLenAutoLeft(seg), GetNumHdanVariableLenAutoRight(seg)}) {
            if (nAuto == -1)
                continue;
            ++nCount;
            if (bElement && nAuto == n)
                ++nShare;
        }
    }
    const double len = GetLenHDan(seg, n);
    if (nShare == 0)
        return Round(len / rate, 3);

    const double W = GetDisSlabRightAct(sta, vAng) - GetDisSlabLeftAct(sta, vAng);
    double S = 0;
    for (long i = 0; i < nQty; ++i)
        S += GetLenHDan(seg, i) / rateOf(i);
    return len / rate + (W - S) * nShare / nCount;
}

double CKorvaneData::GetLenHDanAct(double sta, CDPoint vAng, long n, int nOpt) const
{
    CDPoint vRate;
    return GetLenHDanAct(sta, vAng, n, nOpt, vRate);
}

double CKorvaneData::GetLenHDanActSum(double sta, long n) const
{
    const long nSum = std::min(n, QtyHDanIn(GetNumSegByStation(sta)));
    double sum = 0;
    for (long i = 0; i < nSum; ++i)
        sum += GetLenHDanAct(sta, kSquare, i);
    return Round(sum, 3);
}

double CKorvaneData::GetDisSlabFrCenToHDanLeft(double sta, long n) const
{
    return GetDisSlabLeftAct(sta, kSquare) + GetLenHDanActSum(sta, n);
}

long CKorvaneData::IsSpliteHDanInput(double sta) const
{
    const double L = GetDisSlabLeftAct(sta, kSquare);
    const double W = GetWidSlabAct(sta, kSquare);
    if (!(L < 0 && L + W > 0))
        return -1;
    const long nQty = QtyHDanIn(GetNumSegByStation(sta));
    double x = L;
    for (long i = 0; i < nQty; ++i) {
        const double w = GetLenHDanAct(sta, kSquare, i);
        if (x < 0 && x + w > 0)
            return i;
        x += w;
    }
    return -1;
}

long CKorvaneData::GetQtyHDanAct(double sta) const
{
    const long n = QtyHDanIn(GetNumSegByStation(sta)) + (IsSpliteHDanInput(sta) >= 0 ? 1 : 0);
    return std::min(n, kMaxNode - 1);
}

long CKorvaneData::GetNumSlabNodeAct(double sta, long n, int nOpt) const
{
    (void)nOpt;
    const long nSplit = IsSpliteHDanInput(sta);
    return (nSplit >= 0 && nSplit < n) ? n + 1 : n;
}

// --- the node list ------------------------------------------------------------------------

void CKorvaneData::GetXySlabUpperAct(double sta, CDPoint vAng, CDPoint* xyNodes, int nOpt) const
{
    if (!xyNodes)
        return;
    std::fill(xyNodes, xyNodes + kMaxNode, CDPoint(0, 0));
    if (vAng.x == 0 && vAng.y == 1)
        GetXySlabUpperAct90(sta, xyNodes, nOpt);
    else
        GetXySlabUpperActAngle(sta, vAng, xyNodes, nOpt);
}

void CKorvaneData::GetXySlabUpperAct90(double sta, CDPoint* xy, int nOpt) const
{
    if (!xy)
        return;
    const long seg = GetNumSegByStation(sta);
    const double L = GetDisSlabLeftAct(sta, kSquare);
    const double R = GetDisSlabRightAct(sta, kSquare);
    xy[0] = CDPoint(L, 0);
    long k = 0;
    double h0 = 0;
    const long nQty = QtyHDanIn(seg);
    for (long i = 0; i < nQty && k + 1 < kMaxNode; ++i) {
        double s = GetSlopeHDanByStation(sta, i, -1);
        if (Compare(Round(xy[k].x, 3), 0, "<", 0.00001))
            s = -s;
        const double w = GetLenHDanAct(sta, kSquare, i, nOpt);
        const double xk = xy[k].x;
        if (xk < 0 && xk + w > 0) {
            // The base alignment splits the element: the right part takes the
            // cross slope of the right side.
            xy[k + 1] = CDPoint(0, xy[k].y - s * xk);
            h0 = xy[k + 1].y;
            ++k;
            if (k + 1 >= kMaxNode)
                break;
            if (!Compare(xk, 0, "=", 0.00001))
                s = GetSlopeHDanByStation(sta, i + 1, i);
            xy[k + 1] = CDPoint(xk + w, xy[k].y + (xk + w) * s);
            ++k;
        } else {
            xy[k + 1] = CDPoint(xk + w, xy[k].y + w * s);
            ++k;
        }
    }
    const int nNode = static_cast<int>(k + 1);

    // Height of the base alignment above node 0.
    const CLineInfo& base = LineBaseRef();
    const BOOL bLevelToEdge = IsLevelFrRoadCenterToEdge(seg);
    // With the slab on one side the level distance from the base alignment
    // covers at most the gap to the slab edge, as on the pavement.
    double hBase = h0;
    if (xy[0].x >= 0) {
        const double m = std::max(0.0, std::min(m_dDisLevelRight, L));
        hBase = bLevelToEdge ? 0 : -base.GetPyungubaeRight(sta, TRUE) * (L - m);
    } else if (xy[k].x <= 0) {
        const double m = std::max(0.0, std::min(m_dDisLevelLeft, -R));
        hBase = bLevelToEdge ? xy[k].y : base.GetPyungubaeRight(sta, FALSE) * (R + m) + xy[k].y;
    } else {
        CDPoint at;
        if (GetXyMatchSegAndPolyLine(CDPoint(0, 1000000), CDPoint(0, -1000000), xy, nNode, &at))
            hBase = at.y;
    }
    for (int i = 0; i < nNode; ++i)
        xy[i].y -= hBase;

    if (const double dBase = GetDisBaseElevation(seg); dBase != 0) {
        CDPoint at;
        if (GetXyMatchSegAndPolyLine(CDPoint(dBase, 1000000), CDPoint(dBase, -1000000), xy, nNode, &at))
            for (int i = 0; i < nNode; ++i)
                xy[i].y -= at.y;
    }

    const double dPave = GetThickPave(seg);
    for (int i = 0; i < nNode; ++i)
        xy[i].y += m_pLineInfoApp->GetElevationPlanEl(base.GetStationByScInLine(sta, xy[i].x, kSquare)) - dPave;
}

void CKorvaneData::GetXySlabUpperActAngle(double sta, CDPoint vAng, CDPoint* xy, int nOpt) const
{
    if (!xy)
        return;
    const double x0 = Round(GetDisSlabLeftAct(sta, vAng), 3);
    xy[0] = CDPoint(x0, GetXySlabUpperActByDistAngle(sta, x0, vAng, nOpt).y);
    const long nSplit = IsSpliteHDanInput(sta);
    const long nQty = QtyHDanIn(GetNumSegByStation(sta));
    long k = 0;
    for (long i = 0; i < nQty && k + 1 < kMaxNode; ++i) {
        const double x = xy[k].x + Round(GetLenHDanAct(sta, vAng, i, nOpt), 3);
        if (i == nSplit) {
            xy[++k] = GetXySlabUpperActByDist(sta, 0, nOpt, 0, 0);
            if (k + 1 >= kMaxNode)
                break;
            xy[++k] = GetXySlabUpperActByDistAngle(sta, x, vAng, nOpt);
        } else {
            xy[++k] = CDPoint(x, GetXySlabUpperActByDistAngle(sta, x, vAng, nOpt).y);
        }
    }
}

// --- points on the surface ---------------------------------------------------------------------

CDPoint CKorvaneData::GetXySlabUpperActByDist(double sta, double dist, int nOpt, BOOL bExtend, BOOL bCenEl) const
{
    CDPoint out(0, 0);
    GetXySlabUpperActByPointAngle(sta, CDPoint(dist, 0), kSquare, out, nOpt, bExtend, bCenEl);
    return out;
}

CDPoint CKorvaneData::GetXySlabUpperActByDistAngle(double sta, double dist, CDPoint vAng, int nOpt) const
{
    if (vAng.y == 1 || dist == 0)
        return GetXySlabUpperActByDist(sta, dist, nOpt, 0, 0);
    const CLineInfo& base = LineBaseRef();
    const double off = base.GetDisMatchVerticalByXy(base.GetXyLineByLengthAndAngle(sta, dist, vAng));
    const double staP = base.GetStationByScInLine(sta, off, vAng);
    return CDPoint(dist, GetXySlabUpperActByDist(staP, off, nOpt, 0, 0).y);
}

int CKorvaneData::SlabSurfaceByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir, CDPoint& xyOut,
                                          int nOpt, BOOL bExtend, BOOL bCenEl, double dDrop) const
{
    CDPoint nodes[kMaxNode];
    GetXySlabUpperAct(sta, vAngSec, nodes, nOpt);
    const long m = GetQtyHDanAct(sta);
    for (long i = 0; i <= m; ++i)
        nodes[i].y -= dDrop;
    for (long i = 0; i < m; ++i) {
        const bool bBefore = i == 0 && xy.x < nodes[0].x;
        const bool bAfter = i == m - 1 && xy.x > nodes[m].x;
        if (bBefore || bAfter) {
            if (bCenEl)
                xyOut = CDPoint(xy.x, LineBaseRef().GetElevationPlanEl(sta) - GetThickPave(GetNumSegByStation(sta)));
            else if (bExtend)
                GetXyMatchSegAndLine(nodes[i], nodes[i + 1], xy, vDir, &xyOut);
            else
                xyOut = bBefore ? nodes[0] : nodes[m];
            return 1;
        }
        CDPoint at;
        if (GetXyMatchSegAndLine(nodes[i], nodes[i + 1], xy, vDir, &at)) {
            xyOut = at;
            return 1;
        }
    }
    return 0;
}

int CKorvaneData::GetXySlabUpperActByPointAngle(double sta, CDPoint xy, CDPoint vDir, CDPoint& xyOut, int nOpt,
                                                BOOL bExtend, BOOL bCenEl) const
{
    return SlabSurfaceByPointAngle(sta, kSquare, xy, vDir, xyOut, nOpt, bExtend, bCenEl, 0);
}

int CKorvaneData::GetXySlabUpperActAngleByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir,
                                                     CDPoint& xyOut, int nOpt, BOOL bExtend, BOOL bCenEl) const
{
    return SlabSurfaceByPointAngle(sta, vAngSec, xy, vDir, xyOut, nOpt, bExtend, bCenEl, 0);
}

int CKorvaneData::GetXySlabLowerActByPointAngle(double sta, CDPoint xy, CDPoint vDir, CDPoint& xyOut, int nOpt,
                                                BOOL bExtend, BOOL bCenEl) const
{
    return SlabSurfaceByPointAngle(sta, kSquare, xy, vDir, xyOut, nOpt, bExtend, bCenEl,
                                   HDanOf(GetNumSegByStation(sta)).m_dThickSlab);
}

int CKorvaneData::GetXySlabLowerActAngleByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir,
                                                     CDPoint& xyOut, int nOpt, BOOL bExtend, BOOL bCenEl) const
{
    return SlabSurfaceByPointAngle(sta, vAngSec, xy, vDir, xyOut, nOpt, bExtend, bCenEl,
                                   HDanOf(GetNumSegByStation(sta)).m_dThickSlab);
}

CDPoint CKorvaneData::GetXySlabHDanLeft(double sta, CDPoint vAng, long n, int nOpt) const
{
    CDPoint nodes[kMaxNode];
    GetXySlabUpperAct(sta, vAng, nodes, nOpt);
    const long nNode = GetNumSlabNodeAct(sta, n, nOpt);
    return (nNode >= 0 && nNode < kMaxNode) ? nodes[nNode] : CDPoint(0, 0);
}

long CKorvaneData::GetNumHDanByDist(double sta, CDPoint vAng, double dDist, BOOL bRight) const
{
    CDPoint nodes[kMaxNode];
    GetXySlabUpperAct(sta, vAng, nodes, 0);
    const long m = GetQtyHDanAct(sta);
    const double d = Round(dDist, 3);
    auto X = [&](long i) { return Round(nodes[i].x, 3); };
    if (!bRight) {
        const double t = Round(X(0) + d, 3);
        for (long i = 0; i < m; ++i) {
            const double lo = X(i), hi = X(i + 1);
            if (i == 0 && t < lo)
                return 0;
            // A point on the right slab edge lies on the last element.
            if (i == m - 1 && t >= hi)
                return m;
            if (lo <= t && t < hi)
                return i + 1;
        }
    } else {
        const double t = Round(X(m) - d, 3);
        for (long i = m; i >= 1; --i) {
            const double lo = X(i - 1), hi = X(i);
            if (i == m && t > hi)
                return m;
            if (i == 1 && t < lo)
                return 0;
            if (lo < t && t <= hi)
                return i - 1;
        }
    }
    return 0;
}

double CKorvaneData::GetElMaxSlabUpper(double sta, CDPoint vAng) const
{
    CDPoint nodes[kMaxNode];
    GetXySlabUpperAct(sta, vAng, nodes, 0);
    return ExtremeY(nodes, GetQtyHDanAct(sta), true);
}

double CKorvaneData::GetElMinSlabUpper(double sta, CDPoint vAng) const
{
    CDPoint nodes[kMaxNode];
    GetXySlabUpperAct(sta, vAng, nodes, 0);
    return ExtremeY(nodes, GetQtyHDanAct(sta), false);
}

// --- cross slopes and sides -------------------------------------------------------------------

double CKorvaneData::GetSlopeHDanByStation(double sta, long n, long nPrev) const
{
    const long seg = GetNumSegByStation(sta);
    if (IsLevelHDanApplyLineSlope(seg, nPrev == -1 ? n : nPrev))
        return 0;
    if (!IsApplyLineSlope(seg))
        return GetSlopeHDan(seg, n);
    return LineBaseRef().GetPyungubae(sta, GetDisSlabFrCenToHDanLeft(sta, n));
}

BOOL CKorvaneData::IsLeftHDan(long nSeg, long n) const
{
    const double sta = GetStaBridgeMid(nSeg);
    return GetWidSlabAct(sta, kSquare) / 2 > GetLenHDanActSum(sta, n) ? TRUE : FALSE;
}

long CKorvaneData::GetNumHdanVariableLenAutoLeft(long nSeg) const
{
    const long nQty = QtyHDanIn(nSeg);
    if (nQty == 0)
        return -1;
    const double sta = GetStaBridgeMid(nSeg);
    double d = GetDisSlabLeftAct(sta, kSquare);
    if (d > 0)
        return -1;
    for (long i = 0; i < nQty; ++i) {
        d += GetLenHDan(nSeg, i);
        if (d >= 0)
            return i == 0 ? 0 : i - 1;
    }
    return nQty / 2;
}

long CKorvaneData::GetNumHdanVariableLenAutoRight(long nSeg) const
{
    const long nQty = QtyHDanIn(nSeg);
    if (nQty == 0)
        return -1;
    const double sta = GetStaBridgeMid(nSeg);
    double d = GetDisSlabRightAct(sta, kSquare);
    if (d < 0)
        return -1;
    for (long i = nQty - 1; i >= 0; --i) {
        d -= GetLenHDan(nSeg, i);
        if (d <= 0)
            return i <= nQty - 2 ? i + 1 : nQty - 1;
    }
    // Short layouts: the element past the middle, within the layout.
    return std::min(nQty / 2 + 1, nQty - 1);
}

int CKorvaneData::IsVariableLenHdanAuto(long nSeg, long i) const
{
    return (i == GetNumHdanVariableLenAutoLeft(nSeg) || i == GetNumHdanVariableLenAutoRight(nSeg)) ? 1 : 0;
}

// --- barrier length -----------------------------------------------------------------------------

long CKorvaneData::GetLenGuardWallInSeg(long nSeg, CGuardWall* pWall) const
{
    if (!pWall)
        return 0;
    const double h = pWall->GetWidth() / 2;
    const long nLast = GetSizeSpan();
    const long nHDan = pWall->m_nNumberHDan;
    const CJijumData* pFirst = JijumAt(0);
    double staStt, staEnd;
    const CLineInfo* pLine;
    if (nHDan == 0 || nHDan == QtyHDanIn(nSeg) - 1) {
        const BOOL bLeft = nHDan == 0;
        const double d = pFirst->GetDisSlabFrLine(1, bLeft) + (bLeft ? h : -h);
        staStt = GetStaMatchSlabSttEndBySlabLine(0, 1, bLeft, d);
        staEnd = GetStaMatchSlabSttEndBySlabLine(nLast, 0, bLeft, d);
        pLine = &LineRef(bLeft ? pFirst->m_nNumLineSlabLeft[1] : pFirst->m_nNumLineSlabRight[1]);
    } else {
        const double sta0 = pFirst->GetSta();
        const double d = GetDisSlabLeftAct(sta0, kSquare) + GetLenHDanActSum(sta0, nHDan) + h;
        staStt = GetStaMatchSlabSttEndByBaseLine(0, 1, d);
        staEnd = GetStaMatchSlabSttEndByBaseLine(nLast, 0, d);
        pLine = &LineBaseRef();
    }
    return static_cast<long>(Round(pLine->GetLengthByDis(staStt, staEnd, 0), 0));
}
