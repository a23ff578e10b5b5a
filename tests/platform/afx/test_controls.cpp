// The built-in controls, custom control classes and the data exchange of
// control members.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "tests/support/DialogUser.h"

namespace {

constexpr UINT IDD_CONTROLS = 30201;
constexpr UINT IDD_UNKNOWN_CLASS = 30202;
constexpr int IDC_LABEL = 301;
constexpr int IDC_EDIT = 302;
constexpr int IDC_NOTE = 303;
constexpr int IDC_LIST = 304;
constexpr int IDC_PLAIN = 305;
constexpr int IDC_FRAME = 306;
constexpr int IDC_CHECK = 307;
constexpr int IDC_BAR = 308;
constexpr int IDC_CUSTOM = 309;

const char* const kCustomClass = "KorvaneTestGrid";

// A custom control's procedure: answers its private message, like a
// library whose control does not need an object of its own.
LRESULT CustomProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A wParam of 7 gives 1007, an answer DefWindowProc would not give, so it shows that the
    // message reached this procedure.
    if (message == WM_USER + 50)
        return 1000 + static_cast<LRESULT>(wParam);
    return DefWindowProc(hWnd, message, wParam, lParam);
}

// The results sit in function-local statics, so the registrations run once per process however
// many dialogs call this. A repeat under the same template ID returns FALSE, and without the
// statics the asserts below would fail from the second ControlsDialog on. A failed ASSERT_TRUE
// returns from the function, which therefore has to return void.
void RegisterControlTemplates()
{
    static const BOOL bClass = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = CustomProc;
        wc.lpszClassName = kCustomClass;
        return AfxRegisterClass(&wc);
    }();
    // A row holds ID, kind, text, x, y, width and height, then optionally extra style bits, a
    // window class and list entries. IDC_PLAIN names no combo box type, so the type it gets by
    // default can be checked. IDC_LIST passes {} for the class only to reach its two entries.
    static const BOOL bControls = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
        IDD_CONTROLS,
        "Controls",
        "굴림",
        9,
        285,
        297,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
        {
            {IDC_LABEL, DLGITEM_STATIC, "Static", 119, 6, 91, 8},
            {IDC_EDIT, DLGITEM_EDIT, "", 70, 218, 40, 12, ES_CENTER | WS_DISABLED},
            {IDC_NOTE, DLGITEM_EDIT, "", 4, 256, 277, 12, ES_MULTILINE | WS_DISABLED},
            {IDC_LIST, DLGITEM_COMBOBOX, "", 233, 3, 48, 54, CBS_DROPDOWNLIST, {}, {"중앙부", "지점부"}},
            {IDC_PLAIN, DLGITEM_COMBOBOX, "", 4, 3, 111, 118, WS_VSCROLL},
            {IDC_FRAME, DLGITEM_GROUPBOX, " 종방향 제원 ", 4, 205, 277, 47},
            {IDC_CHECK, DLGITEM_AUTOCHECKBOX, "전체단면", 143, 279, 43, 10},
            {IDC_BAR, DLGITEM_CONTROL, "Progress1", 7, 7, 213, 11, WS_BORDER | PBS_SMOOTH, "msctls_progress32"},
            {IDC_CUSTOM, DLGITEM_CONTROL, "Custom1", 4, 21, 89, 181, WS_TABSTOP, kCustomClass},
            {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 189, 276, 45, 16},
            {IDCANCEL, DLGITEM_PUSHBUTTON, "취소", 236, 276, 45, 16},
        },
    });
    // Registering a template does not look up the classes its items name. This one is accepted,
    // and the failure comes when the dialog is opened.
    static const BOOL bUnknown = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
        IDD_UNKNOWN_CLASS,
        "Unknown",
        "굴림",
        9,
        100,
        100,
        WS_POPUP | WS_CAPTION | WS_SYSMENU,
        {
            {IDC_CUSTOM, DLGITEM_CONTROL, "Custom1", 4, 4, 50, 50, 0, "NoSuchClass"},
            {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 50, 80, 45, 16},
        },
    });
    ASSERT_TRUE(bClass);
    ASSERT_TRUE(bControls);
    ASSERT_TRUE(bUnknown);
}

std::string ClassName(CWnd* pWnd)
{
    // Starting empty makes the result an empty string if GetClassName writes nothing. The buffer
    // has room for 63 characters and the terminator.
    char buf[64] = "";
    GetClassName(pWnd ? static_cast<HWND>(pWnd->m_hWnd) : nullptr, buf, sizeof buf);
    return buf;
}

// Runs a test body inside DoModal. Opening the dialog makes the exchange bind the three control
// members to their windows, and then m_test gets the dialog. The control members have windows only
// while the dialog is open, so checks on them belong in m_test or in the user callback. m_bCheck
// is plain data: it is set before DoModal and read after it.
class ControlsDialog : public CDialog {
public:
    explicit ControlsDialog(UINT nID = IDD_CONTROLS) : CDialog(nID) { RegisterControlTemplates(); }

    CComboBox m_cbList;
    CButton m_btnCheck;
    CProgressCtrl m_ctrlBar;
    BOOL m_bCheck = FALSE;
    // May stay empty: the check box test opens the dialog without it and does its work in the user
    // callback.
    std::function<void(ControlsDialog&)> m_test;

protected:
    // Runs once to fill the controls and again to read them when OK closes the dialog. On the
    // second pass DDX_Control finds each member already bound to its window and leaves it, so only
    // DDX_Check carries a value in both directions.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_LIST, m_cbList);
        DDX_Control(pDX, IDC_CHECK, m_btnCheck);
        DDX_Control(pDX, IDC_BAR, m_ctrlBar);
        DDX_Check(pDX, IDC_CHECK, m_bCheck);
    }
    BOOL OnInitDialog() override
    {
        // Has to come before m_test: the base call runs the first exchange, and until then
        // m_cbList, m_btnCheck and m_ctrlBar have no window.
        CDialog::OnInitDialog();
        if (m_test)
            m_test(*this);
        return TRUE;
    }
};

// Runs test inside an open controls dialog and closes it with OK.
void InControlsDialog(std::function<void(ControlsDialog&)> test)
{
    // The user acts after OnInitDialog, so the click on OK comes when test has finished. The
    // object must live until DoModal returns.
    ScopedDialogUser user([](CDialog& d) { AfxUserClick(d, IDOK); });
    ControlsDialog dlg;
    dlg.m_test = std::move(test);
    // Expecting IDOK also catches a dialog that ended without OnInitDialog, in which case test
    // would not have run and its checks would be missing unnoticed.
    ASSERT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace

TEST(Controls, TemplateKindsGiveClassesAndStyles)
{
    InControlsDialog([](ControlsDialog& d) {
        // All bits of dwHas must be set and all bits of dwLacks clear. The second column is needed
        // because the types are numbers, not single flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and
        // CBS_DROPDOWNLIST 3, so IDC_PLAIN is known to be simple only when bit 2 is clear as well.
        // For IDCANCEL the whole BS_TYPEMASK field must be zero, which is the plain push button.
        struct Case {
            int nID;
            const char* pszClass;
            DWORD dwHas;
            DWORD dwLacks;
        } const cases[] = {
            {IDC_LABEL, "Static", WS_GROUP, WS_TABSTOP},
            {IDC_EDIT, "Edit", ES_CENTER | WS_DISABLED | WS_BORDER | WS_TABSTOP, ES_MULTILINE},
            {IDC_NOTE, "Edit", ES_MULTILINE | WS_DISABLED, ES_CENTER},
            {IDC_LIST, "ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP, 0},
            {IDC_PLAIN, "ComboBox", CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP, CBS_DROPDOWN},
            {IDC_FRAME, "Button", BS_GROUPBOX, WS_TABSTOP},
            {IDC_CHECK, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 0},
            {IDC_BAR, "msctls_progress32", WS_BORDER | PBS_SMOOTH, WS_TABSTOP},
            {IDC_CUSTOM, kCustomClass, WS_TABSTOP, 0},
            {IDOK, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
            {IDCANCEL, "Button", WS_TABSTOP, BS_TYPEMASK},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nID);
            CWnd* pItem = d.GetDlgItem(c.nID);
            // A failure here leaves only the lambda: the remaining rows are skipped, but the
            // dialog still goes on to its OK click.
            ASSERT_NE(pItem, nullptr);
            EXPECT_EQ(ClassName(pItem), c.pszClass);
            const DWORD dwStyle = pItem->GetStyle();
            // WS_CHILD and WS_VISIBLE are expected of each control although no template row asks
            // for them.
            EXPECT_EQ(dwStyle & (c.dwHas | WS_CHILD | WS_VISIBLE), c.dwHas | WS_CHILD | WS_VISIBLE);
            EXPECT_EQ(dwStyle & c.dwLacks, 0u);
            EXPECT_EQ(pItem->GetDlgCtrlID(), c.nID);
            // Leaving WS_DISABLED out of dwHas is itself a claim: that control must be enabled.
            EXPECT_EQ(pItem->IsWindowEnabled(), (c.dwHas & WS_DISABLED) ? FALSE : TRUE);
        }
        CString s;
        d.GetDlgItem(IDC_FRAME)->GetWindowText(s);
        EXPECT_EQ(s, " 종방향 제원 ");
        // The custom control's own procedure answers through its window.
        EXPECT_EQ(d.GetDlgItem(IDC_CUSTOM)->SendMessage(WM_USER + 50, 7), 1007);
    });
}

TEST(Controls, ADialogWithAnUnregisteredClassDoesNotOpen)
{
    // Counts visits of the user. It must stay 0, because a dialog that fails to create one of its
    // controls is not shown to the user at all.
    int calls = 0;
    ScopedDialogUser user([&](CDialog&) { ++calls; });
    ControlsDialog dlg(IDD_UNKNOWN_CLASS);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);

    CWnd wnd;
    EXPECT_FALSE(wnd.Create("NoSuchClass", "", 0, CRect(), nullptr, 0));
    WNDCLASS wc{};
    EXPECT_FALSE(AfxRegisterClass(&wc));  // no name
    EXPECT_FALSE(AfxRegisterClass(nullptr));
    RegisterControlTemplates();
    // wc still has a null procedure. If this second registration replaced the first, the
    // lpfnWndProc read back below would be null and not CustomProc.
    wc.lpszClassName = kCustomClass;
    EXPECT_TRUE(AfxRegisterClass(&wc));  // registered already: the first stays
    WNDCLASS got{};
    ASSERT_TRUE(GetClassInfo(nullptr, kCustomClass, &got));
    EXPECT_EQ(got.lpfnWndProc, &CustomProc);
    EXPECT_STREQ(got.lpszClassName, kCustomClass);
    EXPECT_FALSE(GetClassInfo(nullptr, "NoSuchClass", &got));
}

TEST(Controls, SubclassingRoutesTheControlToItsMember)
{
    // A member that handles one message itself and leaves the rest to the
    // class's procedure, as a grid object over its custom control does.
    class GridObject : public CWnd {
    public:
        // Counts the messages handled here, to tell them from those passed on to the class's
        // procedure.
        int m_nOwn = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_USER + 51) {
                ++m_nOwn;
                return 5;
            }
            // The base call is what reaches CustomProc once the object has taken over the window.
            // Without it WM_USER + 50 would go unanswered.
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    InControlsDialog([](ControlsDialog& d) {
        GridObject grid, other;
        CWnd* pPlaceholder = d.GetDlgItem(IDC_CUSTOM);
        // The handle has to be copied before the subclassing, which sets pPlaceholder->m_hWnd to
        // null. The later checks go through this copy.
        HWND hWnd = pPlaceholder->m_hWnd;
        ASSERT_TRUE(grid.SubclassDlgItem(IDC_CUSTOM, &d));
        EXPECT_EQ(pPlaceholder->m_hWnd, nullptr);  // the object before is detached
        EXPECT_EQ(d.GetDlgItem(IDC_CUSTOM), &grid);
        EXPECT_EQ(CWnd::FromHandle(hWnd), &grid);
        EXPECT_EQ(SendMessage(hWnd, WM_USER + 51, 0, 0), 5);
        EXPECT_EQ(SendMessage(hWnd, WM_USER + 50, 1, 0), 1001);  // the class's procedure
        // Two messages were sent, but only WM_USER + 51 was handled by the object itself.
        EXPECT_EQ(grid.m_nOwn, 1);

        // The refusals cover both sides: a window that already has its object, an object that
        // already has its window, an ID without a control and a null handle.
        EXPECT_FALSE(other.SubclassWindow(hWnd));  // subclassed already
        EXPECT_FALSE(grid.SubclassDlgItem(IDC_LABEL, &d));  // has a window
        EXPECT_FALSE(other.SubclassDlgItem(999, &d));
        EXPECT_FALSE(other.SubclassWindow(nullptr));
        grid.DestroyWindow();  // the member may go first: the control goes with it
        EXPECT_FALSE(IsWindow(hWnd));
        EXPECT_EQ(d.GetDlgItem(IDC_CUSTOM), nullptr);
    });
}

TEST(Controls, ComboBoxEntriesAndSelection)
{
    InControlsDialog([](ControlsDialog& d) {
        CComboBox& cb = d.m_cbList;
        // The member and the dialog's lookup by ID must lead to the same window. Otherwise the
        // checks below would run on another control.
        ASSERT_EQ(cb.m_hWnd, d.GetDlgItem(IDC_LIST)->m_hWnd);
        ASSERT_EQ(cb.GetCount(), 2);  // the template's entries
        EXPECT_EQ(cb.GetCurSel(), CB_ERR);
        CString s;
        cb.GetLBText(1, s);
        EXPECT_EQ(s, "지점부");
        // Lengths count bytes: three Korean characters of two bytes each in code page 949 make 6,
        // without the terminator.
        EXPECT_EQ(cb.GetLBTextLen(1), 6);
        char buf[16];
        EXPECT_EQ(cb.GetLBText(0, buf), 6);
        EXPECT_STREQ(buf, "중앙부");
        EXPECT_EQ(cb.GetLBText(2, buf), CB_ERR);
        // s still holds the text of entry 1, so the empty result shows that a bad index clears the
        // string.
        cb.GetLBText(-1, s);
        EXPECT_EQ(s, "");

        EXPECT_EQ(cb.SetCurSel(1), 1);
        d.GetDlgItemText(IDC_LIST, s);
        EXPECT_EQ(s, "지점부");  // a drop-down list shows its selection
        // From here on each check builds on the list left by the one before. Adding at the end
        // gives index 2, and inserting at 0 then moves everything up by one. With "last" added,
        // the order is "first", the two template entries, "PSC-1", "last".
        EXPECT_EQ(cb.AddString("PSC-1"), 2);
        EXPECT_EQ(cb.InsertString(0, "first"), 0);
        EXPECT_EQ(cb.GetCurSel(), 2);  // the selection moves with its entry
        EXPECT_EQ(cb.InsertString(9, "too far"), CB_ERR);
        EXPECT_EQ(cb.InsertString(-1, "last"), 4);
        EXPECT_EQ(cb.FindStringExact(-1, "psc-1"), 3);  // ignores case
        // The search begins at index 4, finds no match there, goes round and finds "first" at 0.
        EXPECT_EQ(cb.FindStringExact(3, "FIRST"), 0);   // from after the start, going round
        // Only whole entries match: "PSC" is merely the beginning of "PSC-1".
        EXPECT_EQ(cb.FindStringExact(-1, "PSC"), CB_ERR);
        // DeleteString returns the number of entries left. The selected entry slides from index 2
        // to 1 and stays selected.
        EXPECT_EQ(cb.DeleteString(0), 4);
        EXPECT_EQ(cb.GetCurSel(), 1);
        EXPECT_EQ(cb.DeleteString(1), 3);  // the selected entry goes: no selection
        EXPECT_EQ(cb.GetCurSel(), CB_ERR);
        EXPECT_EQ(cb.DeleteString(7), CB_ERR);

        EXPECT_EQ(cb.SetCurSel(5), CB_ERR);
        EXPECT_EQ(cb.GetCurSel(), CB_ERR);
        // A selection is made first, so that ResetContent has one to clear along with the entries
        // and the shown text.
        cb.SetCurSel(0);
        cb.ResetContent();
        EXPECT_EQ(cb.GetCount(), 0);
        EXPECT_EQ(cb.GetCurSel(), CB_ERR);
        d.GetDlgItemText(IDC_LIST, s);
        EXPECT_EQ(s, "");
        EXPECT_EQ(SendMessage(cb.m_hWnd, CB_SETCURSEL, 0, 0), CB_ERR);
    });
    // With no window behind the object, the members return CB_ERR.
    CComboBox none;
    EXPECT_EQ(none.GetCurSel(), CB_ERR);
    EXPECT_EQ(none.SetCurSel(0), CB_ERR);
}

TEST(Controls, ProgressBarRangeStepAndPosition)
{
    InControlsDialog([](ControlsDialog& d) {
        CProgressCtrl& bar = d.m_ctrlBar;
        // Starting at -1 shows that GetRange really wrote both values.
        int lo = -1, hi = -1;
        bar.GetRange(lo, hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 100);
        EXPECT_EQ(bar.GetPos(), 0);

        // The rows form one sequence on one bar, so each starts from the position, range and step
        // the row before left; adding or moving a row changes the numbers after it. SetPos,
        // OffsetPos, StepIt and SetStep return the old value. With range 0..3 and step 1, a step
        // from 3 returns 3 and lands on 0, while SetPos and OffsetPos stop at the limits: 2 + 50
        // gives 3.
        struct Step {
            const char* what;
            std::function<int(CProgressCtrl&)> act;
            int nReturned;
            int nPos;
        } const steps[] = {
            {"step 10", [](CProgressCtrl& b) { return b.StepIt(); }, 0, 10},
            {"range 0..3 clamps", [](CProgressCtrl& b) { b.SetRange(0, 3); return b.GetPos(); }, 3, 3},
            {"set the step", [](CProgressCtrl& b) { return b.SetStep(1); }, 10, 3},
            {"position", [](CProgressCtrl& b) { return b.SetPos(1); }, 3, 1},
            {"step", [](CProgressCtrl& b) { return b.StepIt(); }, 1, 2},
            {"step to the end", [](CProgressCtrl& b) { return b.StepIt(); }, 2, 3},
            {"past the end starts over", [](CProgressCtrl& b) { return b.StepIt(); }, 3, 0},
            {"position clamped", [](CProgressCtrl& b) { return b.SetPos(-5); }, 0, 0},
            {"offset", [](CProgressCtrl& b) { return b.OffsetPos(2); }, 0, 2},
            {"offset clamped", [](CProgressCtrl& b) { return b.OffsetPos(50); }, 2, 3},
            {"back past the start", [](CProgressCtrl& b) { b.SetPos(0); b.SetStep(-1); return b.StepIt(); }, 0, 3},
            {"range 0..0", [](CProgressCtrl& b) { b.SetStep(1); b.SetRange(0, 0); return b.StepIt(); }, 0, 0},
            {"32-bit range", [](CProgressCtrl& b) { b.SetRange32(-100000, 100000); return b.SetPos(70000); }, 0, 70000},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            EXPECT_EQ(s.act(bar), s.nReturned);
            EXPECT_EQ(bar.GetPos(), s.nPos);
        }
        bar.GetRange(lo, hi);
        EXPECT_EQ(lo, -100000);
        EXPECT_EQ(hi, 100000);
        // The messages a worker sends: the range in the words of lParam.
        SendMessage(bar.m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(0, 12));
        EXPECT_EQ(SendMessage(bar.m_hWnd, PBM_GETRANGE, FALSE, 0), 12);
        EXPECT_EQ(SendMessage(bar.m_hWnd, PBM_GETRANGE, TRUE, 0), 0);
        EXPECT_EQ(SendMessage(bar.m_hWnd, PBM_GETPOS, 0, 0), 12);
    });
}

TEST(Controls, CheckBoxExchangeAndClicks)
{
    // BOOL is an int, so the table can hold -1 and 7 beside TRUE and FALSE. A plain click toggles:
    // three clicks from checked end unchecked. AfxUserCheck sets a state, so asking for TRUE twice
    // leaves the box checked.
    struct Case {
        BOOL bBefore;
        std::vector<BOOL> clicks;  // AfxUserCheck targets; TRUE/FALSE, or -1 for a plain click
        BOOL bAfter;
    } const cases[] = {
        {FALSE, {}, FALSE},
        {TRUE, {}, TRUE},
        {FALSE, {-1}, TRUE},
        {TRUE, {-1, -1, -1}, FALSE},
        {FALSE, {TRUE, TRUE}, TRUE},
        {TRUE, {FALSE}, FALSE},
        {7, {}, FALSE},  // not a state: shown unchecked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bBefore);
        ScopedDialogUser user([&](CDialog& d) {
            // The cast holds because the only dialog opened while this user is in place is the
            // ControlsDialog below.
            auto& dlg = static_cast<ControlsDialog&>(d);
            // The comparison is with TRUE itself, not with any nonzero value: 7 shows as
            // unchecked, and OK then stores FALSE over it.
            EXPECT_EQ(dlg.m_btnCheck.GetCheck(), c.bBefore == TRUE ? BST_CHECKED : BST_UNCHECKED);
            for (BOOL b : c.clicks)
                EXPECT_TRUE(b == -1 ? AfxUserClick(d, IDC_CHECK) : AfxUserCheck(d, IDC_CHECK, b));
            AfxUserClick(d, IDOK);
        });
        ControlsDialog dlg;
        dlg.m_bCheck = c.bBefore;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_bCheck, c.bAfter);
    }

    // A check box set by the program: any of the three states.
    InControlsDialog([](ControlsDialog& d) {
        d.m_btnCheck.SetCheck(BST_INDETERMINATE);
        EXPECT_EQ(d.m_btnCheck.GetCheck(), BST_INDETERMINATE);
        // The automatic check box has two states for the user, so a click on the third leads to
        // unchecked.
        AfxUserClick(d, IDC_CHECK);
        EXPECT_EQ(d.m_btnCheck.GetCheck(), BST_UNCHECKED);
    });
}

TEST(Controls, DataExchangeNeedsTheControl)
{
    // A CWnd without a window has no controls, so each exchange must throw and not quietly skip
    // the member.
    CWnd notADialog;
    CDataExchange dx(&notADialog, TRUE);
    CComboBox cb;
    BOOL b = FALSE;
    EXPECT_THROW(DDX_Control(&dx, IDC_LIST, cb), CInvalidArgException);
    EXPECT_THROW(DDX_Check(&dx, IDC_CHECK, b), CInvalidArgException);
    EXPECT_THROW(DDX_Control(nullptr, IDC_LIST, cb), CInvalidArgException);

    InControlsDialog([](ControlsDialog& d) {
        // Built by hand on an open dialog whose own exchange has already run, so IDC_CHECK is
        // bound to m_btnCheck at this point.
        CDataExchange load(&d, FALSE);
        CButton second;
        // The control is the member's already: another member cannot take it.
        EXPECT_THROW(DDX_Control(&load, IDC_CHECK, second), CInvalidArgException);
        EXPECT_NO_THROW(DDX_Control(&load, IDC_CHECK, d.m_btnCheck));  // bound already: left as it is
        int n = 0;
        EXPECT_THROW(DDX_Check(&load, 999, n), CInvalidArgException);
    });
}
