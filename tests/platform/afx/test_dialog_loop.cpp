// The message loop: sent and posted messages across threads, message maps,
// the dialog keys and how a dialog ends.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/afx/afx.h"
#include "tests/support/DialogUser.h"
#include "tests/support/Messages.h"
#include "tests/support/RecordingWnd.h"
#include "tests/support/Signal.h"

namespace {

// A window that records what it gets and answers 2 * wParam.
class EchoWnd : public RecordingWnd<> {
protected:
    // Doubling ties each answer to its own message: 21 gives 42. Tests that look for an
    // undelivered send pass a nonzero wParam, so that 0 cannot be this window's answer.
    LRESULT Answer(UINT, WPARAM wParam, LPARAM) override { return static_cast<LRESULT>(2 * wParam); }
};

}  // namespace

TEST(SendMessage, SameThreadCallsTheWindowAtOnce)
{
    EchoWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "echo", 0, CRect(), nullptr, 0));
    // No loop runs in this test, so 42 can only come from a direct call on the sending thread.
    EXPECT_EQ(SendMessage(wnd.m_hWnd, WM_USER + 1, 21, 0), 42);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 2, 5), 10);
    ASSERT_EQ(wnd.Received().size(), 2u);
    EXPECT_EQ(wnd.Received()[0].thread, std::this_thread::get_id());

    // The handle is copied before the window goes, because the sends below need its old value. A
    // live window would answer 42 to them, so 0 means that nothing was delivered.
    HWND hOld = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_EQ(SendMessage(hOld, WM_USER + 1, 21, 0), 0);
    EXPECT_EQ(SendMessage(nullptr, WM_USER + 1, 21, 0), 0);
}

TEST(SendMessage, FromAWorkerRunsOnTheWindowsThreadInOrder)
{
    DrainQueue();
    EchoWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "echo", 0, CRect(), nullptr, 0));
    const int n = 200;
    // Only the worker writes to results, and this thread reads it after the join, so it needs no
    // lock.
    std::vector<LRESULT> results;
    std::atomic<bool> bDone{false};
    std::thread worker([&] {
        // A send returns only with its answer, so message i + 1 is not sent before message i is
        // handled, and results[i] belongs to wParam i.
        for (int i = 0; i < n; ++i)
            results.push_back(SendMessage(wnd.m_hWnd, WM_USER + 1, static_cast<WPARAM>(i), 0));
        // This post marks the end. It follows the last answered send, so once the window has it,
        // all 200 sent messages have been recorded before it.
        PostMessage(wnd.m_hWnd, WM_USER + 2, 0, 0);
        bDone = true;
    });
    // This thread delivers them in its message loop.
    size_t nPosted = 0;
    // The count is taken over the whole record on each turn. It starts a turn only while it is
    // still 0, so the mark is not counted twice.
    while (nPosted == 0) {
        AfxPumpMessage(nullptr, TRUE);
        for (const EchoWnd::Got& g : wnd.Received())
            nPosted += g.message == WM_USER + 2;
    }
    // With the end mark received no send is outstanding, so the worker cannot be stuck waiting for
    // this thread and the join returns.
    worker.join();
    EXPECT_TRUE(bDone);

    std::vector<EchoWnd::Got> got = wnd.Received();
    ASSERT_EQ(got.size(), static_cast<size_t>(n + 1));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(got[static_cast<size_t>(i)].wParam, static_cast<WPARAM>(i));
        EXPECT_EQ(got[static_cast<size_t>(i)].thread, std::this_thread::get_id());
        EXPECT_EQ(results[static_cast<size_t>(i)], 2 * i);  // each sender got its own answer
    }
    EXPECT_EQ(got.back().message, WM_USER + 2u);
}

TEST(SendMessage, TwoThreadsSendingToEachOtherBothGetAnswers)
{
    // The worker sends to this thread's window while this thread sends to
    // the worker's, neither running its loop first: each delivers the
    // other's message while it waits for its own answer.
    EchoWnd mine;
    ASSERT_TRUE(mine.Create(nullptr, "mine", 0, CRect(), nullptr, 0));
    // Written by the worker before it raises ready and read here only after the wait, so the
    // signal orders the two accesses.
    EchoWnd* pTheirs = nullptr;
    Signal ready, answered;
    LRESULT fromMine = 0;
    std::thread worker([&] {
        // The window has to be created inside the worker, since a window's messages are delivered
        // on the thread that made it.
        EchoWnd theirs;
        ASSERT_TRUE(theirs.Create(nullptr, "theirs", 0, CRect(), nullptr, 0));
        pTheirs = &theirs;
        ready.Raise();
        fromMine = SendMessage(mine.m_hWnd, WM_USER + 1, 3, 0);
        // The worker's own send may be answered before the other thread has sent anything. It then
        // pumps here until that message has come, or the other side would wait for an answer
        // without end.
        while (theirs.Received().empty())
            AfxPumpMessage(nullptr, TRUE);
        // theirs is a local of this lambda, so returning early would destroy it while the other
        // thread may still be using it.
        answered.WaitRaised();
    });
    ready.WaitRaised();
    HWND hTheirs = pTheirs->m_hWnd;
    EXPECT_EQ(SendMessage(hTheirs, WM_USER + 2, 4, 0), 8);
    while (mine.Received().empty())  // the worker's message came after ours was answered
        AfxPumpMessage(nullptr, TRUE);
    answered.Raise();
    // fromMine is written by the worker, so it may be read only after this join.
    worker.join();
    EXPECT_EQ(fromMine, 6);
    ASSERT_EQ(mine.Received().size(), 1u);
    EXPECT_EQ(mine.Received()[0].thread, std::this_thread::get_id());
}

TEST(SendMessage, DestroyingTheWindowReleasesAWaitingSender)
{
    EchoWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "never pumped", 0, CRect(), nullptr, 0));
    HWND hWnd = wnd.m_hWnd;
    Signal sending;
    // The start value differs both from a delivered answer (2 * 5 = 10) and from the 0 of a
    // released sender, so the check shows that the send really returned.
    LRESULT result = -1;
    std::thread worker([&] {
        // Raised before the send, not after, because the send blocks. The window may therefore be
        // destroyed just before the message is sent or while the sender waits; both orders must
        // give 0.
        sending.Raise();
        // Uses the copied handle: the other thread is destroying wnd at this time, so the worker
        // must not read its members.
        result = SendMessage(hWnd, WM_USER + 1, 5, 0);  // this thread never delivers it
    });
    sending.WaitRaised();
    wnd.DestroyWindow();
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(wnd.Received().empty());
}

// ---- Dialogs ----------------------------------------------------------------

namespace {

constexpr UINT IDD_LOOP = 30101;
constexpr UINT IDD_SELF = 30102;
constexpr int IDC_NAME = 201;
constexpr int IDC_LOCKED = 202;
constexpr int IDC_KIND = 203;
constexpr int IDC_ALL = 204;
constexpr int IDC_APPLY = 205;
constexpr int IDC_GROUP = 206;
constexpr int IDC_BAR = 207;

// The static results make each registration run once, however many dialogs are constructed; later
// calls only check the stored values. The function has to return void, because ASSERT_TRUE leaves
// it with a plain return.
void RegisterLoopTemplates()
{
    // The order of the items is the tab order that the key test counts on, so moving a row or
    // adding a control with a tab stop changes the focus it expects.
    static const BOOL bLoop = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
            IDD_LOOP,
            "Loop",
            "굴림",
            9,
            200,
            120,
            DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
            {
                {IDC_STATIC, DLGITEM_STATIC, "이름", 4, 4, 30, 8},
                {IDC_NAME, DLGITEM_EDIT, "", 40, 4, 100, 12, ES_AUTOHSCROLL},
                {IDC_LOCKED, DLGITEM_EDIT, "", 40, 20, 100, 12, ES_CENTER | WS_DISABLED},
                {IDC_KIND, DLGITEM_COMBOBOX, "", 40, 36, 100, 60, CBS_DROPDOWNLIST | WS_VSCROLL, "", {"중앙부", "지점부"}},
                {IDC_GROUP, DLGITEM_GROUPBOX, " 묶음 ", 2, 50, 190, 30},
                {IDC_ALL, DLGITEM_AUTOCHECKBOX, "전체", 40, 56, 40, 10},
                {IDC_APPLY, DLGITEM_PUSHBUTTON, "적용", 10, 96, 40, 14},
                {IDOK, DLGITEM_DEFPUSHBUTTON, "확인", 100, 96, 40, 14},
                {IDCANCEL, DLGITEM_PUSHBUTTON, "취소", 150, 96, 40, 14},
            },
        });
    // A lone progress bar and no WS_SYSMENU: nothing here lets a person end the dialog.
    // AfxDialogEndsItself tells it from the loop template by this, and adding a close box turns
    // its answer round.
    static const BOOL bSelf = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
            IDD_SELF,
            "Working...",
            "굴림",
            9,
            227,
            25,
            DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT,
            {
                {IDC_BAR, DLGITEM_CONTROL, "Progress1", 7, 7, 213, 11, WS_BORDER | PBS_SMOOTH, "msctls_progress32"},
            },
        });
    ASSERT_TRUE(bLoop);
    ASSERT_TRUE(bSelf);
}

// A dialog with a message map over its button, combo box and an id that
// only ON_COMMAND names.
class MappedDialog : public CDialog {
public:
    explicit MappedDialog(UINT nID = IDD_LOOP) : CDialog(nID) { RegisterLoopTemplates(); }

    // The handlers append here in the order they run, so a test can compare the whole sequence and
    // also notice a call that should not have happened.
    std::vector<CString> m_calls;
    CString m_sName;
    BOOL m_bAll = FALSE;
    CComboBox m_cbKind;
    BOOL m_bEnterAsTab = FALSE;
    int m_nPreTranslated = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        ++m_nPreTranslated;
        // The message is changed in place before the base class sees it, so CDialog handles a Tab
        // and moves the focus. Done after the base call, Enter would already have pressed the
        // default button.
        if (m_bEnterAsTab && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
            pMsg->wParam = VK_TAB;
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    // Runs in both directions: it fills the controls when the dialog opens and the members when OK
    // is accepted. In between, m_sName and m_bAll keep their old values, whatever the user has
    // typed or ticked.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_KIND, m_cbKind);
        DDX_Text(pDX, IDC_NAME, m_sName);
        DDX_Check(pDX, IDC_ALL, m_bAll);
    }
    afx_msg void OnApply() { m_calls.push_back("apply"); }
    // Reads through m_cbKind, so it relies on DDX_Control having attached the combo box first.
    // Selecting entry 1 records "kind 지점부".
    afx_msg void OnKindChanged()
    {
        CString s;
        m_cbKind.GetLBText(m_cbKind.GetCurSel(), s);
        m_calls.push_back("kind " + s);
    }
    // m_bAll is the member, not the state of the box. On the first tick it is still FALSE, so the
    // entry reads "all (was off)".
    afx_msg void OnAll() { m_calls.push_back(m_bAll ? "all (was on)" : "all (was off)"); }
    afx_msg void OnNameChanged() { m_calls.push_back("name"); }

    DECLARE_MESSAGE_MAP()
};

// ON_COMMAND matches notification code 0, which is also the value of BN_CLICKED. That is why
// ticking the check box reaches OnAll without an ON_BN_CLICKED entry.
BEGIN_MESSAGE_MAP(MappedDialog, CDialog)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
    ON_CBN_SELCHANGE(IDC_KIND, OnKindChanged)
    ON_COMMAND(IDC_ALL, OnAll)
    ON_EN_CHANGE(IDC_NAME, OnNameChanged)
END_MESSAGE_MAP()

// The same dialog one class further down: its own map handles the apply
// button, the rest falls through to the base's map.
class DerivedDialog : public MappedDialog {
protected:
    // Has a name of its own and overrides nothing, so only the lookup order of the maps can put it
    // ahead of OnApply.
    afx_msg void OnApplyHere() { m_calls.push_back("apply here"); }
    DECLARE_MESSAGE_MAP()
};

// The second argument is the map searched next. It has to be the direct base: naming CDialog here
// would skip the combo box, check box and edit handlers.
BEGIN_MESSAGE_MAP(DerivedDialog, MappedDialog)
    ON_BN_CLICKED(IDC_APPLY, OnApplyHere)
END_MESSAGE_MAP()

// An empty map whose base is CDialog's.
class EmptyMapDialog : public CDialog {
public:
    EmptyMapDialog() : CDialog(IDD_LOOP) { RegisterLoopTemplates(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EmptyMapDialog, CDialog)
END_MESSAGE_MAP()

}  // namespace

TEST(DialogLoop, MessageMapsRouteClicksAndSelectionsToTheirHandlers)
{
    // The user has to be in place before DoModal, which calls this function with the open dialog
    // and returns after it.
    ScopedDialogUser user([](CDialog& d) {
        EXPECT_TRUE(AfxUserClick(d, IDC_APPLY));
        EXPECT_TRUE(AfxUserSelect(d, IDC_KIND, 1));
        EXPECT_TRUE(AfxUserCheck(d, IDC_ALL, TRUE));
        EXPECT_TRUE(AfxUserCheck(d, IDC_ALL, TRUE));  // ticked already: no click
        EXPECT_TRUE(AfxUserType(d, IDC_NAME, "PSC"));
        // The code selects the notification: a selection change of the
        // button's id reaches no handler.
        EXPECT_FALSE(d.OnCommand(MAKEWPARAM(IDC_APPLY, CBN_SELCHANGE), 0));
        EXPECT_FALSE(d.OnCommand(MAKEWPARAM(999, BN_CLICKED), 0));
        EXPECT_TRUE(AfxUserClick(d, IDOK));
    });
    MappedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The second tick leaves no entry, and neither do the two direct OnCommand calls. Typing three
    // letters gives a single "name", as the text is set in one change.
    EXPECT_EQ(dlg.m_calls, (std::vector<CString>{"apply", "kind 지점부", "all (was off)", "name"}));
    EXPECT_EQ(dlg.m_bAll, TRUE);
    EXPECT_EQ(dlg.m_sName, "PSC");
    EXPECT_EQ(dlg.m_cbKind.GetSafeHwnd(), nullptr);  // detached when the dialog closed
}

TEST(DialogLoop, DerivedMapsComeFirstAndChainToTheirBase)
{
    ScopedDialogUser user([](CDialog& d) {
        AfxUserClick(d, IDC_APPLY);
        AfxUserSelect(d, IDC_KIND, 0);
        AfxUserClick(d, IDCANCEL);  // CDialog's own map, two levels up
    });
    DerivedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The derived handler replaces the base one for the same id: there is no "apply" after "apply
    // here".
    EXPECT_EQ(dlg.m_calls, (std::vector<CString>{"apply here", "kind 중앙부"}));

    EmptyMapDialog empty;
    const AFX_MSGMAP* pMap = empty.GetMessageMap();
    EXPECT_EQ(pMap, EmptyMapDialog::GetThisMessageMap());
    // The first entry is already the end mark, so a lookup in this map finds nothing and goes on
    // to CDialog's, where IDOK is handled.
    EXPECT_EQ(pMap->lpEntries[0].nSig, static_cast<UINT_PTR>(AfxSig_end));
    EXPECT_EQ(pMap->pfnGetBaseMap(), CDialog::GetThisMessageMap());
    EXPECT_EQ(CDialog::GetThisMessageMap()->pfnGetBaseMap(), CCmdTarget::GetThisMessageMap());
    // Takes over while the first user is still in scope. That one would cancel, so the IDOK below
    // shows that the newer user was asked.
    ScopedDialogUser ok([](CDialog& d) { AfxUserClick(d, IDOK); });
    EXPECT_EQ(empty.DoModal(), IDOK);
}

TEST(DialogLoop, UserActionsNeedAnEnabledControlOfTheirKind)
{
    ScopedDialogUser user([](CDialog& d) {
        EXPECT_FALSE(AfxUserType(d, IDC_LOCKED, "x"));  // disabled
        EXPECT_FALSE(AfxUserClick(d, IDC_GROUP));       // a group box is not pressed
        EXPECT_FALSE(AfxUserClick(d, IDC_NAME));        // not a button
        // The template gives the combo box two entries, 0 and 1, so 2 is the first index past the
        // end.
        EXPECT_FALSE(AfxUserSelect(d, IDC_KIND, 2));    // no such entry
        EXPECT_FALSE(AfxUserSelect(d, IDC_KIND, -1));
        EXPECT_FALSE(AfxUserCheck(d, IDC_APPLY, TRUE)); // not a check box
        EXPECT_FALSE(AfxUserClick(d, 999));
        // The same button takes clicks in other tests, so the refusal that follows comes from its
        // enabled state alone.
        d.GetDlgItem(IDC_APPLY)->EnableWindow(FALSE);
        EXPECT_FALSE(AfxUserClick(d, IDC_APPLY));
        // A click on OK ends the dialog but does not leave this function. The check box would take
        // a click while the dialog runs, so the refusals below are due to the end.
        AfxUserClick(d, IDOK);
        EXPECT_FALSE(AfxUserClick(d, IDC_ALL));  // the dialog has ended
        EXPECT_FALSE(AfxUserKey(d, VK_TAB));
    });
    MappedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_calls.empty());
    EXPECT_EQ(dlg.m_bAll, FALSE);
}

TEST(DialogLoop, DialogKeysMoveTheFocusAndEndTheDialog)
{
    // For example, five Tabs from the name go to kind, all, apply, OK and cancel, so the Enter
    // after them clicks cancel and not the default button. With Enter as Tab, two Enters go from
    // the name over kind to all.
    struct Case {
        const char* name;
        BOOL bEnterAsTab;
        std::vector<UINT> keys;
        int nFocusFirst;      // the control to click first, 0 for none
        int nFocusAfter;      // the focus after the keys; 0: the dialog has ended
        INT_PTR nResult;
    };
    // Tab order: name, (locked: disabled), kind, (group: no tab stop), all,
    // apply, OK, cancel.
    const Case cases[] = {
        {"tab", FALSE, {VK_TAB}, 0, IDC_KIND, IDCANCEL},
        {"tab three times", FALSE, {VK_TAB, VK_TAB, VK_TAB}, 0, IDC_APPLY, IDCANCEL},
        {"tab goes round", FALSE, {VK_TAB}, IDCANCEL, IDC_NAME, IDCANCEL},
        {"enter gives the default button", FALSE, {VK_RETURN}, 0, 0, IDOK},
        {"enter clicks the focused button", FALSE, {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, 0, 0, IDCANCEL},
        {"escape cancels", FALSE, {VK_ESCAPE}, 0, 0, IDCANCEL},
        {"enter as tab", TRUE, {VK_RETURN, VK_RETURN}, 0, IDC_ALL, IDCANCEL},
        {"enter as tab goes round", TRUE, {VK_RETURN}, IDCANCEL, IDC_NAME, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDialogUser user([&](CDialog& d) {
            EXPECT_EQ(GetFocus(), d.GetDlgItem(IDC_NAME)->m_hWnd);  // the first tab stop
            // Starting on cancel, the last tab stop, lets a single Tab show the step from the end
            // back to the name.
            if (c.nFocusFirst)
                d.GotoDlgCtrl(d.GetDlgItem(c.nFocusFirst));
            for (UINT key : c.keys)
                AfxUserKey(d, key);
            if (c.nFocusAfter) {
                EXPECT_TRUE(d.ContinueModal());
                EXPECT_EQ(GetFocus(), d.GetDlgItem(c.nFocusAfter)->m_hWnd);
            } else {
                EXPECT_FALSE(d.ContinueModal());
            }
        });
        MappedDialog dlg;
        dlg.m_bEnterAsTab = c.bEnterAsTab;
        // In the cases that only move the focus, the user returns with the dialog still open.
        // DoModal then closes it as cancelled, which is why they expect IDCANCEL.
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        // Only a lower bound, since messages other than the keys may pass through as well.
        EXPECT_GE(dlg.m_nPreTranslated, static_cast<int>(c.keys.size()));
    }
}

TEST(DialogLoop, PreTranslateMessageSeesPostedMessagesFirst)
{
    // A posted message to a control reaches the control's window after the
    // dialog's PreTranslateMessage; one that the dialog consumes does not.
    class Filter : public MappedDialog {
    public:
        BOOL PreTranslateMessage(MSG* pMsg) override
        {
            if (pMsg->message == WM_USER + 9) {
                seen.push_back(pMsg->wParam);
                // Returning TRUE consumes the message. The one with wParam 1 stops here and the
                // one with 2 goes on, though both are in seen.
                return pMsg->wParam == 1;
            }
            return MappedDialog::PreTranslateMessage(pMsg);
        }
        std::vector<WPARAM> seen;
    };
    EchoWnd kind;
    ScopedDialogUser user([&](CDialog& d) {
        // Subclassing puts the recording window in place of the button's own procedure, so its
        // record shows exactly what got past the dialog's filter.
        ASSERT_TRUE(kind.SubclassWindow(d.GetDlgItem(IDC_APPLY)->m_hWnd));
        kind.PostMessage(WM_USER + 9, 1);
        kind.PostMessage(WM_USER + 9, 2);
        // Posted messages wait in the queue. They are pumped until none is left, since clicking OK
        // first could close the dialog before the button's window gets them.
        while (AfxPumpMessage(d.m_hWnd, FALSE)) {
        }
        AfxUserClick(d, IDOK);
    });
    Filter dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.seen, (std::vector<WPARAM>{1, 2}));
    ASSERT_EQ(kind.Received().size(), 1u);
    EXPECT_EQ(kind.Received()[0].wParam, 2u);
}

TEST(DialogLoop, AWorkerPostingOkEndsADialogTheUserLetsRun)
{
    // Declared outside the user's function, so that the thread can be joined after the dialog has
    // closed. Destroying a std::thread that is still joinable ends the program.
    std::thread worker;
    ScopedDialogUser user([&](CDialog& d) {
        AfxUserType(d, IDC_NAME, "from the user");
        // The worker gets the handle by value and never touches the CDialog object, which belongs
        // to this thread.
        HWND hDlg = d.m_hWnd;
        worker = std::thread([hDlg] { PostMessage(hDlg, WM_COMMAND, IDOK, 0); });
        EXPECT_EQ(AfxUserWait(d), IDOK);
    });
    MappedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    worker.join();
    // The posted IDOK takes the same path as a click on the button, so the typed text is copied to
    // the member before the dialog closes.
    EXPECT_EQ(dlg.m_sName, "from the user");
}

TEST(DialogLoop, TheFirstEndWins)
{
    // pszName tells which end took effect: OK copies "typed" into m_sName, while a cancel leaves
    // "before".
    struct Case {
        const char* name;
        std::function<void(CDialog&)> act;
        INT_PTR nResult;
        const char* pszName;
    };
    const Case cases[] = {
        {"cancel, then OK", [](CDialog& d) { AfxUserClick(d, IDCANCEL); AfxUserClick(d, IDOK); }, IDCANCEL, "before"},
        {"cancel, then OK posted", [](CDialog& d) {
             AfxUserClick(d, IDCANCEL);
             // The post is only queued, so this OK arrives at a dialog that has already ended and
             // must not change its result.
             d.PostMessage(WM_COMMAND, IDOK);
         }, IDCANCEL, "before"},
        {"OK, then typing and cancel", [](CDialog& d) {
             AfxUserClick(d, IDOK);
             // The exchange took place when OK was accepted. Text set afterwards changes the
             // control but not m_sName, and UpdateData refuses to copy it.
             d.SetDlgItemText(IDC_NAME, "after");
             d.OnCommand(IDCANCEL, 0);
             EXPECT_FALSE(d.UpdateData(TRUE));
         }, IDOK, "typed"},
        {"escape, then enter", [](CDialog& d) { AfxUserKey(d, VK_ESCAPE); AfxUserKey(d, VK_RETURN); }, IDCANCEL,
         "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDialogUser user([&](CDialog& d) {
            AfxUserType(d, IDC_NAME, "typed");
            c.act(d);
        });
        MappedDialog dlg;
        dlg.m_sName = "before";
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        EXPECT_EQ(dlg.m_sName, c.pszName);
    }
}

TEST(DialogLoop, ADialogThatEndsItselfRunsWithOrWithoutAUser)
{
    // Needed before the lookups below, and SelfEnding's constructor does not register its template
    // itself.
    RegisterLoopTemplates();
    EXPECT_TRUE(AfxDialogEndsItself(*AfxFindDialogTemplate(IDD_SELF)));
    EXPECT_FALSE(AfxDialogEndsItself(*AfxFindDialogTemplate(IDD_LOOP)));
    // A copy, so that the added style does not change the registered template that the dialogs
    // below open.
    AFX_DLGTEMPLATE closeBox = *AfxFindDialogTemplate(IDD_SELF);
    closeBox.dwStyle |= WS_SYSMENU;
    EXPECT_FALSE(AfxDialogEndsItself(closeBox));

    // Ends itself: a worker started in OnInitDialog posts IDOK.
    class SelfEnding : public CDialog {
    public:
        SelfEnding() : CDialog(IDD_SELF) {}
        ~SelfEnding() override
        {
            // The thread exists only if OnInitDialog ran, hence the test before the join.
            if (m_worker.joinable())
                m_worker.join();
        }
        int m_nInit = 0;

    protected:
        BOOL OnInitDialog() override
        {
            ++m_nInit;
            HWND hDlg = m_hWnd;
            // May post before the base class has finished its set-up. That does no harm, because a
            // posted message waits in the queue until this thread's loop takes it.
            m_worker = std::thread([hDlg] { ::PostMessage(hDlg, WM_COMMAND, IDOK, 0); });
            return CDialog::OnInitDialog();
        }
        std::thread m_worker;
    };
    struct Case {
        const char* name;
        AFX_DIALOG_USER user;
    };
    int nUserCalls = 0;
    const Case cases[] = {
        {"no user", nullptr},
        {"a user that only returns", [&](CDialog&) { ++nUserCalls; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDialogUser user(c.user);
        SelfEnding dlg;
        // Here a user who returns without acting does not cancel the dialog, unlike with the loop
        // template: it runs on until the worker's IDOK.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nInit, 1);
    }
    EXPECT_EQ(nUserCalls, 1);

    // Waits for a person: with no user it never opens.
    ScopedDialogUser noUser(nullptr);
    MappedDialog person;
    EXPECT_EQ(person.DoModal(), IDCANCEL);
    // No message went through the dialog, so the IDCANCEL comes from its not having opened.
    EXPECT_EQ(person.m_nPreTranslated, 0);
}

TEST(DialogLoop, AnEndedDialogReturnsWhileThreadsKeepSending)
{
    // Three threads keep sending to a dialog that ends itself at the 20th
    // message, each handled in about 1 ms. A turn of the loop delivers only
    // what was sent before it, so the loop sees the end in the turn that
    // ended it: at most one message of each other sender follows the end.
    constexpr int nSenders = 3;
    constexpr int nMaxSends = 400;  // each; bounds the test when the loop does not end
    class Busy : public CDialog {
    public:
        Busy() : CDialog(IDD_SELF) { RegisterLoopTemplates(); }
        ~Busy() override
        {
            // Each sender leaves its loop when a send returns 0, which happens once the window is
            // gone, so these joins do not wait for all 400 sends.
            for (std::thread& t : m_senders)
                t.join();
        }
        std::atomic<int> m_nHandled{0};
        int m_nAfterEnd = 0;

    protected:
        BOOL OnInitDialog() override
        {
            HWND hDlg = m_hWnd;
            for (int i = 0; i < nSenders; ++i)
                m_senders.emplace_back([hDlg] {
                    for (int n = 0; n < nMaxSends; ++n)
                        if (::SendMessage(hDlg, WM_USER + 1, 0, 0) == 0)
                            break;  // the dialog is gone
                });
            return CDialog::OnInitDialog();
        }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message != WM_USER + 1)
                return CDialog::WindowProc(message, wParam, lParam);
            // Checked before this message can end the dialog, so the 20th message itself is not
            // counted as coming after the end.
            if (!ContinueModal())
                ++m_nAfterEnd;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Tests for equality, so EndDialog is called once even though messages 21 and 22 may
            // still be counted.
            if (++m_nHandled == 20)
                EndDialog(IDOK);
            // Must not be 0, which the senders take as the sign that the dialog is gone.
            return 1;
        }
        std::vector<std::thread> m_senders;
    };
    struct Case {
        const char* name;
        AFX_DIALOG_USER user;
    };
    const Case cases[] = {
        {"no user", nullptr},
        {"a user that lets it run", [](CDialog& d) { EXPECT_EQ(AfxUserWait(d), IDOK); }},
        {"a user pressing keys", [](CDialog& d) {
             // AfxUserKey returns FALSE once the dialog has ended, which is what stops this loop.
             while (AfxUserKey(d, VK_TAB)) {
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDialogUser user(c.user);
        Busy dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_GE(dlg.m_nHandled, 20);
        // The 20th message belongs to one of the three senders, which leaves two others with at
        // most one message each: 2 is allowed, 3 is not.
        EXPECT_LT(dlg.m_nAfterEnd, nSenders);
    }
}
