/*
 * Exercises a drawing that collects entities such as lines, solids, texts and dimensions: a
 * drawing call appends to a list, and the tests read that list back. Layer, colour, scale and text
 * settings are state copied into an entity when it is created, so a later change affects only what
 * is drawn after it. A child drawing starts from its parent's settings and is merged back with <<,
 * while Move and Rotate change the entities already there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/drawing/Skavra.h"

namespace {

void ExpectPoint(const CDPoint& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(Skavra, LinesFromThePenAndBetweenPoints)
{
    CSkavra skv;
    skv.LineTo(0, 0, 100, 0);
    EXPECT_EQ(skv.GetEntityCount(), 1);
    ExpectPoint(skv.GetPen(), 100, 0);

    // A section side drawn by relative steps from the pen.
    skv.MoveTo(-500, 0);
    // Each step starts where the last one ended: (-500, 0), (-500, -200), (-400, -250), (-400,
    // -550). MoveTo leaves no entity, so four lines are counted in all.
    skv.LineToEx(0, -200, -1);
    skv.LineToEx(100, -50, -1);
    skv.LineToEx(0, -300, -1);
    ExpectPoint(skv.GetPen(), -400, -550);
    ASSERT_EQ(skv.CountEntities(CSkavraEntity::ETT_LINE), 4);
    const CSkavraEntity& step = skv.GetEntity(2);
    EXPECT_EQ(step.m_nRole, CSkavraEntity::ROLE_DRAW);
    EXPECT_EQ(step.m_nGroup, 0);
    ASSERT_EQ(step.m_pts.size(), 2u);
    ExpectPoint(step.m_pts[0], -500, -200);
    ExpectPoint(step.m_pts[1], -400, -250);

    skv.LineTo(CDPoint(1, 2), CDPoint(3, 4));
    ExpectPoint(skv.GetEntity(4).m_pts[1], 3, 4);
    ExpectPoint(skv.GetPen(), 3, 4);

    EXPECT_THROW(skv.GetEntity(5), CInvalidArgException);
    EXPECT_THROW(skv.GetEntity(-1), CInvalidArgException);
}

TEST(Skavra, RectanglesAndSolids)
{
    CSkavra skv;
    skv.MoveTo(7, 7);
    // Two opposite corners are given. The entity holds four points and a closed flag, and does not
    // repeat the first point at the end.
    skv.Rectangle(-50, 0, 50, -120);
    skv.Solid(CDPoint(0, 1), CDPoint(3, 0), CDPoint(0, -1), CDPoint(0, 0), -1);
    ExpectPoint(skv.GetPen(), 7, 7);  // neither moves the pen

    ASSERT_EQ(skv.GetEntityCount(), 2);
    const CSkavraEntity& rect = skv.GetEntity(0);
    EXPECT_EQ(rect.m_nKind, CSkavraEntity::ETT_POLYLINE);
    EXPECT_TRUE(rect.m_bClosed);
    ASSERT_EQ(rect.m_pts.size(), 4u);
    ExpectPoint(rect.m_pts[0], -50, 0);
    ExpectPoint(rect.m_pts[1], 50, 0);
    ExpectPoint(rect.m_pts[2], 50, -120);
    ExpectPoint(rect.m_pts[3], -50, -120);

    const CSkavraEntity& solid = skv.GetEntity(1);
    EXPECT_EQ(solid.m_nKind, CSkavraEntity::ETT_SOLID);
    ASSERT_EQ(solid.m_pts.size(), 4u);
    ExpectPoint(solid.m_pts[1], 3, 0);
    EXPECT_EQ(skv.CountEntities(-1), 2);
    EXPECT_EQ(skv.CountEntities(CSkavraEntity::ETT_SOLID, CSkavraEntity::ROLE_DIM_ARROW), 0);
}

TEST(Skavra, LayerAndColourOfNewEntities)
{
    CSkavra skv;
    EXPECT_EQ(skv.GetLayer(), "0");
    skv.LineTo(0, 0, 1, 0);
    skv.SetLayer("외곽선", 2);
    skv.LineTo(0, 0, 1, 0);
    skv.LineTo(0, 0, 1, 0, 5);  // an explicit colour wins
    // A set colour overrides the layer's until -1 hands the choice back, which is why the
    // rectangle gets 2 again. A colour given in the call holds for that one entity.
    skv.SetColor(1);
    skv.LineTo(0, 0, 1, 0);
    skv.SetColor(-1);
    skv.Rectangle(0, 0, 1, 1);

    EXPECT_EQ(skv.GetEntity(0).m_sLayer, "0");
    EXPECT_EQ(skv.GetEntity(0).m_nColor, 7);
    EXPECT_EQ(skv.GetEntity(1).m_sLayer, "외곽선");
    EXPECT_EQ(skv.GetEntity(1).m_nColor, 2);
    EXPECT_EQ(skv.GetEntity(2).m_nColor, 5);
    EXPECT_EQ(skv.GetEntity(3).m_nColor, 1);
    EXPECT_EQ(skv.GetEntity(4).m_nColor, 2);
}

TEST(Skavra, TextsAndTheirMeasures)
{
    CSkavra skv;
    // The setters return the value they replace, here the defaults 1.0 and 2.5. Text height is
    // kept in paper units: 3 at scale 10 is drawn 30 high, and the argument of GetTextHeight
    // chooses between the scaled and the plain value.
    EXPECT_EQ(skv.SetScaleDim(10), 1.0);
    EXPECT_EQ(skv.SetTextHeight(3), 2.5);
    EXPECT_EQ(skv.GetTextHeight(1), 30.0);
    EXPECT_EQ(skv.GetTextHeight(0), 3.0);
    // Half the height per single-byte character, the height per Korean one.
    EXPECT_DOUBLE_EQ(skv.GetTextWidth("R1", 1), 30.0);
    EXPECT_DOUBLE_EQ(skv.GetTextWidth("포장 : A", 1), 2 * 30 + 4 * 15.0);
    EXPECT_DOUBLE_EQ(skv.GetTextWidth("0.020%", 0), 9.0);
    EXPECT_EQ(skv.GetTextWidth("", 1), 0.0);

    EXPECT_EQ(skv.GetTextAlignHorz(), CSkavraBase::ALIGN_LEFT);
    // The return is the former alignment, or -1 when the value is refused and the old one stays.
    EXPECT_EQ(skv.SetTextAlignHorz(6), 0);
    EXPECT_EQ(skv.SetTextAlignHorz(4), -1);  // refused
    EXPECT_EQ(skv.GetTextAlignHorz(), CSkavraBase::ALIGN_CENTER);

    skv.TextOutA(100, 50, "2.000%");
    skv.TextOutA(CDPoint(0, 0), "");  // nothing to write
    ASSERT_EQ(skv.GetEntityCount(), 1);
    const CSkavraEntity& t = skv.GetEntity(0);
    EXPECT_EQ(t.m_nKind, CSkavraEntity::ETT_TEXT);
    EXPECT_EQ(t.m_sText, "2.000%");
    EXPECT_EQ(t.m_dHeight, 30.0);
    EXPECT_EQ(t.m_dAngle, 0.0);
    EXPECT_EQ(t.m_nAlignHorz, CSkavraBase::ALIGN_CENTER);
    EXPECT_EQ(t.m_nAlignVert, CSkavraEntity::VALIGN_BASELINE);
    EXPECT_EQ(t.m_sTextStyle, "STANDARD");
    EXPECT_EQ(t.m_sFont, "굴림");
    EXPECT_DOUBLE_EQ(t.GetTextWidth(), 90.0);
    ExpectPoint(t.m_pts[0], 100, 50);

    CDPoint box[4];
    // Centred on x = 100 with a width of 6 * 15 = 90, the box spans 55 to 145. It stands on the
    // baseline at y = 50 and is 30 high, with corner 0 at the lower left and corner 2 at the upper
    // right.
    t.GetTextBox(box);
    ExpectPoint(box[0], 55, 50);
    ExpectPoint(box[2], 145, 80);
}

TEST(Skavra, ScaleAndTextHeightRefuseValuesThatAreNotPositive)
{
    CSkavra skv;
    for (double bad : {0.0, -15.0, double(NAN), double(INFINITY)}) {
        // A refused value leaves the setting alone, and the return is the value still in force.
        EXPECT_EQ(skv.SetScaleDim(bad), 1.0);
        EXPECT_EQ(skv.SetTextHeight(bad), 2.5);
    }
    EXPECT_EQ(skv.GetScaleDim(), 1.0);
    EXPECT_EQ(skv.GetTextHeightPaper(), 2.5);
}

TEST(Skavra, ChildCarriesTheSettingsAndMergesItsEntities)
{
    CSkavra parent;
    parent.SetScaleDim(15);
    parent.SetTextHeight(7);
    parent.SetTextAlignHorz(CSkavraBase::ALIGN_RIGHT);
    parent.SetDirection("BOTTOM");
    parent.SetLayer("치수선", 3);
    parent.SetTextStyle("DIMENSION", "돋움");
    parent.LineTo(0, 0, 1, 1);
    parent.MoveTo(9, 9);

    {
        // The child takes over settings only: it has no entities, and its pen is at the origin,
        // not at the parent's (9, 9).
        CSkavra child(&parent);
        EXPECT_EQ(child.GetEntityCount(), 0);
        EXPECT_EQ(child.GetScaleDim(), 15.0);
        EXPECT_EQ(child.GetTextHeightPaper(), 7.0);
        EXPECT_EQ(child.GetTextAlignHorz(), CSkavraBase::ALIGN_RIGHT);
        EXPECT_EQ(child.GetDirection(), "BOTTOM");
        EXPECT_EQ(child.GetLayer(), "치수선");
        EXPECT_EQ(child.GetLayerColor(), 3);
        EXPECT_EQ(child.GetTextStyle(), "DIMENSION");
        EXPECT_EQ(child.GetTextFont(), "돋움");
        ExpectPoint(child.GetPen(), 0, 0);

        child.SetScaleDim(50);  // the child's own settings stay its own
        child.TextOutA(0, 0, "A");
        // Merging moves the entities out of the child; the list left empty keeps the second merge
        // from bringing them twice.
        parent << child;
        EXPECT_EQ(child.GetEntityCount(), 0);
        EXPECT_EQ(parent.GetEntityCount(), 2);

        // Drawn on after a merge, the child brings only what is new.
        child.LineTo(5, 5, 6, 6);
        parent << &child;
        EXPECT_EQ(parent.GetEntityCount(), 3);
        EXPECT_EQ(parent.CountEntities(CSkavraEntity::ETT_TEXT), 1);
    }
    EXPECT_EQ(parent.GetScaleDim(), 15.0);
    EXPECT_EQ(parent.GetEntity(1).m_sText, "A");

    // Neither a merge into itself nor a null pointer may change the list.
    parent << parent;
    parent << static_cast<CSkavraBase*>(nullptr);
    EXPECT_EQ(parent.GetEntityCount(), 3);

    CSkavra fresh(nullptr);
    EXPECT_EQ(fresh.GetScaleDim(), 1.0);
    EXPECT_EQ(fresh.GetDirection(), "TOP");
}

// After the merge, the parent's dimension and the child's dimension and leader must hold three
// different group numbers, or their parts could no longer be told apart. Group 0 marks plain
// drawing and must stay 0.
TEST(Skavra, MergedGroupsStayDistinct)
{
    CSkavra parent;
    parent.DimMoveTo(0, 0, 0);
    parent.DimLineTo(100, 0, "100");
    CSkavra child(&parent);
    child.DimMoveTo(0, 0, 0);
    child.DimLineTo(50, 0, "50");
    child.GiSiArrowExtend(0, 0, 5, 5, 1, "R", "", 0);
    child.LineTo(0, 0, 1, 0);
    parent << child;

    std::set<long> groups;
    for (INT_PTR i = 0; i < parent.GetEntityCount(); ++i) {
        const CSkavraEntity& e = parent.GetEntity(i);
        if (e.m_nRole == CSkavraEntity::ROLE_DIM_LINE || e.m_nRole == CSkavraEntity::ROLE_LEADER_ARROW)
            groups.insert(e.m_nGroup);
        if (e.m_nRole == CSkavraEntity::ROLE_DRAW) {
            EXPECT_EQ(e.m_nGroup, 0);
        }
    }
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_EQ(*groups.begin(), 1);
    EXPECT_EQ(*groups.rbegin(), 3);
}

TEST(Skavra, MoveAndRotateEveryEntity)
{
    CSkavra skv;
    skv.LineTo(0, 0, 10, 0);
    skv.Rectangle(0, 0, 2, 1);
    skv.Solid(0, 0, 1, 0, 1, 1, 0, 1);
    skv.TextOutA(10, 0, "T");
    skv.DimMoveTo(0, 0, 0);
    skv.DimLineTo(10, 0, "10");
    INT_PTR n = skv.GetEntityCount();
    // Copies are needed because Move and Rotate change the entities in place.
    std::vector<CSkavraEntity> before;
    for (INT_PTR i = 0; i < n; ++i)
        before.push_back(skv.GetEntity(i));

    skv.Move(100, -50, 0);
    for (INT_PTR i = 0; i < n; ++i) {
        for (size_t k = 0; k < before[i].m_pts.size(); ++k)
            ExpectPoint(skv.GetEntity(i).m_pts[k], before[i].m_pts[k].x + 100, before[i].m_pts[k].y - 50);
    }

    // A quarter turn about (100, -50), given as a vector that is not a unit one.
    skv.Rotate(CDPoint(100, -50), CDPoint(0, 2));
    // After the move, a point's offset from (100, -50) is its original position (x, y), and the
    // quarter turn makes that (-y, x). The line end (10, 0) therefore arrives at (100, -40).
    for (INT_PTR i = 0; i < n; ++i) {
        const CSkavraEntity& e = skv.GetEntity(i);
        for (size_t k = 0; k < e.m_pts.size(); ++k)
            ExpectPoint(e.m_pts[k], 100 - before[i].m_pts[k].y, -50 + before[i].m_pts[k].x);
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            EXPECT_NEAR(e.m_dAngle, std::fmod(before[i].m_dAngle + 90, 360.0), 1e-9);
        }
    }
    // The horizontal text now reads upwards.
    EXPECT_NEAR(skv.GetEntity(3).m_dAngle, 90, 1e-9);

    // Angles stay in [0, 360); a zero direction turns nothing.
    skv.Rotate(CDPoint(0, 0), CDPoint(0, -1));
    // The direction (0, -1) is a turn of 270 degrees: 90 + 270 = 360 is kept as 0, and the next
    // turn gives 270.
    EXPECT_NEAR(skv.GetEntity(3).m_dAngle, 0, 1e-9);
    skv.Rotate(CDPoint(0, 0), CDPoint(0, -1));
    EXPECT_NEAR(skv.GetEntity(3).m_dAngle, 270, 1e-9);
    CDPoint p = skv.GetEntity(0).m_pts[1];
    skv.Rotate(CDPoint(5, 5), CDPoint(0, 0));
    ExpectPoint(skv.GetEntity(0).m_pts[1], p.x, p.y);
}

TEST(Skavra, ExtentCoversEntitiesAndTextBoxes)
{
    CSkavra skv;
    CDRect r(1, 2, 3, 4);
    // An empty drawing has no extent, and the rectangle passed in is not touched.
    EXPECT_FALSE(skv.GetExtent(r));
    EXPECT_EQ(r.left, 1.0);

    skv.LineTo(-10, 5, 20, -5);
    skv.TextOutA(20, 0, "AB");  // 2.5 high, 2.5 wide, from its left baseline end
    // One NaN coordinate excludes the whole entity; its finite end would otherwise stretch the
    // extent to 1e9.
    skv.LineTo(NAN, 0, 1e9, 0);  // not drawable: left out
    ASSERT_TRUE(skv.GetExtent(r));
    EXPECT_DOUBLE_EQ(r.left, -10);
    EXPECT_DOUBLE_EQ(r.right, 22.5);
    EXPECT_DOUBLE_EQ(r.bottom, -5);
    EXPECT_DOUBLE_EQ(r.top, 5);
    EXPECT_FALSE(skv.GetEntity(2).IsFinite());

    skv.ClearEtt(1, 1);
    EXPECT_EQ(skv.GetEntityCount(), 0);
    EXPECT_FALSE(skv.GetExtent(r));
}

TEST(Skavra, ClearEttKeepsTheSettings)
{
    CSkavra skv;
    skv.SetScaleDim(20);
    skv.MoveTo(5, 5);
    skv.LineTo(0, 0, 1, 1);
    // The first flag removes the entities, the second returns the pen to the origin, each without
    // the other.
    skv.ClearEtt(FALSE, TRUE);
    EXPECT_EQ(skv.GetEntityCount(), 1);
    ExpectPoint(skv.GetPen(), 0, 0);
    skv.MoveTo(5, 5);
    skv.ClearEtt(TRUE, FALSE);
    EXPECT_EQ(skv.GetEntityCount(), 0);
    ExpectPoint(skv.GetPen(), 5, 5);
    EXPECT_EQ(skv.GetScaleDim(), 20.0);
}
