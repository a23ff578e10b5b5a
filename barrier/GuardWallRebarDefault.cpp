// The reinforcement defaults of an element by its type and the choice of the
// bar generator that draws it.
#include "model/GuardWall.h"
#include "util/PointArray.h"

namespace {

// One top row of no spaces at 100 and one side row of one space at 200, in
// every row of both tables; ties on every side row.
void SetDataDefaultRebarSoundProof(CGuardWall& g)
{
    g.m_dStepTie = 1;
    g.m_nQtyRowCtcTop = 1;
    g.m_nQtyRowCtcSide = 1;
    for (long i = 0; i < CGuardWall::nMaxRowCtc; ++i) {
        g.m_nQtyCtcTop[i] = 0;
        g.m_nQtyCtcSide[i] = 1;
        g.m_dCtcTop[i] = 100;
        g.m_dCtcSide[i] = 200;
    }
}

}  // namespace

// Works in layers: values common to every type, then the overrides of one type, then a trial run
// that needs both, and last the values of the two rail types that get no trial run. A value set in
// a later layer replaces the earlier one, so the order matters.
void CGuardWall::SetDataDefaultRebarGuardWall(CKorvaneData* pBri, double sta, CDPoint vAng, double dDepth)
{
    m_dDia1 = 13;
    m_dDia2 = 16;
    m_dDia3 = 13;
    m_dRebarEtc1 = 2;
    m_dCoverTop = m_dCoverLeft = m_dCoverRight = 50;
    m_dLenAnchor = 190;
    // No real length can be negative, so -1 marks both as not entered, for the trial run below to
    // work out. A type that sets its own length overrides this.
    m_dLenRebar1 = m_dLenRebar2 = -1;
    m_dQtyRebar2 = 0;
    m_dCtcRebar2 = 0;
    m_dLenHook = 200;
    m_dRebarEtc2 = 250;
    m_dStepTie = 2;
    m_dFck = 270;
    m_dFy = 3000;
    m_dDepthDotLower = dDepth;

    const BOOL bFence = IsTypeHDanRoadGuardFence() || IsTypeHDanRailDetectGravel();
    if (bFence) {
        const BOOL bRoad = IsTypeHDanRoadGuardFence();
        m_dQtyRebar1 = bRoad ? 6 : 3;
        m_dStepTie = bRoad ? 2 : 1;
        // Comes after the tie step above because it replaces it: a road fence with the flag set
        // ends with 1, not 2. The bar count of 6 or 3 stays.
        if (m_bSoundProof)
            SetDataDefaultRebarSoundProof(*this);
    } else if (IsTypeHDanRoadCentralWallFull() && m_bDowelCenterGuard) {
        // This case must be tested before the next branch, whose first condition also holds for a
        // full central wall with dowels.
        m_dDia2 = 25;
        m_dRebarEtc2 = 400;
        m_dLenAnchor = 125;
        m_dLenRebar1 = 125;
    } else if (IsTypeHDanRoadCentralWallFull() || IsTypeHDanRoadCentralWallHalf() || IsTypeHDanRoadHandRail()) {
        // The final 2 belongs to the hand rail, the one type left once both central walls are
        // ruled out.
        m_dQtyRebar1 = IsTypeHDanRoadCentralWallFull() ? 6 : IsTypeHDanRoadCentralWallHalf() ? 5 : 2;
        if (m_bSoundProof)
            SetDataDefaultRebarSoundProof(*this);
    } else if (IsTypeHDanRoadSoundProof()) {
        SetDataDefaultRebarSoundProof(*this);
    } else if (IsTypeHDanRoadRetainingWall()) {
        m_dQtyRebar1 = 8;
        m_dQtyRebar2 = 6;
        m_dLenHook = 300;
    } else if (IsTypeHDanRailGuardFence()) {
        // The rail curb's generator reads these as rows and their spacing: 3 rows at 250, 500 and
        // 750 below the top corner. With the common tie step of 2, only the second is tied.
        m_dQtyRebar1 = 3;
        m_dLenRebar1 = 250;
    }

    // One run on scratch arrays leaves the computed values in the record.
    CTwinVectorArray tvArr, tvArrRebar;
    CDPointArray xyArrDot;
    // The outline has to exist before a generator runs, as each takes its faces from tvArr.
    GetTvGuardWall(pBri, tvArr, sta, vAng, TRUE, 0, FALSE);
    // Only fences go through the dispatcher, where m_bSoundProof can divert them; the other types
    // call their own generator whatever the flag says. A gravel stop without the flag comes back
    // with both bar lengths at 0.
    if (bFence)
        GetTvRebarGuardWall(pBri, tvArr, tvArrRebar, xyArrDot, 0, 0);
    else if (IsTypeHDanRoadCentralWallFull() && m_bDowelCenterGuard)
        GetTvRebarCenterGuard(pBri, tvArr, tvArrRebar, xyArrDot, 0);
    else if (IsTypeHDanRoadCentralWallFull())
        GetTvRebarCenterGuard2(pBri, tvArr, tvArrRebar, xyArrDot, 0);
    else if (IsTypeHDanRoadCentralWallHalf())
        GetTvRebarCenterGuardHalf(pBri, tvArr, tvArrRebar, xyArrDot, 0);
    else if (IsTypeHDanRoadHandRail())
        GetTvRebarHandRail(pBri, tvArr, tvArrRebar, xyArrDot, 0);
    else if (IsTypeHDanRoadRetainingWall())
        GetTvRebarRetainingWall(pBri, tvArr, tvArrRebar, xyArrDot, 0);

    // Values the rail curb with footway reads as numbers of spaces, and
    // those kept for the duct elements.
    if (IsTypeHDanRailFootwayBlock()) {
        // These replace the lengths set above. For example, 4 spaces along the footway's top give
        // points at k = 1, 2 and 3 when there is no recess.
        m_dLenAnchor = 2;
        m_dLenRebar1 = 2;
        m_dLenRebar2 = 4;
        m_dCtcRebar1 = 2;
    } else if (IsTypeHDanRailTotalHole()) {
        m_dLenAnchor = 1;
        m_dLenRebar1 = 4;
        m_dLenRebar2 = 2;
    }
}

// The first match wins. With m_bSoundProof set, the first four branches fail and the fifth takes
// every element, whatever its type. A type that matches nothing adds no bars, and nOpt matters
// only to the two generators that receive it.
void CGuardWall::GetTvRebarGuardWall(CKorvaneData* pBri, const CTwinVectorArray& tvArr, CTwinVectorArray& tvArrRebar,
                                     CDPointArray& xyArrDot, double dDot, int nOpt)
{
    const BOOL bFence = IsTypeHDanRoadGuardFence() || IsTypeHDanRailDetectGravel();
    if (bFence && !m_bSoundProof)
        GetTvRebarGuardFence(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    else if (IsTypeHDanRoadCentralWallFull() && !m_bSoundProof) {
        if (m_bDowelCenterGuard)
            GetTvRebarCenterGuard(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
        else
            GetTvRebarCenterGuard2(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    } else if (IsTypeHDanRoadCentralWallHalf() && !m_bSoundProof)
        GetTvRebarCenterGuardHalf(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    else if (IsTypeHDanRoadHandRail() && !m_bSoundProof)
        GetTvRebarHandRail(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    else if (IsTypeHDanRoadSoundProof() || m_bSoundProof)
        GetTvRebarSoundProof(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    else if (IsTypeHDanRoadRetainingWall())
        GetTvRebarRetainingWall(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    else if (IsTypeHDanRailFootwayBlock())
        GetTvRebarFootwayBlock(pBri, tvArr, tvArrRebar, xyArrDot, dDot, nOpt);
    else if (IsTypeHDanRailGuardFence())
        GetTvRebarRailGuardFence(pBri, tvArr, tvArrRebar, xyArrDot, dDot);
    else if (IsTypeHDanRailTotalHole())
        GetTvRebarTotalHole(pBri, tvArr, tvArrRebar, xyArrDot, dDot, nOpt);
}

// Draws nothing and leaves both output lists as they came, so the dispatcher can treat this type
// like the others.
void CGuardWall::GetTvRebarTotalHole(CKorvaneData* /*pBri*/, const CTwinVectorArray& /*tvArr*/,
                                     CTwinVectorArray& /*tvArrRebar*/, CDPointArray& /*xyArrDot*/, double /*dDot*/,
                                     int /*nOpt*/) const
{
}
