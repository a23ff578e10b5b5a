#include "model/ExcelOutSheet.h"

#include <cmath>

#include "model/BeamArrange.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "platform/alignment/LineInfo.h"
#include "platform/report/XLControl.h"

namespace {

constexpr long kCols = 18;
constexpr long kCodeNumber = 2;
constexpr long kCodeText = 6;

const char* const kTitle = "거더 자동 배치 검증용 엑셀 파일";

const char* const kHeaders[kCols] = {
    "지점번호", "거더번호", "STATION", "X", "Y", "Z", "교량받침간 평면길이", "높이차", "직선 종단 기울기",
    "교량받침간 실제 길이", "기준선형 Elevation", "기준선형 이격거리", "레벨거리", "편경사", "편경사에 의한높이",
    "계획고", "거더 높이", "거더높이에 의한 편차",
};

// The legend below the data: an item (empty for a line that continues the
// one above) and its text.
const char* const kLegend[][2] = {
    {"지점번호", "지점번호를 나타냅니다."},
    {"거더번호", "거더번호를 나타냅니다."},
    {"STATION", "현재 교량받침 위치에서 수직으로 내렸을 때 만나는 선형 스테이션을 나타냅니다."},
    {"X", "교량받침의 X 좌표를 나타냅니다."},
    {"Y", "교량받침의 Y 좌표를 나타냅니다."},
    {"Z", "교량받침의 Z 좌표를 나타냅니다."},
    {"", "<PSC 길이 종단적용 계산>의 영향을 받습니다."},
    {"", "<PSC 길이 편경사 적용 계산>의 영향을 받습니다."},
    {"", "Z 는 교량받침의 엘리베이션이 아닌 계획고임. "},
    {"교량받침간 평면길이", "교량받침간 직선 길이(높이차 무시)를 나타냅니다."},
    {"교량받침간 높이차", "교량받침 높이차를 나타냅니다."},
    {"직선 종단 기울기", "직선상 종단 기울기를 나타냅니다. 곡선교일 경우 선형의 종단기울기와 다르게 나타납니다."},
    {"교량받침간 실제 길이", "교량받침간 평면길이, 높이차를 적용한 실제 길이를 표현합니다."},
    {"기준선형 Eelvation", "현재 스테이션의 종단 계획고를 나타냅니다."},
    {"기준선형 이격거리", "기준선형에서 현재 교량받침까지의 거리를 나타냅니다."},
    {"레벨거리", "기준선형에서 현재 교량받침까지 포함된 레벨거리를 나타냅니다."},
    {"편경사", "현재 교량받침 위치의 편경사 값을 나타냅니다."},
    {"편경사에 의한높이", "편경사가 적용된 높이를 나타냅니다."},
    {"계획고", "(기준선형 Elevation - 편경사에 의한 높이) 를 나타냅니다."},
    {"거더높이", "거더높이를 나타냅니다."},
    {"거더높이에 의한 편차",
     "직선 종단 기울기와 거더높이에 의한 편차를 나타냅니다. (기울었을 경우 교대면과 부딪히는 문제를 점검)"},
};

// One shoe of a girder as the sheet shows it.
struct ShoeRow {
    double sta = 0;
    CDPoint xy;
    double elPlan = 0;  // planned profile elevation at offset 0 (eP)
    double elPave = 0;  // pavement height at the shoe's offset (eW)
    double dis = 0;
    double lev = 0;
    double slope = 0;
};

ShoeRow ReadShoe(const CKorvaneApp& app, long nJijum, long nSide, long g)
{
    const CBeamArrange* pArr = app.GetBeamArrange();
    const CLineInfoApp* pLine = app.GetLineInfoApp();
    ShoeRow row;
    row.dis = app.GetDisShoeVerticalFrCenLine(nJijum, nSide, g);
    row.xy = app.GetXyShoe(nJijum, nSide, g);
    pLine->GetStationMatchVerticalByXy(row.xy, row.sta, 0, 0);
    row.elPlan = pArr->m_bApplyJongPscLen ? app.GetElAsconActByStation(row.sta, 0.0) : 0;
    row.elPave = pArr->m_bApplyPyungubaePscLen ? app.GetElAsconActByStationWithoutEL(row.sta, row.dis) : 0;
    row.lev = app.GetDisLevelActShoe(nJijum, nSide, row.dis);
    row.slope = pLine->GetPyungubae(row.sta, row.dis);
    return row;
}

// The height of the girders of the segment at a support side; 0 where the
// support side belongs to no segment.
double HeightBeamAt(const CKorvaneApp& app, long nJijum, long nSide)
{
    const CSegData* pSeg = app.GetSegDataByJijum(nJijum, nSide);
    return pSeg ? pSeg->GetHeightBeam() : 0;
}

CString Text(const char* fmt, double v)
{
    CString s;
    s.Format(fmt, v);
    return s;
}

// Support name in column A: with the side of a support that ends girders
// ("후" after it, "전" before it).
CString NameJijum(const CJijumData* pJ, const char* sideWord)
{
    if (!pJ)
        return CString();
    if (!pJ->IsTypeJijumBreak())
        return pJ->m_sNameJijum;
    CString s;
    s.Format("%s-%s", pJ->m_sNameJijum.GetString(), sideWord);
    return s;
}

void WriteHeader(const CKorvaneApp& app, CXLControl* pXL)
{
    pXL->SetXL(0, 8, kCodeText, kTitle, 0);
    pXL->SetFonts(0, 8, 14, "굴림", 1, 1);
    CString name;
    name.Format("교량명 : %s", app.m_sNameBridge.GetString());
    pXL->SetXL(1, 0, name, 0);
    pXL->SetXL(1, 5, "단위 : mm", 0);
    for (long c = 0; c < kCols; ++c) {
        pXL->SetWrapText(2, c, 1);
        pXL->SetXL(2, c, kCodeText, kHeaders[c], 0);
        pXL->SetVerAlign(2, c, 2);
    }
}

// The last row of the frame: the header row plus a row for every girder of
// every support side (supports past the support list count none).
long LastRowFrame(const CKorvaneApp& app)
{
    long last = 2;
    for (long j = 0; j <= app.GetSizeSpan(); ++j) {
        const CJijumData* pJ = app.GetJijum(j);
        if (!pJ)
            break;
        last += pJ->GetQtyGirderInTable(0) + pJ->GetQtyGirderInTable(1);
    }
    return last;
}

void WritePair(CXLControl* pXL, long r, const CString names[2], const CString& girder, const ShoeRow rows[2],
               double ht)
{
    const long a = r + 1, b = r + 2;  // the pair's row numbers in formulas
    const long nums[2] = {a, b};
    auto value = [&](long col, const char* numFmt, const char* fmt, double v0, double v1) {
        pXL->SetXL(r, col, kCodeNumber, numFmt, Text(fmt, v0), 0);
        pXL->SetXL(r + 1, col, kCodeNumber, numFmt, Text(fmt, v1), 0);
    };
    auto formula = [&](long row, long col, const char* numFmt, const CString& f) {
        pXL->SetXL(row, col, kCodeNumber, numFmt, f, 1);
    };
    CString f;
    for (int i = 0; i < 2; ++i)
        pXL->SetXL(r + i, 0, kCodeText, names[i], 0);
    for (int i = 0; i < 2; ++i)
        pXL->SetXL(r + i, 1, kCodeText, girder, 0);
    value(2, "0.0", "%.1f", rows[0].sta, rows[1].sta);
    value(3, "0.0", "%.1f", rows[0].xy.x, rows[1].xy.x);
    value(4, "0.0", "%.1f", rows[0].xy.y, rows[1].xy.y);
    value(5, "0.0", "%.1f", rows[0].elPave + rows[0].elPlan, rows[1].elPave + rows[1].elPlan);
    f.Format("=SQRT((D%ld-D%ld)*(D%ld-D%ld)+(E%ld-E%ld)*(E%ld-E%ld))", a, b, a, b, a, b, a, b);
    formula(r, 6, "0.0", f);
    f.Format("=F%ld-F%ld", a, b);
    formula(r, 7, "0.0", f);
    f.Format("=H%ld/G%ld", a, a);
    formula(r, 8, "0.0000", f);
    f.Format("=SQRT(G%ld*G%ld+H%ld*H%ld)", a, a, a, a);
    formula(r, 9, "0.0", f);
    value(10, "0.0", "%.1f", rows[0].elPlan, rows[1].elPlan);
    value(11, "0.0", "%.1f", std::fabs(rows[0].dis), std::fabs(rows[1].dis));
    value(12, "0.0", "%.1f", std::fabs(rows[0].lev), std::fabs(rows[1].lev));
    value(13, "0.0000", "%.5f", rows[0].slope, rows[1].slope);
    for (int i = 0; i < 2; ++i) {
        f.Format("=(L%ld-M%ld)*N%ld", nums[i], nums[i], nums[i]);
        formula(r + i, 14, "0.0", f);
    }
    for (int i = 0; i < 2; ++i) {
        f.Format("=K%ld+O%ld", nums[i], nums[i]);
        formula(r + i, 15, "0.0", f);
    }
    value(16, "0.0", "%.1f", ht, ht);
    // Both rows take the slope of the first row: only it holds one.
    for (int i = 0; i < 2; ++i) {
        f.Format("=Q%ld*I%ld", nums[i], a);
        formula(r + i, 17, "0.0", f);
    }
}

void WriteLegend(CXLControl* pXL, long t)
{
    pXL->SetXL(t, 0, "항목 설명", 0);
    long row = t + 1;
    for (const auto& item : kLegend) {
        if (*item[0])
            pXL->SetXL(row, 0, item[0], 0);
        pXL->SetXL(row, 2, item[1], 0);
        ++row;
    }
}

}  // namespace

void MakeExcelDataShoe(const CKorvaneApp& app, CXLControl* pXL, const std::function<void()>& stepSpan)
{
    WriteHeader(app, pXL);

    const long last = LastRowFrame(app);
    pXL->CellOutLineAll(2, 0, last, kCols - 1, 1, 1, 2);
    pXL->CellOutLine(2, 0, last, kCols - 1, 1, 1, 3);
    pXL->CellLine(2, 0, 2, kCols - 1, 9, 1, 3);
    pXL->SetCellHeight(2, 30.0);
    pXL->SetCellColor(2, 0, 2, kCols - 1, 34);

    long r = 3;
    for (long h = 0; h < app.GetSizeSpan(); ++h) {
        const CJijumData* pJ1 = app.GetJijum(h);
        const CJijumData* pJ2 = app.GetJijum(h + 1);
        // A span past the support list, without its first or its end
        // support, has no shoes: it writes no pair but is still counted.
        const long side = pJ1 && pJ1->IsTypeJijumBreak() ? 1 : 0;
        const long n = pJ1 && pJ2 ? pJ1->GetQtyGirderInTable(side) : 0;
        const CString names[2] = {NameJijum(pJ1, "후"), NameJijum(pJ2, "전")};
        const double ht = n > 0 ? HeightBeamAt(app, h, side) : 0;
        for (long g = 0; g < n; ++g) {
            const ShoeRow rows[2] = {ReadShoe(app, h, side, g), ReadShoe(app, h + 1, 0, g)};
            CString girder;
            girder.Format("G%ld", g + 1);
            WritePair(pXL, r, names, girder, rows, ht);
            pXL->CellLine(r + 1, 0, r + 1, kCols - 1, 9, 1, 3);
            r += 2;
        }
        if (stepSpan)
            stepSpan();
    }

    WriteLegend(pXL, r + 2);
}
