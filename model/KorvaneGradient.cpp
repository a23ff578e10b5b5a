// Longitudinal gradients of girders: the rise between two plan points from
// the planned profile and the pavement crossfall, between the shoes of a
// girder, and for a PSC girder laid from a shoe station along its alignment.
#include <cmath>

#include "model/CallStations.h"
#include "model/BeamArrange.h"
#include "model/BeamData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"

namespace {

// Length along the slope per unit of plan length: a gradient of 0.75 gives 1.25. The result is
// never below 1 and ignores the sign of the gradient, so callers can divide by it.
double RateOf(double g) { return std::sqrt(g * g + 1); }

}  // namespace

// --- between plan points ----------------------------------------------------------------

double CKorvaneData::GetGiulJongByXy(CDPoint xy1, CDPoint xy2, int bProfile, int bPave) const
{
    const CallStations calls(*this);
    // With both parts switched off, or with identical points, the gradient is 0 and the rate built
    // on it is 1.
    if ((!bProfile && !bPave) || (xy1.x == xy2.x && xy1.y == xy2.y))
        return 0;
    const CLineInfo& base = LineBaseRef();
    auto height = [&](const CDPoint& xy) {
        double sta = 0;
        if (!base.GetStationMatchVerticalByXy(xy, sta))
            sta = 0;
        double h = 0;
        if (bProfile)
            h = base.GetElevationPlanEl(sta);
        // The crossfall share uses the point's own offset from the base line, so two points at one
        // station can still differ in height.
        if (bPave)
            h += GetElAsconActByStationWithoutEL(sta, base.GetDisMatchVerticalByXy(xy));
        return h;
    };
    const double dist = (xy2 - xy1).GetLength();
    if (dist == 0)
        return 0;
    // Positive when the deck rises from xy1 to xy2; swapping the points flips the sign. A rise of
    // 0.3 over 10 gives 0.03.
    return (height(xy2) - height(xy1)) / dist;
}

double CKorvaneData::GetRateJongByXy(CDPoint xy1, CDPoint xy2, int bProfile, int bPave) const
{
    return RateOf(GetGiulJongByXy(xy1, xy2, bProfile, bPave));
}

double CKorvaneData::GiulJongShoeToShoe(long nJijum, long nG, int bProfile, int bPave) const
{
    const long k = GirderAt(nG);
    // Runs from shoe row 1 of nJijum to shoe row 0 of the next one, so nJijum + 1 must exist too.
    return GetGiulJongByXy(JijumAt(nJijum)->m_xyShoe[1][k], JijumAt(nJijum + 1)->m_xyShoe[0][k], bProfile, bPave);
}

double CKorvaneData::GetGiulJongByXyShoeCoord(long nJijum, long nG) const { return GiulJongShoeToShoe(nJijum, nG, 1, 1); }

double CKorvaneData::GetRateJongByXyShoeCoord(long nJijum, long nG) const
{
    return RateOf(GetGiulJongByXyShoeCoord(nJijum, nG));
}

// --- PSC girders ---------------------------------------------------------------------------

double CKorvaneApp::GetGiulJongPscBySta(long nJijum, long nG, BOOL bStt, double sb) const
{
    const long k = GirderAt(nG);
    const CJijumData* pJ = GetJijum(nJijum);
    // Each lookup runs only if the one before it succeeded, so a non-null pLine also proves pJ and
    // pBeam. A break anywhere in the chain ends in a gradient of 0.
    const CSpanData* pSpan = pJ && nJijum < m_nQtyJigan ? GetSpanAtSeg(nJijum) : NULL;
    const CBeamData* pBeam = pSpan && k < pSpan->m_arrBeam.GetSize() ? pSpan->GetBeamData(k) : NULL;
    const CLineInfo* pLine = pBeam ? GetLineByNumber(pJ->m_nNumLine[1][k]) : NULL;
    if (!pLine)
        return 0;
    const CLineInfo& line = *pLine;
    const double o = pJ->m_dDisGirderFrLine[1][k];
    // With bStt false the girder is laid towards lower stations, and the gradient is then taken in
    // that backward direction.
    const double s = bStt ? 1 : -1;
    const double Ln = pBeam->m_dLenBeam - (pBeam->m_dLenGirderToShoeStt + pBeam->m_dLenGirderToShoeEnd);
    const CBeamArrange* pArrange = GetBeamArrange();
    const int bJong = pArrange && pArrange->m_bApplyJongPscLen;
    const int bPave = pArrange && pArrange->m_bApplyPyungubaePscLen;

    const CDPoint p1 = line.GetXyLineDis(sb, o);
    const CDPoint p2 = line.GetXyLineDis(line.GetStationBySegment(sb, s * Ln, o), o);
    const double r = GetRateJongByXy(p1, p2, bJong, bPave);
    // The first far point took Ln as a plan length, but Ln runs along the slope. Dividing by the
    // rate corrects this once, without iterating: 25 at a rate of 1.25 becomes 20 in plan.
    const CDPoint p3 = line.GetXyLineDis(line.GetStationBySegment(sb, s * Ln / r, o), o);
    return GetGiulJongByXy(p1, p3, bJong, bPave);
}

double CKorvaneApp::GetRateJongPscBySta(long nJijum, long nG, BOOL bStt, double sb) const
{
    return RateOf(GetGiulJongPscBySta(nJijum, nG, bStt, sb));
}

double CKorvaneApp::GetGiulJongPscByShoeXy(long nJijum, long nG, BOOL bApplyJong, BOOL bApplyPave) const
{
    // The last index has no following shoe row, so it takes the gradient of the stretch before it.
    return GiulJongShoeToShoe(nJijum == m_nQtyJigan ? nJijum - 1 : nJijum, nG, bApplyJong, bApplyPave);
}
