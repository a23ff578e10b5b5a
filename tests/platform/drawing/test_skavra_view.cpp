/*
 * Follows a drawing that is also a dialog control: it is bound to a dialog, given a size, zoomed
 * to its content and written as SVG. DDX_SkvControl makes the binding, and a child window is
 * created if the dialog has a window of its own. The client size sets the shape of the part shown,
 * so SetViewSize comes before ZoomAll, and ZoomAll before the SVG is taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing/SkavraView.h"

namespace {

// Top is the larger y here, as in the drawing, and not the smaller one as in window coordinates.
void ExpectRect(const CDRect& r, double left, double top, double right, double bottom)
{
    EXPECT_NEAR(r.left, left, 1e-9);
    EXPECT_NEAR(r.top, top, 1e-9);
    EXPECT_NEAR(r.right, right, 1e-9);
    EXPECT_NEAR(r.bottom, bottom, 1e-9);
}

}  // namespace

TEST(SkavraView, IsBoundToItsDialogControl)
{
    CWnd dialog;
    CSkavraView view(1);
    // Without an exchange object the call does nothing, and the view stays free to be bound.
    DDX_SkvControl(nullptr, 17094, view);
    EXPECT_EQ(view.GetDialog(), nullptr);

    // A dialog object without a window: the view is bound, no window made.
    CDataExchange load(&dialog, FALSE);
    DDX_SkvControl(&load, 17094, view);
    EXPECT_EQ(view.GetDlgCtrlID(), 17094);
    EXPECT_EQ(view.GetDialog(), &dialog);
    EXPECT_EQ(view.GetSafeHwnd(), nullptr);

    // Later exchanges, in either direction, keep the binding.
    CWnd other;
    CDataExchange save(&other, TRUE);
    // Another dialog and another id are offered, but the first binding wins. SubclassDlgItem
    // refuses likewise, and also refuses a null dialog on a fresh view.
    DDX_SkvControl(&save, 1, view);
    EXPECT_EQ(view.GetDlgCtrlID(), 17094);
    EXPECT_EQ(view.GetDialog(), &dialog);
    EXPECT_FALSE(view.SubclassDlgItem(2, &other));
    EXPECT_FALSE(CSkavraView().SubclassDlgItem(2, nullptr));
}

TEST(SkavraView, GetsAChildWindowOfALiveDialog)
{
    CWnd dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "dialog", 0, CRect(100, 50, 700, 650), nullptr, 21039));
    CSkavraView view;
    CDataExchange dx(&dialog, FALSE);
    DDX_SkvControl(&dx, 17094, view);
    ASSERT_NE(view.GetSafeHwnd(), nullptr);
    EXPECT_EQ(view.GetParent(), &dialog);
    CRect rc;
    view.GetWindowRect(rc);
    // The window starts at the dialog's corner with the default size: 100 + 370 = 470 and 50 + 360
    // = 410.
    EXPECT_EQ(rc, CRect(100, 50, 470, 410));

    // The client area is the window's.
    view.SetViewSize(200, 100);
    view.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(100, 50, 300, 150));
    // SWP_NOMOVE makes the two zeros count for nothing. Resizing the window changes the view size,
    // just as SetViewSize above changed the window.
    view.SetWindowPos(nullptr, 0, 0, 50, 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(view.GetViewWidth(), 50);
    EXPECT_EQ(view.GetViewHeight(), 80);
}

TEST(SkavraView, ZoomAllFitsTheDrawingToTheClientArea)
{
    CSkavraView view;
    // Before any zoom one drawing unit is one pixel, with the origin at the bottom left.
    ExpectRect(view.GetViewRect(), 0, 360, 370, 0);
    EXPECT_FALSE(view.ZoomAll());  // nothing to fit: the part shown stays
    ExpectRect(view.GetViewRect(), 0, 360, 370, 0);

    view.LineTo(0, 0, 100, 50);
    struct Case {
        int cx, cy;
        double left, top, right, bottom;
    } const cases[] = {
        {200, 100, -5, 52.5, 105, -2.5},   // the drawing's own shape with its margin
        {100, 200, -5, 135, 105, -85},     // a tall view: widened upwards and downwards
        {400, 100, -60, 52.5, 160, -2.5},  // a wide view: widened sideways
    };
    for (const Case& c : cases) {
        view.SetViewSize(c.cx, c.cy);
        ASSERT_TRUE(view.ZoomAll());
        ExpectRect(view.GetViewRect(), c.left, c.top, c.right, c.bottom);
    }

    // A vertical line has no width of its own.
    view.ClearEtt(1, 1);
    view.LineTo(0, 0, 0, 100);
    view.SetViewSize(200, 100);
    ASSERT_TRUE(view.ZoomAll());
    // The height alone decides: 100 / 100 * 1.1 shows 220 by 110 around (0, 50).
    ExpectRect(view.GetViewRect(), -110, 105, 110, -5);

    view.SetViewSize(0, -5);
    // Sizes below 1 are raised to 1.
    EXPECT_EQ(view.GetViewWidth(), 1);
    EXPECT_EQ(view.GetViewHeight(), 1);
}

TEST(SkavraView, IsTheDrawingItShows)
{
    CSkavraView view(0);
    EXPECT_FALSE(view.IsWhiteBackground());
    view.LineTo(0, 0, 1, 1);
    view.ClearEtt(1, 1);
    view.SetScaleDim(15);
    {
        // The child takes the scale when it is constructed, so SetScaleDim has to come first. It
        // is gone before the view is examined, so the merged entity must not depend on it.
        CSkavra child(&view);
        EXPECT_EQ(child.GetScaleDim(), 15.0);
        child.Rectangle(-100, 0, 100, -200);
        view << child;
    }
    ASSERT_EQ(view.GetEntityCount(), 1);
    view.SetViewSize(100, 100);
    ASSERT_TRUE(view.ZoomAll());
    std::string svg = view.GetViewSvg();
    // The square of 200 with its 10 % gives 220 each way.
    EXPECT_NE(svg.find("viewBox=\"0 0 220 220\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#000000\"/>"), std::string::npos);  // black background
    EXPECT_NE(svg.find("stroke=\"#ffffff\""), std::string::npos);

    std::string path = testing::TempDir() + "skavra_view.svg";
    EXPECT_TRUE(view.WriteViewSvg(path.c_str()));
    std::remove(path.c_str());
}
