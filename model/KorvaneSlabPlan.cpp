// Plan geometry of the deck slab: slab ends and blockouts on the base
// alignment, the alignments the slab edges follow, skew lines met with the
// slab edges, lines moved from a support, slab-end corners, and the slab
// width and centre at a station.
#include <cmath>

#include "model/DeckAt.h"
#include "model/JijumData.h"
#include "model/KorvaneData.h"
#include "platform/alignment/LineInfo.h"
#include "platform/concrete/RebarPlacing.h"
#include "util/PlaneGeometry.h"

namespace {

// Directions are given relative to the tangent of an alignment, x along it and y across it, so (0,
// 1) is a line square to it. It is also the answer of the angle methods when no crossing is found.
const CDPoint kSquare(0, 1);

long SlabLineNumber(const CJijumData& J, long nSide, BOOL bLeft)
{
    return bLeft ? J.m_nNumLineSlabLeft[nSide] : J.m_nNumLineSlabRight[nSide];
}

// Where the line through the base point at sta in the skew direction vAng
// meets the parallel at offset off of the slab-edge alignment.
BOOL MatchSlabEdgeLine(const CLineInfo& base, const CLineInfo& slab, double sta, CDPoint vAng, double off,
                       double& staEdge, CDPoint& dirAbs)
{
    // The skew belongs to the base alignment, and the slab-edge alignment may run at another
    // azimuth. The direction is therefore made absolute before the match.
    dirAbs = base.GetAngleAzimuth(sta).Rotate(vAng);
    return slab.GetStationMatchByXyAndAngle(base.GetXyLine(sta), dirAbs, staEdge, off);
}

// A line moved from a support line. Along the base alignment (no extension
// distance): the base station sta and the skew dir there. From the point the
// extension distance along the support line: the station staV of its foot on
// the slab-edge alignment, the moved station sta and the direction dir
// relative to that alignment.
struct MovedLine {
    // Says which alignment sta and dir refer to: the slab-edge one when TRUE, the base when FALSE.
    // staV has a meaning only when it is TRUE.
    BOOL bExt = FALSE;
    double staV = 0;
    double sta = 0;
    CDPoint dir = kSquare;
};

MovedLine MoveSupportLine(const CJijumData& J, const CLineInfo& base, const CLineInfo* pSlab, BOOL bLeft,
                          double dMove, BOOL bParallel)
{
    MovedLine m;
    const double dExt = J.GetDisExtLine(bLeft);
    const double staJ = J.GetSta();
    const CDPoint a = J.GetAng();
    if (dExt == 0) {
        m.sta = staJ + dMove;
        // A parallel line keeps its direction in plan, so on a curve its angle to the tangent
        // changes with the station. Otherwise the skew itself is kept and the line turns with the
        // curve. On a straight alignment the two agree.
        m.dir = bParallel ? base.GetAngleByOffset(staJ, m.sta, a) : a;
        return m;
    }
    // The slab-edge alignment is needed only for an extended line, so a null one is accepted up to
    // this point.
    if (!pSlab)
        AfxThrowInvalidArgException();
    m.bExt = TRUE;
    pSlab->GetStationMatchVerticalByXy(base.GetXyLineByLengthAndAngle(staJ, dExt, a), m.staV);
    m.sta = m.staV + dMove;
    // The moved line starts square to the slab-edge alignment at staV, because the skew of the
    // support was already used up in finding the extension point.
    m.dir = bParallel ? pSlab->GetAngleByOffset(m.staV, m.sta, kSquare) : kSquare;
    return m;
}

// The move and parallel flag of a target line; false for a value that names
// no line.
bool TargetMove(const CKorvaneData& p, long nJijum, long nSide, long nTarget, double& dMove, BOOL& bParallel)
{
    const CJijumData* pJ = p.GetJijum(nJijum);
    if (!pJ)
        AfxThrowInvalidArgException();
    switch (nTarget) {
    case TARGET_STT_JIJUM:
    case TARGET_END_JIJUM:
        dMove = 0;
        bParallel = FALSE;
        return true;
    case TARGET_STT_BLOCKOUT:
    case TARGET_END_BLOCKOUT:
        // The blockout station already contains the slab overhang, so the support station is taken
        // off to get one move. On a straight base with the support at 10000, GetLenUgan -500 and
        // GetWidBlockOut 300, the slab end is at 9500, the blockout at 9800 and the move is -200.
        dMove = p.GetStaBlockoutBaseLine(nJijum, nSide) - pJ->GetSta();
        bParallel = TRUE;
        return true;
    case TARGET_STT_SLABEND:
    case TARGET_END_SLABEND:
        dMove = pJ->GetLenUgan(nSide);
        bParallel = TRUE;
        return true;
    default:
        // The outputs are left untouched here; the callers then answer with station 0 or the
        // square direction.
        return false;
    }
}

long SlabEndTarget(long nSide) { return nSide == 1 ? TARGET_STT_SLABEND : TARGET_END_SLABEND; }

// The slab-end chord crossed with the parallel at offset d of an alignment.
double StaMatchSlabEnd(const CKorvaneData& p, long nJijum, long nSide, const CLineInfo& line, double d)
{
    CDPoint four[4];
    // GetXyPlanTarget stores each corner twice, so points 0 and 1 coincide and the first distinct
    // pair is 1 and 2, the chord itself. Only that pair is tried. A result of 0 means no chord or
    // no crossing.
    p.GetXyPlanTarget(nJijum, nSide, SlabEndTarget(nSide), four);
    for (int i = 0; i < 3; ++i) {
        if (IsSameXy(four[i], four[i + 1]))
            continue;
        double sta = 0;
        return line.GetStationMatchSegment(four[i], four[i + 1], sta, d) ? sta : 0;
    }
    return 0;
}

}  // namespace

// --- helpers --------------------------------------------------------------------------

const CLineInfo& CKorvaneData::LineBaseRef() const { return LineRef(m_nNumLineBase); }

const CLineInfo& CKorvaneData::LineRef(long n) const
{
    const CLineInfo* pLine = GetLineByNumber(n);
    // Throwing here lets the callers use the reference without a test, unlike GetLineSlab, which
    // hands back the pointer.
    if (!pLine)
        AfxThrowInvalidArgException();
    return *pLine;
}

void CKorvaneData::GetJijumSideBySta(double sta, long& nJijum, long& nSide) const
{
    nJijum = GetNumJijumBySta(sta);
    // Side 1 is chosen only at or before the first support: with that support at 1000, station
    // 1000 gives side 1 and 1001 gives side 0.
    nSide = sta <= JijumAt(0)->GetSta() ? 1 : 0;
}

double CKorvaneData::StaScMatchSlabEdgeAt(long nJijum, long nSide, double sta, CDPoint vAng, BOOL bLeft,
                                          double dDist) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    // dDist widens the slab outwards, so it is added on the left and taken off on the right: with
    // dDist = 200, an offset of 5000 on the left becomes 5200 and one of -5000 on the right
    // becomes -5200.
    const double off = pJ->GetDisSlabFrLine(nSide, bLeft) + (bLeft ? dDist : -dDist);
    const CLineInfo& base = LineBaseRef();
    // The station returned belongs to the base alignment here and to the slab-edge alignment
    // below. Callers may still read both on the slab-edge alignment, because without an extension
    // line that alignment is the base.
    if (!IsExtLineByJijum(nJijum, nSide))
        return base.GetStationByScInLine(sta, off, vAng);
    double staEdge = 0;
    CDPoint dirAbs;
    if (!MatchSlabEdgeLine(base, LineRef(SlabLineNumber(*pJ, nSide, bLeft)), sta, vAng, off, staEdge, dirAbs))
        return 0;
    return staEdge;
}

CDPoint CKorvaneData::AngScMatchSlabEdgeAt(long nJijum, long nSide, double sta, CDPoint vAng, BOOL bLeft) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const double off = pJ->GetDisSlabFrLine(nSide, bLeft);
    const CLineInfo& base = LineBaseRef();
    // The skew is known at sta but wanted at the edge crossing, where the tangent may differ, so
    // it is carried over to the station of that crossing.
    if (!IsExtLineByJijum(nJijum, nSide))
        return base.GetAngleByOffset(sta, base.GetStationByScInLine(sta, off, vAng), vAng);
    const CLineInfo& slab = LineRef(SlabLineNumber(*pJ, nSide, bLeft));
    double staEdge = 0;
    CDPoint dirAbs;
    if (!MatchSlabEdgeLine(base, slab, sta, vAng, off, staEdge, dirAbs))
        return kSquare;
    // Turns the absolute direction back into one relative to the slab edge, the reverse of the
    // step in MatchSlabEdgeLine.
    return slab.GetAngleAzimuth(staEdge).GetRelativeDirection(dirAbs).Unit();
}

CDPoint CKorvaneData::XySlabEdgeAt(long nJijum, long nSide, double sta, CDPoint vAng, BOOL bLeft) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const CLineInfo& slab = LineRef(SlabLineNumber(*pJ, nSide, bLeft));
    return slab.GetXyLineDis(StaScMatchSlabEdgeAt(nJijum, nSide, sta, vAng, bLeft, 0),
                             pJ->GetDisSlabFrLine(nSide, bLeft));
}

// --- slab end and blockout ----------------------------------------------------------------

double CKorvaneData::GetStaSlabBaseLine(long nJijum, long nSide) const
{
    // The overhang carries its own sign: a support at 10000 with -500 puts the slab end at 9500.
    const CJijumData* pJ = JijumAt(nJijum);
    return pJ->GetSta() + pJ->GetLenUgan(nSide);
}

double CKorvaneData::GetStaSlabBaseLineBySeg(long nSeg, BOOL bStt) const
{
    // Throughout these methods the start of a segment uses side 1 of its support and the end uses
    // side 0.
    return GetStaSlabBaseLine(GetNumJijumBySeg(nSeg, bStt), bStt ? 1 : 0);
}

CDPoint CKorvaneData::GetAngSlabBaseLine(long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    // The slab end is parallel to the support line, so its skew is worked out again for the
    // tangent at the slab-end station.
    return LineBaseRef().GetAngleByOffset(pJ->GetSta(), GetStaSlabBaseLine(nJijum, nSide), pJ->GetAng());
}

CDPoint CKorvaneData::GetAngSlabBaseLineBySeg(long nSeg, BOOL bStt) const
{
    return GetAngSlabBaseLine(GetNumJijumBySeg(nSeg, bStt), bStt ? 1 : 0);
}

double CKorvaneData::GetStaBlockoutBaseLine(long nJijum, long nSide) const
{
    // The width is measured along the base alignment from the slab end, not from the support.
    return LineBaseRef().GetStationByDisLength(GetStaSlabBaseLine(nJijum, nSide),
                                               JijumAt(nJijum)->GetWidBlockOut(nSide), 0);
}

double CKorvaneData::GetWidBlockOutBySeg(long nSeg, BOOL bStt) const
{
    return JijumAt(GetNumJijumBySeg(nSeg, bStt))->m_dWidBlockOut[bStt ? 1 : 0];
}

double CKorvaneData::GetHeightBlockOutBySeg(long nSeg, BOOL bStt) const
{
    return JijumAt(GetNumJijumBySeg(nSeg, bStt))->m_dHeightBlockOut[bStt ? 1 : 0];
}

// --- slab-edge alignments -------------------------------------------------------------------

CLineInfo* CKorvaneData::GetLineSlab(long nJijum, long nSide, BOOL bLeft) const
{
    return GetLineByNumber(SlabLineNumber(*JijumAt(nJijum), nSide, bLeft));
}

BOOL CKorvaneData::IsExtLineByJijum(long nJijum, long nSide) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    // One slab edge or one girder on another alignment is enough for TRUE. FALSE therefore
    // guarantees that both slab edges follow the base, which StaScMatchSlabEdgeAt depends on.
    if (pJ->m_nNumLineSlabLeft[nSide] != m_nNumLineBase || pJ->m_nNumLineSlabRight[nSide] != m_nNumLineBase)
        return TRUE;
    for (long k = 0; k < pJ->GetQtyGirderInTable(nSide); ++k)
        if (pJ->GetNumLine(nSide, k) != m_nNumLineBase)
            return TRUE;
    return FALSE;
}

// Judged by side 1 of the first support alone; the overload with a segment looks at that segment's
// start support.
BOOL CKorvaneData::IsExtLine() const { return IsExtLineByJijum(0, 1); }

BOOL CKorvaneData::IsExtLine(long nSeg) const { return IsExtLineByJijum(GetNumJijumBySeg(nSeg, TRUE), 1); }

// --- skew line through a station ------------------------------------------------------------

double CKorvaneData::GetStaScMatchSlabEdge(double sta, CDPoint vAng, BOOL bLeft, double dDist) const
{
    long j, side;
    GetJijumSideBySta(sta, j, side);
    return StaScMatchSlabEdgeAt(j, side, sta, vAng, bLeft, dDist);
}

CDPoint CKorvaneData::GetAngScMatchSlabEdge(double sta, CDPoint vAng, BOOL bLeft) const
{
    long j, side;
    GetJijumSideBySta(sta, j, side);
    return AngScMatchSlabEdgeAt(j, side, sta, vAng, bLeft);
}

CDPoint CKorvaneData::GetXySlabEdge(double sta, CDPoint vAng, BOOL bLeft) const
{
    long j, side;
    GetJijumSideBySta(sta, j, side);
    return XySlabEdgeAt(j, side, sta, vAng, bLeft);
}

double CKorvaneData::GetDisSlabAct(double sta, CDPoint vAng, BOOL bLeft) const
{
    DeckAt deck(*this, sta);
    return deck.DisSlab(vAng, bLeft);
}

double CKorvaneData::GetDisSlabLeftAct(double sta, CDPoint vAng) const { return GetDisSlabAct(sta, vAng, TRUE); }

double CKorvaneData::GetDisSlabRightAct(double sta, CDPoint vAng) const { return GetDisSlabAct(sta, vAng, FALSE); }

double CKorvaneData::GetDisSlabVertical(double sta, CDPoint vAng, BOOL bLeft) const
{
    // Finds the edge point along the skew but measures it square to the base. On a straight base
    // with a 30 degree skew, an edge about 5774 away along the skew gives 5000.
    return LineBaseRef().GetDisMatchVerticalByXy(GetXySlabEdge(sta, vAng, bLeft));
}

double CKorvaneData::GetWidSlabAct(double sta, CDPoint vAng) const
{
    DeckAt deck(*this, sta);
    return deck.WidSlab(vAng);
}

double CKorvaneData::GetDisSlabCenFrLineBase(double sta, BOOL bSquare) const
{
    const CDPoint dir = bSquare ? kSquare : JijumAt(GetNumJijumByNearest(sta, 0))->GetAng();
    // The mean of the two distances is the centre: 6000 and -5000 put it at 500. Unless bSquare is
    // set, they are taken along the skew of the nearest support.
    return (GetDisSlabLeftAct(sta, dir) + GetDisSlabRightAct(sta, dir)) / 2;
}

// --- lines moved from a support -------------------------------------------------------------
//
// A line moved along the base alignment meets the slab edge of the support
// side it was moved from, wherever the moved station lies.

double CKorvaneData::GetStaScMatchSlabEdgeByMove(long nJijum, long nSide, BOOL bLeft, double dMove,
                                                 BOOL bParallel) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const CLineInfo* pSlab = GetLineSlab(nJijum, nSide, bLeft);
    const MovedLine m = MoveSupportLine(*pJ, LineBaseRef(), pSlab, bLeft, dMove, bParallel);
    if (!m.bExt)
        return StaScMatchSlabEdgeAt(nJijum, nSide, m.sta, m.dir, bLeft, 0);
    // m.sta already lies on the slab-edge alignment, so no crossing from the base is needed. pSlab
    // cannot be null here, since MoveSupportLine throws for an extended line without one.
    return pSlab->GetStationByScInLine(m.sta, pJ->GetDisSlabFrLine(nSide, bLeft), m.dir);
}

CDPoint CKorvaneData::GetAngScMatchSlabEdgeByMove(long nJijum, long nSide, BOOL bLeft, double dMove,
                                                  BOOL bParallel) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const CLineInfo* pSlab = GetLineSlab(nJijum, nSide, bLeft);
    const MovedLine m = MoveSupportLine(*pJ, LineBaseRef(), pSlab, bLeft, dMove, bParallel);
    if (!m.bExt)
        return AngScMatchSlabEdgeAt(nJijum, nSide, m.sta, m.dir, bLeft);
    if (!bParallel)
        return kSquare;
    const double staE = pSlab->GetStationByScInLine(m.sta, pJ->GetDisSlabFrLine(nSide, bLeft), m.dir);
    // The line was square to the alignment at staV, so its angle at the edge is worked out from
    // there and not from the moved station.
    return pSlab->GetAngleByOffset(m.staV, staE, kSquare);
}

double CKorvaneData::GetStaScMatchSlabEdgeByTarget(long nJijum, long nSide, long nTarget, BOOL bLeft) const
{
    double dMove = 0;
    BOOL bParallel = FALSE;
    if (!TargetMove(*this, nJijum, nSide, nTarget, dMove, bParallel))
        return 0;
    return GetStaScMatchSlabEdgeByMove(nJijum, nSide, bLeft, dMove, bParallel);
}

CDPoint CKorvaneData::GetAngScMatchSlabEdgeByTarget(long nJijum, long nSide, long nTarget, BOOL bLeft) const
{
    double dMove = 0;
    BOOL bParallel = FALSE;
    if (!TargetMove(*this, nJijum, nSide, nTarget, dMove, bParallel))
        return kSquare;
    return GetAngScMatchSlabEdgeByMove(nJijum, nSide, bLeft, dMove, bParallel);
}

void CKorvaneData::GetXyPlanTarget(long nJijum, long nSide, long nTarget, CDPoint* xyFour) const
{
    if (!xyFour)
        return;
    const CJijumData* pJ = JijumAt(nJijum);
    for (BOOL bLeft : {TRUE, FALSE}) {
        const double sta = GetStaScMatchSlabEdgeByTarget(nJijum, nSide, nTarget, bLeft);
        const CDPoint xy =
            LineRef(SlabLineNumber(*pJ, nSide, bLeft)).GetXyLineDis(sta, pJ->GetDisSlabFrLine(nSide, bLeft));
        // The points run from left to right with each corner doubled: 0 and 1 are the left corner,
        // 2 and 3 the right one. xyFour must have room for four points.
        xyFour[bLeft ? 0 : 3] = xy;
        xyFour[bLeft ? 1 : 2] = xy;
    }
}

void CKorvaneData::GetXyPlanTargetBySeg(long nSeg, long nTarget, CDPoint* xyFour) const
{
    // Targets 0 to 3 are taken at the start support with side 1; other values go to the end
    // support with side 0.
    const BOOL bStt = nTarget >= 0 && nTarget <= 3;
    GetXyPlanTarget(GetNumJijumBySeg(nSeg, bStt), bStt ? 1 : 0, nTarget, xyFour);
}

CDPoint CKorvaneData::GetXySlabLeftRight(long nJijum, long nSide, BOOL bLeft) const
{
    CDPoint four[4];
    GetXyPlanTarget(nJijum, nSide, SlabEndTarget(nSide), four);
    return bLeft ? four[0] : four[3];
}

double CKorvaneData::GetStaSlabEdgeSlabLine(long nJijum, long nSide, BOOL bLeft) const
{
    return GetStaScMatchSlabEdgeByTarget(nJijum, nSide, SlabEndTarget(nSide), bLeft);
}

double CKorvaneData::GetStaSlabEdgeSlabLineBySeg(long nSeg, BOOL bStt, BOOL bLeft) const
{
    return GetStaSlabEdgeSlabLine(GetNumJijumBySeg(nSeg, bStt), bStt ? 1 : 0, bLeft);
}

CDPoint CKorvaneData::GetXyMoveStraightBySlabEdge(long nJijum, long nSide, BOOL bLeft, double d) const
{
    const CDPoint L = GetXySlabLeftRight(nJijum, nSide, TRUE);
    const CDPoint R = GetXySlabLeftRight(nJijum, nSide, FALSE);
    // Moves the corner square to the slab-end chord, not along the slab edge. With L = (0, 5) and
    // R = (0, -5), a positive d moves either corner towards +x.
    return (bLeft ? L : R) + RightNormal((L - R).Unit()) * d;
}

double CKorvaneData::GetStaMatchSlabSttEndBySlabLine(long nJijum, long nSide, BOOL bLeft, double d) const
{
    // The crossing is with the same chord as in the base-line method below, but the station counts
    // along the slab-edge alignment, so the two results cannot be mixed.
    return StaMatchSlabEnd(*this, nJijum, nSide, LineRef(SlabLineNumber(*JijumAt(nJijum), nSide, bLeft)), d);
}

double CKorvaneData::GetStaMatchSlabSttEndByBaseLine(long nJijum, long nSide, double d) const
{
    return StaMatchSlabEnd(*this, nJijum, nSide, LineBaseRef(), d);
}

double CKorvaneData::GetStaMatchSlabSttEndByGirderLine(long nJijum, long nSide, long nG, double d) const
{
    JijumAt(nJijum);
    if (nG < 0 || nG >= CJijumData::nMaxGirder)
        return 0;
    double sta = 0;
    // A failed match becomes 0. Use FindStaMatchSlabEndByGirderLine directly where that must be
    // told apart from station 0.
    return FindStaMatchSlabEndByGirderLine(nJijum, nSide, nG, d, GetXySlabLeftRight(nJijum, nSide, TRUE),
                                           GetXySlabLeftRight(nJijum, nSide, FALSE), sta)
               ? sta
               : 0;
}

BOOL CKorvaneData::FindStaMatchSlabEndByGirderLine(long nJijum, long nSide, long nG, double d, CDPoint L, CDPoint R,
                                                   double& sta) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    if (nG < 0 || nG >= CJijumData::nMaxGirder)
        return FALSE;
    // Only a point and a direction are passed, so the slab-end line is not cut off at its corners.
    // L and R must differ, since their difference gives the direction.
    return LineRef(pJ->GetNumLine(nSide, nG))
        .GetStationMatchByXyAndAngle(L, (L - R).Unit(), sta, pJ->GetDisGirderFrLine(nSide, nG) + d);
}

// --- plan points and turns -----------------------------------------------------------------

CDPoint CKorvaneData::GetAngByOffsetWidth(double sta) const
{
    const CJijumData* pJ = JijumAt(GetNumJijumByNearest(sta, 0));
    // The second argument is the length moved from the support, not the target station that
    // GetAngleByOffset takes.
    return LineBaseRef().GetAngleByOffsetWidth(pJ->GetSta(), sta - pJ->GetSta(), pJ->GetAng());
}

CDPoint CKorvaneData::GetXyDis(double sta, double dis, CDPoint vAng) const
{
    return LineBaseRef().GetXyLineDisByAng(sta, dis, vAng);
}

CDPoint CKorvaneData::GetXyDisOnJijum(long nJijum, double dis) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    return LineBaseRef().GetXyLineDisByAng(pJ->GetSta(), dis, pJ->GetAng());
}

CDPoint CKorvaneData::GetXyDirRotateSkvByBridgeSttEndXy() const
{
    const CLineInfo& base = LineBaseRef();
    const CDPoint u = (base.GetXyLine(GetStationBridgeEnd()) - base.GetXyLine(GetStationBridgeStt())).Unit();
    // Negating y gives the reverse turn: rotating the plan by it lays the chord between the bridge
    // ends along +x. A chord of (0.8, 0.6) gives (0.8, -0.6), and their product is (1, 0).
    return CDPoint(u.x, -u.y);
}

int CKorvaneData::GetXyTanOfArc(CDPoint xyCorner, CDPoint vDir1, CDPoint vDir2, double R, CDPoint& xyCen,
                                CDPoint& xyTan1, CDPoint& xyTan2)
{
    auto none = [&]() {
        // Without a fillet all three points fall on the corner, so they hold usable values even
        // when 0 is returned.
        xyCen = xyTan1 = xyTan2 = xyCorner;
        return 0;
    };
    if (Compare(R, 0, "=", 0.00001))
        return none();
    const double a1 = vDir1.GetAngleDegree();
    const double a2 = vDir2.GetAngleDegree();
    // Halves the anticlockwise sweep from vDir2 to vDir1: angles of 90 and 0 give 45, while 0 and
    // 90 give 225. The second points away from the corner's inside, but it lies on the same line,
    // and the centre is found on the line.
    const double bisector = ToRadian(a1 > a2 ? (a1 + a2) / 2 : (a1 + a2 + 360) / 2);
    const BOOL bInside = CRebarPlacing::IsIncludeAngle(a1, a2, a2 + 180);
    const CDPoint vBisector(std::cos(bisector), std::sin(bisector));
    // Lines in the same direction have no fillet: the bisector runs along
    // them.
    if (std::fabs(CrossXy(vBisector, vDir2.Unit())) < 1e-12)
        return none();
    CDPoint s = xyCorner, e = xyCorner + vDir2 * 1000;
    // Shifts the second line by R towards the first direction; the side depends on whether that
    // direction lies within the half turn from a2. The length of 1000 only sets the line's
    // direction.
    OffsetLine(s, e, bInside ? -R : R);
    CDPoint cen;
    if (!GetXyMatchLineAndLine(xyCorner, vBisector, s, e - s, &cen))
        return none();
    xyCen = cen;
    // The tangent points are the feet of the perpendiculars from the centre. For a corner at the
    // origin, directions at 90 and 0 degrees and R = 100, the centre is (100, 100) and the points
    // are (0, 100) and (100, 0).
    GetXyMatchLineAndLine(cen, vDir1.Rotate90(), xyCorner, vDir1, &xyTan1);
    GetXyMatchLineAndLine(cen, vDir2.Rotate90(), xyCorner, vDir2, &xyTan2);
    return 1;
}
