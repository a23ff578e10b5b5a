// A progress dialog whose job runs on a worker: the worker sends progress
// steps to the dialog's bar and posts IDOK to close it.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/afx/afx.h"
#include "tests/support/DialogUser.h"
#include "tests/support/RecordingWnd.h"
#include "tests/support/Signal.h"
#include "tests/support/Stuck.h"
#include "util/ThreadWork.h"

namespace {

constexpr UINT IDD_PROGRESS = 30301;
constexpr int IDC_PROGRESS = 401;

void RegisterProgressTemplate()
{
    static const BOOL bRegistered = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
        IDD_PROGRESS,
        "출력중...",
        "굴림",
        9,
        227,
        25,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
        {
            {IDC_PROGRESS, DLGITEM_CONTROL, "Progress1", 7, 7, 213, 11, WS_BORDER | PBS_SMOOTH, "msctls_progress32"},
        },
    });
    ASSERT_TRUE(bRegistered);
}

// The bar, recording every message it gets (PBM_STEPIT answers the position
// before the step) and the thread it gets it on.
typedef RecordingWnd<CProgressCtrl> RecordingBar;

// Sets the bar up in OnInitDialog and starts the job; the job steps the bar
// nSteps times by SendMessage and then posts IDOK to the dialog.
class ProgressDialog : public CDialog, public CThreadWork {
public:
    // The job's results go to *pResults when given, so that they can be read
    // after the dialog is gone.
    explicit ProgressDialog(int nSteps, std::vector<LRESULT>* pResults = nullptr)
        : CDialog(IDD_PROGRESS), m_nSteps(nSteps), m_pResults(pResults ? pResults : &m_results)
    {
        RegisterProgressTemplate();
    }
    ~ProgressDialog() override { Wait(); }  // the job uses the members below

    UINT DoWork() override
    {
        for (int i = 0; i < m_nSteps; ++i)
            m_pResults->push_back(m_ctrlProgress.SendMessage(PBM_STEPIT));
        m_bPosted = ::PostMessage(m_hWnd, WM_COMMAND, IDOK, 0);
        return 7;
    }

    RecordingBar m_ctrlProgress;
    const int m_nSteps;
    std::vector<LRESULT> m_results;  // the job's, read once it has ended
    BOOL m_bPosted = FALSE;
    BOOL m_bBegun = FALSE;
    std::vector<LRESULT>* const m_pResults;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_PROGRESS, m_ctrlProgress); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_ctrlProgress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, static_cast<WORD>(m_nSteps)));
        m_ctrlProgress.SendMessage(PBM_SETSTEP, 1);
        m_ctrlProgress.SendMessage(PBM_SETPOS, 0);
        m_bBegun = Begin(nullptr, 0);
        return TRUE;
    }
};

}  // namespace

TEST(ThreadWorkDialog, EveryStepArrivesInOrderAndThePostedOkClosesTheDialog)
{
    struct Case {
        const char* name;
        int nSteps;
        BOOL bUser;
    } const cases[] = {
        {"no user", 50, FALSE},
        {"a user that lets it run", 50, TRUE},
        {"no steps", 0, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int nPosAtEnd = -1;
        ScopedDialogUser user(c.bUser ? AFX_DIALOG_USER([&](CDialog& d) {
            EXPECT_EQ(AfxUserWait(d), IDOK);
            nPosAtEnd = static_cast<ProgressDialog&>(d).m_ctrlProgress.GetPos();
        })
                                      : AFX_DIALOG_USER());
        ProgressDialog dlg(c.nSteps);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ASSERT_TRUE(dlg.m_bBegun);
        dlg.Wait();
        EXPECT_EQ(dlg.m_nResult, 7u);
        EXPECT_TRUE(dlg.m_bPosted);

        std::vector<RecordingBar::Got> steps = dlg.m_ctrlProgress.Received(PBM_STEPIT);
        ASSERT_EQ(steps.size(), static_cast<size_t>(c.nSteps));
        for (int i = 0; i < c.nSteps; ++i) {
            EXPECT_EQ(steps[static_cast<size_t>(i)].result, i);
            EXPECT_EQ(steps[static_cast<size_t>(i)].thread, std::this_thread::get_id());  // the dialog's thread
            EXPECT_EQ(dlg.m_results[static_cast<size_t>(i)], i);
        }
        if (c.bUser) {
            EXPECT_EQ(nPosAtEnd, c.nSteps);
        }
        EXPECT_EQ(dlg.m_ctrlProgress.GetSafeHwnd(), nullptr);
    }
}

TEST(ThreadWorkDialog, ADialogClosedWhileItsJobStillSendsDoesNotDeadlock)
{
    // Escape closes the dialog after three steps; the job, blocked on or
    // about to send its next step, is released by the closing, its later
    // steps go nowhere, and the destructor's wait for it returns.
    const int nSteps = 1000;
    std::vector<LRESULT> results;
    {
        ScopedDialogUser user([](CDialog& d) {
            auto& dlg = static_cast<ProgressDialog&>(d);
            while (dlg.m_ctrlProgress.GetPos() < 3)
                AfxPumpMessage(d.m_hWnd, TRUE);
            EXPECT_TRUE(AfxUserKey(d, VK_ESCAPE));
        });
        ProgressDialog dlg(nSteps, &results);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_FALSE(IsWindow(dlg.m_hWnd));
    }  // the destructor waits for the job
    ASSERT_EQ(results.size(), static_cast<size_t>(nSteps));
    size_t nDelivered = 0;
    while (nDelivered < results.size() && results[nDelivered] == static_cast<LRESULT>(nDelivered))
        ++nDelivered;
    EXPECT_GE(nDelivered, 3u);
    EXPECT_LT(nDelivered, static_cast<size_t>(nSteps));
    for (size_t i = nDelivered; i < results.size(); ++i)
        ASSERT_EQ(results[i], 0) << i;  // the window was gone
    // The job's IDOK, posted while or after the dialog closed, changed
    // nothing: the first end (Escape) stood.
}

namespace {

// What the job of an OkDialog did, kept outside the dialog.
struct OkJobRecord {
    Signal ended;  // raised by the job as it returns
    LRESULT okResult = -1;
};

// Ends itself through its job, which sends it IDOK and then posts IDCANCEL.
// Its OnOK fails: with a framework exception (the data exchange names a
// control the dialog does not have) or with another one, as a bug would.
class OkDialog : public CDialog, public CThreadWork {
public:
    OkDialog(BOOL bFrameworkFault, OkJobRecord* pRecord)
        : CDialog(IDD_PROGRESS), m_bFrameworkFault(bFrameworkFault), m_pRecord(pRecord)
    {
        RegisterProgressTemplate();
    }
    ~OkDialog() override { Wait(); }

    UINT DoWork() override
    {
        OkJobRecord* r = m_pRecord;
        r->okResult = ::SendMessage(m_hWnd, WM_COMMAND, IDOK, 0);
        ::PostMessage(m_hWnd, WM_COMMAND, IDCANCEL, 0);
        r->ended.Raise();
        return 0;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (pDX->m_bSaveAndValidate)
            DDX_Text(pDX, 999, m_sMissing);
    }
    void OnOK() override
    {
        if (!m_bFrameworkFault)
            throw std::runtime_error("bug in OnOK");
        CDialog::OnOK();
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        Begin(nullptr, 0);
        return TRUE;
    }

private:
    const BOOL m_bFrameworkFault;
    OkJobRecord* const m_pRecord;
    CString m_sMissing;
};

}  // namespace

TEST(ThreadWorkDialog, AnOkThatFailsNeverLeavesTheJobWaiting)
{
    // The job's send returns 0 whatever OnOK does, so that the dialog's
    // destructor, waiting for the job, never waits on a job that waits on
    // the dialog. A framework exception is reported and the dialog goes on
    // (until the job's IDCANCEL); any other leaves DoModal.
    struct Case {
        const char* name;
        BOOL bFrameworkFault;
        INT_PTR nResult;
        const char* pszThrown;  // what leaves DoModal, "" for nothing
        const char* pszBox;     // the box shown, "" for none
    } const cases[] = {
        {"framework exception", TRUE, IDCANCEL, "", "invalid argument"},
        {"another exception", FALSE, -99, "bug in OnOK", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedMessageBoxHook hook([](LPCTSTR, UINT) { return IDOK; });
        OkJobRecord record;
        auto pDlg = std::make_unique<OkDialog>(c.bFrameworkFault, &record);
        INT_PTR nResult = -99;
        std::string thrown;
        try {
            nResult = pDlg->DoModal();
        } catch (const std::exception& e) {
            thrown = e.what();
        }
        ExpectRaisedOrEnd(record.ended, "the job's send of IDOK");
        pDlg.reset();
        EXPECT_EQ(nResult, c.nResult);
        EXPECT_EQ(thrown, c.pszThrown);
        EXPECT_EQ(record.okResult, 0);
        std::vector<AFX_MESSAGEBOX> boxes = AfxGetMessageBoxRecord();
        if (*c.pszBox) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].strText, c.pszBox);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST(ThreadWorkDialog, AHostDrainingItsQueueLeavesTheDialogItsOk)
{
    // The progress dialog runs on a thread of its own while the host's
    // thread drains its own queue: the IDOK that the job posts to the dialog
    // is the dialog's thread's to take. A message the host took anyway is
    // handed back, so that the dialog still ends, and counted.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        std::atomic<bool> bDone{false};
        INT_PTR nResult = 0;
        std::thread dialogThread([&] {
            ProgressDialog dlg(20);
            nResult = dlg.DoModal();
            bDone = true;
        });
        int nTaken = 0;
        while (!bDone) {
            MSG msg;
            if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ++nTaken;
                ::PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
                break;
            }
        }
        dialogThread.join();
        EXPECT_EQ(nTaken, 0);
        EXPECT_EQ(nResult, IDOK);
    }
}
