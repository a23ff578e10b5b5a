// Vertical geometry of girders: pavement over the top flange, slab and
// pavement thickness above a girder, girder top elevations, girder heights
// along the slope, bridge seat elevations, and the vertical offset between
// the road surface and the straight top of a PSC girder with its report.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/CallStations.h"
#include "model/AxisOfGirder.h"
#include "model/BeamData.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"
#include "util/Rounding.h"

namespace {

// The far value of the flange search: no girder has been met.
constexpr double kFar = 20000000;

// The girder type whose slab rests without girders of its own height.
constexpr long kTypeGirderSlab = 6;

}  // namespace

// --- helpers ---------------------------------------------------------------------------

const CSegData& CKorvaneApp::SegAtSide(long nJijum, long nSide, long& nSpan) const
{
    // The call stands for its own check of support and side; its result is not needed here.
    JijumSideAt(nJijum, nSide);
    const CSegData* pSeg = GetSegDataByJijum(nJijum, nSide);
    if (!pSeg)
        AfxThrowInvalidArgException();
    // The index is that of the span starting at the support, whichever side is asked. The
    // segment's last support starts no span, so it steps back to the last one: with start support
    // 3 and 4 spans, support 7 gives 4 and then 3. A caller that needs the span ending at an inner
    // support must step back itself.
    nSpan = nJijum - pSeg->m_nJijumStt;
    if (nSpan >= pSeg->m_nQtySpan)
        --nSpan;
    return *pSeg;
}

// A point with no matching station on the line gets station 0, while the distance is still taken
// from the line, so the two results can belong to different places.
void CKorvaneApp::StaDisOn(const CLineInfo& line, CDPoint xy, double& sta, double& dis)
{
    sta = 0;
    if (!line.GetStationMatchVerticalByXy(xy, sta))
        sta = 0;
    dis = line.GetDisMatchVerticalByXy(xy);
}

// --- pavement and slab over the girders -------------------------------------------------------

double CKorvaneApp::GetElevationAsconFlangeUpperLeftOrRigh(long nJijum, long nSide, double sta, double dis) const
{
    const CallStations calls(*this);
    long k = 0;
    const CSegData& seg = SegAtSide(nJijum, nSide, k);
    const CSpanData* pSpan = seg.GetSpan(k);
    if (!pSpan)
        AfxThrowInvalidArgException();
    const long nSeg = SegNumberOf(&seg);
    const double r = seg.GetHDanData().m_dWidthBesideFlange;
    // Girders beyond the support's girder table have no axis.
    const long nQty = std::min<long>(static_cast<long>(pSpan->m_arrBeam.GetSize()), CJijumData::nMaxGirder);
    if (nQty == 0)
        return kFar;

    const bool bAll = seg.GetHDanData().m_bLevelSlabLower && nQty != 1;
    std::vector<double> dg(nQty);
    long nNear = 0;
    double dNear = kFar;
    auto offer = [&](long g) {
        if (std::fabs(dg[g] - dis) < dNear) {
            dNear = std::fabs(dg[g] - dis);
            nNear = g;
        }
    };
    if (seg.IsBeamBridge() && IsBeamTypeSpan(seg.m_nJijumStt)) {
        // GetDisGirderFromCenLine on the square section, with the axes read
        // once for every girder.
        const CLineInfo& base = LineBaseRef();
        const CDPoint D = base.GetAngleAzimuth(sta).Rotate(CDPoint(0, 1));
        const CDPoint q = base.GetXyLine(sta);
        AxisOfGirder::Spans spans(*this, seg);
        std::vector<AxisOfGirder> axes;
        axes.reserve(nQty);
        for (long g = 0; g < nQty; ++g)
            axes.emplace_back(spans, g);
        spans.ReadTogether(nQty);
        std::vector<bool> bNeed(nQty, true);
        if (!bAll)
            NearGirderCandidates(base, sta, q, D, dis, axes, bNeed);
        for (long g = 0; g < nQty; ++g) {
            if (!bNeed[g])
                continue;
            dg[g] = axes[g].Offset(q, D);
            offer(g);
        }
    } else {
        for (long g = 0; g < nQty; ++g) {
            dg[g] = GetDisGirderFromCenLine(nSeg, sta, CDPoint(0, 1), g);
            offer(g);
        }
    }
    auto lowest = [&](long g, double w) {
        return std::min(GetElAsconActByStationWithoutEL(sta, dg[g] - w - r),
                        GetElAsconActByStationWithoutEL(sta, dg[g] + w + r));
    };
    if (bAll) {
        double el = kFar;
        for (long g = 0; g < nQty; ++g)
            el = std::min(el, lowest(g, pSpan->GetBeamData(g)->GetWidthUpper() / 2));
        return el;
    }
    return lowest(nNear, seg.IsPF() ? 0 : pSpan->GetBeamData(nNear)->GetWidthUpper() / 2);
}

// The girder nearest to an offset is the first whose offset on the square
// section line comes closest. A girder's crossing lies in a range along the
// line that its shoes bound (AxisOfGirder::Reach); along the square line
// through the base alignment the offset is the distance along it with the
// sign turned (offsets grow to the right, the line runs to the left). A
// girder whose closest possible offset is farther than some girder's
// farthest one can neither be the nearest nor tie with it, and its exact
// offset is not needed. Where that reading of the offsets cannot be vouched
// for (an engine that reads the line otherwise, a curve tighter than four
// times the reach, a range without a bound) every girder is needed.
void CKorvaneApp::NearGirderCandidates(const CLineInfo& base, double sta, CDPoint q, CDPoint D, double dis,
                                       std::vector<AxisOfGirder>& axes, std::vector<bool>& bNeed) const
{
    const long nQty = static_cast<long>(bNeed.size());
    if (nQty < 2)
        return;
    const double lenD = D.GetLength();
    if (!(lenD > 0) || !std::isfinite(lenD))
        return;
    const CDPoint n = D * (1 / lenD);
    std::vector<double> lo(nQty, 0), hi(nQty, 0);
    double tMax = 0;
    for (long g = 0; g < nQty; ++g) {
        double a = 0, b = 0;
        const int nReach = axes[g].Reach(q, n, a, b);
        if (nReach < 0)
            return;
        if (nReach == 0)
            continue;  // no crossing: the offset is exactly 0
        const double e = 1e-3 + 1e-9 * (std::fabs(a) + std::fabs(b));
        lo[g] = -b - e;
        hi[g] = -a + e;
        tMax = std::max({tMax, std::fabs(lo[g]), std::fabs(hi[g])});
    }
    if (!std::isfinite(tMax))
        return;
    const double t = std::max(tMax, 1000.0);
    if (!(std::fabs(base.GetDisMatchVerticalByXy(q + n * t) + t) <= 1e-3))
        return;
    const double R = base.GetRadiusMin(sta - 2 * t, sta + 2 * t);
    if (!(R == 0 || R > 4 * t))
        return;
    double U = kFar;
    for (long g = 0; g < nQty; ++g)
        U = std::min(U, std::max(std::fabs(lo[g] - dis), std::fabs(hi[g] - dis)));
    if (!(U < kFar))
        return;
    for (long g = 0; g < nQty; ++g) {
        const double lower = dis < lo[g] ? lo[g] - dis : (dis > hi[g] ? dis - hi[g] : 0);
        bNeed[g] = !(lower > U);
    }
}

// The part of the thickness caused by crossfall: pavement height at dis less the governing flange
// edge. With 0.120 at dis and 0.100 at the edge it is 0.020; it turns negative where dis lies
// lower than that edge.
double CKorvaneApp::GetThickSlabAsconOnJijum(long nJijum, long nSide, double sta, double dis) const
{
    return GetElAsconActByStationWithoutEL(sta, dis) - GetElevationAsconFlangeUpperLeftOrRigh(nJijum, nSide, sta, dis);
}

double CKorvaneApp::GetElevationGirderTop(long nJijum, long nSide, double sta, double dis) const
{
    const CallStations calls(*this);
    long k = 0;
    const CSegData& seg = SegAtSide(nJijum, nSide, k);
    const double E = GetElAsconActByStationWithoutEL(sta, dis) + m_pLineInfoApp->GetElevationPlanEl(sta);
    const double P = GetThickPave(SegNumberOf(&seg));
    const double slab = seg.GetHDanData().m_dThickSlab;
    double T;
    if (seg.m_nTypeGirder == kTypeGirderSlab)
        T = slab;
    else
        T = GetThickSlabAsconOnJijum(nJijum, nSide, sta, dis) + (seg.IsPF() ? 0 : slab);
    return Round(E, 3) - Round(P, 3) - Round(T, 3);
}

double CKorvaneApp::GetElevationGirderTop(long nSeg, long nSpan, long nG, double x) const
{
    const CallStations calls(*this);
    const long j = JijumOfSpan(nSeg, nSpan);
    const CSegData* pSeg = GetSegData(nSeg);
    const CDPoint jong = GetDirBeamJong(nSeg, nSpan, nG);

    // A PSC girder is straight from its seat: the point on the road above
    // it is not needed.
    if (pSeg->IsPSC()) {
        const CBeamData& beam = BeamAt(j, nG);
        return GetElevationOnBridgeSeatTop(nG, j, 1, 0) + beam.GetHeightBeam() * jong.x +
               (x - beam.m_dLenGirderToShoeStt) * jong.y;
    }
    const CDPoint t = GetXyBeamSttEnd(j, nG, 1, 1);
    const CDPoint u = GetDirBeamPlan(nSeg, nSpan, nG);
    const CDPoint Q = t + u * (x * jong.x);
    double s = 0, d = 0;
    StaDisOn(*m_pLineInfoApp, Q, s, d);
    const double E = GetElAsconActByStationWithoutEL(s, d) + m_pLineInfoApp->GetElevationPlanEl(s);
    const double T = GetThickSlabAsconOnJijum(j, nSpan == 0 ? 1 : 0, s, d) + pSeg->GetHDanData().m_dThickSlab;
    return Round(E, 3) - Round(GetThickPave(nSeg), 3) - Round(T, 3);
}

// --- girder heights and bridge seats ----------------------------------------------------------

double CKorvaneApp::GetHeightGirder(long nJijum, long nSide, long nG) const
{
    long k = 0;
    const CSegData& seg = SegAtSide(nJijum, nSide, k);
    const CSpanData* pSpan = seg.GetSpan(k);
    if (!pSpan)
        AfxThrowInvalidArgException();
    const CBeamData& beam = *pSpan->GetBeamData(GirderAt(nG));
    // Only PSC girders are treated as sloped here; a gradient of 0 makes the factor below 1.
    const double g = seg.IsPSC() ? GetGiulJongPscByShoeXy(nJijum, nG, 1, 1) : 0;
    double H;
    if (seg.IsBeamBridge())
        H = beam.GetHeightBeam();
    else
        H = (nJijum == seg.m_nJijumEnd ? beam.m_pSectionDanbu : beam.m_pSectionMid)->GetHeightBeam();
    // A section square to a sloped axis measures more along the vertical: height 2000 at gradient
    // 0.02 gives about 2000.4.
    return H * std::sqrt(g * g + 1);
}

double CKorvaneApp::GetElevationOnBridgeSeatTop(long nRow, long nJijum, long nSide, double dDeduct) const
{
    const CallStations calls(*this);
    long k = 0;
    const CSegData& seg = SegAtSide(nJijum, nSide, k);
    const CJijumData* pJ = JijumSideAt(nJijum, nSide);
    const long g = GetNumberBeamByRowShoe(nRow, nJijum, nSide);
    // Outside PSC and PF segments the shoe point of a row is the bearing point of
    // girder g that the row names (rows count the bearings over the whole side),
    // so its offset is the offset of that bearing, girder type 6 included.
    const CDPoint p = GetXyShoe(nJijum, nSide, nRow);
    double s = 0, d = 0;
    StaDisOn(*m_pLineInfoApp, p, s, d);
    double R = Round(GetElevationGirderTop(nJijum, nSide, s, d), 3) - Round(GetHeightGirder(nJijum, nSide, g), 3) -
               dDeduct;
    // The largest offset counts only with the project option.
    if (seg.IsPSC() && m_bApplyHeightJongPscSeat) {
        // The girder of side 0 lies in the span that ends at the support.
        const long kGirder = nSide == 0 ? std::max(0L, nJijum - seg.m_nJijumStt - 1) : k;
        const double m = GetHeightJongGeoPscBeamMax(SegNumberOf(&seg), kGirder, g);
        if (m < 0)
            R += m;
    }
    if (m_bApplyHeightSeatOffset)
        R -= pJ->m_dHeightSeatOffset[nSide];
    return R;
}

// --- PSC girder top against the road surface -----------------------------------------------------

// What a PSC girder's top-to-road offsets share along the girder: the
// girder's alignment, its top ends with their road elevations, the angle of
// the straight top and the plan direction.
struct CKorvaneApp::PscTop {
    long nSeg = 0, nSpan = 0, nG = 0, j = 0;
    const CLineInfo* pA = NULL;
    CDPoint tS, tE, u;
    double eS = 0, eE = 0, a = 0;
};

void CKorvaneApp::PscTopOf(long nSeg, long nSpan, long nG, PscTop& t) const
{
    t.nSeg = nSeg;
    t.nSpan = nSpan;
    t.nG = nG;
    t.j = JijumOfSpan(nSeg, nSpan);
    t.pA = &LineRef(JijumAt(t.j)->GetNumLine(1, GirderAt(nG)));
    XyBeamEnds(t.j, nG, 1, t.tS, t.tE);
    double sS = 0, dS = 0, sE = 0, dE = 0;
    StaDisOn(*t.pA, t.tS, sS, dS);
    StaDisOn(*t.pA, t.tE, sE, dE);
    t.eS = GetElAsconActByStation(sS, dS);
    t.eE = GetElAsconActByStation(sE, dE);
    // Top ends that coincide give no slope.
    const double len = (t.tE - t.tS).GetLength();
    t.a = len == 0 ? 0 : std::atan2((t.eE - t.eS) / len, 1.0);
    t.u = GetDirBeamPlan(nSeg, nSpan, nG);
}

double CKorvaneApp::GetHeightJongGeoPscBeam(long nSeg, long nSpan, long nG, double dist, BOOL bUpper,
                                            CStdioFile* pFile) const
{
    PscTop t;
    PscTopOf(nSeg, nSpan, nG, t);
    return PscTopAt(t, dist, bUpper, pFile);
}

double CKorvaneApp::PscTopAt(const PscTop& t, double dist, BOOL bUpper, CStdioFile* pFile) const
{
    const CLineInfo& A = *t.pA;
    const long j = t.j, nSeg = t.nSeg, nSpan = t.nSpan, nG = t.nG;
    const CDPoint &tS = t.tS, &tE = t.tE, &u = t.u;
    const double eS = t.eS, eE = t.eE, a = t.a;
    const CDPoint H = (bUpper ? tS : GetXyBeamSttEnd(j, nG, 1, bUpper)) + u * (dist * std::cos(a));
    double s = 0, dH = 0;
    StaDisOn(A, H, s, dH);
    const double eH = GetElAsconActByStation(s, dH);
    const double K = (H - tS).GetLength() / std::cos(a) * std::sin(a) + eS;

    if (pFile) {
        CString line;
        if (dist == 0) {
            line.Format("SEG %d, SPAN %d, BEAM %d\n\n", static_cast<int>(nSeg + 1), static_cast<int>(nSpan + 1),
                        static_cast<int>(nG + 1));
            pFile->WriteString(line);
            const CDPoint s1 = GetXyShoe(j, 1, nG), s2 = GetXyShoe(j + 1, 0, nG);
            line.Format("받침 좌표 : 시점(%.5f,%.5f), 종점(%.5f,%.5f)\n\n", s1.y, s1.x, s2.y, s2.x);
            pFile->WriteString(line);
            line.Format("빔상단의 끝단 좌표\n");
            pFile->WriteString(line);
            line.Format(": 시점(%.5f,%.5f,%.5f), 종점(%.5f,%.5f,%.5f)\n", tS.y, tS.x, eS, tE.y, tE.x, eE);
            pFile->WriteString(line);
            line.Format("  평면각도 %.3f, 종단각도 %.3f\n\n", u.GetAngleDegree(),
                        CDPoint(std::cos(a), std::sin(a)).GetAngleDegree());
            pFile->WriteString(line);
            line.Format("끝단거리  X좌표             Y좌표             Station       이격거리  Elevation   빔상단 EL       "
                        "종거\n");
            pFile->WriteString(line);
        }
        line.Format("%8.2f  %15.6f  %15.6f  %10.3f  %10.3f  %10.3f  %10.3f  %10.3f\n", dist, H.y, H.x, s, dH, eH, K,
                    eH - K);
        pFile->WriteString(line);
    }
    return Round(eH - K, 3);
}

double CKorvaneApp::GetHeightJongGeoPscBeamMax(long nSeg, long nSpan, long nG) const
{
    const CallStations calls(*this);
    const CBeamData& beam = BeamAt(JijumOfSpan(nSeg, nSpan), nG);
    PscTop t;
    PscTopOf(nSeg, nSpan, nG, t);
    double dMax = 0;
    for (long i = 0; i <= 50; ++i) {
        const double v = PscTopAt(t, i * (0.02 * beam.m_dLenBeam), 1, NULL);
        if (std::fabs(v) > std::fabs(dMax))
            dMax = v;
    }
    return dMax;
}
