#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/DialogBeamDB.h"
#include "support/DialogUser.h"
#include "support/DrawingDims.h"
#include "support/DrawingTexts.h"
#include "support/SvgRender.h"

namespace {

CBeamData& Beam(CObArray& list, INT_PTR i) { return *static_cast<CBeamData*>(list[i]); }

struct Seg {
    double x1, y1, x2, y2;
};

// The lines of a drawing, in the order drawn (a closed polyline as its edges).
std::vector<Seg> Lines(const CSkavraBase& skv, long nRole = CSkavraEntity::ROLE_DRAW)
{
    std::vector<Seg> out;
    for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
        const CSkavraEntity& e = skv.GetEntity(i);
        if (e.m_nRole != nRole)
            continue;
        if (e.m_nKind == CSkavraEntity::ETT_LINE) {
            out.push_back({e.m_pts[0].x, e.m_pts[0].y, e.m_pts[1].x, e.m_pts[1].y});
        } else if (e.m_nKind == CSkavraEntity::ETT_POLYLINE) {
            for (size_t k = 0; k < e.m_pts.size(); ++k) {
                const CDPoint& a = e.m_pts[k];
                const CDPoint& b = e.m_pts[(k + 1) % e.m_pts.size()];
                out.push_back({a.x, a.y, b.x, b.y});
            }
        }
    }
    return out;
}

void ExpectLines(const std::vector<Seg>& got, const std::vector<Seg>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9);
        EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9);
        EXPECT_NEAR(got[i].x2, want[i].x2, 1e-9);
        EXPECT_NEAR(got[i].y2, want[i].y2, 1e-9);
    }
}

using Dim = DrawnDim;

std::vector<Dim> Dims(const CSkavraBase& skv) { return DrawnDims(skv); }

// A dimension expected: its length along its chain and its texts.
struct WantDim {
    double len;
    const char* upper;
    const char* lower;
};

void ExpectDims(const std::vector<Dim>& got, const std::vector<WantDim>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + want[i].upper + want[i].lower);
        EXPECT_NEAR((got[i].b - got[i].a).GetLength(), want[i].len, 1e-9);
        EXPECT_EQ(got[i].upper, want[i].upper);
        EXPECT_EQ(got[i].lower, want[i].lower);
    }
}

}  // namespace

TEST(BeamSectionPreview, OutlineOfAFlangedSection)
{
    // PSC road 25 m, mid-span: U1 220, U2 0, U3 200, L1 200, H1..H6 200 200 1100 0 90 160.
    CBeamDB db;
    const CBeamSection& s = *Beam(db.m_arrBeamPscRoad, 0).m_pSectionMid;
    CSkavra skv;
    CDialogBeamDB::DrawBeamSection(&skv, &s);
    // Top and bottom, then each side down from the top flange's edge; the
    // zero U2 and H4 step leaves a line of no length.
    ExpectLines(Lines(skv), {{-320, 0, 320, 0},
                             {-300, -1750, 300, -1750},
                             {-320, 0, -320, -160},
                             {-320, -160, -100, -250},
                             {-100, -250, -100, -250},
                             {-100, -250, -100, -1350},
                             {-100, -1350, -300, -1550},
                             {-300, -1550, -300, -1750},
                             {320, 0, 320, -160},
                             {320, -160, 100, -250},
                             {100, -250, 100, -250},
                             {100, -250, 100, -1350},
                             {100, -1350, 300, -1550},
                             {300, -1550, 300, -1750}});

    // IPC road 25 m H 1.0, mid-span, with its U2 and H4 of 50.
    const CBeamSection& ipc = *Beam(db.m_arrBeamIpcRoad, 0).m_pSectionMid;
    CSkavra skv2;
    CDialogBeamDB::DrawBeamSection(&skv2, &ipc);
    auto lines = Lines(skv2);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_NEAR(lines[4].x2, -600 + 450 + 50, 1e-9);  // U2 in along x
    EXPECT_NEAR(lines[4].y2, -150 - 100 - 50, 1e-9);  // and H4 down
    EXPECT_NEAR(lines[7].y2, -1000, 1e-9);            // the girder's height

    // Nothing to draw on or with.
    CDialogBeamDB::DrawBeamSection(nullptr, &s);
    CDialogBeamDB::DrawBeamSection(&skv2, nullptr);
    EXPECT_EQ(Lines(skv2).size(), 14u);
}

TEST(BeamSectionPreview, OutlineOfTheSlabShape)
{
    CBeamSection s;
    s.m_nType = 2;
    s.m_dU1 = 100, s.m_dU2 = 0, s.m_dU3 = 300;      // WU 500
    s.m_dL1 = 150;                                   // WL 600
    s.m_dH1 = 200, s.m_dH3 = 700, s.m_dH5 = 50, s.m_dH6 = 250;
    const std::vector<Seg> slabAndWebs = {
        {-750, 0, 750, 0},         {-750, -250, -250, -250}, {750, -250, 250, -250},
        {-250, -250, -150, -300},  {-150, -300, -150, -1000}, {250, -250, 150, -300},
        {150, -300, 150, -1000},
    };
    struct Case {
        const char* what;
        double d11, d12;
        std::vector<Seg> lower;
    };
    const std::vector<Case> cases = {
        {"cut corners", 40, 60,
         {{-240, -1000, 240, -1000}, {240, -1000, 300, -1040}, {300, -1040, 300, -1160}, {300, -1160, 240, -1200},
          {240, -1200, -240, -1200}, {-240, -1200, -300, -1160}, {-300, -1160, -300, -1040},
          {-300, -1040, -240, -1000}}},
        // One cut size of 0: the plain rectangle.
        {"D12 = 0", 40, 0, {{-300, -1000, 300, -1000}, {300, -1000, 300, -1200}, {300, -1200, -300, -1200},
                            {-300, -1200, -300, -1000}}},
        {"D11 = 0", 0, 60, {{-300, -1000, 300, -1000}, {300, -1000, 300, -1200}, {300, -1200, -300, -1200},
                            {-300, -1200, -300, -1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.m_dD11 = c.d11;
        s.m_dD12 = c.d12;
        CSkavra skv;
        CDialogBeamDB::DrawBeamSection(&skv, &s);
        std::vector<Seg> want = slabAndWebs;
        want.insert(want.end(), c.lower.begin(), c.lower.end());
        ExpectLines(Lines(skv), want);
        EXPECT_EQ(skv.CountEntities(CSkavraEntity::ETT_POLYLINE), c.d11 > 0 && c.d12 > 0 ? 0 : 1);
    }
}

TEST(BeamSectionPreview, DimensionsWithAndWithoutTheNarrowParts)
{
    CBeamDB db;
    struct Case {
        const char* what;
        const CBeamSection* s;
        std::vector<WantDim> top, bottom, left;
    };
    const std::vector<Case> cases = {
        // U2 = H4 = 0: no U2 or H4 dimensions; the totals count them all the same.
        {"PSC road 25 m, mid-span", Beam(db.m_arrBeamPscRoad, 0).m_pSectionMid,
         {{220, "220", ""}, {200, "200", ""}, {220, "220", ""}, {640, "640", ""}},
         {{200, "200", ""}, {200, "200", ""}, {200, "200", ""}, {600, "600", ""}},
         {{200, "200", ""}, {200, "200", ""}, {1100, "1,100", ""}, {90, "90", ""}, {160, "160", ""},
          {1750, "1,750", ""}}},
        // Narrow U2 and H4 of 50 with their texts under the line.
        {"IPC road 25 m H 1.0, mid-span", Beam(db.m_arrBeamIpcRoad, 0).m_pSectionMid,
         {{450, "450", ""}, {50, "", "50"}, {200, "200", ""}, {50, "", "50"}, {450, "450", ""}, {1200, "1,200", ""}},
         {{350, "350", ""}, {200, "200", ""}, {350, "350", ""}, {900, "900", ""}},
         {{200, "200", ""}, {150, "150", ""}, {350, "350", ""}, {50, "", "50"}, {100, "100", ""}, {150, "150", ""},
          {1000, "1,000", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSkavra skv;
        CDialogBeamDB::DimBeamSection(&skv, c.s);
        const std::vector<Dim> dims = Dims(skv);
        const size_t nTop = c.top.size(), nBottom = c.bottom.size();
        ASSERT_EQ(dims.size(), nTop + nBottom + c.left.size());
        ExpectDims({dims.begin(), dims.begin() + nTop}, c.top);
        ExpectDims({dims.begin() + nTop, dims.begin() + nTop + nBottom}, c.bottom);
        ExpectDims({dims.begin() + nTop + nBottom, dims.end()}, c.left);

        // The chains start at the section's corners: the top and the heights
        // at the top flange's left edge, the bottom at the bottom flange's.
        const double WU = c.s->GetWidthUpper(), WL = c.s->GetWidthLower(), H = c.s->GetHeightBeam();
        EXPECT_NEAR(dims[0].a.x, -WU / 2, 1e-9);
        EXPECT_GT(dims[0].a.y, 0);
        EXPECT_NEAR(dims[nTop].a.x, -WL / 2, 1e-9);
        EXPECT_LT(dims[nTop].a.y, -H);
        EXPECT_LT(dims[nTop + nBottom].a.x, -WU / 2);
        EXPECT_NEAR(dims[nTop + nBottom].a.y, -H, 1e-9);
        // Totals one tier out.
        EXPECT_GT(dims[nTop - 1].a.y, dims[0].a.y);
        EXPECT_LT(dims.back().a.x, dims[nTop + nBottom].a.x);
    }
}

TEST(BeamSectionPreview, TheViewShowsTheCurrentSectionInItsLayers)
{
    CBeamDB db;
    CQuenorOptionStd std;
    CDialogBeamDB dlg(&std, &db, 1, FALSE, nullptr);
    dlg.m_ctrlSectionView.LineTo(0, 0, 1e6, 1e6);  // what it showed before goes
    dlg.DrawSectionSkv();
    const CSkavraView& view = dlg.m_ctrlSectionView;
    EXPECT_EQ(view.GetScaleDim(), 15.0);
    EXPECT_EQ(Lines(view).size(), 14u);
    EXPECT_EQ(Dims(view).size(), 6u + 4u + 7u);
    for (INT_PTR i = 0; i < view.GetEntityCount(); ++i) {
        const CSkavraEntity& e = view.GetEntity(i);
        SCOPED_TRACE(i);
        if (e.m_nRole == CSkavraEntity::ROLE_DRAW) {
            EXPECT_EQ(e.m_sLayer, "외곽선");
        } else {
            EXPECT_EQ(e.m_sLayer, "치수선");
            EXPECT_EQ(e.m_nColor, 3);
        }
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            EXPECT_EQ(e.m_dHeight, 7 * 15.0);
            EXPECT_EQ(e.m_sTextStyle, "DIMENSION");
        }
    }
    // Zoomed to all of it.
    CDRect ext;
    ASSERT_TRUE(view.GetExtent(ext));
    const CDRect shown = view.GetViewRect();
    EXPECT_LE(shown.left, ext.left);
    EXPECT_GE(shown.right, ext.right);
    EXPECT_GE(shown.top, ext.top);
    EXPECT_LE(shown.bottom, ext.bottom);

    // An empty list draws an empty view.
    CDialogBeamDB empty(&std, &db, 2, FALSE, nullptr);
    empty.DrawSectionSkv();
    EXPECT_EQ(empty.m_ctrlSectionView.GetEntityCount(), 0);
}

TEST(BeamSectionPreview, EveryListsFirstGirderAsAPicture)
{
    // What the dialog's view shows, for both sections of each list's first
    // girder, written where the tests run (build/tests/).
    CBeamDB db;
    CQuenorOptionStd std;
    const struct {
        const char* name;
        long nKind;
        BOOL bRail;
    } lists[] = {{"psc_road", 0, FALSE}, {"psc_rail", 0, TRUE}, {"ipc_road", 1, FALSE}, {"ipc_rail", 1, TRUE}};
    for (const auto& l : lists) {
        for (int nPart = 0; nPart < 2; ++nPart) {
            const std::string path = std::string("beam_section_") + l.name + (nPart ? "_support" : "_mid") + ".svg";
            SCOPED_TRACE(path);
            CDialogBeamDB dlg(&std, &db, l.nKind, l.bRail, nullptr);
            ScopedDialogUser user([&](CDialog& d) {
                CDialogBeamDB& beamDlg = static_cast<CDialogBeamDB&>(d);
                ASSERT_TRUE(AfxUserSelect(d, CDialogBeamDB::IDC_COMBO_SECTION, nPart));
                CBeamData& g = *static_cast<CBeamData*>(beamDlg.GetCurList()->GetAt(0));
                EXPECT_EQ(beamDlg.GetCurSection(), nPart ? g.m_pSectionDanbu : g.m_pSectionMid);
                EXPECT_TRUE(NoTextsOverlap(beamDlg.m_ctrlSectionView));
                ASSERT_TRUE(beamDlg.m_ctrlSectionView.WriteViewSvg(path.c_str()));
                AfxUserClick(d, IDOK);
            });
            EXPECT_EQ(dlg.DoModal(), IDOK);
            EXPECT_TRUE(RendersAsSvg(path));
        }
    }
}

TEST(BeamSectionPreview, NoTextLiesOnAnotherInAnyBuiltInSection)
{
    // Every girder of the four built-in lists, both sections, as the
    // dialog's view shows it when the user picks it.
    CBeamDB db;
    CQuenorOptionStd std;
    int nShown = 0;
    for (long nKind : {0L, 1L}) {
        for (BOOL bRail : {FALSE, TRUE}) {
            CDialogBeamDB dlg(&std, &db, nKind, bRail, nullptr);
            ScopedDialogUser user([&](CDialog& d) {
                CDialogBeamDB& beamDlg = static_cast<CDialogBeamDB&>(d);
                const INT_PTR nCount = beamDlg.GetCurList()->GetSize();
                for (INT_PTR i = 0; i < nCount; ++i) {
                    for (int nPart = 0; nPart < 2; ++nPart) {
                        SCOPED_TRACE(std::to_string(nKind) + (bRail ? " rail " : " road ") + std::to_string(i) +
                                     (nPart ? " support" : " mid-span"));
                        ASSERT_TRUE(AfxUserSelect(d, CDialogBeamDB::IDC_COMBO_LISTDB, static_cast<int>(i)));
                        ASSERT_TRUE(AfxUserSelect(d, CDialogBeamDB::IDC_COMBO_SECTION, nPart));
                        EXPECT_GT(beamDlg.m_ctrlSectionView.CountEntities(CSkavraEntity::ETT_TEXT), 0);
                        EXPECT_TRUE(NoTextsOverlap(beamDlg.m_ctrlSectionView));
                        ++nShown;
                    }
                }
                AfxUserClick(d, IDOK);
            });
            EXPECT_EQ(dlg.DoModal(), IDOK);
        }
    }
    EXPECT_EQ(nShown, 68);

    // The two IPC road girders whose mid-span heights meet at the web's
    // "550": by the widths a reader sees it stood on the "150" under it; it
    // now stands a row out from its line, between it and the total.
    for (INT_PTR i : {2, 3}) {
        CSkavra view;
        view.SetScaleDim(15);
        CSkavra child(&view);
        child.SetTextHeight(7);
        CDialogBeamDB::DimBeamSection(&child, Beam(db.m_arrBeamIpcRoad, i).m_pSectionMid);
        view << child;
        const CSkavraEntity* p550 = nullptr;
        for (INT_PTR k = 0; k < view.GetEntityCount(); ++k) {
            if (view.GetEntity(k).m_nKind == CSkavraEntity::ETT_TEXT && view.GetEntity(k).m_sText == "550")
                p550 = &view.GetEntity(k);
        }
        ASSERT_NE(p550, nullptr);
        // The height chain's line at -(WU / 2 + 270); its upper texts 15
        // beyond it, here and a row (7 * 15 + 15) farther.
        const double WU = Beam(db.m_arrBeamIpcRoad, i).m_pSectionMid->GetWidthUpper();
        EXPECT_NEAR(p550->m_pts[0].x, -(WU / 2 + 270 + 15 + 120), 1e-9);
        EXPECT_TRUE(NoTextsOverlap(view));
    }
}
