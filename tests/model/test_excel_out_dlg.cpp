// The progress dialog that writes the verification workbook on a worker.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/ExcelOutDlg.h"
#include "platform/afx/cp949.h"
#include "support/DialogUser.h"
#include "support/Xlsx.h"
#include "tests/model/SlabFixture.h"

namespace {

// Two spans, three girders at each support side that carries them.
struct DlgBridge : slab::SlabBridge {
    DlgBridge() : SlabBridge(slab::kOnTangent, 2)
    {
        SetGirders({{-3000}, {0}, {3000}}, 600);
        p.GetJijum(0)->m_nQtyGirder[0] = 0;
        p.GetJijum(2)->m_nQtyGirder[1] = 0;
    }
};

// Reads the bar when the closing command arrives.
class ProbeDlg : public CExcelOutDlg {
public:
    using CExcelOutDlg::CExcelOutDlg;
    int nPosAtOk = -1;

protected:
    void OnOK() override
    {
        nPosAtOk = m_ctrlProgress.GetPos();
        CExcelOutDlg::OnOK();
    }
};

struct Bar {
    int lower = -1, upper = -1, pos = -1;
};

// Runs the dialog with a user who reads the bar as the job starts and then
// waits for the dialog to end.
INT_PTR RunReadingBar(ProbeDlg& dlg, Bar& start)
{
    ScopedDialogUser user([&](CDialog& d) {
        ProbeDlg& x = static_cast<ProbeDlg&>(d);
        x.m_ctrlProgress.GetRange(start.lower, start.upper);
        start.pos = x.m_ctrlProgress.GetPos();
        AfxUserWait(d);
    });
    return dlg.DoModal();
}

}  // namespace

TEST(ExcelOutDlg, ProgressDialogTemplate)
{
    const AFX_DLGTEMPLATE* t = AfxFindDialogTemplate(CExcelOutDlg::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->strTitle, "검증용 엑셀 출력중...");
    EXPECT_STREQ(t->strFaceName, "굴림");
    EXPECT_EQ(t->wPointSize, 9);
    EXPECT_EQ(t->cx, 227);
    EXPECT_EQ(t->cy, 25);
    EXPECT_EQ(t->dwStyle, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT);
    ASSERT_EQ(t->items.size(), 1u);
    const AFX_DLGITEMTEMPLATE& bar = t->items[0];
    EXPECT_EQ(bar.nID, 6285u);
    EXPECT_EQ(bar.nKind, DLGITEM_CONTROL);
    EXPECT_STREQ(bar.strClass, "msctls_progress32");
    EXPECT_STREQ(bar.strText, "Progress1");
    EXPECT_EQ((std::vector<short>{bar.x, bar.y, bar.cx, bar.cy}), (std::vector<short>{7, 7, 213, 11}));
    EXPECT_EQ(bar.dwStyle, WS_CHILD | WS_VISIBLE | WS_BORDER | PBS_SMOOTH);
    // Nothing to press: the dialog ends itself.
    EXPECT_TRUE(AfxDialogEndsItself(*t));
}

// The bar runs from 0 to the span count, every step arrives before the
// closing command, and the workbook is written; also where the last span
// has no end support (it writes no pair, the others are saved).
TEST(ExcelOutDlg, WritesTheWorkbookAndEndsItself)
{
    struct Case {
        long nSpans;
        long nLegend;
    } cases[] = {{2, 17}, {0, 5}, {3, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSpans);
        DlgBridge b;
        if (c.nSpans == 3)
            b.p.GetJijum(2)->m_nQtyGirder[1] = 3;
        b.p.SetQtyJigan(c.nSpans);
        TempDir dir;
        const std::string path = dir / "check.xlsx";
        ScopedMessageBoxHook boxes([](LPCTSTR, UINT) { return IDOK; });
        Bar start;
        INT_PTR r = 0;
        int nPosAtOk = 0;
        {
            ProbeDlg dlg(&b.p, path.c_str(), NULL);
            r = RunReadingBar(dlg, start);
            nPosAtOk = dlg.nPosAtOk;
        }
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(start.lower, 0);
        EXPECT_EQ(start.upper, c.nSpans);
        EXPECT_EQ(start.pos, 0);
        EXPECT_EQ(nPosAtOk, c.nSpans);
        EXPECT_TRUE(AfxGetMessageBoxRecord().empty());
        const XlsxDump d = DumpXlsx(path);
        ASSERT_EQ(d.error, "");
        EXPECT_EQ(d.sheet, Cp949ToUtf8(std::string("거더 자동 배치 검증용 엑셀 파일")));
        ASSERT_NE(d.At(2, 0), nullptr);
        EXPECT_EQ(d.At(2, 0)->value, Cp949ToUtf8(std::string("지점번호")));
        EXPECT_EQ(d.At(2, 0)->fill, "CCFFFF");
        EXPECT_EQ(d.At(2, 0)->edges[0], "medium");
        ASSERT_NE(d.At(c.nLegend, 0), nullptr);
        EXPECT_EQ(d.At(c.nLegend, 0)->value, Cp949ToUtf8(std::string("항목 설명")));
    }
}

// A host that installs no dialog user: the dialog still runs to its end.
TEST(ExcelOutDlg, RunsWithoutDialogUser)
{
    DlgBridge b;
    TempDir dir;
    const std::string path = dir / "host.xlsx";
    ScopedDialogUser none{AFX_DIALOG_USER()};
    ScopedMessageBoxHook boxes([](LPCTSTR, UINT) { return IDOK; });
    CWnd parent;
    {
        CExcelOutDlg dlg(&b.p, path.c_str(), &parent);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(AfxGetMessageBoxRecord().empty());
}

// A save that fails: the message, no file, and the dialog closes with IDOK.
TEST(ExcelOutDlg, FailedSaveShowsMessageAndCloses)
{
    DlgBridge b;
    TempDir dir;
    ScopedMessageBoxHook boxes([](LPCTSTR, UINT) { return IDOK; });
    Bar start;
    ProbeDlg dlg(&b.p, (dir / "missing/check.xlsx").c_str(), NULL);
    EXPECT_EQ(RunReadingBar(dlg, start), IDOK);
    EXPECT_EQ(dlg.nPosAtOk, 2);
    const std::vector<AFX_MESSAGEBOX> shown = AfxGetMessageBoxRecord();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_STREQ(shown[0].strText, "파일을 저장할 수 없습니다 !");
    EXPECT_EQ(shown[0].nType, MB_ICONERROR);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Without a project the sheet is that of an empty one.
TEST(ExcelOutDlg, NoProjectGivesAnEmptySheet)
{
    TempDir dir;
    const std::string path = dir / "empty.xlsx";
    ScopedMessageBoxHook boxes([](LPCTSTR, UINT) { return IDOK; });
    {
        CExcelOutDlg dlg(NULL, path.c_str(), NULL);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_TRUE(AfxGetMessageBoxRecord().empty());
    const XlsxDump d = DumpXlsx(path);
    ASSERT_EQ(d.error, "");
    ASSERT_NE(d.At(5, 0), nullptr);
    EXPECT_EQ(d.At(5, 0)->value, Cp949ToUtf8(std::string("항목 설명")));
}
