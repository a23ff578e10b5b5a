/*
 * Opens dialogs from registered templates and lets a scripted user work them. DoModal creates the
 * windows, OnInitDialog fills the controls from the members through DoDataExchange, the user
 * callback acts, and OK runs the exchange the other way before the windows go. A ScopedDialogUser
 * must therefore be in place before DoModal and outlive it. TestDialog counts these steps and can
 * be told to break them.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "tests/support/DialogUser.h"

TEST(CDataExchange, CarriesTheDialogAndTheDirection)
{
    CWnd dialog;
    CDataExchange save(&dialog, TRUE), load(&dialog, FALSE);
    EXPECT_EQ(save.m_pDlgWnd, &dialog);
    EXPECT_TRUE(save.m_bSaveAndValidate);
    EXPECT_FALSE(load.m_bSaveAndValidate);
}

namespace {

constexpr UINT IDD_TEST = 30001;
constexpr int IDC_FIRST = 101;
constexpr int IDC_SECOND = 102;
constexpr int IDC_APPLY = 103;

void RegisterTestTemplate()
{
    // The static keeps this to one registration per process, since a second one under the same ID
    // returns FALSE.
    static const BOOL bRegistered = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
        IDD_TEST,
        "Test",
        "Face",
        8,
        200,
        100,
        WS_POPUP | WS_CAPTION,
        {
            {IDC_STATIC, DLGITEM_STATIC, "label", 1, 2, 30, 8},
            {IDC_FIRST, DLGITEM_EDIT, "first", 40, 2, 100, 12, ES_AUTOHSCROLL},
            {IDC_SECOND, DLGITEM_EDIT, "", 40, 20, 100, 12},
            {IDC_APPLY, DLGITEM_PUSHBUTTON, "Apply", 10, 80, 40, 14},
            {IDOK, DLGITEM_DEFPUSHBUTTON, "OK", 100, 80, 40, 14},
            {IDCANCEL, DLGITEM_PUSHBUTTON, "Cancel", 150, 80, 40, 14},
        },
    });
    ASSERT_TRUE(bRegistered);
}

// The counters show which stages DoModal reached, and the two flags make OK or the exchange fail
// on request. The constructor registers only IDD_TEST, so another nID gives a dialog whose
// template cannot be found.
class TestDialog : public CDialog {
public:
    explicit TestDialog(CWnd* pParent = NULL, UINT nID = IDD_TEST) : CDialog(nID, pParent) { RegisterTestTemplate(); }

    CString m_sFirst;
    CString m_sSecond;
    int m_nInit = 0;
    int m_nExchanges = 0;
    BOOL m_bRefuseOK = FALSE;
    BOOL m_bExchangeMissing = FALSE;

protected:
    BOOL OnInitDialog() override
    {
        ++m_nInit;
        return CDialog::OnInitDialog();
    }
    void OnOK() override
    {
        // The base OnOK is what takes the values back and ends the dialog, so skipping it leaves
        // the dialog open with its members unchanged.
        if (!m_bRefuseOK)
            CDialog::OnOK();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Counted before the DDX calls, so an exchange that throws is counted too.
        ++m_nExchanges;
        DDX_Text(pDX, IDC_FIRST, m_sFirst);
        DDX_Text(pDX, IDC_SECOND, m_sSecond);
        if (m_bExchangeMissing) {
            CString s;
            DDX_Text(pDX, 999, s);
        }
    }
};

}  // namespace

TEST(DialogTemplate, RegistersOnceAndIsFoundById)
{
    RegisterTestTemplate();
    const AFX_DLGTEMPLATE* p = AfxFindDialogTemplate(IDD_TEST);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->strTitle, "Test");
    ASSERT_EQ(p->items.size(), 6u);
    EXPECT_EQ(p->items[1].dwStyle, ES_AUTOHSCROLL);

    // The refused template has another title, so the lookup below can tell that the first one
    // stayed.
    EXPECT_FALSE(AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{IDD_TEST, "Other", "Face", 8, 1, 1, 0, {}}));
    EXPECT_EQ(AfxFindDialogTemplate(IDD_TEST)->strTitle, "Test");
    EXPECT_EQ(AfxFindDialogTemplate(IDD_TEST - 1), nullptr);
}

TEST(CDialog, WithoutAUserReturnsCancelAtOnce)
{
    ScopedDialogUser noUser(nullptr);
    TestDialog dlg;
    dlg.m_sFirst = "kept";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The dialog ended before OnInitDialog, so no exchange ran and m_sFirst kept its value.
    EXPECT_EQ(dlg.m_nInit, 0);
    EXPECT_EQ(dlg.m_sFirst, "kept");
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST(CDialog, UnregisteredTemplateFailsWithoutCallingTheUser)
{
    int calls = 0;
    ScopedDialogUser user([&](CDialog&) { ++calls; });
    TestDialog dlg(nullptr, 30999);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(dlg.m_nInit, 0);
}

TEST(CDialog, ControlsComeFromTheTemplateAndGoWithTheDialog)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", 0, CRect(0, 0, 10, 10), nullptr, 0));
    // Declared outside the callback so that the handles can be tested again once DoModal has
    // destroyed the windows.
    HWND hDlg = nullptr, hFirst = nullptr;
    ScopedDialogUser user([&](CDialog& dlg) {
        hDlg = dlg.GetSafeHwnd();
        ASSERT_TRUE(IsWindow(hDlg));
        EXPECT_EQ(dlg.GetParent(), &parent);
        CRect rc;
        dlg.GetWindowRect(rc);
        EXPECT_EQ(rc, CRect(0, 0, 200, 100));

        CWnd* pFirst = dlg.GetDlgItem(IDC_FIRST);
        ASSERT_NE(pFirst, nullptr);
        hFirst = pFirst->GetSafeHwnd();
        EXPECT_EQ(pFirst->GetParent(), &dlg);
        pFirst->GetWindowRect(rc);
        // The template gives position and size, the rectangle its edges: 40 + 100 = 140 and 2 + 12
        // = 14.
        EXPECT_EQ(rc, CRect(40, 2, 140, 14));

        CString s;
        EXPECT_EQ(dlg.GetDlgItemText(IDC_APPLY, s), 5);
        EXPECT_EQ(s, "Apply");
        // IDC_STATIC is the ID for labels that nobody looks up, and GetDlgItem does not find the
        // label by it.
        EXPECT_EQ(dlg.GetDlgItem(static_cast<int>(IDC_STATIC)), nullptr);
        // Old text makes it visible that a missing control empties the string and does not leave
        // it alone.
        s = "stale";
        EXPECT_EQ(dlg.GetDlgItem(999), nullptr);
        EXPECT_EQ(dlg.GetDlgItemText(999, s), 0);
        EXPECT_EQ(s, "");
        dlg.SetDlgItemText(999, "ignored");
        // TestDialog has no handler for Apply, so the command is reported as not handled, and the
        // dialog stays open for the OK that follows.
        EXPECT_FALSE(dlg.OnCommand(IDC_APPLY, 0));
        EXPECT_TRUE(dlg.OnCommand(IDOK, 0));
    });
    TestDialog dlg(&parent);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(IsWindow(hDlg));
    EXPECT_FALSE(IsWindow(hFirst));
    EXPECT_EQ(dlg.GetDlgItem(IDC_FIRST), nullptr);
    // The dialog object outlives its windows. Without them UpdateData reports failure, and the
    // member strings stay readable.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
}

TEST(CDialog, MembersFillTheControlsAndOkTakesThemBack)
{
    ScopedDialogUser user([](CDialog& dlg) {
        CString s;
        dlg.GetDlgItemText(IDC_FIRST, s);
        EXPECT_EQ(s, "default");  // the member, not the template's text
        dlg.SetDlgItemText(IDC_FIRST, "typed");
        dlg.SetDlgItemText(IDC_SECOND, "second");
        dlg.OnCommand(IDOK, 0);
        dlg.SetDlgItemText(IDC_FIRST, "after the end");  // the dialog has ended: not exchanged
    });
    TestDialog dlg;
    dlg.m_sFirst = "default";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nInit, 1);
    // One exchange filled the controls and one took them back at OK.
    EXPECT_EQ(dlg.m_nExchanges, 2);
    EXPECT_EQ(dlg.m_sFirst, "typed");
    EXPECT_EQ(dlg.m_sSecond, "second");

    // The same object opens again with its new values.
    ScopedDialogUser again([](CDialog& d) {
        CString s;
        d.GetDlgItemText(IDC_FIRST, s);
        EXPECT_EQ(s, "typed");
        d.OnCommand(IDOK, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_sFirst, "typed");
}

TEST(CDialog, CancelAndLeavingKeepTheMembers)
{
    // Each row is a way to end the dialog without accepting it. In the last one the cancel has
    // already ended it, so the OK after it changes neither the result nor the members.
    struct Case {
        const char* name;
        BOOL bRefuseOK;
        std::function<void(CDialog&)> act;
    };
    const Case cases[] = {
        {"cancel", FALSE, [](CDialog& d) { d.OnCommand(IDCANCEL, 0); }},
        {"leave without a button", FALSE, [](CDialog&) {}},
        {"ok refused, then leave", TRUE, [](CDialog& d) { d.OnCommand(IDOK, 0); }},
        {"cancel, then ok", FALSE, [](CDialog& d) { d.OnCommand(IDCANCEL, 0); d.OnCommand(IDOK, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDialogUser user([&](CDialog& d) {
            // The typed text makes the control differ from the member, so an exchange that wrongly
            // ran at the end would show in m_sFirst.
            d.SetDlgItemText(IDC_FIRST, "typed");
            c.act(d);
        });
        TestDialog dlg;
        dlg.m_bRefuseOK = c.bRefuseOK;
        dlg.m_sFirst = "before";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_sFirst, "before");
        EXPECT_EQ(dlg.m_nExchanges, 1);  // only the one that filled the controls
    }
}

TEST(CDialog, ExchangeWithAMissingControlThrowsAndCleansUp)
{
    HWND hDlg = nullptr;
    ScopedDialogUser user([&](CDialog& d) { hDlg = d.GetSafeHwnd(); });
    TestDialog dlg;
    // The first exchange, which fills the controls, already asks for control 999, so the throw
    // comes while the dialog is opening.
    dlg.m_bExchangeMissing = TRUE;
    EXPECT_THROW(dlg.DoModal(), CInvalidArgException);
    EXPECT_EQ(hDlg, nullptr);  // OnInitDialog threw before the user came
    // The exception passes through DoModal, which must still leave the object without a window.
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);

    CWnd notADialog;
    CDataExchange dx(&notADialog, TRUE);
    CString s;
    EXPECT_THROW(DDX_Text(&dx, IDC_FIRST, s), CInvalidArgException);
}
