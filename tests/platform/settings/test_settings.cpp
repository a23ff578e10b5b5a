/*
 * Checks the formatting of numbers and the drawing environments, then uses both together in a
 * dimensioned section shown in a view. SetEnvType changes the current layer, colour and text style
 * of a drawing, and these apply to what is drawn afterwards. A child drawing takes its settings
 * from its parent when it is constructed, so the parent has to be set up first. The last test
 * follows that order up to the merge and the zoom.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/drawing/SkavraView.h"
#include "platform/settings/ProgramSettingMng.h"
#include "platform/settings/QuenorOptionStd.h"

TEST(ProgramSettingMng, CommaGroupsThousands)
{
    struct Case {
        double value;
        LPCTSTR text;
    } const cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234.5, "1,234.5"},
        {24900, "24,900"},
        {1234567.125, "1,234,567.125"},
        {100000, "100,000"},
        {-1234, "-1,234"},
        {-999.25, "-999.25"},
        {12.30, "12.3"},
        {0.0004, "0"},     // below the third decimal
        {-0.0004, "0"},    // with no minus sign left
        {0.0005, "0.001"},
        {999999.9996, "1,000,000"},
        {1e21, "1,000,000,000,000,000,000,000"},
        {double(NAN), "nan"},
        {double(INFINITY), "inf"},
        {-double(INFINITY), "-inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProgramSettingMng::Comma(c.value), c.text) << c.value;
    // The largest double fits.
    EXPECT_EQ(CProgramSettingMng::Comma(1.7976931348623157e308).GetLength(), 309 + 102);
}

TEST(QuenorOptionStd, EnvironmentTypesGiveLayerAndTextStyle)
{
    const CSkvEnvType* outline = CQuenorOptionStd::GetEnvType(4);
    const CSkvEnvType* dim = CQuenorOptionStd::GetEnvType(40);
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(CQuenorOptionStd::GetEnvType(5), nullptr);

    CSkavra skv;
    // Sets a colour of the drawing's own first, so that the -1 passed to SetEnvType below has
    // something to take back.
    skv.SetColor(1);
    ASSERT_TRUE(CQuenorOptionStd::SetEnvType(&skv, 4, 0, -1));
    EXPECT_EQ(skv.GetLayer(), "외곽선");
    EXPECT_EQ(skv.GetLayerColor(), 7);
    EXPECT_EQ(skv.GetColor(), -1);  // drawn in the layer's colour again
    EXPECT_EQ(skv.GetTextStyle(), "STANDARD");
    skv.LineTo(0, 0, 1, 0);

    ASSERT_TRUE(CQuenorOptionStd::SetEnvType(&skv, 40, 0, -1));
    EXPECT_EQ(skv.GetLayer(), "치수선");
    EXPECT_EQ(skv.GetTextStyle(), "DIMENSION");
    EXPECT_EQ(skv.GetTextFont(), "굴림");
    skv.DimMoveTo(0, 0, 0);
    skv.DimLineTo(100, 0, "100");

    // Entities keep the layer and colour they were drawn with, so the later change to 40 leaves
    // the first line alone. The stored colour is the resolved one, 7, and not the -1 of the
    // drawing.
    EXPECT_EQ(skv.GetEntity(0).m_sLayer, "외곽선");
    EXPECT_EQ(skv.GetEntity(0).m_nColor, 7);
    for (INT_PTR i = 1; i < skv.GetEntityCount(); ++i) {
        EXPECT_EQ(skv.GetEntity(i).m_sLayer, "치수선");
        EXPECT_EQ(skv.GetEntity(i).m_nColor, 3);
    }
    // The text of a dimension is drawn last, which is why the last entity is taken.
    const CSkavraEntity& text = skv.GetEntity(skv.GetEntityCount() - 1);
    EXPECT_EQ(text.m_sText, "100");
    EXPECT_EQ(text.m_sTextStyle, "DIMENSION");
}

TEST(QuenorOptionStd, LayerOnlyColourAndRefusals)
{
    CSkavra skv;
    skv.SetTextStyle("MINE", "바탕");
    // TRUE changes the layer but leaves the text style and font alone. The 5 takes precedence over
    // the layer's own colour, which is 3.
    ASSERT_TRUE(CQuenorOptionStd::SetEnvType(&skv, 40, TRUE, 5));
    EXPECT_EQ(skv.GetLayer(), "치수선");
    EXPECT_EQ(skv.GetTextStyle(), "MINE");
    EXPECT_EQ(skv.GetTextFont(), "바탕");
    skv.LineTo(0, 0, 1, 0);
    EXPECT_EQ(skv.GetEntity(0).m_nColor, 5);

    // An unknown type and a null drawing are refused, and the checks after them show that layer
    // and colour stay as they were.
    EXPECT_FALSE(CQuenorOptionStd::SetEnvType(&skv, 41, 0, -1));
    EXPECT_FALSE(CQuenorOptionStd::SetEnvType(nullptr, 4, 0, -1));
    EXPECT_EQ(skv.GetLayer(), "치수선");
    EXPECT_EQ(skv.GetColor(), 5);

    // A child made after SetEnvType draws in the same environment.
    CSkavra child(&skv);
    EXPECT_EQ(child.GetLayer(), "치수선");
    // The layer keeps its colour 3 although the parent draws in 5.
    EXPECT_EQ(child.GetLayerColor(), 3);
}

// A section drawn and dimensioned into a dialog's view the way a preview
// does it: outline and dimensions each in their environment, texts from
// Comma, merged into the view and zoomed.
TEST(SettingsWithDrawing, SectionPreviewInAView)
{
    // The dialog has no window, so the view is bound but gets none, and drawing and zooming work
    // without it.
    CWnd dialog;
    CSkavraView view(1);
    CDataExchange dx(&dialog, FALSE);
    DDX_SkvControl(&dx, 17094, view);

    view.ClearEtt(1, 1);
    view.SetScaleDim(15);
    // Made after SetScaleDim so that the child's dimensions use the scale of 15.
    CSkavra child(&view);
    CQuenorOptionStd::SetEnvType(&child, 4, 0, -1);
    const double WU = 1200, H = 1500;
    child.LineTo(-WU / 2, 0, WU / 2, 0, -1);
    // The top edge is drawn already. From its left end the steps are relative: down by H, right by
    // WU and up by H, which closes the section at the right end. MoveTo records nothing, so the
    // outline is four entities.
    child.MoveTo(-WU / 2, 0);
    child.LineToEx(0, -H, -1);
    child.LineToEx(WU, 0, -1);
    child.LineToEx(0, H, -1);
    CQuenorOptionStd::SetEnvType(&child, 40, 0, -1);
    child.SetTextHeight(7);
    child.SetDirection("TOP");
    child.DimMoveTo(-WU / 2, 0, 0, "", 0);
    child.DimLineTo(WU, 0, CProgramSettingMng::Comma(WU), 1);
    child.SetDirection("LEFT");
    // The height is measured upwards, so the chain starts at the bottom left corner. The upper
    // text is empty and not drawn, which leaves one text for each dimension.
    child.DimMoveTo(-WU / 2, -H, 0, "", 0);
    child.DimLineToExtend(H, 0, "", CProgramSettingMng::Comma(H), 1, 0);
    view << child;
    ASSERT_TRUE(view.ZoomAll());

    EXPECT_EQ(view.CountEntities(-1, CSkavraEntity::ROLE_DRAW), 4);
    EXPECT_EQ(view.CountEntities(CSkavraEntity::ETT_TEXT), 2);
    CStringArray texts;
    for (INT_PTR i = 0; i < view.GetEntityCount(); ++i) {
        if (view.GetEntity(i).m_nKind == CSkavraEntity::ETT_TEXT)
            texts.Add(view.GetEntity(i).m_sText);
    }
    ASSERT_EQ(texts.GetSize(), 2);
    // Merging keeps the order of drawing, so the width comes before the height.
    EXPECT_EQ(texts[0], "1,200");
    EXPECT_EQ(texts[1], "1,500");
    std::string svg = view.GetViewSvg();
    EXPECT_NE(svg.find(">1,500</text>"), std::string::npos);
    CDRect r;
    ASSERT_TRUE(view.GetExtent(r));
    // The top dimension line lies one step, (2 * 7 + 4) * 15, above the section.
    EXPECT_GT(r.top, 270.0);
    // The left line lies at -600 - 270 = -870, and the extent goes beyond it because extension
    // lines and text reach farther out.
    EXPECT_LT(r.left, -WU / 2 - 270.0);
}
