/*
 * Exercises CMap with CString keys that are looked up by plain character pointers. The first test
 * takes one map through adding, overwriting, lookup, removal and clearing, so each expected count
 * builds on the steps before it. The second walks the map through a POSITION that GetNextAssoc
 * moves on until it is null.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/afx/afx.h"

namespace {
using CMapStringToDouble = CMap<CString, LPCTSTR, double, double>;
}

TEST(Map, SubscriptAddsOrOverwritesAndLookupFindsByPlainText)
{
    CMapStringToDouble m;
    EXPECT_TRUE(m.IsEmpty());
    double v = -1;
    EXPECT_FALSE(m.Lookup("A1", v));
    EXPECT_EQ(v, -1);  // untouched when missing

    m["A1"] = 2.5;
    m["A1"] = 3.5;  // the same key overwrites
    m.SetAt("B", 7);
    CString key("A1");
    EXPECT_TRUE(m.Lookup(key, v));
    EXPECT_EQ(v, 3.5);
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m.GetSize(), 2);

    EXPECT_EQ(m["new"], 0.0);  // a missing key gets a zero value
    EXPECT_EQ(m.GetCount(), 3);
    EXPECT_FALSE(m.Lookup("a1", v));  // keys are case-sensitive

    EXPECT_TRUE(m.RemoveKey("new"));
    EXPECT_FALSE(m.RemoveKey("new"));
    EXPECT_EQ(m.GetCount(), 2);
    m.RemoveAll();
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_EQ(m.GetStartPosition(), nullptr);
}

TEST(Map, WalkVisitsEveryEntryOnce)
{
    CMapStringToDouble m;
    // The last key has bytes above 0x7F, which are negative where char is signed.
    const char* keys[] = {"x3", "sum_A", "A1", "\xB1\xBC"};
    for (int i = 0; i < 4; ++i)
        m[keys[i]] = i;
    std::set<std::string> seen;
    POSITION pos = m.GetStartPosition();
    while (pos) {
        CString k;
        double v = -1;
        m.GetNextAssoc(pos, k, v);
        double w = -2;
        ASSERT_TRUE(m.Lookup(k, w));
        EXPECT_EQ(v, w);
        EXPECT_TRUE(seen.insert(k.str()).second);
    }
    EXPECT_EQ(seen.size(), 4u);

    // Adding entries keeps a position valid.
    pos = m.GetStartPosition();
    // i = 0 gives kA and i = 26 gives kAA, so the 50 keys are distinct and the map grows while pos
    // is held.
    for (int i = 0; i < 50; ++i)
        m[CString("k") + CString(char('A' + i % 26), i / 26 + 1)] = i;
    CString k;
    double v;
    m.GetNextAssoc(pos, k, v);
    EXPECT_EQ(k, "A1");  // the first key in order before the additions
    POSITION end = NULL;
    EXPECT_THROW(m.GetNextAssoc(end, k, v), CInvalidArgException);
}
