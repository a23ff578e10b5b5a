// CLineInfo: the answers of a computed alignment.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/alignment/LineInfo.h"

namespace {

// Answers queries on a computed alignment from its element chain, its two end tangent extensions
// and its bounding-circle tree; only the search window setters change anything here. Point and
// direction queries go through Eval, which picks an extension or the element found by FindElement.
// Projections and crossings end in FindFoot or FindLineCrossing, which hand a scoring bound and a
// per-piece solver to SearchPieces and keep the best candidate. Lengths along a parallel add up
// piece by piece, and crossfall and cant are read from station tables by SideValue. Within a
// piece, u is the distance from its start, so a station is the piece's dSta plus u.
const double kInf = std::numeric_limits<double>::infinity();
const double kPi = 3.14159265358979323846;
// A root may lie this far outside its piece (in mm) and still count.
const double kTolU = 1e-7;
// Turn of a clothoid chunk in the perpendicular-foot search.
const double kChunkTurn = 0.2;

// Positive when b points to the left of a; with a unit vector a it is the signed distance of b
// from the line along a.
double Cross(const CDPoint& a, const CDPoint& b) { return a.x * b.y - a.y * b.x; }
double Dot(const CDPoint& a, const CDPoint& b) { return a.x * b.x + a.y * b.y; }
CDPoint RightOf(const CDPoint& t) { return CDPoint(t.y, -t.x); }
// Angle from a to b within [-pi, pi], counter-clockwise positive: from (1, 0) to (0, 1) it is
// pi/2.
double SignedAngle(const CDPoint& a, const CDPoint& b) { return std::atan2(Cross(a, b), Dot(a, b)); }

// A circle holding the piece [ua, ub] of e; false when the piece is unbounded.
bool PieceCircle(const CLineElement& e, double ua, double ub, CDPoint& c, double& r)
{
    if (!std::isfinite(ua) || !std::isfinite(ub))
        return false;
    // A whole element uses its stored circle. A part of one gets a circle about its middle point
    // with half its length as radius: no point of the piece is further from the middle than the
    // length along the curve.
    if (ua == 0 && ub == e.dLen && e.dLen > 0) {
        c = e.xyMid;
        r = e.dHalf;
        return true;
    }
    r = 0.5 * (ub - ua);
    c = e.Point(ua + r);
    return true;
}

// Distance from xy to the straight piece [ua, ub] of a tangent.
double DistanceToTangent(const CLineElement& e, double ua, double ub, const CDPoint& xy)
{
    // With an infinite end, clamp leaves that side open, so this also serves the unbounded
    // extensions, for which PieceCircle gives no circle.
    const double u = std::clamp(Dot(xy - e.xy0, e.t0), ua, ub);
    return (e.xy0 + e.t0 * u - xy).GetLength();
}

// Callers clamp u into [ua, ub] after this test, so a root accepted through the tolerance never
// leaves its piece.
bool InRange(double u, double ua, double ub) { return u >= ua - kTolU && u <= ub + kTolU; }

}  // namespace

// ---- Pieces of the extended alignment ----

template <class Fn>
void CLineInfo::ForEachPiece(double lo, double hi, Fn fn) const
{
    // The negated comparison also turns away a NaN bound, besides an empty range.
    if (!m_bCalc || !(lo <= hi))
        return;
    // Distances on the start extension are negative or zero, since it is measured from the start
    // station: with the start at 1000, the range 400 to 700 gives ua = -600 and ub = -300.
    if (lo < m_dStaBp)
        fn(m_rayBp, lo - m_dStaBp, std::min(hi, m_dStaBp) - m_dStaBp);
    for (long i = std::isfinite(lo) ? FindElement(lo) : 0; i < static_cast<long>(m_vElem.size()); ++i) {
        const CLineElement& e = m_vElem[i];
        // Elements are in station order, so nothing after this one can overlap the range.
        if (e.dSta > hi)
            break;
        const double ua = std::max(lo, e.dSta) - e.dSta;
        const double ub = std::min(hi, e.dSta + e.dLen) - e.dSta;
        // A range that merely touches an element still calls fn, with ua == ub; a callback that
        // must not count such a contact has to filter it itself, as GetRadiusMin does.
        if (ua <= ub)
            fn(e, ua, ub);
    }
    if (hi > m_dStaEp)
        fn(m_rayEp, std::max(lo, m_dStaEp) - m_dStaEp, hi - m_dStaEp);
}

// The test for kInf is needed because best starts at kInf: a subtree that is ruled out would
// otherwise pass while nothing has been found yet, as kInf > kInf is false.
bool Pruned(double bound, double best) { return bound == kInf || bound > best; }

// The extensions are not in the tree, so they are searched first, and what they find already
// prunes the elements. best is a reference to the caller's running score, which search improves as
// it goes; a copy would stop the pruning from tightening.
template <class Bound, class Search>
void CLineInfo::SearchPieces(double lo, double hi, const double& best, Bound bound, Search search) const
{
    if (!m_bCalc || !(lo <= hi))
        return;
    if (lo < m_dStaBp)
        search(m_rayBp, lo - m_dStaBp, std::min(hi, m_dStaBp) - m_dStaBp);
    if (hi > m_dStaEp)
        search(m_rayEp, std::max(lo, m_dStaEp) - m_dStaEp, hi - m_dStaEp);
    if (!m_vNode.empty())
        SearchNode(0, lo, hi, best, bound, search);
}

// Depth-first descent in which a node's left child directly follows it in m_vNode and nRight holds
// the index of the right one, negative for a leaf. A leaf passes its elements nFirst to nLast to
// search, cut to [lo, hi].
template <class Bound, class Search>
void CLineInfo::SearchNode(long k, double lo, double hi, const double& best, Bound& bound, Search& search) const
{
    const CLineNode& nd = m_vNode[k];
    auto value = [&](const CLineNode& n) {
        const double s0 = m_vElem[n.nFirst].dSta;
        const double s1 = m_vElem[n.nLast].dSta + m_vElem[n.nLast].dLen;
        if (s1 < lo || s0 > hi)
            return kInf;
        // The station range is cut to the window before it is scored, so a bound that depends on
        // stations does not count on parts that may not be used.
        return bound(n.c, n.r, std::max(s0, lo), std::min(s1, hi));
    };
    if (Pruned(value(nd), best))
        return;
    if (nd.nRight < 0) {
        for (long i = nd.nFirst; i <= nd.nLast; ++i) {
            const CLineElement& e = m_vElem[i];
            const double ua = std::max(lo, e.dSta) - e.dSta;
            const double ub = std::min(hi, e.dSta + e.dLen) - e.dSta;
            if (ua <= ub)
                search(e, ua, ub);
        }
        return;
    }
    const long nLeft = k + 1;
    // The child with the lower bound goes first, as it is likelier to lower best; the other is
    // tested again on entry, against the improved score, and is often dropped there.
    if (value(m_vNode[nd.nRight]) < value(m_vNode[nLeft])) {
        SearchNode(nd.nRight, lo, hi, best, bound, search);
        SearchNode(nLeft, lo, hi, best, bound, search);
    } else {
        SearchNode(nLeft, lo, hi, best, bound, search);
        SearchNode(nd.nRight, lo, hi, best, bound, search);
    }
}

// Takes the last element that starts at or before sta, so a joint belongs to the element after it.
// With starts 0, 100 and 250, station 100 gives element 1, 300 gives 2 and -5 gives 0.
long CLineInfo::FindElement(double sta) const
{
    const auto it = std::upper_bound(m_vElem.begin(), m_vElem.end(), sta,
                                     [](double s, const CLineElement& e) { return s < e.dSta; });
    if (it == m_vElem.begin())
        return 0;
    return static_cast<long>(it - m_vElem.begin()) - 1;
}

void CLineInfo::Eval(double sta, CDPoint& xy, CDPoint& t, double& k) const
{
    if (!m_bCalc) {
        xy = CDPoint(0, 0);
        t = CDPoint(1, 0);
        k = 0;
    } else if (sta < m_dStaBp) {
        m_rayBp.Eval(sta - m_dStaBp, xy, t, k);
    } else if (sta > m_dStaEp) {
        m_rayEp.Eval(sta - m_dStaEp, xy, t, k);
    } else {
        const CLineElement& e = m_vElem[FindElement(sta)];
        e.Eval(sta - e.dSta, xy, t, k);
    }
}

// ---- Stations and points ----

double CLineInfo::GetStationBpLine() const { return m_dStaBp; }
double CLineInfo::GetStationEpLine() const { return m_dStaEp; }

CDPoint CLineInfo::GetXyLine(double sta) const { return GetXyLineDis(sta, 0); }

CDPoint CLineInfo::GetXyLineDis(double sta, double dis) const
{
    if (!m_bCalc)
        return CDPoint(0, 0);
    CDPoint xy, t;
    double k;
    Eval(sta, xy, t, k);
    return xy + RightOf(t) * dis;
}

CDPoint CLineInfo::GetAngleAzimuth(double sta) const
{
    CDPoint xy, t;
    double k;
    Eval(sta, xy, t, k);
    return t;
}

// At a joint the element after it decides; at the end station it is the last element.
int CLineInfo::GetDirectionRotate(double sta) const
{
    if (!m_bCalc || !(sta >= m_dStaBp && sta <= m_dStaEp))
        return 0;
    const CLineElement& e = m_vElem[FindElement(sta)];
    if (e.nType == CLineElement::tangent)
        return 0;
    return e.dTurn > 0 ? 1 : -1;
}

// Looks at the sharpest place of each piece in the range and starts from infinity, which is turned
// into 0 at the end when no curve was met.
double CLineInfo::GetRadiusMin(double sta1, double sta2) const
{
    double rMin = kInf;
    const double lo = std::min(sta1, sta2), hi = std::max(sta1, sta2);
    ForEachPiece(lo, hi, [&](const CLineElement& e, double ua, double ub) {
        if (ub <= ua && lo < hi)
            return;  // the range only touches the element at one end
        // The curvature of a clothoid is linear in the distance from its flat end, so the smallest
        // radius is at ub when entering a curve and at ua when leaving it. With dA2 = 4e10 and ub
        // = 50000 the radius is 800000. The conditions on ub and ua keep the flat end itself from
        // dividing by zero.
        double r = kInf;
        if (e.nType == CLineElement::arc)
            r = e.dR;
        else if (e.nType == CLineElement::spiralIn && ub > 0)
            r = e.dA2 / ub;
        else if (e.nType == CLineElement::spiralOut && ua < e.dLen)
            r = e.dA2 / (e.dLen - ua);
        rMin = std::min(rMin, r);
    });
    return std::isfinite(rMin) ? rMin : 0;
}

// ---- Skew lines ----

double CLineInfo::GetStationByScInLine(double sta, double dis, CDPoint dir, double disFrom) const
{
    // The line starts on the parallel at disFrom, so for the same offset the answer is sta itself
    // and no search is needed.
    if (!m_bCalc || dis == disFrom)
        return sta;
    CDPoint xy, t;
    double k;
    Eval(sta, xy, t, k);
    const CDPoint org = xy + RightOf(t) * disFrom;
    // FindLineCrossing measures along and across the line in millimetres, which needs a unit
    // direction.
    const CDPoint d = t.Rotate(dir.Unit());
    double s;
    // The whole extended alignment is searched, whatever the search window, and giving sta as
    // staNear ranks crossings by station distance instead of distance along the line.
    if (FindLineCrossing(org, d, dis, -kInf, kInf, -kInf, kInf, sta, s))
        return s;
    return sta;
}

CDPoint CLineInfo::GetXyLineDisByAng(double sta, double dis, CDPoint dir) const
{
    return GetXyLineDis(GetStationByScInLine(sta, dis, dir), dis);
}

CDPoint CLineInfo::GetXyLineByLengthAndAngle(double sta, double len, CDPoint dir) const
{
    if (!m_bCalc)
        return CDPoint(0, 0);
    CDPoint xy, t;
    double k;
    Eval(sta, xy, t, k);
    // The minus sign makes positive lengths go right: with T = (1, 0) and dir = (0, 1), a length
    // of 5 gives P + (0, -5), the point at offset 5. dir is used as given, so it must be a unit
    // vector for len to be a true length.
    return xy - t.Rotate(dir) * len;
}

CDPoint CLineInfo::GetXyMatchLineDis(double sta, CDPoint dir, const CLineInfo* pOther, double dis) const
{
    if (!m_bCalc || !pOther)
        return CDPoint(0, 0);
    CDPoint xy, t;
    double k;
    Eval(sta, xy, t, k);
    double s;
    // The search runs on pOther and ranks by distance from xy in both directions along the line,
    // so the point found may lie behind as well as ahead.
    if (!pOther->GetStationMatchByXyAndAngle(xy, t.Rotate(dir), s, dis))
        return CDPoint(0, 0);
    return pOther->GetXyLineDis(s, dis);
}

double CLineInfo::GetDisMatchAngByTargetLine(const CLineInfo* pTarget, double sta, CDPoint dir) const
{
    if (!m_bCalc || !pTarget)
        return 0;
    CDPoint xy, t;
    double k;
    Eval(sta, xy, t, k);
    double s;
    if (!pTarget->GetStationMatchByXyAndAngle(xy, t.Rotate(dir), s, 0))
        return 0;
    // The crossing is a point of pTarget; its offset is then measured from its nearest foot on
    // this alignment, extensions included, and that foot need not be at sta.
    const CDPoint x = pTarget->GetXyLine(s);
    double foot, dist;
    if (!FindFoot(x, -kInf, kInf, foot, dist))
        return 0;
    CDPoint p;
    Eval(foot, p, t, k);
    return Dot(x - p, RightOf(t));
}

// Goes through the absolute direction: it turns dir out of the tangent at sta1 and expresses the
// result against the tangent at sta2. If the alignment turns left by 90 degrees in between, (0, 1)
// at sta1 becomes (1, 0) at sta2.
CDPoint CLineInfo::GetAngleByOffset(double sta1, double sta2, CDPoint dir) const
{
    const CDPoint d = GetAngleAzimuth(sta1).Rotate(dir);
    return GetAngleAzimuth(sta2).GetRelativeDirection(d).Unit();
}

CDPoint CLineInfo::GetAngleByOffsetWidth(double sta1, double w, CDPoint dir) const
{
    return GetAngleByOffset(sta1, sta1 + w, dir);
}

// ---- Searches ----

void CLineInfo::SetSearchIpBySta(double sta1, double sta2, BOOL bClamp)
{
    m_bSearch = TRUE;
    m_dSearchStt = std::min(sta1, sta2);
    m_dSearchEnd = std::max(sta1, sta2);
    // The cut to the alignment's range is only noted here and made when the window is read, so it
    // follows a later recalculation.
    m_bSearchClamp = bClamp ? TRUE : FALSE;
}

void CLineInfo::ResetSearchIp()
{
    m_bSearch = FALSE;
    m_dSearchStt = 0;
    m_dSearchEnd = 0;
    m_bSearchClamp = FALSE;
}

// Picks the explicit range when staMin < staMax, then the window that was set, then the
// alignment's own range. Equal limits such as the default 0, 0 therefore mean that no range was
// given.
void CLineInfo::GetSearchRange(double staMin, double staMax, double& lo, double& hi) const
{
    if (staMin < staMax) {
        lo = staMin;
        hi = staMax;
    } else if (m_bSearch) {
        lo = m_dSearchStt;
        hi = m_dSearchEnd;
        if (m_bSearchClamp) {
            // A window wholly outside the alignment ends up with lo > hi: 5000 to 8000 on an
            // alignment from 0 to 4000 gives 5000 and 4000. SearchPieces treats that as empty, so
            // the search fails.
            lo = std::max(lo, m_dStaBp);
            hi = std::min(hi, m_dStaEp);
        }
    } else {
        lo = m_dStaBp;
        hi = m_dStaEp;
    }
}

double CLineInfo::GetStationSearchStt() const
{
    double lo, hi;
    GetSearchRange(0, 0, lo, hi);
    return lo;
}

double CLineInfo::GetStationSearchEnd() const
{
    double lo, hi;
    GetSearchRange(0, 0, lo, hi);
    return hi;
}

// Collects the places where the line to xy is square to the alignment and keeps the nearest. The
// ends of a piece are not candidates in themselves, so a window without a foot gives FALSE and
// leaves sta and dist untouched.
BOOL CLineInfo::FindFoot(CDPoint xy, double lo, double hi, double& sta, double& dist) const
{
    double best = kInf, bestSta = 0;
    auto consider = [&](const CLineElement& e, double u) {
        const double d = (e.Point(u) - xy).GetLength();
        if (d < best) {
            best = d;
            bestSta = e.dSta + u;
        }
    };
    // The distance to the circle, or 0 inside it, cannot exceed the distance to anything within
    // the circle, so pruning by it loses no nearer foot.
    auto bound = [&](CDPoint c, double r, double, double) { return std::max(0.0, (xy - c).GetLength() - r); };
    auto search = [&](const CLineElement& e, double ua, double ub) {
        if (e.nType == CLineElement::tangent) {
            if (Pruned(DistanceToTangent(e, ua, ub, xy), best))
                return;
            const double u = Dot(xy - e.xy0, e.t0);
            if (InRange(u, ua, ub))
                consider(e, std::clamp(u, ua, ub));
            return;
        }
        CDPoint c;
        double r;
        if (PieceCircle(e, ua, ub, c, r) && Pruned(bound(c, r, 0, 0), best))
            return;
        if (e.nType == CLineElement::arc) {
            const CDPoint v = xy - e.xyC;
            const double lv = v.GetLength();
            // All points of the arc are equally far from its centre, so the first one in the range
            // stands for them; going on would divide by a length near zero.
            if (lv <= 1e-12 * e.dR) {  // the centre: every point is a foot
                consider(e, ua);
                return;
            }
            for (int sgn = 1; sgn >= -1; sgn -= 2) {
                // The feet are the two ends of the diameter through xy.
                const CDPoint l = v * (-e.dTurn * sgn / lv);
                // l is the left normal at the foot and (l.y, -l.x) the tangent there. The angle
                // turned from the start tangent, times the radius, is the distance along the arc:
                // a quarter turn at radius 100 gives u = 157.08. A foot behind the start comes out
                // negative and fails InRange.
                const double u = e.dR * e.dTurn * SignedAngle(e.tStt, CDPoint(l.y, -l.x));
                if (InRange(u, ua, ub))
                    consider(e, std::clamp(u, ua, ub));
            }
            return;
        }
        // Clothoid: g(u) = (P - xy).T, bracketed chunk by chunk; a chunk in
        // which g' changes sign is split at the extremum of g first.
        auto g = [&](double u, double& f, double& df) {
            CDPoint p, t;
            double k;
            e.Eval(u, p, t, k);
            const CDPoint w = p - xy;
            f = Dot(w, t);
            // The 1 is T.T; the other term comes from the tangent turning at the rate k towards
            // its left normal.
            df = 1 + k * Dot(w, t.Rotate90());
        };
        auto root = [&](double a, double b, double fa, double fb) {
            // A zero at a shared chunk end may be tried from both sides, which does no harm, as
            // consider replaces the best only by a shorter distance.
            if ((fa <= 0 && fb >= 0) || (fa >= 0 && fb <= 0))
                consider(e, SolveBracketed(g, a, b, fa, fb));
        };
        const double phiA = e.Turned(ua), phiB = e.Turned(ub);
        // Chunks are equal in angle, not length, so they get shorter where the curve is sharper: a
        // turn of 0.5 makes 3 chunks.
        const int m = std::max(1, static_cast<int>(std::ceil((phiB - phiA) / kChunkTurn)));
        double a = ua, fa, da;
        g(a, fa, da);
        for (int j = 1; j <= m; ++j) {
            // The last chunk ends exactly at ub, and the clamp keeps the others in order, so that
            // rounding leaves neither a gap at the end nor a chunk running backwards.
            double b = j == m ? ub : std::clamp(e.AtTurned(phiA + (phiB - phiA) * j / m), a, ub);
            double fb, db;
            g(b, fb, db);
            // Two feet in one chunk leave g with the same sign at both ends and would go
            // unnoticed. Bisecting on the sign of g' finds the extremum between them, and each
            // half then holds at most one sign change.
            if ((da < 0) != (db < 0)) {
                double lo2 = a, hi2 = b, fm = fa, dm = da;
                for (int it = 0; it < 60 && hi2 - lo2 > 1e-9; ++it) {
                    const double mid = 0.5 * (lo2 + hi2);
                    g(mid, fm, dm);
                    if ((dm < 0) == (da < 0))
                        lo2 = mid;
                    else
                        hi2 = mid;
                }
                const double mid = 0.5 * (lo2 + hi2);
                g(mid, fm, dm);
                root(a, mid, fa, fm);
                root(mid, b, fm, fb);
            } else {
                root(a, b, fa, fb);
            }
            a = b;
            fa = fb;
            da = db;
        }
    };
    SearchPieces(lo, hi, best, bound, search);
    if (!std::isfinite(best))
        return FALSE;
    sta = bestSta;
    dist = best;
    return TRUE;
}

// Finds where the line org + t * D, with t in [tMin, tMax], meets the parallel at offset dis
// within stations [lo, hi]. D must be a unit vector. A finite staNear selects the crossing nearest
// to it by station; NaN selects the smallest |t|, the one nearest org.
BOOL CLineInfo::FindLineCrossing(CDPoint org, CDPoint dirAbs, double dis, double lo, double hi, double tMin,
                                 double tMax, double staNear, double& sta) const
{
    const CDPoint D = dirAbs;
    if (D.x == 0 && D.y == 0)
        return FALSE;
    const bool byNear = std::isfinite(staNear);
    double best = kInf, bestSta = 0;
    auto consider = [&](const CLineElement& e, double u) {
        CDPoint p, t;
        double k;
        e.Eval(u, p, t, k);
        // The limits on t are checked for every candidate, since the solvers below treat the line
        // as endless.
        const double tl = Dot(p + RightOf(t) * dis - org, D);
        if (tl < tMin - kTolU || tl > tMax + kTolU)
            return;
        const double s = e.dSta + u;
        const double score = byNear ? std::fabs(s - staNear) : std::fabs(tl);
        if (score < best) {
            best = score;
            bestSta = s;
        }
    };
    auto bound = [&](CDPoint c, double r, double s0, double s1) {
        // The tree's circles hold the alignment itself; the parallel lies up to |dis| away from
        // it, so the radius has to grow by that much.
        r += std::fabs(dis);
        if (std::fabs(Cross(D, c - org)) > r + kTolU)
            return kInf;  // the line passes by
        if (byNear)
            return staNear < s0 ? s0 - staNear : (staNear > s1 ? staNear - s1 : 0.0);
        // Here tc is the position of the circle's centre along the line, so the circle covers t
        // from tc - r to tc + r at most.
        const double tc = Dot(c - org, D);
        if (tc + r < tMin - kTolU || tc - r > tMax + kTolU)
            return kInf;
        return std::max(0.0, std::fabs(tc) - r);
    };
    auto search = [&](const CLineElement& e, double ua, double ub) {
        CDPoint c;
        double r;
        if (PieceCircle(e, ua, ub, c, r) && Pruned(bound(c, r, e.dSta + ua, e.dSta + ub), best))
            return;
        if (e.nType == CLineElement::tangent) {
            const double slope = Cross(D, e.t0);
            if (std::fabs(slope) < 1e-15)
                return;  // parallel
            // Solves D x (Q0 + u * t0 - org) = 0 for u, with Q0 the parallel's point at the
            // element's start; slope is the sine of the angle between the two lines.
            const double u = -Cross(D, e.xy0 + RightOf(e.t0) * dis - org) / slope;
            if (InRange(u, ua, ub))
                consider(e, std::clamp(u, ua, ub));
            return;
        }
        if (e.nType == CLineElement::arc) {
            // The parallel is the circle about the centre of radius |rho|:
            // Q = C - rho * L(theta), L the left normal.
            const double rho = e.dTurn * e.dR + dis;
            // At this offset the parallel shrinks to the centre point and has no direction to
            // cross.
            if (std::fabs(rho) < 1e-9)
                return;
            const CDPoint w = e.xyC - org;
            const double tc = Dot(w, D), h = Cross(D, w);
            double disc = rho * rho - h * h;
            // A line that just touches the circle can give a slightly negative value by rounding;
            // that much is accepted and set to 0 below, anything more is a miss.
            if (disc < -1e-12 * rho * rho)
                return;
            disc = std::sqrt(std::max(disc, 0.0));
            for (int sgn = -1; sgn <= 1; sgn += 2) {
                const CDPoint x = org + D * (tc + sgn * disc);
                // Dividing by the signed rho gives the left normal of the alignment even when the
                // offset reaches past the centre, so u is found as for a foot on the arc.
                const CDPoint l = (e.xyC - x) / rho;
                const double u = e.dR * e.dTurn * SignedAngle(e.tStt, CDPoint(l.y, -l.x));
                if (InRange(u, ua, ub))
                    consider(e, std::clamp(u, ua, ub));
                // With a touching line both signs give the same point.
                if (disc == 0)
                    break;
            }
            return;
        }
        // Clothoid: f(u) = D x (Q(u) - org) is monotone between the places
        // where the tangent runs parallel to D and the cusp of the parallel.
        auto f = [&](double u, double& v, double& dv) {
            CDPoint p, t;
            double k;
            e.Eval(u, p, t, k);
            v = Cross(D, p + RightOf(t) * dis - org);
            // The parallel's point moves with (1 + k * dis) * T, because its normal turns along
            // with the tangent. The factor reaches 0 at the cusp, where the parallel reverses.
            dv = (1 + k * dis) * Cross(D, t);
        };
        // Room for ua, up to four parallel places, the cusp and ub: at most 7 entries.
        double split[8];
        int ns = 0;
        split[ns++] = ua;
        // The turn from the start tangent at which the tangent is parallel to D, taken modulo pi
        // because the opposite direction is parallel too: -0.5 becomes 2.64.
        double base = std::fmod(e.dTurn * SignedAngle(e.tStt, D), kPi);
        if (base < 0)
            base += kPi;
        const double phiA = e.Turned(ua), phiB = e.Turned(ub);
        for (double phi = base; phi < phiB && ns < 5; phi += kPi)
            if (phi > phiA)
                split[ns++] = e.AtTurned(phi);
        if (dis != 0) {
            // Solves 1 + k * dis = 0 with k growing from the start on spiralIn and falling to 0 at
            // the end on spiralOut. A left spiralIn with dA2 = 4e10 and dis = -500000 has its cusp
            // at u = 80000.
            const double cusp = e.nType == CLineElement::spiralIn ? -e.dTurn * e.dA2 / dis
                                                                 : e.dLen + e.dTurn * e.dA2 / dis;
            if (cusp > ua && cusp < ub)
                split[ns++] = cusp;
        }
        split[ns++] = ub;
        // The cusp can fall anywhere among the parallel places, and the brackets below need
        // neighbouring splits in order.
        std::sort(split, split + ns);
        double a = split[0], fa, da;
        f(a, fa, da);
        for (int j = 1; j < ns; ++j) {
            const double b = split[j];
            double fb, db;
            f(b, fb, db);
            if ((fa <= 0 && fb >= 0) || (fa >= 0 && fb <= 0))
                consider(e, SolveBracketed(f, a, b, fa, fb));
            a = b;
            fa = fb;
        }
    };
    SearchPieces(lo, hi, best, bound, search);
    if (!std::isfinite(best))
        return FALSE;
    sta = bestSta;
    return TRUE;
}

BOOL CLineInfo::GetStationMatchVerticalByXy(CDPoint xy, double& sta, double staMin, double staMax) const
{
    double lo, hi, s, d;
    GetSearchRange(staMin, staMax, lo, hi);
    if (!FindFoot(xy, lo, hi, s, d))
        return FALSE;
    sta = s;
    return TRUE;
}

double CLineInfo::GetDisMatchVerticalByXy(CDPoint xy) const
{
    double lo, hi, s, d;
    GetSearchRange(0, 0, lo, hi);
    // The second search, over the endless alignment, runs only when the window holds no foot.
    if (!FindFoot(xy, lo, hi, s, d) && !FindFoot(xy, -kInf, kInf, s, d))
        return 0;
    CDPoint p, t;
    double k;
    Eval(s, p, t, k);
    // The offset vector is square to the tangent at a foot, so this product is the distance with
    // its sign, positive to the right.
    return Dot(xy - p, RightOf(t));
}

BOOL CLineInfo::GetStationMatchByXyAndAngle(CDPoint xy, CDPoint dirAbs, double& sta, double dis, double staMin,
                                            double staMax) const
{
    double lo, hi, s;
    GetSearchRange(staMin, staMax, lo, hi);
    if (!FindLineCrossing(xy, dirAbs.Unit(), dis, lo, hi, -kInf, kInf, std::nan(""), s))
        return FALSE;
    sta = s;
    return TRUE;
}

BOOL CLineInfo::GetStationMatchSegment(CDPoint p1, CDPoint p2, double& sta, double dis) const
{
    const CDPoint v = p2 - p1;
    const double len = v.GetLength();
    // Also rejects a length that is NaN; without a length the segment has no direction.
    if (!(len > 0))
        return FALSE;
    double lo, hi, s;
    GetSearchRange(0, 0, lo, hi);
    // Limiting t to 0..len keeps crossings on the segment, and since t counts from p1, the
    // smallest one is nearest p1.
    if (!FindLineCrossing(p1, v / len, dis, lo, hi, 0, len, std::nan(""), s))
        return FALSE;
    sta = s;
    return TRUE;
}

// ---- Along an offset line ----

double CLineInfo::GetLengthByDis(double sta1, double sta2, double dis) const
{
    // ForEachPiece needs its range in increasing order, so a backward length is the forward one
    // negated.
    if (sta2 < sta1)
        return -GetLengthByDis(sta2, sta1, dis);
    double sum = 0;
    ForEachPiece(sta1, sta2,
                 [&](const CLineElement& e, double ua, double ub) { sum += e.OffsetLength(ua, ub, dis); });
    return sum;
}

// Walks from piece to piece, using up the length, until the rest ends inside one, with index -1
// for the start extension and n for the end one. At offset 0, from station 50 with length 120 and
// a joint at 100, the first piece takes 50 and the remaining 70 lead to station 170.
double CLineInfo::GetStationByDisLength(double sta, double len, double dis) const
{
    if (!m_bCalc || len == 0 || !std::isfinite(len) || !std::isfinite(sta))
        return sta;
    const long n = static_cast<long>(m_vElem.size());
    auto piece = [&](long i) -> const CLineElement& { return i < 0 ? m_rayBp : (i >= n ? m_rayEp : m_vElem[i]); };
    long i = sta < m_dStaBp ? -1 : (sta > m_dStaEp ? n : FindElement(sta));
    double u = sta - piece(i).dSta;
    double rem = std::fabs(len);
    for (;;) {
        const CLineElement& e = piece(i);
        // Length on the parallel per unit of station: on a left curve of radius 1000, offset 10
        // gives 1.01.
        auto speed = [&](double w) { return std::fabs(1 + e.Curvature(w) * dis); };
        if (len > 0) {
            // The end extension is straight and endless, so the rest of the length is simply added
            // and the walk is sure to stop; the start extension does the same backwards.
            if (i >= n)
                return e.dSta + u + rem;
            const double end = i < 0 ? 0 : e.dLen;
            const double avail = e.OffsetLength(u, end, dis);
            if (avail >= rem) {
                auto fn = [&](double w, double& v, double& dv) {
                    v = e.OffsetLength(u, w, dis) - rem;
                    dv = speed(w);
                };
                return e.dSta + SolveBracketed(fn, u, end, -rem, avail - rem);
            }
            rem -= avail;
            ++i;
            u = 0;
        } else {
            if (i < 0)
                return e.dSta + u - rem;
            const double avail = e.OffsetLength(0, u, dis);
            if (avail >= rem) {
                auto fn = [&](double w, double& v, double& dv) {
                    // Written as rest minus length so that it rises with w, from rem - avail at 0
                    // to rem at u, like the function of the forward walk.
                    v = rem - e.OffsetLength(w, u, dis);
                    dv = speed(w);
                };
                return e.dSta + SolveBracketed(fn, 0, u, rem - avail, rem);
            }
            rem -= avail;
            --i;
            // Going backwards, a piece is entered at its end, which for the start extension is
            // distance 0.
            u = i < 0 ? 0 : piece(i).dLen;
        }
    }
}

// Solves for the unsigned station distance x at which the straight distance from the starting
// point equals |len|; sg puts the direction back in.
double CLineInfo::GetStationBySegment(double sta, double len, double dis) const
{
    if (!m_bCalc || len == 0 || !std::isfinite(len) || !std::isfinite(sta))
        return sta;
    const double sg = len > 0 ? 1 : -1, c = std::fabs(len);
    const CDPoint p0 = GetXyLineDis(sta, dis);
    // F(x) = chord to the station sta + sg x, less the wanted length.
    auto fn = [&](double x, double& v, double& dv) {
        CDPoint p, t;
        double k;
        Eval(sta + sg * x, p, t, k);
        const CDPoint w = p + RightOf(t) * dis - p0;
        const double lw = w.GetLength();
        v = lw - c;
        // Rate at which the distance to p0 changes as the parallel's point moves; at p0 itself the
        // quotient has no value, so 1 stands in.
        dv = lw > 0 ? sg * Dot(w, t) * (1 + k * dis) / lw : 1;
    };
    // The arc is never shorter than its chord: its end is a lower bracket.
    const double guess = std::fabs(GetStationByDisLength(sta, len, dis) - sta);
    double lo = 0, flo = -c, hi = guess, fhi, d;
    fn(hi, fhi, d);
    if (fhi < 0) {
        lo = hi;
        flo = fhi;
        // On a curve the chord to the guess is too short, so the bracket is pushed outwards in
        // doubling steps until the chord is long enough: for a length of 20000 by 20, 40, 80 and
        // so on. If 200 tries do not reach it, the station of the guess is returned.
        double step = std::max(c * 1e-3, 1.0);
        for (int it = 0; fhi < 0; ++it, step *= 2) {
            if (it == 200)
                return sta + sg * guess;
            hi = lo + step;
            fn(hi, fhi, d);
            if (fhi < 0) {
                lo = hi;
                flo = fhi;
            }
        }
    }
    return sta + sg * SolveBracketed(fn, lo, hi, flo, fhi);
}

// ---- Crossfall and cant ----

double CLineInfo::SideValue(const std::vector<CLineSideData>& table, double sta, BOOL bRight) const
{
    if (table.empty())
        return 0;
    auto value = [bRight](const CLineSideData& d) { return bRight ? d.m_dRight : d.m_dLeft; };
    // Finds the first record beyond sta. Of records at equal stations the last one becomes a,
    // which makes the step, and b is strictly later than a, so the division below never has a zero
    // denominator.
    const auto it = std::upper_bound(table.begin(), table.end(), sta,
                                     [](double s, const CLineSideData& d) { return s < d.m_dStation; });
    if (it == table.begin())
        return value(table.front());
    if (it == table.end())
        return value(table.back());
    const CLineSideData& a = *(it - 1);
    const CLineSideData& b = *it;
    // Between -0.02 at station 1000 and 0.04 at 2000, station 1500 gives r = 0.5 and the value
    // 0.01.
    const double r = (sta - a.m_dStation) / (b.m_dStation - a.m_dStation);
    return value(a) + (value(b) - value(a)) * r;
}

double CLineInfo::GetPyungubae(double sta, double dis) const
{
    return SideValue(m_vPyungubaeCalc, sta, dis >= 0);
}

double CLineInfo::GetPyungubaeRight(double sta, BOOL bRight) const
{
    return SideValue(m_vPyungubaeCalc, sta, bRight);
}

double CLineInfo::GetGiulCant(double sta, double dis) const
{
    const double c = SideValue(m_vCantCalc, sta, dis >= 0);
    const double b = m_dLenCantBaseCalc;
    // The cant is the height and the base the sloping side of a right triangle, so the root is its
    // horizontal side: 150 over 1500 gives 150 / 1492.5 = 0.1005. This needs a cant smaller than
    // the base.
    return c / std::sqrt(b * b - c * c);
}
