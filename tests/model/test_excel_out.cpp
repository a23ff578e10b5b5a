// The bearing-placement verification sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "model/BeamArrange.h"
#include "model/ExcelOutSheet.h"
#include "platform/afx/cp949.h"
#include "platform/report/XLControl.h"
#include "support/Xlsx.h"
#include "tests/model/SlabFixture.h"

using namespace slab;

namespace {

constexpr double kShoe = 600;  // shoe inside each support
const double kOffsets[3] = {-3000, 0, 3000};

// Two spans of 30 m on the curve: A1 (girders end at the start), the
// continuous pier P1, A2 (girders end at the end); three girders of height
// 1800 at -3000, 0 and 3000.
struct SheetBridge : SlabBridge {
    SheetBridge() : SlabBridge(kOnCurve, 2)
    {
        SetGirders({{kOffsets[0]}, {kOffsets[1]}, {kOffsets[2]}}, kShoe);
        p.GetJijum(1)->m_nTypeJijum = 1;
        // No girders before the first support or after the last.
        p.GetJijum(0)->m_nQtyGirder[0] = 0;
        p.GetJijum(2)->m_nQtyGirder[1] = 0;
        p.m_sNameBridge = "시험교";
        p.GetBeamArrange()->m_bApplyJongPscLen = TRUE;
        p.GetBeamArrange()->m_bApplyPyungubaePscLen = TRUE;
    }
};

// The sheet of a project, and how often a span was finished.
struct Sheet {
    explicit Sheet(const CKorvaneApp& app)
    {
        xl.NewXL();
        MakeExcelDataShoe(app, &xl, [this] { ++nSteps; });
    }
    std::string Text(long r, long c) const
    {
        const CXLCell* p = xl.GetCell(r, c);
        return p ? p->sText.str() : std::string();
    }
    double Value(long r, long c) const
    {
        const CXLCell* p = xl.GetCell(r, c);
        EXPECT_TRUE(p && p->nKind == CXLCell::KIND_NUMBER) << r << "," << c << " '" << Text(r, c) << "'";
        return p ? p->dValue : NAN;
    }
    CXLCell::KIND Kind(long r, long c) const
    {
        const CXLCell* p = xl.GetCell(r, c);
        return p ? p->nKind : CXLCell::KIND_BLANK;
    }
    long Edge(long r, long c, int e) const
    {
        const CXLCell* p = xl.GetCell(r, c);
        return p ? p->style.edges[e].nWeight : 0;
    }
    // The last row with anything in column 0.
    long LastRowColA() const
    {
        long last = -1;
        for (long r = 0; r < 200; ++r)
            if (Kind(r, 0) != CXLCell::KIND_BLANK)
                last = r;
        return last;
    }
    // Saves the sheet under the name the dialog gives it.
    void SaveAs(const std::string& path)
    {
        xl.SetSheetName("거더 자동 배치 검증용 엑셀 파일", 100);
        xl.SaveAs(path.c_str(), 1);
    }

    CXLControl xl;
    int nSteps = 0;
};

std::string Sprintf(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string Sprintf(const char* f, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}
std::string Fmt(const char* f, double v) { return Sprintf(f, v); }

// The value as the sheet stores it: the text of "%.1f" read back.
double At1(double v) { return std::stod(Fmt("%.1f", v)); }

}  // namespace

TEST(ExcelOut, TitleHeadersAndLegend)
{
    SheetBridge b;
    const Sheet s(b.p);
    EXPECT_EQ(s.Text(0, 8), std::string("거더 자동 배치 검증용 엑셀 파일"));
    const CXLStyle& title = s.xl.GetCell(0, 8)->style;
    EXPECT_EQ(title.dFontSize, 14);
    EXPECT_TRUE(title.bBold);
    EXPECT_STREQ(title.sFontFace, "굴림");
    EXPECT_EQ(s.Text(1, 0), std::string("교량명 : 시험교"));
    EXPECT_EQ(s.Text(1, 5), std::string("단위 : mm"));

    const char* headers[18] = {
        "지점번호", "거더번호", "STATION", "X", "Y", "Z", "교량받침간 평면길이", "높이차", "직선 종단 기울기",
        "교량받침간 실제 길이", "기준선형 Elevation", "기준선형 이격거리", "레벨거리", "편경사",
        "편경사에 의한높이", "계획고", "거더 높이", "거더높이에 의한 편차",
    };
    for (long c = 0; c < 18; ++c) {
        EXPECT_EQ(s.Text(2, c), std::string(headers[c])) << c;
        EXPECT_EQ(s.Kind(2, c), CXLCell::KIND_TEXT) << c;
        const CXLStyle& st = s.xl.GetCell(2, c)->style;
        EXPECT_TRUE(st.bWrap);
        EXPECT_EQ(st.nVerAlign, 2);
        EXPECT_EQ(st.nFillColor, 34);
        EXPECT_EQ(s.Edge(2, c, CXLStyle::EDGE_TOP), 3) << c;     // the outer frame
        EXPECT_EQ(s.Edge(2, c, CXLStyle::EDGE_BOTTOM), 3) << c;  // the rule under the headers
    }
    EXPECT_EQ(s.xl.GetCellHeight(2), 30.0);
    EXPECT_EQ(s.xl.GetCell(3, 0)->style.nFillColor, 0);

    // The legend: the title two rows after the data (rows 3 to 14), its
    // items in column 0 and their texts in column 2, with its own wording.
    const long t = 17;
    EXPECT_EQ(s.Text(t, 0), std::string("항목 설명"));
    struct Item {
        long row;
        const char *item, *text;
    } items[] = {
        {1, "지점번호", "지점번호를 나타냅니다."},
        {3, "STATION", "현재 교량받침 위치에서 수직으로 내렸을 때 만나는 선형 스테이션을 나타냅니다."},
        {7, "", "<PSC 길이 종단적용 계산>의 영향을 받습니다."},
        {9, "", "Z 는 교량받침의 엘리베이션이 아닌 계획고임. "},
        {11, "교량받침간 높이차", "교량받침 높이차를 나타냅니다."},
        {14, "기준선형 Eelvation", "현재 스테이션의 종단 계획고를 나타냅니다."},
        {19, "계획고", "(기준선형 Elevation - 편경사에 의한 높이) 를 나타냅니다."},
        {20, "거더높이", "거더높이를 나타냅니다."},
        {21, "거더높이에 의한 편차",
         "직선 종단 기울기와 거더높이에 의한 편차를 나타냅니다. (기울었을 경우 교대면과 부딪히는 문제를 점검)"},
    };
    for (const Item& it : items) {
        EXPECT_EQ(s.Text(t + it.row, 0), std::string(it.item)) << it.row;
        EXPECT_EQ(s.Text(t + it.row, 2), std::string(it.text)) << it.row;
        EXPECT_EQ(s.Kind(t + it.row, 2), CXLCell::KIND_TEXT);
    }
    EXPECT_EQ(s.LastRowColA(), t + 21);
    EXPECT_EQ(s.Text(t + 22, 2), "");
}

// Two spans over a continuous pier, three girders: the pairs, their names,
// values and formulas.
TEST(ExcelOut, PairsOfTwoSpans)
{
    SheetBridge b;
    CKorvaneApp& p = b.p;
    const Sheet s(p);
    EXPECT_EQ(s.nSteps, 2);

    const char* names[2][2] = {{"A1-후", "P1"}, {"P1", "A2-전"}};
    for (long h = 0; h < 2; ++h) {
        // The first row of span h is at support h on side 1 for A1 (it ends
        // girders) and on side 0 for the continuous pier P1.
        const long side = h == 0 ? 1 : 0;
        for (long g = 0; g < 3; ++g) {
            const long r = 3 + 6 * h + 2 * g;
            const long a = r + 1, bb = r + 2;
            SCOPED_TRACE("span " + std::to_string(h) + " girder " + std::to_string(g));
            EXPECT_EQ(s.Text(r, 0), names[h][0]);
            EXPECT_EQ(s.Text(r + 1, 0), names[h][1]);
            EXPECT_EQ(s.Text(r, 1), "G" + std::to_string(g + 1));
            EXPECT_EQ(s.Text(r + 1, 1), "G" + std::to_string(g + 1));
            const double sta[2] = {b.Sta(h) + (side ? kShoe : -kShoe), b.Sta(h + 1) - kShoe};
            for (int i = 0; i < 2; ++i) {
                const long row = r + i;
                const CDPoint xy = Point(sta[i], kOffsets[g]);
                EXPECT_EQ(s.Value(row, 2), At1(sta[i]));
                EXPECT_EQ(s.Value(row, 3), At1(xy.x));
                EXPECT_EQ(s.Value(row, 4), At1(xy.y));
                EXPECT_EQ(s.Value(row, 5), At1(Elevation(sta[i]) + PaveHeight(kOffsets[g])));
                EXPECT_EQ(s.Value(row, 10), At1(Elevation(sta[i])));
                EXPECT_NEAR(s.Value(row, 11), std::fabs(kOffsets[g]), 0.05);
                EXPECT_EQ(s.Value(row, 12),
                          At1(std::fabs(p.GetDisLevelActShoe(h + i, i ? 0 : side,
                                                             p.GetDisShoeVerticalFrCenLine(h + i, i ? 0 : side, g)))));
                const double fall = kOffsets[g] < 0 ? kFallLeft : kFallRight;
                EXPECT_EQ(s.Text(row, 13), Fmt("%.5f", fall));
                EXPECT_STREQ(s.xl.GetCell(row, 13)->style.sNumFormat, "0.0000");
                EXPECT_EQ(s.Value(row, 16), 1800);
            }
            // Formulas of the first row only, then of both rows.
            EXPECT_EQ(s.Text(r, 6), Sprintf("=SQRT((D%ld-D%ld)*(D%ld-D%ld)+(E%ld-E%ld)*(E%ld-E%ld))", a, bb, a, bb, a,
                                            bb, a, bb));
            EXPECT_EQ(s.Text(r, 7), Sprintf("=F%ld-F%ld", a, bb));
            EXPECT_EQ(s.Text(r, 8), Sprintf("=H%ld/G%ld", a, a));
            EXPECT_STREQ(s.xl.GetCell(r, 8)->style.sNumFormat, "0.0000");
            EXPECT_EQ(s.Text(r, 9), Sprintf("=SQRT(G%ld*G%ld+H%ld*H%ld)", a, a, a, a));
            for (long c = 6; c <= 9; ++c)
                EXPECT_EQ(s.Kind(r + 1, c), CXLCell::KIND_BLANK) << c;
            for (int i = 0; i < 2; ++i) {
                const long n = i ? bb : a;
                EXPECT_EQ(s.Kind(r + i, 14), CXLCell::KIND_FORMULA);
                EXPECT_EQ(s.Text(r + i, 14), Sprintf("=(L%ld-M%ld)*N%ld", n, n, n));
                EXPECT_EQ(s.Text(r + i, 15), Sprintf("=K%ld+O%ld", n, n));
                // The deviation takes the slope of the first row in both.
                EXPECT_EQ(s.Text(r + i, 17), Sprintf("=Q%ld*I%ld", n, a));
            }
            // A medium rule under each pair; thin lines inside it.
            EXPECT_EQ(s.Edge(r + 1, 9, CXLStyle::EDGE_BOTTOM), 3);
            EXPECT_EQ(s.Edge(r, 9, CXLStyle::EDGE_BOTTOM), 2);
        }
    }
    // The frame: columns A to R, rows 2 to 14.
    EXPECT_EQ(s.Edge(14, 17, CXLStyle::EDGE_RIGHT), 3);
    EXPECT_EQ(s.Edge(9, 0, CXLStyle::EDGE_LEFT), 3);
    EXPECT_EQ(s.Edge(9, 17, CXLStyle::EDGE_RIGHT), 3);
    EXPECT_EQ(s.Edge(9, 5, CXLStyle::EDGE_RIGHT), 2);
    EXPECT_EQ(s.Edge(15, 3, CXLStyle::EDGE_TOP), 3);
    EXPECT_EQ(s.Edge(15, 3, CXLStyle::EDGE_BOTTOM), 0);
    EXPECT_EQ(s.Text(15, 0), "");
    EXPECT_EQ(s.Text(17, 0), std::string("항목 설명"));
}

// The two arrangement options: the planned elevation (K) needs the
// profile option, the pavement height in Z (F) the crossfall option.
TEST(ExcelOut, ArrangementOptions)
{
    struct Case {
        BOOL bJong, bPyung;
        bool bElevation, bPave;
    } cases[] = {{TRUE, TRUE, true, true}, {FALSE, TRUE, false, true}, {TRUE, FALSE, true, false},
                 {FALSE, FALSE, false, false}};
    for (const Case& c : cases) {
        SheetBridge b;
        b.p.GetBeamArrange()->m_bApplyJongPscLen = c.bJong;
        b.p.GetBeamArrange()->m_bApplyPyungubaePscLen = c.bPyung;
        const Sheet s(b.p);
        for (long r = 3; r <= 14; ++r) {
            const long g = (r - 3) / 2 % 3;
            const double sta = s.Value(r, 2);
            const double el = c.bElevation ? Elevation(sta) : 0;
            const double pave = c.bPave ? PaveHeight(kOffsets[g]) : 0;
            EXPECT_NEAR(s.Value(r, 10), el, 0.05) << r;
            EXPECT_NEAR(s.Value(r, 5), el + pave, 0.1) << r;
            if (!c.bElevation) {
                EXPECT_EQ(s.Text(r, 10), "0.0");
            }
            if (!c.bPave) {
                EXPECT_EQ(s.Text(r, 5), s.Text(r, 10));
            }
        }
    }
}

TEST(ExcelOut, ProjectWithoutSpans)
{
    CKorvaneApp p;
    p.MakeJijum(1);
    p.SetQtyJigan(0);
    p.GetJijum(0)->m_nQtyGirder[0] = 2;
    p.GetJijum(0)->m_nQtyGirder[1] = 3;
    const Sheet s(p);
    EXPECT_EQ(s.nSteps, 0);
    EXPECT_EQ(s.Text(2, 17), std::string("거더높이에 의한 편차"));
    // The frame reaches row 2 + 5; no data rows; the legend title at row 5.
    EXPECT_EQ(s.Edge(7, 0, CXLStyle::EDGE_BOTTOM), 3);
    EXPECT_EQ(s.Edge(7, 0, CXLStyle::EDGE_LEFT), 3);
    EXPECT_EQ(s.Edge(4, 0, CXLStyle::EDGE_TOP), 2);
    EXPECT_EQ(s.Kind(3, 2), CXLCell::KIND_BLANK);
    EXPECT_EQ(s.Text(5, 0), std::string("항목 설명"));
    EXPECT_EQ(s.LastRowColA(), 5 + 21);
}

// Spans and supports that give fewer or no pairs, and stored counts beyond
// the girder table.
TEST(ExcelOut, SpansWithoutGirdersAndCountsBeyondTheTable)
{
    {
        // The pier's side 0 has no girders: the second span writes no pair
        // but is still counted.
        SheetBridge b;
        b.p.GetJijum(1)->m_nQtyGirder[0] = 0;
        const Sheet s(b.p);
        EXPECT_EQ(s.nSteps, 2);
        EXPECT_EQ(s.Text(8, 0), "P1");
        EXPECT_EQ(s.Kind(9, 0), CXLCell::KIND_BLANK);
        EXPECT_EQ(s.Text(11, 0), std::string("항목 설명"));
        // The frame still counts the girders of every support side.
        EXPECT_EQ(s.Edge(11, 0, CXLStyle::EDGE_BOTTOM), 3);
    }
    {
        // Span counts beyond the support list: a span without its first or
        // its end support has no shoes and writes no pair, but still steps;
        // the spans before it are written. A2 carries girders on its side 1,
        // which only a span past it would use.
        for (long nSpans : {3L, 5L}) {
            SCOPED_TRACE(nSpans);
            SheetBridge b;
            b.p.GetJijum(2)->m_nQtyGirder[1] = 3;
            b.p.SetQtyJigan(nSpans);
            ASSERT_EQ(b.p.GetJijum(3), nullptr);
            std::unique_ptr<Sheet> s;
            ASSERT_NO_THROW(s = std::make_unique<Sheet>(b.p));
            EXPECT_EQ(s->nSteps, nSpans);
            EXPECT_EQ(s->Text(14, 0), std::string("A2-전"));
            EXPECT_EQ(s->Text(14, 1), "G3");
            EXPECT_EQ(s->Kind(15, 0), CXLCell::KIND_BLANK);
            EXPECT_EQ(s->Text(17, 0), std::string("항목 설명"));
        }
    }
    {
        // 99 girders stored on A1's side 1: the table holds 40.
        SheetBridge b;
        b.p.SetQtyJigan(1);
        b.p.GetJijum(0)->m_nQtyGirder[1] = 99;
        b.p.GetJijum(1)->m_nQtyGirder[0] = 99;
        b.p.GetJijum(1)->m_nQtyGirder[1] = 0;
        const Sheet s(b.p);
        EXPECT_EQ(s.Text(3 + 2 * 39, 1), "G40");
        EXPECT_EQ(s.Kind(3 + 2 * 40, 1), CXLCell::KIND_BLANK);
        EXPECT_EQ(s.Edge(2 + 80, 0, CXLStyle::EDGE_BOTTOM), 3);
        EXPECT_EQ(s.Text(3 + 80 + 2, 0), std::string("항목 설명"));
    }
}

TEST(ExcelOut, ShoeTheAlignmentDoesNotFindShowsStationZero)
{
    SheetBridge b;
    // Far behind the start of the alignment, outside its search window.
    b.p.GetJijum(0)->m_xyShoe[1][1] = CDPoint(-500000, 0);
    const Sheet s(b.p);
    EXPECT_EQ(s.Text(5, 2), "0.0");
    EXPECT_EQ(s.Value(5, 3), -500000);
    EXPECT_EQ(s.Value(3, 2), At1(b.Sta(0) + kShoe));
}

// A span whose first support belongs to no segment: the girder height is
// 0 there, and the rest of the sheet is written.
TEST(ExcelOut, SupportWithoutSegmentHasGirderHeightZero)
{
    SheetBridge b;
    CKorvaneApp& p = b.p;
    // P1 ends girders again, and only span 0 has a segment; a second
    // segment lies beyond the bridge.
    p.GetJijum(1)->m_nTypeJijum = 0;
    p.GetSegData(0)->m_nJijumEnd = 1;
    p.MakeSegData(2);
    p.GetSegData(1)->m_nJijumStt = 5;
    p.GetSegData(1)->m_nJijumEnd = 6;
    ASSERT_EQ(p.GetSegDataByJijum(1, 1), nullptr);
    const Sheet s(p);
    EXPECT_EQ(s.nSteps, 2);
    EXPECT_EQ(s.Value(3, 16), 1800);
    EXPECT_EQ(s.Text(9, 0), std::string("P1-후"));
    for (long r = 9; r <= 14; ++r)
        EXPECT_EQ(s.Text(r, 16), "0.0") << r;
    EXPECT_EQ(s.Text(17, 0), std::string("항목 설명"));
}

// The saved sheet in LibreOffice Calc: the formulas compute plan length,
// height difference, slope, true length, planned level and deviation from
// the shoe values the sheet holds.
TEST(ExcelOut, FormulasComputeInCalc)
{
    SheetBridge b;
    Sheet s(b.p);
    TempDir dir;
    const std::string path = dir / "sheet.xlsx";
    s.SaveAs(path);
    const CalcSheet calc = RecalculateInCalc(path, dir);
    ASSERT_EQ(calc.error, "");
    auto num = [&](long r, long c) {
        const std::string t = calc.At(r, c);
        EXPECT_FALSE(t.empty()) << r << "," << c;
        return t.empty() ? NAN : std::stod(t);
    };
    EXPECT_EQ(calc.At(2, 6), Cp949ToUtf8(std::string("교량받침간 평면길이")));
    for (long r = 3; r <= 13; r += 2) {
        SCOPED_TRACE("row " + std::to_string(r));
        const long g = (r - 3) / 2 % 3;
        const long h = (r - 3) / 6;
        // The values in the sheet, as the test computes them from the shoes.
        const double sta1 = b.Sta(h) + (h == 0 ? kShoe : -kShoe), sta2 = b.Sta(h + 1) - kShoe;
        const CDPoint p1 = Point(sta1, kOffsets[g]), p2 = Point(sta2, kOffsets[g]);
        const double x1 = At1(p1.x), y1 = At1(p1.y), x2 = At1(p2.x), y2 = At1(p2.y);
        const double z1 = At1(Elevation(sta1) + PaveHeight(kOffsets[g]));
        const double z2 = At1(Elevation(sta2) + PaveHeight(kOffsets[g]));
        const double plan = std::hypot(x1 - x2, y1 - y2);
        const double dz = z1 - z2;
        const double slope = dz / plan;
        EXPECT_NEAR(num(r, 6), plan, 1e-6);
        EXPECT_NEAR(num(r, 6), std::hypot(p1.x - p2.x, p1.y - p2.y), 0.15);
        EXPECT_NEAR(num(r, 7), dz, 1e-6);
        EXPECT_NEAR(num(r, 8), slope, 1e-9);
        EXPECT_NEAR(num(r, 9), std::hypot(plan, dz), 1e-6);
        for (int i = 0; i < 2; ++i) {
            const double sta = i ? sta2 : sta1;
            const double fall = std::stod(Fmt("%.5f", kOffsets[g] < 0 ? kFallLeft : kFallRight));
            const double lev = s.Value(r + i, 12);
            const double o = (std::fabs(kOffsets[g]) - lev) * fall;
            EXPECT_NEAR(num(r + i, 14), o, 1e-6);
            EXPECT_NEAR(num(r + i, 15), At1(Elevation(sta)) + o, 1e-6);
            // The deviation of both rows from the first row's slope.
            EXPECT_NEAR(num(r + i, 17), 1800 * slope, 1e-6);
        }
        // The slope is about the profile grade (the shoes rise at 2 % along
        // the base alignment; the girders off it on the curve are a little
        // longer or shorter), so the second row's deviation is not 0.
        EXPECT_NEAR(num(r, 8), -kGrade, 3e-4);
        EXPECT_NEAR(num(r + 1, 17), -36, 1);
        EXPECT_EQ(calc.At(r + 1, 6), "");
    }
    // The workbook keeps Calc's results with its formulas, for programs that
    // show stored results without recalculating.
    const XlsxDump d = DumpXlsx(path);
    ASSERT_EQ(d.error, "");
    int nFormulas = 0;
    for (const auto& [at, cell] : d.cells) {
        if (cell.type != "f")
            continue;
        ++nFormulas;
        SCOPED_TRACE(std::to_string(at.first) + "," + std::to_string(at.second) + " " + cell.value);
        const double v = num(at.first, at.second);
        EXPECT_NEAR(std::stod(cell.stored), v, 1e-12 * std::max(1.0, std::fabs(v)));
    }
    EXPECT_EQ(nFormulas, 6 * 10);  // six pairs of four plus three times two
}

// The saved sheet as openpyxl reads it: the sheet name, the header texts in
// UTF-8 with their wrap, alignment, fill and frame, the title font, numbers
// with their formats and formulas as formulas.
TEST(ExcelOut, SavedSheetStyles)
{
    SheetBridge b;
    Sheet s(b.p);
    TempDir dir;
    const std::string path = dir / "styles.xlsx";
    s.SaveAs(path);
    const XlsxDump d = DumpXlsx(path);
    ASSERT_EQ(d.error, "");
    auto u8 = [](const CString& t) { return Cp949ToUtf8(t); };
    EXPECT_EQ(d.sheet, u8("거더 자동 배치 검증용 엑셀 파일"));
    const XlsxCell* title = d.At(0, 8);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->value, u8("거더 자동 배치 검증용 엑셀 파일"));
    EXPECT_EQ(title->font, u8("굴림"));
    EXPECT_EQ(title->size, "14.0");
    EXPECT_TRUE(title->bold);
    ASSERT_EQ(d.heights.count(2), 1u);
    EXPECT_EQ(d.heights.at(2), 30.0);
    for (long c = 0; c < 18; ++c) {
        const XlsxCell* h = d.At(2, c);
        ASSERT_NE(h, nullptr) << c;
        EXPECT_EQ(h->type, "s");
        EXPECT_EQ(h->value, u8(CString(s.Text(2, c).c_str())));
        EXPECT_TRUE(h->wrap);
        EXPECT_EQ(h->vertical, "center");
        EXPECT_EQ(h->fill, "CCFFFF");
        EXPECT_EQ(h->edges[1], "medium");
        EXPECT_EQ(h->edges[3], "medium");
        EXPECT_EQ(h->edges[0], c == 0 ? "medium" : "thin");
        EXPECT_EQ(h->edges[2], c == 17 ? "medium" : "thin");
    }
    EXPECT_EQ(d.At(2, 6)->value, u8("교량받침간 평면길이"));
    struct Case {
        long r, c;
        const char *type, *numFmt;
        std::string edgeBottom;
    } cases[] = {
        {3, 2, "n", "0.0", "thin"},   {3, 6, "f", "0.0", "thin"},   {3, 8, "f", "0.0000", "thin"},
        {3, 13, "n", "0.0000", "thin"}, {4, 17, "f", "0.0", "medium"}, {4, 6, "n", "General", "medium"},
        {14, 0, "s", "General", "medium"},
    };
    for (const Case& c : cases) {
        const XlsxCell* p = d.At(c.r, c.c);
        ASSERT_NE(p, nullptr) << c.r << "," << c.c;
        EXPECT_EQ(p->numFmt, c.numFmt) << c.r << "," << c.c;
        EXPECT_EQ(p->edges[3], c.edgeBottom) << c.r << "," << c.c;
        EXPECT_EQ(p->type, c.type) << c.r << "," << c.c;
    }
    // The second row's empty formula columns keep their frame.
    EXPECT_EQ(d.At(4, 6)->value, "");
    EXPECT_EQ(d.At(4, 6)->edges[2], "thin");
}
