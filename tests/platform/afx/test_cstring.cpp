/*
 * Checks that CString holds code page 949 bytes: lengths and positions count bytes, while
 * searching, trimming and case changes treat a double-byte character as one unit. Cp949ToUtf8 and
 * Utf8ToCString convert to and from UTF-8, with '?' in place of bytes that have no character. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"

namespace {

std::string Hex(const CString& s)
{
    std::string out;
    char buf[4];
    for (char c : s.str()) {
        // The step through unsigned char matters where char is signed: 0xB1 would otherwise widen
        // to FFFFFFB1 and not fit the two digits buf has room for.
        std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += buf;
    }
    return out;
}

}  // namespace

TEST(CString, KoreanLiteralIsStoredAsCodePage949)
{
    CString font("굴림");
    EXPECT_EQ(Hex(font), "B1BCB8B2");
    EXPECT_EQ(font.GetLength(), 4);
}

TEST(CString, ConvertsBetweenCodePage949AndUtf8)
{
    CString font("굴림");
    EXPECT_EQ(Cp949ToUtf8(font), "\xEA\xB5\xB4\xEB\xA6\xBC");
    EXPECT_EQ(Utf8ToCString("\xEA\xB5\xB4\xEB\xA6\xBC"), font);
    EXPECT_EQ(Cp949ToUtf8(std::string("a\xFF")), "a?");
}

TEST(CString, UnassignedDoubleByteCodesBecomeQuestionMarks)
{
    // An unassigned code at the end of the text, which the converter takes
    // whole before it reports it: '?', and nothing read past the text.
    EXPECT_EQ(Cp949ToUtf8(std::string("\xA2\xE8")), "?");
    EXPECT_EQ(Cp949ToUtf8(std::string("a\xA2\xE8")), "a?");
    // Every lead byte with every trail byte converts without running past the text.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x01; trail <= 0xFF; ++trail) {
            // Braces build the string from the two bytes. Parentheses would mean a count and a
            // fill character.
            const std::string s{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string u = Cp949ToUtf8(s);
            EXPECT_FALSE(u.empty());
            // Two bytes give at most two characters, and a code page 949 character takes at most
            // three bytes in UTF-8.
            EXPECT_LE(u.size(), 6u);
        }
    }
}

TEST(CString, SearchNeverMatchesATrailByte)
{
    // 0xB0 0x5C is one CP949 character whose trail byte is '\'.
    CString s("\xB0\x5C" "a\\b");
    // Index 3 counts bytes: two for the Korean character, one for 'a'. A plain byte search would
    // stop at 1.
    EXPECT_EQ(s.Find('\\'), 3);
    EXPECT_EQ(s.ReverseFind('\\'), 3);
    EXPECT_EQ(s.Find("\\"), 3);
    CString r(s);
    EXPECT_EQ(r.Replace('\\', '/'), 1);
    // The literal is split because a hex escape takes in all hex digits that follow, and 'a' is
    // one.
    EXPECT_EQ(r, CString("\xB0\x5C" "a/b"));
    CString m(s);
    EXPECT_EQ(m.Remove('\\'), 1);
    EXPECT_EQ(m, CString("\xB0\x5C" "ab"));
    CString t("\xB0\x5C");
    t.TrimRight('\\');
    EXPECT_EQ(t.GetLength(), 2);
    CString u("x\xB0\x41");  // trail byte 'A' is not upper-cased or lower-cased
    u.MakeLower();
    EXPECT_EQ(u, CString("x\xB0\x41"));
}

TEST(CString, EditingMembers)
{
    CString s("  Hello, World \t");
    s.TrimLeft();
    EXPECT_EQ(s, "Hello, World \t");
    s.TrimRight();
    EXPECT_EQ(s, "Hello, World");
    EXPECT_EQ(s.Left(5), "Hello");
    EXPECT_EQ(s.Mid(7), "World");
    EXPECT_EQ(s.Mid(7, 3), "Wor");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Left(100), s);
    EXPECT_EQ(s.Mid(100), "");
    EXPECT_EQ(s.Find('o'), 4);
    EXPECT_EQ(s.Find('o', 5), 8);
    EXPECT_EQ(s.Find("World"), 7);
    EXPECT_EQ(s.Find("xyz"), -1);
    EXPECT_EQ(s.Replace("o", "0"), 2);
    EXPECT_EQ(s, "Hell0, W0rld");
    s.MakeUpper();
    EXPECT_EQ(s, "HELL0, W0RLD");
    CString x("xxabcxx");
    x.TrimLeft('x');
    EXPECT_EQ(x, "abcxx");
    // The argument is a set of characters, not a suffix: both 'x' and then 'c' go, and 'b' stops
    // the trimming.
    x.TrimRight("xc");
    EXPECT_EQ(x, "ab");
    CString f;
    f.Format("%d-%.3f-%s", 7, 1.5, "z");
    EXPECT_EQ(f, "7-1.500-z");
    CString big;
    big.Format("%0300d", 1);
    EXPECT_EQ(big.GetLength(), 300);
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("\xB0\xA1") > CString("a"));  // unsigned byte order
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString("ab") + 'c' + "d", "abcd");
    // Index 2 equals the length, so it is already out of range.
    EXPECT_THROW(CString("ab").GetAt(2), CInvalidArgException);
}
