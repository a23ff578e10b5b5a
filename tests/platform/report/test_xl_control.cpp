#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/afx/afx.h"
#include "platform/afx/cp949.h"
#include "platform/report/XLControl.h"
#include "support/Xlsx.h"

namespace fs = std::filesystem;

namespace {

std::string U8(const char* cp949) { return Cp949ToUtf8(std::string(cp949)); }

// Files in a folder other than the ones named.
std::vector<std::string> OtherFiles(const std::string& dir, const std::vector<std::string>& keep)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (std::find(keep.begin(), keep.end(), n) == keep.end())
            out.push_back(n);
    }
    return out;
}

}  // namespace

TEST(XLControl, CellKindsByCodeAndText)
{
    struct Case {
        long code;  // -1: the four-argument form
        const char* text;
        int bFormula;
        CXLCell::KIND kind;
        double value;
    } cases[] = {
        {2, "12.5", 0, CXLCell::KIND_NUMBER, 12.5},
        {2, " -0.0 ", 0, CXLCell::KIND_NUMBER, 0},
        {2, "+3", 0, CXLCell::KIND_NUMBER, 3},
        {2, "-123456.78901", 0, CXLCell::KIND_NUMBER, -123456.78901},
        {2, "12.5x", 0, CXLCell::KIND_TEXT, 0},
        {2, "1e999", 0, CXLCell::KIND_TEXT, 0},
        {2, "nan", 0, CXLCell::KIND_TEXT, 0},
        {2, "", 0, CXLCell::KIND_BLANK, 0},
        {2, "=A1*2", 1, CXLCell::KIND_FORMULA, 0},
        {2, "", 1, CXLCell::KIND_BLANK, 0},
        {6, "12.5", 0, CXLCell::KIND_TEXT, 0},
        {6, "=A1", 1, CXLCell::KIND_FORMULA, 0},
        {3, "7", 0, CXLCell::KIND_TEXT, 0},
        {-1, "12.5", 0, CXLCell::KIND_TEXT, 0},
        {-1, "=B2", 1, CXLCell::KIND_FORMULA, 0},
    };
    CXLControl xl(0);
    ASSERT_NE(xl.NewXL(), 0);
    long row = 0;
    for (const Case& c : cases) {
        if (c.code < 0)
            xl.SetXL(row, 1, c.text, c.bFormula);
        else
            xl.SetXL(row, 1, c.code, "0.0", c.text, c.bFormula);
        const CXLCell* p = xl.GetCell(row, 1);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->nKind, c.kind) << c.code << " '" << c.text << "'";
        if (c.kind == CXLCell::KIND_NUMBER) {
            EXPECT_DOUBLE_EQ(p->dValue, c.value) << c.text;
        }
        EXPECT_STREQ(p->sText, c.text);
        EXPECT_STREQ(p->style.sNumFormat, c.code < 0 ? "" : "0.0");
        ++row;
    }
}

TEST(XLControl, RulesAreSharedByNeighbouringCells)
{
    CXLControl xl;
    xl.NewXL();
    const long B = CXLStyle::EDGE_BOTTOM, T = CXLStyle::EDGE_TOP, L = CXLStyle::EDGE_LEFT, R = CXLStyle::EDGE_RIGHT;
    auto edge = [&](long r, long c, long e) {
        const CXLCell* p = xl.GetCell(r, c);
        return p ? p->style.edges[e].nWeight : -1;
    };
    // Thin everywhere in B2:D4, a medium frame round it, a medium rule under
    // row 2 (index), then a thick rule left of column C inside.
    xl.CellOutLineAll(1, 1, 3, 3, 1, 1, 2);
    xl.CellOutLine(3, 3, 1, 1, 1, 1, 3);  // corners in either order
    xl.CellLine(2, 1, 2, 3, 9, 1, 3);
    xl.CellLine(1, 2, 3, 2, 7, 1, 4);
    struct Case {
        long r, c, e, weight;
    } cases[] = {
        {1, 1, T, 3}, {1, 1, L, 3}, {1, 1, R, 4}, {1, 1, B, 2},
        {0, 1, B, 3},   // the frame's top is the bottom of the row above
        {1, 0, R, 3},   // and its left the right of the column before
        {2, 2, B, 3}, {3, 2, T, 3},   // the rule under row 2 is the top of row 3
        {2, 2, L, 4}, {2, 1, R, 4},   // the rule left of C is the right of B
        {2, 2, R, 2}, {2, 2, T, 2},
        {3, 3, B, 3}, {4, 3, T, 3}, {3, 3, R, 3}, {3, 4, L, 3},
        {5, 3, T, -1},  // never touched
    };
    for (const Case& c : cases)
        EXPECT_EQ(edge(c.r, c.c, c.e), c.weight) << c.r << "," << c.c << " edge " << c.e;

    // Inside lines only: none on the range's outer edges.
    CXLControl in;
    in.NewXL();
    in.CellLine(0, 0, 1, 1, 11, 1, 2);
    in.CellLine(0, 0, 1, 1, 12, 1, 1);
    EXPECT_EQ(in.GetCell(0, 0)->style.edges[R].nWeight, 2);
    EXPECT_EQ(in.GetCell(0, 1)->style.edges[L].nWeight, 2);
    EXPECT_EQ(in.GetCell(0, 1)->style.edges[R].nWeight, 0);
    EXPECT_EQ(in.GetCell(1, 1)->style.edges[T].nWeight, 1);
    EXPECT_EQ(in.GetCell(1, 1)->style.edges[B].nWeight, 0);
    // Line style 0 removes lines.
    in.CellOutLineAll(0, 0, 1, 1, 0, 1, 2);
    EXPECT_EQ(in.GetCell(0, 0)->style.edges[R].nWeight, 0);
}

TEST(XLControl, WithoutSheetNothingIsKeptAndSaveRaises)
{
    TempDir dir;
    CXLControl xl;
    EXPECT_FALSE(xl.IsOpen());
    xl.SetXL(0, 0, "a", 0);
    xl.SetCellColor(0, 0, 1, 1, 34);
    xl.SetSheetName("x", 100);
    EXPECT_EQ(xl.GetCell(0, 0), nullptr);
    EXPECT_THROW(xl.SaveAs((dir / "none.xlsx").c_str(), 1), CFileException);
    EXPECT_TRUE(fs::is_empty(dir.Path()));

    ASSERT_NE(xl.NewXL(), 0);
    xl.SetXL(0, 0, "a", 0);
    xl.SetCellHeight(0, 20);
    xl.QuitXL();
    EXPECT_FALSE(xl.IsOpen());
    EXPECT_EQ(xl.GetCell(0, 0), nullptr);
    EXPECT_EQ(xl.GetCellHeight(0), 0);
    EXPECT_THROW(xl.SaveAs((dir / "quit.xlsx").c_str(), 1), CFileException);
    // A new sheet starts empty.
    xl.NewXL();
    xl.SetXL(0, 0, "a", 0);
    xl.NewXL();
    EXPECT_EQ(xl.GetCell(0, 0), nullptr);
    EXPECT_STREQ(xl.GetSheetName(), "Sheet1");
}

TEST(XLControl, CellsOutsideTheSheetRaise)
{
    CXLControl xl;
    xl.NewXL();
    EXPECT_THROW(xl.SetXL(-1, 0, "a", 0), CInvalidArgException);
    EXPECT_THROW(xl.SetXL(0, 16384, 2, "1", 0), CInvalidArgException);
    EXPECT_THROW(xl.SetXL(1048576, 0, 2, "0.0", "1", 0), CInvalidArgException);
    EXPECT_THROW(xl.CellOutLineAll(0, 0, 0, -1, 1, 1, 2), CInvalidArgException);
    EXPECT_THROW(xl.SetCellHeight(-1, 10), CInvalidArgException);
    EXPECT_NO_THROW(xl.SetXL(1048575, 16383, "last", 0));
}

TEST(XLControl, SheetNames)
{
    struct Case {
        const char* name;
        long nMax;
        std::string expect;  // UTF-8
    } cases[] = {
        {"거더 자동 배치 검증용 엑셀 파일", 100, U8("거더 자동 배치 검증용 엑셀 파일")},
        {"a[b]c:d*e?f/g\\h", 100, "a_b_c_d_e_f_g_h"},
        {"'quoted'", 100, "_quoted_"},
        {"0123456789012345678901234567890123456789", 100, "0123456789012345678901234567890"},
        {"가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라", 100,
         U8("가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다")},
        {"abcdef", 3, "abc"},
        {"", 100, "Sheet1"},
        {"abc", 0, "Sheet1"},
    };
    for (const Case& c : cases) {
        CXLControl xl;
        xl.NewXL();
        xl.SetSheetName(c.name, c.nMax);
        EXPECT_EQ(Cp949ToUtf8(xl.GetSheetName()), c.expect) << c.name;
    }
}

// What the saved workbook holds, read by openpyxl: texts in UTF-8, numbers
// as numbers with their formats, formulas, fonts, wrap, alignment, fills,
// frames (also on blank cells) and row heights.
TEST(XLControl, SavedWorkbookHoldsCellsAndStyles)
{
    TempDir dir;
    const std::string path = dir / "styles.xlsx";
    CXLControl xl(0);
    ASSERT_NE(xl.NewXL(), 0);
    xl.SetXL(0, 2, 6, "제목 TITLE", 0);
    xl.SetFonts(0, 2, 14, "굴림", 1, 1);
    xl.SetXL(1, 0, "교량명 : 시험교", 0);
    xl.SetXL(2, 0, 2, "0.0", "1234.5", 0);
    xl.SetXL(2, 1, 2, "0.0000", "0.12345", 0);
    xl.SetXL(2, 2, 2, "0.0", "=A3*2+B3", 1);
    xl.SetXL(2, 3, 2, "0.0", "=LEN(\"가나\")", 1);
    xl.SetWrapText(3, 0, 1);
    xl.SetVerAlign(3, 0, 2);
    xl.SetXL(3, 0, 6, "줄바꿈 되는 머리글", 0);
    xl.SetCellColor(3, 0, 3, 1, 34);
    xl.CellOutLineAll(3, 0, 4, 1, 1, 1, 2);
    xl.CellOutLine(3, 0, 4, 1, 1, 1, 3);
    xl.SetCellHeight(3, 30.0);
    xl.SetSheetName("검증 시트", 100);
    xl.SaveAs(path.c_str(), 1);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(OtherFiles(dir.Path(), {"styles.xlsx"}), std::vector<std::string>());

    const XlsxDump d = DumpXlsx(path);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.sheet, U8("검증 시트"));
    ASSERT_EQ(d.heights.count(3), 1u);
    EXPECT_DOUBLE_EQ(d.heights.at(3), 30.0);

    struct Case {
        long r, c;
        std::string type, value, numFmt;
    } cases[] = {
        {0, 2, "s", U8("제목 TITLE"), "General"},
        {1, 0, "s", U8("교량명 : 시험교"), "General"},
        {2, 0, "n", "1234.5", "0.0"},
        {2, 1, "n", "0.12345", "0.0000"},
        {2, 2, "f", "=A3*2+B3", "0.0"},
        {2, 3, "f", U8("=LEN(\"가나\")"), "0.0"},
        {3, 0, "s", U8("줄바꿈 되는 머리글"), "General"},
    };
    for (const Case& c : cases) {
        const XlsxCell* p = d.At(c.r, c.c);
        ASSERT_NE(p, nullptr) << c.r << "," << c.c;
        EXPECT_EQ(p->type, c.type) << c.r << "," << c.c;
        EXPECT_EQ(p->value, c.value) << c.r << "," << c.c;
        EXPECT_EQ(p->numFmt, c.numFmt) << c.r << "," << c.c;
    }
    const XlsxCell& title = *d.At(0, 2);
    EXPECT_EQ(title.font, U8("굴림"));
    EXPECT_EQ(title.size, "14.0");
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(d.At(1, 0)->bold);

    const XlsxCell& head = *d.At(3, 0);
    EXPECT_TRUE(head.wrap);
    EXPECT_EQ(head.vertical, "center");
    EXPECT_EQ(head.fill, "CCFFFF");
    EXPECT_EQ((std::vector<std::string>(head.edges, head.edges + 4)),
              (std::vector<std::string>{"medium", "medium", "thin", "thin"}));
    // A styled cell without a value keeps its fill and frame.
    const XlsxCell* blank = d.At(3, 1);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->value, "");
    EXPECT_EQ(blank->fill, "CCFFFF");
    EXPECT_EQ((std::vector<std::string>(blank->edges, blank->edges + 4)),
              (std::vector<std::string>{"thin", "medium", "medium", "thin"}));
    const XlsxCell* corner = d.At(4, 1);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->fill, "-");
    EXPECT_EQ(corner->edges[2], "medium");
    EXPECT_EQ(corner->edges[3], "medium");
}

// The formulas compute in a spreadsheet program over the numbers written
// as texts.
TEST(XLControl, FormulasComputeInCalc)
{
    TempDir dir;
    const std::string path = dir / "calc.xlsx";
    CXLControl xl;
    xl.NewXL();
    xl.SetXL(0, 0, 2, "0.0", "3.0", 0);
    xl.SetXL(0, 1, 2, "0.0", "4.0", 0);
    xl.SetXL(0, 2, 2, "0.0", "=SQRT(A1*A1+B1*B1)", 1);
    xl.SetXL(0, 3, 2, "0.0000", "=A1/B1", 1);
    xl.SaveAs(path.c_str(), 1);
    const CalcSheet s = RecalculateInCalc(path, dir);
    ASSERT_EQ(s.error, "");
    EXPECT_DOUBLE_EQ(std::stod(s.At(0, 2)), 5.0);
    EXPECT_DOUBLE_EQ(std::stod(s.At(0, 3)), 0.75);
}

// Formula results: GetCellValue and the results the saved workbook keeps
// with its formulas. Row 1 holds the operands: A1 3, B1 4, C1 a text, D1 a
// styled blank, E1 =A1*B1, F1 =E1+1, G1 a formula referring to itself, H1
// and I1 referring to each other. A formula that cannot be evaluated keeps
// a stored result of 0.
TEST(XLControl, FormulaResults)
{
    auto nest = [](int n, const std::string& open, const std::string& inner) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += open;
        return s + inner + std::string(static_cast<size_t>(n), ')');
    };
    const std::string deep = nest(300, "(", "1");
    const std::string nested = nest(200, "(", "A1");
    struct Case {
        std::string formula;
        bool ok;
        double value;
    } cases[] = {
        // precedence, associativity, signs
        {"=1+2*3", true, 7},
        {"=(1+2)*3", true, 9},
        {"=10-4-3", true, 3},
        {"=12/3/2", true, 2},
        {"=-A1*2", true, -6},
        {"=2*-B1", true, -8},
        {"=-(A1-B1)", true, 1},
        {"=--A1", true, 3},
        {"=+A1-+B1", true, -1},
        {"=-D1", true, 0},
        // numbers, blanks, functions, references
        {"=1.5E2+.5", true, 150.5},
        {"= A1 + B1 ", true, 7},
        {"A1+1", true, 4},
        {"=SQRT(A1*A1+B1*B1)", true, 5},
        {"=sqrt(16)+Abs(-2)", true, 6},
        {"=ABS(A1-B1)", true, 1},
        {"=$A$1+A$1+$A1+b1", true, 13},
        {"=D1+1", true, 1},
        {"=Z99+XFD1048576+1", true, 1},
        {"=F1*2", true, 26},
        {"=" + nested, true, 3},
        // nesting: up to 256 parentheses (a function's too); signs nest nothing
        {"=" + nest(256, "(", "A1"), true, 3},
        {"=" + nest(256, "SQRT(", "16"), true, 1},
        {"=" + nest(255, "(", "ABS(-B1)"), true, 4},
        {"=" + std::string(5000, '-') + "A1", true, 3},
        {"=2*" + std::string(4999, '-') + "+(A1)", true, -6},
        // not evaluable
        {"=C1+1", false, 0},
        {"=-C1", false, 0},
        {"=LEN(C1)", false, 0},
        {"=PI()", false, 0},
        {"=A1/(B1-4)", false, 0},
        {"=A1/D1", false, 0},
        {"=SQRT(-1)", false, 0},
        {"=1E300*1E300", false, 0},
        {"=1E300*1E300-1E300*1E300", false, 0},
        {"=1E999", false, 0},
        {"=G1", false, 0},
        {"=H1*2", false, 0},
        {"=" + deep, false, 0},
        {"=" + nest(257, "(", "A1"), false, 0},
        {"=" + nest(257, "SQRT(", "16"), false, 0},
        {"=" + nest(256, "(", "ABS(-B1)"), false, 0},
        {"=A1+", false, 0},
        {"=", false, 0},
        {"=(A1", false, 0},
        {"=SQRT(A1", false, 0},
        {"=A1)", false, 0},
        {"=A1 B1", false, 0},
        {"=SUM(A1:B1)", false, 0},
        {"=Sheet1!A1", false, 0},
        {"=A1^2", false, 0},
        {"=A1%", false, 0},
        {"=\"5\"+1", false, 0},
        {"=XFE1", false, 0},
        {"=A0", false, 0},
        {"=A1048577", false, 0},
        {"=A1.5", false, 0},
    };
    CXLControl xl;
    xl.NewXL();
    xl.SetXL(0, 0, 2, "3", 0);
    xl.SetXL(0, 1, 2, "4", 0);
    xl.SetXL(0, 2, 6, "abc", 0);
    xl.SetWrapText(0, 3, 1);
    xl.SetXL(0, 4, "=A1*B1", 1);
    xl.SetXL(0, 5, "=E1+1", 1);
    xl.SetXL(0, 6, "=G1+1", 1);
    xl.SetXL(0, 7, "=I1", 1);
    xl.SetXL(0, 8, "=H1", 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        xl.SetXL(static_cast<long>(i) + 1, 0, 2, "0.0", cases[i].formula.c_str(), 1);

    // The cells of the first row.
    struct Cell {
        long c;
        bool ok;
        double value;
    } cells[] = {{0, true, 3}, {1, true, 4}, {2, false, 0}, {3, true, 0}, {4, true, 12},
                 {5, true, 13}, {6, false, 0}, {7, false, 0}, {8, false, 0}, {9, true, 0}};
    for (const Cell& c : cells) {
        double v = -99;
        EXPECT_EQ(xl.GetCellValue(0, c.c, v), c.ok ? TRUE : FALSE) << c.c;
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.c;
    }

    TempDir dir;
    const std::string path = dir / "results.xlsx";
    xl.SaveAs(path.c_str(), 1);
    const XlsxDump d = DumpXlsx(path);
    ASSERT_EQ(d.error, "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const long row = static_cast<long>(i) + 1;
        SCOPED_TRACE(c.formula);
        double v = -99;
        EXPECT_EQ(xl.GetCellValue(row, 0, v), c.ok ? TRUE : FALSE);
        EXPECT_EQ(v, c.ok ? c.value : -99);
        const XlsxCell* p = d.At(row, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->type, "f");
        EXPECT_EQ(p->value, c.formula[0] == '=' ? c.formula : "=" + c.formula);
        // No NaN, infinity or negative zero in the file.
        if (c.ok && c.value != 0)
            EXPECT_EQ(std::stod(p->stored), c.value);
        else
            EXPECT_EQ(p->stored, "0");
    }
    EXPECT_EQ(d.At(0, 4)->stored, "12");
    EXPECT_EQ(d.At(0, 5)->stored, "13");
    EXPECT_EQ(d.At(0, 6)->stored, "0");
    EXPECT_EQ(d.At(0, 0)->stored, "3");
}

// Chains of formulas, each row referring to the next row or to the one
// before: every row is evaluated, however long the chain and whichever row
// is asked first; a chain that ends in a text or closes on itself is not
// evaluable anywhere. The saved workbook stores the same results.
TEST(XLControl, LongChainsOfReferences)
{
    constexpr long n = 20000;
    enum End { NUMBER, TEXT, CYCLE };
    struct Case {
        const char* what;
        bool bNext;
        End end;
    } const cases[] = {
        {"to the next row", true, NUMBER},
        {"to the row before", false, NUMBER},
        {"to the next row, ending in a text", true, TEXT},
        {"to the next row, closing on its first row", true, CYCLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CXLControl xl;
        xl.NewXL();
        // Row k of the chain (0 its start, n - 1 its end) refers to row k + 1.
        auto rowOf = [&](long k) { return c.bNext ? k : n - 1 - k; };
        for (long k = 0; k + 1 < n; ++k)
            xl.SetXL(rowOf(k), 0, ("=A" + std::to_string(rowOf(k + 1) + 1) + "+1").c_str(), 1);
        if (c.end == NUMBER)
            xl.SetXL(rowOf(n - 1), 0, 2, "1", 0);
        else if (c.end == TEXT)
            xl.SetXL(rowOf(n - 1), 0, 6, "x", 0);
        else
            xl.SetXL(rowOf(n - 1), 0, ("=A" + std::to_string(rowOf(0) + 1)).c_str(), 1);
        for (long k : {0L, 1L, n / 2, n - 2}) {
            double v = -99;
            EXPECT_EQ(xl.GetCellValue(rowOf(k), 0, v), c.end == NUMBER ? TRUE : FALSE) << k;
            EXPECT_EQ(v, c.end == NUMBER ? n - k : -99) << k;
        }
    }

    // Saved: a shorter chain each way, the stored results read back.
    for (bool bNext : {true, false}) {
        SCOPED_TRACE(bNext);
        constexpr long m = 3000;
        CXLControl xl;
        xl.NewXL();
        for (long r = 0; r < m; ++r) {
            const bool bEnd = bNext ? r + 1 == m : r == 0;
            if (bEnd)
                xl.SetXL(r, 0, 2, "1", 0);
            else
                xl.SetXL(r, 0, ("=A" + std::to_string(bNext ? r + 2 : r) + "+1").c_str(), 1);
        }
        TempDir dir;
        const std::string path = dir / "chain.xlsx";
        xl.SaveAs(path.c_str(), 1);
        const XlsxDump d = DumpXlsx(path);
        ASSERT_EQ(d.error, "");
        for (long r : {0L, 100L, m - 2}) {
            ASSERT_NE(d.At(r, 0), nullptr);
            EXPECT_EQ(d.At(r, 0)->stored, std::to_string(bNext ? m - r : r + 1)) << r;
        }
    }
}

TEST(XLControl, FailedSavesLeaveNoFile)
{
    TempDir dir;
    std::ofstream(dir / "plain") << "not a folder";
    fs::create_directory(dir / "folder");
    std::ofstream(dir / "kept.xlsx") << "old";
    CXLControl xl;
    xl.NewXL();
    xl.SetXL(0, 0, "a", 0);
    struct Case {
        std::string path;
        int bOverwrite;
        int cause;
    } cases[] = {
        {dir / "missing/out.xlsx", 1, CFileException::fileNotFound},
        {dir / "plain/out.xlsx", 1, CFileException::badPath},
        {dir / "folder", 1, CFileException::accessDenied},
        {dir / "kept.xlsx", 0, CFileException::accessDenied},
        {"", 1, CFileException::genericException},
    };
    for (const Case& c : cases) {
        try {
            xl.SaveAs(c.path.c_str(), c.bOverwrite);
            ADD_FAILURE() << "saved " << c.path;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.path;
        }
    }
    EXPECT_EQ(OtherFiles(dir.Path(), {"plain", "folder", "kept.xlsx"}), std::vector<std::string>());
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    std::ifstream in(dir / "kept.xlsx");
    std::string old;
    in >> old;
    EXPECT_EQ(old, "old");
    // Overwriting replaces the file; the sheet stays open for another save.
    xl.SaveAs((dir / "kept.xlsx").c_str(), 1);
    EXPECT_GT(fs::file_size(dir / "kept.xlsx"), 1000u);
    EXPECT_TRUE(xl.IsOpen());
}

// What a save does to a name that is taken: with overwrite the new workbook
// replaces the file and keeps its permission bits; without, whatever holds
// the name stays (a link to nothing too, which is a taken name); a save that
// cannot be written whole leaves the file as it was.
TEST(XLControl, SavingOverATakenName)
{
    TempDir dir;
    CXLControl xl;
    xl.NewXL();
    xl.SetXL(0, 0, "a", 0);
    const std::string path = dir / "book.xlsx";
    auto read = [&] {
        std::ifstream in(path);
        std::string text;
        in >> text;
        return text;
    };

    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    xl.SaveAs(path.c_str(), 1);
    EXPECT_GT(fs::file_size(path), 1000u);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    std::ofstream(path) << "old";
    for (int i = 0; i < 2000; ++i)
        xl.SetXL(i, 1, 2, "0.0", std::to_string(i * 0.5).c_str(), 0);
    {
        ScopedFileSizeLimit limit(2000);
        EXPECT_THROW(xl.SaveAs(path.c_str(), 1), CFileException);
    }
    EXPECT_EQ(read(), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"book.xlsx"});

    fs::remove(path);
    fs::create_symlink(dir / "nowhere", path);
    try {
        xl.SaveAs(path.c_str(), 0);
        ADD_FAILURE() << "saved over the link";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        EXPECT_EQ(e.m_lOsError, EEXIST);
    }
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"book.xlsx"});
}
