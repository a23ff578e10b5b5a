// Checks the controls of a registered dialog template against a table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"

// One control a template should hold; texts as their CP949 bytes.
struct ExpectedDlgItem {
    UINT nID;
    AFX_DLGITEM_KIND nKind;
    const char* text;
    short x, y, cx, cy;
    DWORD dwStyle;
    const char* cls = "";  // the window class of a DLGITEM_CONTROL
};

inline void ExpectDlgItems(const AFX_DLGTEMPLATE& tmpl, const std::vector<ExpectedDlgItem>& want)
{
    ASSERT_EQ(tmpl.items.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const AFX_DLGITEMTEMPLATE& item = tmpl.items[i];
        const ExpectedDlgItem& e = want[i];
        EXPECT_EQ(item.nID, e.nID);
        EXPECT_EQ(item.nKind, e.nKind);
        EXPECT_EQ(item.strText.str(), e.text);
        EXPECT_EQ(item.x, e.x);
        EXPECT_EQ(item.y, e.y);
        EXPECT_EQ(item.cx, e.cx);
        EXPECT_EQ(item.cy, e.cy);
        EXPECT_EQ(item.dwStyle, e.dwStyle);
        EXPECT_EQ(item.strClass.str(), e.cls);
    }
}
