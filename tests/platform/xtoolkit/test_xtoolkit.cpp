/*
 * Checks that the two toolkit controls keep their own style and redraw count while still working
 * as the standard button and combo box they extend.
 */
#include <gtest/gtest.h>

#include "platform/xtoolkit/XTToolkit.h"

TEST(XTToolkit, ButtonStyleIsKeptAndTheOldOneReturned)
{
    CXTButton button;
    EXPECT_EQ(button.GetXButtonStyle(), 0u);
    EXPECT_EQ(button.SetXButtonStyle(BS_XT_XPFLAT, TRUE), 0u);
    EXPECT_EQ(button.GetXButtonStyle(), 0x40u);
    EXPECT_EQ(button.GetRedrawCount(), 1);
    // The return value is the style set before, 0x40, and FALSE leaves the redraw count at 1.
    EXPECT_EQ(button.SetXButtonStyle(BS_XT_FLAT | BS_XT_SHOWFOCUS, FALSE), 0x40u);
    EXPECT_EQ(button.GetRedrawCount(), 1);

    // It is a button: a check box window answers through it.
    ASSERT_TRUE(button.Create("Button", "x", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 0, 10, 10), nullptr, 1));
    button.SetCheck(BST_CHECKED);
    EXPECT_EQ(button.GetCheck(), BST_CHECKED);
}

TEST(XTToolkit, FlatComboBoxIsAComboBox)
{
    CXTFlatComboBox combo;
    ASSERT_TRUE(combo.Create("ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 10, 10), nullptr, 1427));
    EXPECT_EQ(combo.AddString("도로교 PSC L = 25m", 1), 0);
    EXPECT_EQ(combo.AddString("도로교 PSC L = 30m", 0), 1);
    // Two strings were added, but only the first call passed a nonzero second argument.
    EXPECT_EQ(combo.GetRedrawCount(), 1);
    EXPECT_EQ(combo.GetCount(), 2);
    // Adding strings selects nothing; CB_ERR stands until SetCurSel.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    CString s;
    combo.GetLBText(0, s);
    EXPECT_EQ(s, "도로교 PSC L = 25m");
    // A raw message empties the same list that GetCount reads.
    combo.SendMessage(CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(combo.GetCount(), 0);
}
