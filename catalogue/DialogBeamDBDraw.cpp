// The section preview of the catalogue dialog.
#include "catalogue/DialogBeamDB.h"
#include "platform/settings/ProgramSettingMng.h"

void CDialogBeamDB::DrawSectionSkv()
{
    CSkavraView& view = m_ctrlSectionView;
    // The view is emptied first, or the new section would be drawn over the previous one. The
    // child drawing is merged before ZoomAll, so that the zoom takes in the new lines.
    view.ClearEtt(TRUE, TRUE);
    view.SetScaleDim(15);
    const CBeamSection* pSec = GetCurSection();
    CSkavra child(&view);
    CQuenorOptionStd::SetEnvType(&child, CQuenorOptionStd::ENV_OUTLINE, 0, -1);
    DrawBeamSection(&child, pSec);
    // The environment is switched between the two calls because both draw on the same child:
    // outline settings first, then dimension settings.
    CQuenorOptionStd::SetEnvType(&child, CQuenorOptionStd::ENV_DIMENSION, 0, -1);
    child.SetTextHeight(7);
    DimBeamSection(&child, pSec);
    view << child;
    view.ZoomAll();
}

void CDialogBeamDB::DrawBeamSection(CSkavra* pDom, const CBeamSection* pSec)
{
    if (pDom == nullptr || pSec == nullptr)
        return;
    const CBeamSection& s = *pSec;
    const double WU = s.GetWidthUpper();
    const double WL = s.GetWidthLower();
    const double H = s.GetHeightBeam();
    CSkavra dom(pDom);

    if (s.m_nType == 2) {
        // The girder under a slab reaching 500 beyond its top on each side.
        dom.LineTo(-WU / 2 - 500, 0, WU / 2 + 500, 0, -1);
        dom.LineTo(-WU / 2 - 500, -s.m_dH6, -WU / 2, -s.m_dH6, -1);
        dom.LineTo(WU / 2 + 500, -s.m_dH6, WU / 2, -s.m_dH6, -1);
        const double yHaunch = -s.m_dH6 - s.m_dH5;
        // Levels run down from the slab's top at 0: the slab's underside at -H6, the haunch's end
        // H5 lower, and the web's end yb another H3 lower. H2 and H4 have no part in this shape.
        const double yb = -(s.m_dH6 + s.m_dH5 + s.m_dH3);
        for (double side : {-1.0, 1.0}) {
            // With WU = 1000 and U1 = 200 the web faces stand at x = -300 and 300.
            const double xWeb = side * (WU / 2 - s.m_dU1);
            dom.LineTo(side * WU / 2, -s.m_dH6, xWeb, yHaunch, -1);
            dom.LineTo(xWeb, yHaunch, xWeb, yb, -1);
        }
        const double x = WL / 2, c = s.m_dD12, d = s.m_dD11, yl = yb - s.m_dH1;
        // Both cuts must be positive for the corners to be bevelled, c across and d down; the
        // eight lines then close the outline clockwise from the top edge.
        if (d > 0 && c > 0) {
            dom.LineTo(-x + c, yb, x - c, yb, -1);
            dom.LineTo(x - c, yb, x, yb - d, -1);
            dom.LineTo(x, yb - d, x, yl + d, -1);
            dom.LineTo(x, yl + d, x - c, yl, -1);
            dom.LineTo(x - c, yl, -x + c, yl, -1);
            dom.LineTo(-x + c, yl, -x, yl + d, -1);
            dom.LineTo(-x, yl + d, -x, yb - d, -1);
            dom.LineTo(-x, yb - d, -x + c, yb, -1);
        } else {
            dom.Rectangle(-x, yb, x, yl);
        }
    } else {
        dom.LineTo(-WU / 2, 0, WU / 2, 0, -1);
        dom.LineTo(-WL / 2, -H, WL / 2, -H, -1);
        // Down each side from the top flange's edge to the bottom flange's.
        for (double side : {-1.0, 1.0}) {
            dom.MoveTo(side * WU / 2, 0);
            // These steps are relative to the last point. The path meets the bottom line's end
            // when H is the sum of H1 to H6 and WU / 2 - U1 - U2 + L1 equals WL / 2.
            dom.LineToEx(0, -s.m_dH6, -1);
            dom.LineToEx(-side * s.m_dU1, -s.m_dH5, -1);
            dom.LineToEx(-side * s.m_dU2, -s.m_dH4, -1);
            dom.LineToEx(0, -s.m_dH3, -1);
            dom.LineToEx(side * s.m_dL1, -s.m_dH2, -1);
            dom.LineToEx(0, -s.m_dH1, -1);
        }
    }
    *pDom << dom;
}

void CDialogBeamDB::DimBeamSection(CSkavra* pDom, const CBeamSection* pSec)
{
    if (pDom == nullptr || pSec == nullptr)
        return;
    const CBeamSection& s = *pSec;
    const double WU = s.GetWidthUpper();
    const double WL = s.GetWidthLower();
    const double H = s.GetHeightBeam();
    CSkavra dom(pDom);

    // A narrow piece (U2, H4) has its text under the line and is left out
    // when it has no size.
    auto dim = [&](double dValue, long nTier) { dom.DimLineTo(dValue, nTier, CProgramSettingMng::Comma(dValue), 1); };
    auto narrow = [&](double dValue) {
        if (dValue > 0)
            dom.DimLineToExtend(dValue, 0, "", CProgramSettingMng::Comma(dValue), 1, 0);
    };

    dom.SetDirection("TOP");
    // Tier 0 chains the pieces from left to right, tier 1 gives the whole. U1 = 200, U2 = 100 and
    // U3 = 200 chain to 800, the WU of such a section. A new DimMoveTo returns to the start for
    // the second tier.
    dom.DimMoveTo(-WU / 2, 0, 0, "", 0);
    dim(s.m_dU1, 0);
    narrow(s.m_dU2);
    dim(s.m_dU3, 0);
    narrow(s.m_dU2);
    dim(s.m_dU1, 0);
    dom.DimMoveTo(-WU / 2, 0, 1, "", 0);
    dim(WU, 1);

    dom.SetDirection("BOTTOM");
    dom.DimMoveTo(-WL / 2, -H, 0, "", 0);
    dim(s.m_dL1, 0);
    dim(s.m_dU3, 0);
    dim(s.m_dL1, 0);
    dom.DimMoveTo(-WL / 2, -H, 1, "", 0);
    dim(WL, 1);

    dom.SetDirection("LEFT");
    // This chain climbs from the bottom, so the heights run from H1 to H6, the reverse of the
    // order in which DrawBeamSection goes down the side.
    dom.DimMoveTo(-WU / 2, -H, 0, "", 0);
    dim(s.m_dH1, 0);
    dim(s.m_dH2, 0);
    dim(s.m_dH3, 0);
    narrow(s.m_dH4);
    dim(s.m_dH5, 0);
    dim(s.m_dH6, 0);
    dom.DimMoveTo(-WU / 2, -H, 1, "", 0);
    dim(H, 1);

    *pDom << dom;
}
