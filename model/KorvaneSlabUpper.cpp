// The actual deck section at a station: element widths along a section line,
// with the variable elements taking up the difference to the slab width, the
// node list of the slab upper surface, surface points, the element under an
// offset, cross slopes, and the length of a barrier element.
#include <algorithm>
#include <cmath>

#include "model/CallStations.h"
#include "model/DeckAt.h"
#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneData.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace {

// The exact pair (0, 1) matters: For() and SlabUpperNodes() recognise the square direction by
// exact comparison, not within a tolerance.
const CDPoint kSquare(0, 1);
constexpr long kMaxNode = CKorvaneData::nMaxSlabNode;

// Holds for a direction within 0.00001 degrees of 90, so one that is barely off still counts as
// square here although For() gives it a section record of its own.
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

// The node at the left end of element n: one further on beyond an element
// that the base alignment splits (nSplit, -1 for none).
long NodeOfElement(long nSplit, long n) { return (nSplit >= 0 && nSplit < n) ? n + 1 : n; }

}  // namespace

long CKorvaneData::QtyHDanIn(long nSeg) const { return HDanOf(nSeg).GetQtyHDanInTable(); }

// --- the deck section of one call ----------------------------------------------------------

// Element numbers below a segment's element count index DeckAt's tables.
static_assert(CHDanData::nMaxHDan <= CKorvaneData::nMaxSlabNode);

// Nothing is read yet. Each value is fetched on first use and then kept, so an object must not be
// used on after the layout or the alignment has changed.
CKorvaneData::DeckAt::DeckAt(const CKorvaneData& data, double sta) : m_d(data), m_sta(sta) {}

long CKorvaneData::DeckAt::Seg()
{
    if (!m_bSeg) {
        m_seg = m_d.GetNumSegByStation(m_sta);
        m_bSeg = true;
    }
    return m_seg;
}

long CKorvaneData::DeckAt::QtyHDan()
{
    if (!m_bQty) {
        m_nQty = m_d.QtyHDanIn(Seg());
        m_bQty = true;
    }
    return m_nQty;
}

const CLineInfo& CKorvaneData::DeckAt::Base()
{
    if (!m_pBase)
        m_pBase = &m_d.LineBaseRef();
    return *m_pBase;
}

// Two records exist: one for the square direction and one for the latest other direction. Asking
// for a second oblique direction overwrites m_other, so a Section& must not be held across such a
// call. A query with kSquare leaves m_other alone, which Bound() and RateOf() rely on.
CKorvaneData::DeckAt::Section& CKorvaneData::DeckAt::For(CDPoint vAng)
{
    // Keyed by the exact direction: a near one is another section line.
    if (vAng.x == 0 && vAng.y == 1 && !std::signbit(vAng.x)) {
        m_square.v = vAng;
        return m_square;
    }
    // The sign bits are compared as well because 0.0 == -0.0, so the plain comparisons would take
    // the two for the same key.
    if (!m_other.bUsed || m_other.v.x != vAng.x || m_other.v.y != vAng.y ||
        std::signbit(m_other.v.x) != std::signbit(vAng.x) || std::signbit(m_other.v.y) != std::signbit(vAng.y)) {
        m_other = Section();
        m_other.v = vAng;
        m_other.bUsed = true;
    }
    return m_other;
}

CDPoint CKorvaneData::DeckAt::XySlabEdge(CDPoint vAng, BOOL bLeft)
{
    Section& s = For(vAng);
    const int k = bLeft ? 0 : 1;
    if (!s.bEdge[k]) {
        // These two numbers depend on the station alone, so one lookup serves both edges and every
        // direction.
        if (!m_bJijum) {
            m_d.GetJijumSideBySta(m_sta, m_nJijum, m_nSide);
            m_bJijum = true;
        }
        s.edge[k] = m_d.XySlabEdgeAt(m_nJijum, m_nSide, m_sta, vAng, bLeft);
        s.bEdge[k] = true;
    }
    return s.edge[k];
}

// Signed offset of a slab edge from the base alignment: the vector between the two points is
// projected on the section direction. The code that uses it takes offsets left of the alignment as
// negative, so a slab across it may have -6000 on the left and 5500 on the right.
double CKorvaneData::DeckAt::DisSlab(CDPoint vAng, BOOL bLeft)
{
    Section& s = For(vAng);
    const int k = bLeft ? 0 : 1;
    if (!s.bDis[k]) {
        if (!m_bAxis) {
            m_az = Base().GetAngleAzimuth(m_sta);
            m_xyAxis = Base().GetXyLine(m_sta);
            m_bAxis = true;
        }
        const CDPoint d = m_az.Rotate(vAng);
        s.dis[k] = Round(DotXy(m_xyAxis - XySlabEdge(vAng, bLeft), d), 3);
        s.bDis[k] = true;
    }
    return s.dis[k];
}

// Straight distance between the two edge points and so never negative, unlike the difference of
// the signed offsets that LenAct() works with.
double CKorvaneData::DeckAt::WidSlab(CDPoint vAng)
{
    Section& s = For(vAng);
    if (!s.bWid) {
        s.wid = Round((XySlabEdge(vAng, TRUE) - XySlabEdge(vAng, FALSE)).GetLength(), 3);
        s.bWid = true;
    }
    return s.wid;
}

// A value below 0 means not decided yet. Where this is false, a single rate, the y of the
// direction, holds for all elements; otherwise each element needs its own from RateOf().
bool CKorvaneData::DeckAt::Skew(Section& s)
{
    if (s.nSkew < 0)
        s.nSkew = !m_d.IsLineSimpleOne() && !IsSquare(s.v) ? 1 : 0;
    return s.nSkew == 1;
}

// The point on the section line at the left end of element k, with the
// nominal widths of the elements before it.
CDPoint CKorvaneData::DeckAt::Bound(Section& s, long k)
{
    // The nominal widths are laid off from the left offset of the square section, whatever the
    // direction of s. Each point is kept because neighbours share it: the right end of element n
    // is the left end of element n + 1.
    if (!s.bBound[k]) {
        double xL = DisSlab(kSquare, TRUE);
        for (long i = 0; i < k; ++i)
            xL += m_d.GetLenHDan(Seg(), i);
        s.bound[k] = Base().GetXyLineDisByAng(m_sta, xL, s.v);
        s.bBound[k] = true;
    }
    return s.bound[k];
}

// Nominal width of element n over the length it covers on the section line. An element 3000 wide
// that covers 3750 there has the rate 0.8, and 3000 / 0.8 leads back to 3750. If either length is
// 0, the y of the direction stands in, so that callers do not divide by a rate of 0.
double CKorvaneData::DeckAt::RateOf(Section& s, long n)
{
    // A number outside the table is still computed but not kept, since it would index past the
    // ends of rate and bRate.
    const bool bKeep = n >= 0 && n < nMaxSlabNode;
    if (bKeep && s.bRate[n])
        return s.rate[n];
    double r;
    const double len = m_d.GetLenHDan(Seg(), n);
    if (len == 0) {
        r = s.v.y;
    } else {
        const long nBefore = std::min(n, QtyHDan());
        double d;
        if (n >= 0 && n < QtyHDan()) {
            // The next element's left end lies where this one ends.
            d = (Bound(s, n) - Bound(s, n + 1)).GetLength();
        } else {
            // Outside the layout the element is taken to begin after the last one, or at the left
            // edge for a negative n. Bound() is bypassed because it would index its table with
            // such a number.
            double xL = DisSlab(kSquare, TRUE);
            for (long i = 0; i < nBefore; ++i)
                xL += m_d.GetLenHDan(Seg(), i);
            d = (Base().GetXyLineDisByAng(m_sta, xL, s.v) - Base().GetXyLineDisByAng(m_sta, xL + len, s.v)).GetLength();
        }
        r = d == 0 ? s.v.y : len / d;
    }
    if (bKeep) {
        s.rate[n] = r;
        s.bRate[n] = true;
    }
    return r;
}

double CKorvaneData::DeckAt::Rate(CDPoint vAng, long n) { return RateOf(For(vAng), n); }

// The number of shares of the slab width that the absorbing elements take,
// and those of element n.
void CKorvaneData::DeckAt::Automatic(long& nCount, long& nShare, long n)
{
    const bool bElement = n >= 0 && n < QtyHDan();
    nCount = 0;
    nShare = 0;
    if (m_nVar < 0)
        m_nVar = static_cast<int>(m_d.GetQtyHDanVariableLen(Seg()));
    // Elements marked as variable in the layout come first; the automatic pair counts only when
    // none is marked.
    if (m_nVar > 0) {
        nCount = m_nVar;
        nShare = bElement && m_d.IsVariableLenHDan(Seg(), n) ? 1 : 0;
        return;
    }
    if (!m_bAuto) {
        m_nAutoLeft = m_d.GetNumHdanVariableLenAutoLeft(Seg());
        m_nAutoRight = m_d.GetNumHdanVariableLenAutoRight(Seg());
        m_bAuto = true;
    }
    // -1 means that this side names no element. With left 2 and right 3 each holds one of two
    // shares; with 2 on both sides the count is still 2 and element 2 holds both.
    for (const long nAuto : {m_nAutoLeft, m_nAutoRight}) {
        if (nAuto == -1)
            continue;
        ++nCount;
        if (bElement && nAuto == n)
            ++nShare;
    }
}

// Every element outside the absorbing set keeps its nominal width over its
// rate; the absorbing elements share the rest of the slab width, one share
// per time an element is named (the automatic left and right elements may be
// the same one, which then takes both shares).
double CKorvaneData::DeckAt::LenAct(CDPoint vAng, long n, CDPoint& vRate)
{
    // vRate hands back the direction, with y replaced by the element's rate if the section is
    // skewed. A direction with y 0 gives width 0 because the widths are divided by y or by a rate.
    vRate = vAng;
    if (vAng.y == 0)
        return 0;
    Section& s = For(vAng);
    const bool bSkew = Skew(s);
    const double rate = bSkew ? RateOf(s, n) : vAng.y;
    if (bSkew)
        vRate.y = rate;

    long nCount = 0, nShare = 0;
    Automatic(nCount, nShare, n);
    const double len = m_d.GetLenHDan(Seg(), n);
    // Past this line nCount is at least 1, because a share is counted only together with the
    // total, so the division at the end cannot meet 0. Widths returned here are rounded to three
    // decimals, those of absorbing elements are not.
    if (nShare == 0)
        return Round(len / rate, 3);

    if (!s.bW) {
        s.W = DisSlab(vAng, FALSE) - DisSlab(vAng, TRUE);
        s.bW = true;
    }
    // S covers all elements, the absorbing ones included, so W - S is what the nominal layout
    // lacks. With W 12000, S 11700 and two variable elements, each gains 150. If the slab is
    // narrower than the layout, the difference is negative and they shrink.
    if (!s.bS) {
        double S = 0;
        for (long i = 0; i < QtyHDan(); ++i)
            S += m_d.GetLenHDan(Seg(), i) / (bSkew ? RateOf(s, i) : vAng.y);
        s.S = S;
        s.bS = true;
    }
    return len / rate + (s.W - s.S) * nShare / nCount;
}

double CKorvaneData::DeckAt::LenAct(CDPoint vAng, long n)
{
    CDPoint vRate;
    return LenAct(vAng, n, vRate);
}

// Distance on the square section from the left slab edge to the left end of element n. A number
// above the element count gives the sum of all widths, and 0 or less gives 0.
double CKorvaneData::DeckAt::LenActSum(long n)
{
    const long nSum = std::min(n, QtyHDan());
    double sum = 0;
    for (long i = 0; i < nSum; ++i)
        sum += LenAct(kSquare, i);
    return Round(sum, 3);
}

// The strict comparisons leave out an alignment that falls on an element boundary. With L -5000
// and widths 3000 and 4000 the elements end at -2000 and 2000, so element 1 is split. The answer
// -1 is kept like any other.
long CKorvaneData::DeckAt::Split()
{
    if (m_bSplit)
        return m_nSplit;
    m_bSplit = true;
    m_nSplit = -1;
    const double L = DisSlab(kSquare, TRUE);
    const double W = WidSlab(kSquare);
    if (!(L < 0 && L + W > 0))
        return m_nSplit;
    double x = L;
    for (long i = 0; i < QtyHDan(); ++i) {
        const double w = LenAct(kSquare, i);
        if (x < 0 && x + w > 0)
            return m_nSplit = i;
        x += w;
    }
    return m_nSplit;
}

// Counts both parts of a split element, which makes the result the index of the last node as well.
// The cap keeps that index inside an array of kMaxNode points.
long CKorvaneData::DeckAt::QtyAct()
{
    const long n = QtyHDan() + (Split() >= 0 ? 1 : 0);
    return std::min(n, kMaxNode - 1);
}

// nPrev is -1 for an element taken by itself. For the right part of split element i the caller
// passes i + 1 and i: the level flag is then that of the split element, while the slope is read
// for i + 1, whose left end lies beyond the alignment.
double CKorvaneData::DeckAt::Slope(long n, long nPrev)
{
    if (m_d.IsLevelHDanApplyLineSlope(Seg(), nPrev == -1 ? n : nPrev))
        return 0;
    if (!m_d.IsApplyLineSlope(Seg()))
        return m_d.GetSlopeHDan(Seg(), n);
    return Base().GetPyungubae(m_sta, DisSlab(kSquare, TRUE) + LenActSum(n));
}

// --- actual widths --------------------------------------------------------------------

double CKorvaneData::GetRateHDanAct(double sta, CDPoint vAng, long n) const
{
    // The public queries build a DeckAt of their own, so values are shared within one call but not
    // between calls.
    DeckAt deck(*this, sta);
    return deck.Rate(vAng, n);
}

double CKorvaneData::GetLenHDanAct(double sta, CDPoint vAng, long n, int nOpt, CDPoint& vRate) const
{
    (void)nOpt;
    DeckAt deck(*this, sta);
    return deck.LenAct(vAng, n, vRate);
}

double CKorvaneData::GetLenHDanAct(double sta, CDPoint vAng, long n, int nOpt) const
{
    CDPoint vRate;
    return GetLenHDanAct(sta, vAng, n, nOpt, vRate);
}

double CKorvaneData::GetLenHDanActSum(double sta, long n) const
{
    DeckAt deck(*this, sta);
    return deck.LenActSum(n);
}

// Signed offset from the base alignment: with the left edge at -6000 and actual widths of 450 and
// 3000 before it, element 2 begins at -2550.
double CKorvaneData::GetDisSlabFrCenToHDanLeft(double sta, long n) const
{
    DeckAt deck(*this, sta);
    return deck.DisSlab(kSquare, TRUE) + deck.LenActSum(n);
}

long CKorvaneData::IsSpliteHDanInput(double sta) const
{
    DeckAt deck(*this, sta);
    return deck.Split();
}

long CKorvaneData::GetQtyHDanAct(double sta) const
{
    DeckAt deck(*this, sta);
    return deck.QtyAct();
}

// With element 1 split, element 1 still begins at node 1, but element 2 begins at node 3, because
// node 2 lies on the alignment.
long CKorvaneData::GetNumSlabNodeAct(double sta, long n, int nOpt) const
{
    (void)nOpt;
    return NodeOfElement(IsSpliteHDanInput(sta), n);
}

// --- the node list ------------------------------------------------------------------------

void CKorvaneData::GetXySlabUpperAct(double sta, CDPoint vAng, CDPoint* xyNodes, int nOpt) const
{
    const CallStations calls(*this);
    DeckAt deck(*this, sta);
    SlabUpperNodes(deck, vAng, xyNodes, nOpt);
}

void CKorvaneData::SlabUpperNodes(DeckAt& deck, CDPoint vAng, CDPoint* xyNodes, int nOpt) const
{
    if (!xyNodes)
        return;
    // The whole array is cleared, so the caller must provide kMaxNode points. Entries past the
    // last node stay (0, 0).
    std::fill(xyNodes, xyNodes + kMaxNode, CDPoint(0, 0));
    if (vAng.x == 0 && vAng.y == 1)
        SlabUpperNodes90(deck, xyNodes, nOpt);
    else
        SlabUpperNodesAngle(deck, vAng, xyNodes, nOpt);
}

void CKorvaneData::GetXySlabUpperAct90(double sta, CDPoint* xy, int nOpt) const
{
    DeckAt deck(*this, sta);
    SlabUpperNodes90(deck, xy, nOpt);
}

// Heights are first built up from 0 at the left edge, then shifted so that the base alignment lies
// at 0, shifted again if the segment has an offset for its base elevation, and finally raised to
// the plan elevation less the pavement. The elevation comes last because it is looked up for each
// node separately.
void CKorvaneData::SlabUpperNodes90(DeckAt& deck, CDPoint* xy, int nOpt) const
{
    (void)nOpt;
    if (!xy)
        return;
    const double sta = deck.Sta();
    const long seg = deck.Seg();
    const double L = deck.DisSlab(kSquare, TRUE);
    const double R = deck.DisSlab(kSquare, FALSE);
    xy[0] = CDPoint(L, 0);
    long k = 0;
    double h0 = 0;
    const long nQty = deck.QtyHDan();
    for (long i = 0; i < nQty && k + 1 < kMaxNode; ++i) {
        double s = deck.Slope(i, -1);
        // Slopes count outward from the alignment while the nodes run from left to right, so the
        // sign turns on the left side. With a slope of -0.02 an element 3000 wide rises by 60 on
        // the left and falls by 60 on the right.
        if (Compare(Round(xy[k].x, 3), 0, "<", 0.00001))
            s = -s;
        const double w = deck.LenAct(kSquare, i);
        const double xk = xy[k].x;
        // An element that only touches the alignment takes the plain path below. Otherwise two
        // nodes are added: from xk -2000 with width 3500 and s 0.02, the first lies at offset 0
        // and 40 higher, the second at 1500.
        if (xk < 0 && xk + w > 0) {
            // The base alignment splits the element: the right part takes the
            // cross slope of the right side.
            xy[k + 1] = CDPoint(0, xy[k].y - s * xk);
            // Remains the height of the alignment if the intersection further down finds nothing.
            h0 = xy[k + 1].y;
            ++k;
            if (k + 1 >= kMaxNode)
                break;
            // A left node that lies on the alignment within the tolerance did not have its slope
            // turned above, so s already suits the right side.
            if (!Compare(xk, 0, "=", 0.00001))
                s = deck.Slope(i + 1, i);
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
    // Slab wholly to the right: the slope is carried from the left slab edge back to the
    // alignment, less the level distance. With L 2000, a level distance of 500 and a slope of
    // -0.02 the alignment lies 0.02 * 1500 = 30 above node 0.
    if (xy[0].x >= 0) {
        const double m = std::max(0.0, std::min(m_dDisLevelRight, L));
        hBase = bLevelToEdge ? 0 : -base.GetPyungubaeRight(sta, TRUE) * (L - m);
    } else if (xy[k].x <= 0) {
        // R is 0 or negative here, so R + m is minus the sloping part of the gap. With R -2000, m
        // 500 and a slope of -0.02 the alignment lies 30 above the last node.
        const double m = std::max(0.0, std::min(m_dDisLevelLeft, -R));
        hBase = bLevelToEdge ? xy[k].y : base.GetPyungubaeRight(sta, FALSE) * (R + m) + xy[k].y;
    } else {
        CDPoint at;
        if (GetXyMatchSegAndPolyLine(CDPoint(0, 1000000), CDPoint(0, -1000000), xy, nNode, &at))
            hBase = at.y;
    }
    for (int i = 0; i < nNode; ++i)
        xy[i].y -= hBase;

    // Moves the zero level from the alignment to the surface at offset dBase. If the vertical line
    // there misses the slab, the heights stay as they are.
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
    DeckAt deck(*this, sta);
    SlabUpperNodesAngle(deck, vAng, xy, nOpt);
}

// Heights are not built up from slopes here; each is read from the square section at the station
// of the node. Those lookups pass kSquare and so end in SlabUpperNodes90(), which must therefore
// never call the point queries itself, or the recursion would not end.
void CKorvaneData::SlabUpperNodesAngle(DeckAt& deck, CDPoint vAng, CDPoint* xy, int nOpt) const
{
    if (!xy)
        return;
    const double sta = deck.Sta();
    const double x0 = Round(deck.DisSlab(vAng, TRUE), 3);
    xy[0] = CDPoint(x0, GetXySlabUpperActByDistAngle(sta, x0, vAng, nOpt).y);
    const long nSplit = deck.Split();
    const long nQty = deck.QtyHDan();
    long k = 0;
    for (long i = 0; i < nQty && k + 1 < kMaxNode; ++i) {
        // Worked out before k moves on, so for a split element x is still its right end after the
        // node on the alignment has been put in.
        const double x = xy[k].x + Round(deck.LenAct(vAng, i), 3);
        // The split is that of the square section for every direction, which keeps the number of
        // nodes in step with QtyAct().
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
    // The caller gets this (0, 0) if the query finds nothing, for example without elements.
    CDPoint out(0, 0);
    GetXySlabUpperActByPointAngle(sta, CDPoint(dist, 0), kSquare, out, nOpt, bExtend, bCenEl);
    return out;
}

// Goes dist along the oblique line to a plan point, finds the offset of that point from the
// alignment and the station that belongs to it, and reads the square section there. Only the
// height is taken over; x remains the distance along the oblique line.
CDPoint CKorvaneData::GetXySlabUpperActByDistAngle(double sta, double dist, CDPoint vAng, int nOpt) const
{
    if (vAng.y == 1 || dist == 0)
        return GetXySlabUpperActByDist(sta, dist, nOpt, 0, 0);
    const CLineInfo& base = LineBaseRef();
    const double off = base.GetDisMatchVerticalByXy(base.GetXyLineByLengthAndAngle(sta, dist, vAng));
    const double staP = base.GetStationByScInLine(sta, off, vAng);
    return CDPoint(dist, GetXySlabUpperActByDist(staP, off, nOpt, 0, 0).y);
}

// Returns 0 and leaves xyOut as it was if no element is met. dDrop lowers all nodes alike, which
// turns the upper surface into the lower one.
int CKorvaneData::SlabSurfaceByPointAngle(double sta, CDPoint vAngSec, CDPoint xy, CDPoint vDir, CDPoint& xyOut,
                                          int nOpt, BOOL bExtend, BOOL bCenEl, double dDrop) const
{
    const CallStations calls(*this);
    DeckAt deck(*this, sta);
    CDPoint nodes[kMaxNode];
    SlabUpperNodes(deck, vAngSec, nodes, nOpt);
    const long m = deck.QtyAct();
    for (long i = 0; i <= m; ++i)
        nodes[i].y -= dDrop;
    for (long i = 0; i < m; ++i) {
        const bool bBefore = i == 0 && xy.x < nodes[0].x;
        const bool bAfter = i == m - 1 && xy.x > nodes[m].x;
        // The side is judged by xy.x alone. Past an edge bCenEl wins over bExtend, and without
        // either the edge node is the answer. The right side is tested only at the last element,
        // so a slanted vDir may meet an earlier element first.
        if (bBefore || bAfter) {
            if (bCenEl)
                xyOut = CDPoint(xy.x, LineBaseRef().GetElevationPlanEl(sta) - GetThickPave(deck.Seg()));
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

// vAngSec chooses the section whose nodes are searched, vDir the direction of the line through xy
// within it.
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
    DeckAt deck(*this, sta);
    CDPoint nodes[kMaxNode];
    SlabUpperNodes(deck, vAng, nodes, nOpt);
    // A number past the last node but still inside the array gives the cleared (0, 0), the same as
    // one out of range.
    const long nNode = NodeOfElement(deck.Split(), n);
    return (nNode >= 0 && nNode < kMaxNode) ? nodes[nNode] : CDPoint(0, 0);
}

// Returns the node at the far end of the element that is hit, seen in the direction of counting.
// With nodes at -3500, -500 and 3500, a distance of 3000 from the left ends at -500 and gives 2;
// 4000 from the right ends there too and gives 0.
long CKorvaneData::GetNumHDanByDist(double sta, CDPoint vAng, double dDist, BOOL bRight) const
{
    DeckAt deck(*this, sta);
    CDPoint nodes[kMaxNode];
    SlabUpperNodes(deck, vAng, nodes, 0);
    const long m = deck.QtyAct();
    const double d = Round(dDist, 3);
    // Node positions and t are rounded alike, so a distance that ends on a node compares as equal
    // to it in spite of floating-point noise.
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
            // The closed end is the other one than in the search from the left, so a point on an
            // inner node belongs to the element still ahead in both directions.
            if (lo < t && t <= hi)
                return i - 1;
        }
    }
    // Also the way out for a point exactly on the left edge when counting from the right.
    return 0;
}

double CKorvaneData::GetElMaxSlabUpper(double sta, CDPoint vAng) const
{
    DeckAt deck(*this, sta);
    CDPoint nodes[kMaxNode];
    SlabUpperNodes(deck, vAng, nodes, 0);
    // Comparing the nodes is enough because the surface runs straight between them.
    return ExtremeY(nodes, deck.QtyAct(), true);
}

double CKorvaneData::GetElMinSlabUpper(double sta, CDPoint vAng) const
{
    DeckAt deck(*this, sta);
    CDPoint nodes[kMaxNode];
    SlabUpperNodes(deck, vAng, nodes, 0);
    return ExtremeY(nodes, deck.QtyAct(), false);
}

// --- cross slopes and sides -------------------------------------------------------------------

double CKorvaneData::GetSlopeHDanByStation(double sta, long n, long nPrev) const
{
    DeckAt deck(*this, sta);
    return deck.Slope(n, nPrev);
}

// The middle of the slab decides, not the base alignment: an element is left if it begins before
// half the actual slab width.
BOOL CKorvaneData::IsLeftHDan(long nSeg, long n) const
{
    const double sta = GetStaBridgeMid(nSeg);
    return GetWidSlabAct(sta, kSquare) / 2 > GetLenHDanActSum(sta, n) ? TRUE : FALSE;
}

// Adds nominal widths from the left edge and names the element before the one that reaches the
// alignment. From -5000 with widths 450, 3000 and 3000 the sum passes 0 at element 2, so the
// result is 1. Actual widths cannot be used, since LenAct() needs this answer first.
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
    // Reached if the nominal widths end short of the alignment.
    return nQty / 2;
}

// Works like the left search from the other edge. From 5000 with five elements, the last three
// 3000, 3000 and 450 wide, the sum passes 0 at element 2, so the result is 3.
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

// Tells only of the automatic choice; DeckAt ignores that choice as soon as the segment has
// elements marked as variable.
int CKorvaneData::IsVariableLenHdanAuto(long nSeg, long i) const
{
    return (i == GetNumHdanVariableLenAutoLeft(nSeg) || i == GetNumHdanVariableLenAutoRight(nSeg)) ? 1 : 0;
}

// --- barrier length -----------------------------------------------------------------------------

long CKorvaneData::GetLenGuardWallInSeg(long nSeg, CGuardWall* pWall) const
{
    if (!pWall)
        return 0;
    // Half the wall width leads from the wall's outer side to its middle. At the right slab edge
    // it is subtracted, because inward is to the left there.
    const double h = pWall->GetWidth() / 2;
    const long nLast = GetSizeSpan();
    const long nHDan = pWall->m_nNumberHDan;
    const CJijumData* pFirst = JijumAt(0);
    double staStt, staEnd;
    const CLineInfo* pLine;
    // A wall on the first or last element follows the line of its slab edge. One on an inner
    // element follows the base alignment, at an offset worked out once at the station of the first
    // record and used for both ends.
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
    // Rounded before the cast, which would otherwise cut 2999.9 down to 2999.
    return static_cast<long>(Round(pLine->GetLengthByDis(staStt, staEnd, 0), 0));
}
