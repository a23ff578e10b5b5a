/*
 * Tests window placement, font creation, line splitting, section lookup, two curve formulas and
 * the archiving of eight bytes as two words. The placement tests share a fixture that replaces the
 * system work area with a known screen and puts the saved one back afterwards, which makes the
 * expected positions independent of the machine. The other tests build their inputs locally, often
 * with old contents or marker values in the output, so that a result left unwritten can be told
 * from a result that was set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/Bytes.h"
#include "util/HostUtil.h"

namespace {

// A parent window at (100, 100, 500, 400) on an 800 x 600 screen.
class PlacementTest : public ::testing::Test {
protected:
    // The work area is shared beyond this test, so it is saved before it is replaced. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &m_savedWorkArea, 0));
        RECT work = {0, 0, 800, 600};
        ASSERT_TRUE(SystemParametersInfo(SPI_SETWORKAREA, 0, &work, 0));
        // The rectangle gives edges, not a size: this parent is 400 wide and 300 high.
        ASSERT_TRUE(parent.Create(nullptr, "parent", 0, CRect(100, 100, 500, 400), nullptr, 0));
    }
    void TearDown() override { SystemParametersInfo(SPI_SETWORKAREA, 0, &m_savedWorkArea, 0); }

    // A child of the parent of the given size, placed away from every anchor.
    void MakeWindow(CWnd& wnd, int cx, int cy, CWnd* pParent)
    {
        // The last two numbers are the right and bottom edges, hence the added offsets. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(wnd.Create(nullptr, "dialog", 0, CRect(7, 9, 7 + cx, 9 + cy), pParent, 0));
    }
    // The pair holds LONG, as the rectangle does, so that it compares directly with the LONG table
    // columns.
    static std::pair<LONG, LONG> TopLeft(const CWnd& wnd)
    {
        CRect rc;
        wnd.GetWindowRect(rc);
        return {rc.left, rc.top};
    }
    static std::pair<int, int> Size(const CWnd& wnd)
    {
        CRect rc;
        wnd.GetWindowRect(rc);
        return {rc.Width(), rc.Height()};
    }

    CWnd parent;
    RECT m_savedWorkArea = {};
};

}  // namespace

TEST_F(PlacementTest, EveryAnchorOfTheParent)
{
    // Anchors count along rows of three, from the top left. For a 50 x 30 window the middle column
    // is 100 + (400 - 50) / 2 = 275 and the right one 500 - 50 = 450; the middle row is 100 + (300
    // - 30) / 2 = 235 and the bottom one 400 - 30 = 370.
    struct { UINT anchor; LONG x, y; } cases[] = {
        {0, 100, 100}, {1, 275, 100}, {2, 450, 100},
        {3, 100, 235}, {4, 275, 235}, {5, 450, 235},
        {6, 100, 370}, {7, 275, 370}, {8, 450, 370},
        {9, 275, 235}, {1000, 275, 235},  // any other number is the centre
    };
    for (auto& c : cases) {
        // A new window for each row, so that no position or stacking order carries over from the
        // row before.
        CWnd wnd;
        MakeWindow(wnd, 50, 30, &parent);
        ASSERT_TRUE(MoveWindowToAnchor(&wnd, c.anchor, nullptr, FALSE)) << c.anchor;
        EXPECT_EQ(TopLeft(wnd), std::make_pair(c.x, c.y)) << c.anchor;
        EXPECT_EQ(Size(wnd), std::make_pair(50, 30)) << c.anchor;
        EXPECT_EQ(GetTopWindow(parent.m_hWnd), wnd.m_hWnd) << c.anchor;  // brought to the top
    }
}

TEST_F(PlacementTest, ReferenceScreenAndClamping)
{
    // The halves are integer divisions: a width of 51 gives 100 + 349 / 2 = 274, and a width of
    // 451 gives 100 + (-51) / 2 = 75, not 74. Without a parent, or with the screen flag, the 800 x
    // 600 work area is the reference, so its centre is at (375, 285) for a 50 x 30 window.
    struct {
        const char* what;
        int cx, cy;
        UINT anchor;
        bool bOwnParent;  // a window of the parent, else one without a parent
        bool bOtherRef;   // reference: the other window at (-200, -100, 200, 200)
        BOOL bScreen;
        LONG x, y;
    } cases[] = {
        {"halves truncate towards zero", 51, 31, 4, true, false, FALSE, 274, 234},
        {"negative half truncates towards zero", 451, 301, 4, true, false, FALSE, 75, 100},
        {"right edge of a wider window", 451, 30, 8, true, false, FALSE, 49, 370},
        {"no parent: the screen", 50, 30, 8, false, false, FALSE, 750, 570},
        {"screen flag wins over the parent", 50, 30, 4, true, false, TRUE, 375, 285},
        {"larger than the screen", 1000, 700, 4, true, false, TRUE, 0, 0},
        {"reference given", 50, 30, 4, true, true, FALSE, -25, 35},
        {"reference given: below 0 becomes 0", 50, 30, 0, true, true, FALSE, 0, 0},
        {"reference given: bottom right", 50, 30, 8, true, true, FALSE, 150, 170},
    };
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, "other", 0, CRect(-200, -100, 200, 200), nullptr, 0));
    for (auto& c : cases) {
        CWnd wnd;
        MakeWindow(wnd, c.cx, c.cy, c.bOwnParent ? &parent : nullptr);
        ASSERT_TRUE(MoveWindowToAnchor(&wnd, c.anchor, c.bOtherRef ? &other : nullptr, c.bScreen)) << c.what;
        // The table may hold the position before clamping; a negative coordinate is raised to 0 on
        // its own. The reference centred at (-25, 35) is therefore expected at (0, 35).
        std::pair<LONG, LONG> want(c.x < 0 ? 0 : c.x, c.y < 0 ? 0 : c.y);
        EXPECT_EQ(TopLeft(wnd), want) << c.what;
        EXPECT_EQ(Size(wnd), std::make_pair(c.cx, c.cy)) << c.what;
    }
}

TEST_F(PlacementTest, NoWindowIsNotMoved)
{
    EXPECT_FALSE(MoveWindowToAnchor(nullptr, 4, &parent, FALSE));
    // A window object for which no window was created must be refused just like a null pointer.
    CWnd none;
    EXPECT_FALSE(MoveWindowToAnchor(&none, 4, &parent, FALSE));
}

namespace {

LOGFONT FontOf(HFONT hFont)
{
    LOGFONT lf;
    // Filled with a non-zero pattern, so that a field GetObject did not write cannot pass for one
    // that is 0.
    std::memset(&lf, 0xCC, sizeof lf);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(GetObject(hFont, sizeof lf, &lf), static_cast<int>(sizeof lf));
    return lf;
}

}  // namespace

TEST(Fonts, FaceFontCarriesTheGivenValuesAndFixedOptions)
{
    HFONT hFont = CreateFontFace("굴림", -12, 6, 700);
    ASSERT_NE(hFont, nullptr);
    LOGFONT lf = FontOf(hFont);
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWidth, 6);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    // From here to the pitch, the values are not arguments of the call; they pin the options the
    // function sets itself.
    EXPECT_EQ(lf.lfCharSet, 1);
    EXPECT_EQ(lf.lfOutPrecision, 5);
    EXPECT_EQ(lf.lfClipPrecision, 16);
    EXPECT_EQ(lf.lfQuality, 0);
    EXPECT_EQ(lf.lfPitchAndFamily, 0);
    // The Korean face name given above, spelled as its code page 949 bytes.
    EXPECT_STREQ(lf.lfFaceName, "\xB1\xBC\xB8\xB2");
    EXPECT_TRUE(DeleteObject(hFont));  // the caller owns the font

    // The width is half the height, truncated towards zero with the sign kept: 15 gives 7, -15
    // gives -7 and 1 gives 0.
    struct { int height, width; } thin[] = {{15, 7}, {-15, -7}, {1, 0}, {0, 0}};
    for (auto& c : thin) {
        hFont = CreateFontFaceThin("Arial", c.height);
        ASSERT_NE(hFont, nullptr);
        lf = FontOf(hFont);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWidth, c.width) << c.height;
        EXPECT_EQ(lf.lfWeight, 100);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
        EXPECT_TRUE(DeleteObject(hFont));
    }
}

TEST(Fonts, LongFaceNamesKeepWholeCharacters)
{
    // The face field of LOGFONT has 32 bytes including the terminator, so 31 remain for the name.
    // A cut after the first byte of a two-byte character would leave a broken one.
    const std::string ga = "가";  // two bytes in code page 949
    // One byte plus 16 characters of two bytes makes 33 bytes. Without the leading A the text is
    // 32 bytes, and only 15 whole characters, 30 bytes, fit.
    std::string koreanOdd = "A";
    for (int i = 0; i < 16; ++i)
        koreanOdd += ga;
    struct { std::string face; std::string kept; } cases[] = {
        {std::string(40, 'x'), std::string(31, 'x')},
        {std::string(31, 'x'), std::string(31, 'x')},
        {koreanOdd, koreanOdd.substr(0, 31)},          // 'A' and 15 characters fill 31 bytes
        {koreanOdd.substr(1), koreanOdd.substr(1, 30)},  // 16 characters: the 16th would be cut in half
        {"", ""},
    };
    for (auto& c : cases) {
        HFONT hFont = CreateFontFace(CString(c.face), 10, 5, 400);
        ASSERT_NE(hFont, nullptr);
        // The message shows the length of the name, which tells the cases apart without printing
        // code-page bytes.
        EXPECT_EQ(std::string(FontOf(hFont).lfFaceName), c.kept) << c.face.size();
        EXPECT_TRUE(DeleteObject(hFont));
    }
}

namespace {

// Copies into standard containers, which the checks can compare as a whole and print on failure.
std::vector<std::string> Items(const CStringArray& a)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        out.push_back(a[i].str());
    return out;
}

typedef std::vector<std::string> Strings;

}  // namespace

TEST(SplitString, SplitsTrimsAndSkips)
{
    // In the first row the text from the comment mark on is dropped, the rest is split at the
    // commas and each item trimmed: a, b, an empty item and c. bSkip then removes the empty one.
    // The literal with \x41 is written in two parts because a following A would be read as another
    // hex digit of the escape.
    struct {
        const char* line;
        char sep;
        const char* comment;
        BOOL bSkip;
        Strings items;
    } cases[] = {
        {"a, b,,c // note", ',', "//", TRUE, {"a", "b", "c"}},
        {"a, b,,c // note", ',', "//", FALSE, {"a", "b", "", "c"}},
        {",a", ',', "#", FALSE, {"", "a"}},
        {"a,", ',', "#", FALSE, {"a", ""}},
        {"a,", ',', "#", TRUE, {"a"}},
        {"  x  ", ',', "#", FALSE, {"x"}},
        {"1  2 3", ' ', "#", TRUE, {"1", "2", "3"}},
        {"1  2", ' ', "#", FALSE, {"1", "", "2"}},
        {",,", ',', "#", TRUE, {}},  // not blank, but every item empty
        {"\x81\x41" "Ab", 'A', "#", FALSE, {"\x81\x41", "b"}},  // the trail byte 0x41 is no separator
        {"거더 = PSC ; 주석", '=', ";", FALSE, {"거더", "PSC"}},
    };
    for (auto& c : cases) {
        CStringArray items;
        // An old item shows that a successful split replaces the contents instead of adding to
        // them.
        items.Add("old");
        EXPECT_TRUE(SplitString(&items, c.line, c.sep, c.comment, c.bSkip)) << c.line;
        EXPECT_EQ(Items(items), c.items) << c.line;
    }
}

TEST(SplitString, BlankLinesLeaveTheItems)
{
    const char* lines[] = {"", "   ", " \t ", "// only a comment", "  // note"};
    for (const char* line : lines) {
        // A line with nothing left after the comment is cut and the blanks are trimmed returns
        // FALSE, and the earlier items stay.
        CStringArray items;
        items.Add("keep");
        EXPECT_FALSE(SplitString(&items, line, ',', "//", TRUE)) << line;
        EXPECT_EQ(Items(items), Strings{"keep"}) << line;
    }
    // An empty comment mark is found at the start of every line.
    CStringArray items;
    items.Add("keep");
    EXPECT_FALSE(SplitString(&items, "a,b", ',', "", FALSE));
    EXPECT_EQ(Items(items), Strings{"keep"});
    EXPECT_FALSE(SplitString(nullptr, "a,b", ',', "//", FALSE));
}

namespace {

// Refills the caller's array and returns its address, so that the call can stand as an argument.
// The array must outlive the use of the pointer.
CStringArray* Lines(CStringArray& a, const Strings& lines)
{
    a.RemoveAll();
    for (const std::string& s : lines)
        a.Add(CString(s));
    return &a;
}

}  // namespace

TEST(GetSectionRange, RangesAreTheSectionsLines)
{
    // The end is the line before the next header, or the line count when the
    // section runs to the end; a missing name gives (n, n).
    struct {
        Strings lines;
        const char* name;
        int start, end;
    } cases[] = {
        {{"[A]", "x", "[B]", "y"}, "A", 1, 1},
        {{"[A]", "x", "[B]", "y"}, "B", 3, 4},       // runs to the end of the list
        {{"[A]", "x", "[B]", "y"}, "C", 4, 4},       // not found
        {{"[A]", "[B]", "y"}, "A", 1, 0},            // empty section
        {{"[A]", "x", "[B]"}, "B", 3, 3},            // header on the last line
        {{"; see A", "v", "w", "[B]"}, "A", 1, 2},   // the name may stand anywhere
        {{"[A]", "x [", "y ]", "z", "[ B ]"}, "A", 1, 3},  // one bracket alone ends nothing
        {{}, "A", 0, 0},
    };
    for (auto& c : cases) {
        CStringArray a;
        // A value no case expects, so an output left unwritten fails.
        std::pair<int, int> range(-9, -9);
        GetSectionRange(range, Lines(a, c.lines), c.name);
        EXPECT_EQ(range, std::make_pair(c.start, c.end)) << c.name << " of " << c.lines.size();
    }
    // A null array counts as one without lines.
    std::pair<int, int> range(-9, -9);
    GetSectionRange(range, nullptr, "A");
    EXPECT_EQ(range, std::make_pair(0, 0));
}

TEST(CurveParameters, RadiusParabolaAndExponent)
{
    // Kind 0 is the radius x * x / (2a) + a / 2: 3 and 1 give 4.5 + 0.5 = 5. Kind 1 is a / (x *
    // x): 8 / 4 = 2. Kind 2 is log10(a) / log10(x): for 2 and 8 it is 3. Other kinds, a run of 0
    // and results that are not finite give 0.
    struct { double x, a; int kind; double want; } cases[] = {
        {3, 1, 0, 5},      {2, 8, 1, 2},      {2, 8, 2, 3},       {10, 100, 2, 2},
        {2, -8, 0, -4.25}, {2, -8, 1, -2},    // a negative rise keeps its sign
        {0, 1, 0, 0},      {3, 0, 1, 0},      {3, 1, 3, 0},       {3, 1, -1, 0},
        {1, 5, 2, 0},      // log10(1) is 0: no exponent
        {-2, 8, 2, 0},     {2, -8, 2, 0},      // the logarithm of a negative number
        {1e200, 1e-200, 0, 0},  // the radius overflows
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(GetCurveParameter(c.x, c.a, c.kind), c.want) << c.x << ", " << c.a << ", " << c.kind;
}

TEST(CurveParameters, CeilSqrtOfTwiceTheLarger)
{
    // The larger value is doubled, its root taken and rounded up: 12.5 gives exactly 5, while 12.6
    // gives the root of 25.2 and so 6.
    struct { double p, q, want; } cases[] = {
        {8, 3, 4}, {3, 8, 4}, {12.5, 2, 5}, {12.6, 2, 6}, {2, 2, 2}, {0, 0, 0}, {-1, 0.5, 1},
    };
    for (auto& c : cases)
        EXPECT_EQ(GetCeilSqrt2Max(c.p, c.q), c.want) << c.p << ", " << c.q;
}

TEST(SerializeTwoWords, EightBytesAsTwoWords)
{
    LONGLONG value = 0x1122334455667788LL;
    // The low word goes first, which leaves the bytes in the same order as a little-endian value
    // of eight bytes.
    Bytes stored = StoreWith([&](CArchive& ar) { SerializeTwoWords(ar, &value); });
    EXPECT_EQ(stored, ByteBuilder().u32(0x55667788).u32(0x11223344).bytes());

    // The function returns the archive, so calls can be nested; the inner one runs first and puts
    // the double ahead of the integer. Any eight-byte value can be passed by address.
    double d = -1.5;
    EXPECT_EQ(StoreWith([&](CArchive& ar) { SerializeTwoWords(SerializeTwoWords(ar, &d), &value); }),
              ByteBuilder().f64(-1.5).u32(0x55667788).u32(0x11223344).bytes());

    LONGLONG loaded = 0;
    EXPECT_EQ(LoadWith(stored, [&](CArchive& ar) { SerializeTwoWords(ar, &loaded); }), 0u);
    EXPECT_EQ(loaded, value);

    // A short archive throws and leaves the buffer as it was.
    loaded = 7;
    // Six bytes hold the first word but only half of the second. The buffer must still be
    // unchanged, so a first word already read may not be stored before the second has arrived.
    Bytes shortBytes(stored.begin(), stored.begin() + 6);
    EXPECT_THROW(LoadWith(shortBytes, [&](CArchive& ar) { SerializeTwoWords(ar, &loaded); }), CArchiveException);
    EXPECT_EQ(loaded, 7);
}
