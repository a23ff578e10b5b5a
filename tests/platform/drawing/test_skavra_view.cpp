/*
 * Checks a drawing view from its binding to a dialog control up to the SVG it writes. An exchange
 * call ties the view to a dialog, and a window is made when that dialog has one. The size of the
 * client area then decides which part of the drawing ZoomAll shows. The last test opens one dialog
 * object twice, so the view has to give up its window at closing and take a new one at the next
 * opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/SkavraView.h"
#include "tests/support/DialogUser.h"

namespace {

// The edges come in the order left, top, right, bottom. Drawing y grows upwards, so top is the
// larger number, as in 360 and 0 for the default part shown.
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
    // Without an exchange object the call has no dialog to bind to and leaves the view unbound.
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
    DDX_SkvControl(&save, 1, view);
    EXPECT_EQ(view.GetDlgCtrlID(), 17094);
    EXPECT_EQ(view.GetDialog(), &dialog);
    // A bound view refuses a second control, and an unbound one refuses a missing parent.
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
    // The window starts at the dialog's corner in the default size of 370 by 360: 100 + 370 = 470
    // and 50 + 360 = 410.
    EXPECT_EQ(rc, CRect(100, 50, 470, 410));

    // The client area is the window's.
    view.SetViewSize(200, 100);
    view.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(100, 50, 300, 150));
    // Resizing the window from outside has to reach the view's own size too, because ZoomAll fits
    // to that size.
    view.SetWindowPos(nullptr, 0, 0, 50, 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(view.GetViewWidth(), 50);
    EXPECT_EQ(view.GetViewHeight(), 80);
}

TEST(SkavraView, ZoomAllFitsTheDrawingToTheClientArea)
{
    CSkavraView view;
    ExpectRect(view.GetViewRect(), 0, 360, 370, 0);
    EXPECT_FALSE(view.ZoomAll());  // nothing to fit: the part shown stays
    ExpectRect(view.GetViewRect(), 0, 360, 370, 0);

    view.LineTo(0, 0, 100, 50);
    // The margin is a twentieth of each extent: 5 beside the width of 100, 2.5 beside the height
    // of 50, giving 110 by 55. The shorter direction is then widened about the centre until the
    // shape matches the client area. At 100 by 200 the height becomes 220 around y = 25, which is
    // 135 down to -85.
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
    // The height with its margin is 110, and a client area twice as wide as high makes the width
    // 220 around x = 0.
    view.SetViewSize(200, 100);
    ASSERT_TRUE(view.ZoomAll());
    ExpectRect(view.GetViewRect(), -110, 105, 110, -5);

    // Sizes below one are raised to one, which keeps the ratio of the sides defined.
    view.SetViewSize(0, -5);
    EXPECT_EQ(view.GetViewWidth(), 1);
    EXPECT_EQ(view.GetViewHeight(), 1);
}

TEST(SkavraView, IsTheDrawingItShows)
{
    CSkavraView view(0);
    EXPECT_FALSE(view.IsWhiteBackground());
    // Drawn and cleared again, so that the single entity counted later must be the child's
    // rectangle.
    view.LineTo(0, 0, 1, 1);
    view.ClearEtt(1, 1);
    view.SetScaleDim(15);
    {
        CSkavra child(&view);
        EXPECT_EQ(child.GetScaleDim(), 15.0);
        child.Rectangle(-100, 0, 100, -200);
        view << child;
    }
    ASSERT_EQ(view.GetEntityCount(), 1);
    view.SetViewSize(100, 100);
    ASSERT_TRUE(view.ZoomAll());
    std::string svg = view.GetViewSvg();
    // The rectangle is 200 by 200 and gets a margin of 10 on each side. The viewBox is in drawing
    // units, not in the 100 pixels of the client area.
    EXPECT_NE(svg.find("viewBox=\"0 0 220 220\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#000000\"/>"), std::string::npos);  // black background
    EXPECT_NE(svg.find("stroke=\"#ffffff\""), std::string::npos);

    std::string path = testing::TempDir() + "skavra_view.svg";
    EXPECT_TRUE(view.WriteViewSvg(path.c_str()));
    std::remove(path.c_str());
}

namespace {

constexpr UINT IDD_VIEW = 30401;
constexpr int IDC_VIEW = 17094;

class ViewDialog : public CDialog {
public:
    ViewDialog() : CDialog(IDD_VIEW)
    {
        // A function-local static registers the template once, however many dialogs of this class
        // are constructed.
        static const BOOL bRegistered = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
            IDD_VIEW,
            "View",
            "굴림",
            9,
            285,
            297,
            DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
            {
                {IDC_VIEW, DLGITEM_CONTROL, "Custom1", 96, 22, 185, 180, WS_BORDER, CSkavraView::szClassName},
                {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 189, 276, 45, 16},
            },
        });
        EXPECT_TRUE(bRegistered);
    }
    // The view belongs to the dialog object, not to its window, so the same view serves both runs
    // of DoModal.
    CSkavraView m_ctrlSectionView{1};

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_SkvControl(pDX, IDC_VIEW, m_ctrlSectionView); }
};

}  // namespace

TEST(SkavraView, TakesTheCustomControlOfItsDialogEachTimeItOpens)
{
    std::vector<HWND> seen;
    // Runs while the dialog is open. The click on IDOK at its end is what lets DoModal return.
    ScopedDialogUser user([&](CDialog& d) {
        auto& dlg = static_cast<ViewDialog&>(d);
        CWnd* pItem = d.GetDlgItem(IDC_VIEW);
        ASSERT_EQ(pItem, &dlg.m_ctrlSectionView);  // the view is the control's object
        seen.push_back(pItem->m_hWnd);
        EXPECT_EQ(dlg.m_ctrlSectionView.GetViewWidth(), 185);
        EXPECT_EQ(dlg.m_ctrlSectionView.GetViewHeight(), 180);
        AfxUserClick(d, IDOK);
    });
    ViewDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_ctrlSectionView.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.m_ctrlSectionView.GetViewWidth(), 370);  // its own size again
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(seen.size(), 2u);
    // Different handles show that the second opening made a new window instead of keeping the old
    // one.
    EXPECT_NE(seen[0], seen[1]);
}
