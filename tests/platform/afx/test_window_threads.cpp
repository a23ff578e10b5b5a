// Windows and threads under failure and load: which thread may destroy a
// window and take its messages, what a window whose thread has ended
// answers, and what becomes of an exception that leaves a handler.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/afx/afx.h"
#include "support/DialogUser.h"
#include "support/Messages.h"
#include "support/RecordingWnd.h"
#include "support/Signal.h"
#include "support/Stuck.h"

namespace {

// A thread that runs its message loop, with windows it makes on itself,
// until Stop.
class LoopThread {
public:
    // make runs on the thread before its loop starts.
    template <class Make>
    explicit LoopThread(Make make)
        : m_thread([this, make] {
              CWnd wake;  // Stop posts to it, ending the loop's wait
              wake.Create(nullptr, "wake", 0, CRect(), nullptr, 0);
              m_hWake = wake.m_hWnd;
              make();
              m_ready.Raise();
              while (!m_bStop)
                  AfxPumpMessage(nullptr, TRUE);
          })
    {
        m_ready.WaitRaised();
    }
    ~LoopThread() { Stop(); }
    void Stop()
    {
        if (!m_thread.joinable())
            return;
        m_bStop = true;
        PostMessage(m_hWake, WM_USER, 0, 0);
        m_thread.join();
    }
    std::thread::id Id() const { return m_thread.get_id(); }

private:
    Signal m_ready;
    std::atomic<bool> m_bStop{false};
    HWND m_hWake = nullptr;
    std::thread m_thread;
};

// Records WM_NCDESTROY and the thread it came on, in the Probe that the
// window's GWLP_USERDATA points to.
struct Probe {
    std::atomic<int> nDestroyed{0};
    std::thread::id destroyedOn;
};

LRESULT ProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        if (Probe* p = reinterpret_cast<Probe*>(GetWindowLongPtr(hWnd, GWLP_USERDATA))) {
            p->destroyedOn = std::this_thread::get_id();
            ++p->nDestroyed;
        }
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

const char* ProbeClass()
{
    static WNDCLASS wc = [] {
        WNDCLASS c{};
        c.lpfnWndProc = ProbeProc;
        c.lpszClassName = "KorvaneThreadProbe";
        return c;
    }();
    static const BOOL bRegistered = AfxRegisterClass(&wc);
    EXPECT_TRUE(bRegistered);
    return wc.lpszClassName;
}

// Answers 2 * wParam.
class EchoWnd : public RecordingWnd<> {
protected:
    LRESULT Answer(UINT, WPARAM wParam, LPARAM) override { return static_cast<LRESULT>(2 * wParam); }
};

}  // namespace

TEST(WindowThreads, OnlyItsOwnThreadDestroysAWindow)
{
    // The combo box lives on a thread of its own, which searches its entries
    // for a worker's CB_FINDSTRINGEXACT while this thread tries to destroy it:
    // the attempts are refused and change nothing, so that no search runs
    // over freed entries.
    HWND hCombo = nullptr;
    CComboBox* pCombo = nullptr;
    LoopThread owner([&] {
        pCombo = new CComboBox;
        ASSERT_TRUE(pCombo->Create("ComboBox", "", CBS_DROPDOWNLIST, CRect(), nullptr, 1));
        for (int i = 0; i < 2000; ++i)
            pCombo->AddString(("entry " + std::to_string(i)).c_str());
        hCombo = pCombo->m_hWnd;
    });
    ASSERT_NE(hCombo, nullptr);

    const int nSends = 300;
    std::atomic<int> nAnswered{0};
    std::vector<LRESULT> results;
    std::thread searcher([&] {
        for (int i = 0; i < nSends; ++i) {
            results.push_back(SendMessage(hCombo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>("no such entry")));
            ++nAnswered;
        }
    });
    while (nAnswered < 5)
        std::this_thread::yield();
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(DestroyWindow(hCombo));
        EXPECT_FALSE(pCombo->DestroyWindow());
        EXPECT_TRUE(IsWindow(hCombo));
        EXPECT_EQ(pCombo->m_hWnd, hCombo);
    }
    searcher.join();
    ASSERT_EQ(results.size(), static_cast<size_t>(nSends));
    for (LRESULT r : results)
        ASSERT_EQ(r, CB_ERR);
    EXPECT_EQ(SendMessage(hCombo, CB_GETCOUNT, 0, 0), 2000);

    owner.Stop();
    delete pCombo;  // its thread has ended: destroyed here
    EXPECT_FALSE(IsWindow(hCombo));
}

TEST(WindowThreads, ACWndDeletedOnAnotherThreadHasItsWindowDestroyedOnItsOwn)
{
    const char* pszClass = ProbeClass();

    // The window's thread runs its loop: the destruction runs there, as a
    // sent message would, while the deleting thread waits.
    Probe probe;
    CWnd* pWnd = nullptr;
    HWND hWnd = nullptr;
    LoopThread owner([&] {
        pWnd = new CWnd;
        ASSERT_TRUE(pWnd->Create(pszClass, "probe", 0, CRect(), nullptr, 0));
        hWnd = pWnd->m_hWnd;
        SetWindowLongPtr(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&probe));
    });
    ASSERT_NE(hWnd, nullptr);
    delete pWnd;
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(probe.nDestroyed, 1);
    EXPECT_EQ(probe.destroyedOn, owner.Id());
}

TEST(WindowThreads, AWindowWhoseThreadEndedAnswersSendsAtOnce)
{
    // The thread that made the window ends; a thread started after it (which
    // may well get the same id) sends to the window and is answered 0 at
    // once, neither served by itself nor left waiting.
    Probe probe;
    EchoWnd* pWnd = nullptr;
    std::thread maker([&] {
        pWnd = new EchoWnd;
        ASSERT_TRUE(pWnd->Create(ProbeClass(), "orphan", 0, CRect(), nullptr, 0));
        SetWindowLongPtr(pWnd->m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&probe));
    });
    maker.join();
    ASSERT_NE(pWnd, nullptr);
    HWND hWnd = pWnd->m_hWnd;
    EXPECT_TRUE(IsWindow(hWnd));

    Signal answered;
    LRESULT result = -1;
    std::thread sender([&] {
        result = SendMessage(hWnd, WM_USER + 1, 21, 0);
        answered.Raise();
    });
    const bool bAnswered = answered.WaitRaisedFor(std::chrono::seconds(10));
    const size_t nReceived = pWnd->Received().size();
    delete pWnd;  // nobody serves the window: destroyed here, releasing a sender still waiting
    sender.join();
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(nReceived, 0u);
    EXPECT_EQ(probe.nDestroyed, 1);
    EXPECT_EQ(probe.destroyedOn, std::this_thread::get_id());
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST(WindowThreads, EachThreadTakesOnlyItsOwnWindowsMessages)
{
    DrainQueue();
    CWnd mine;
    ASSERT_TRUE(mine.Create(nullptr, "mine", 0, CRect(), nullptr, 0));
    HWND hTheirs = nullptr;
    Signal made, posted;
    std::vector<MSG> taken;
    BOOL bPeekedMine = TRUE;
    std::thread worker([&] {
        CWnd theirs;
        ASSERT_TRUE(theirs.Create(nullptr, "theirs", 0, CRect(), nullptr, 0));
        hTheirs = theirs.m_hWnd;
        made.Raise();
        posted.WaitRaised();
        MSG msg;
        bPeekedMine = PeekMessage(&msg, mine.m_hWnd, 0, 0, PM_REMOVE);
        taken = DrainQueue();
    });
    made.WaitRaised();
    EXPECT_TRUE(PostMessage(mine.m_hWnd, WM_USER + 1, 1, 0));
    EXPECT_TRUE(PostMessage(hTheirs, WM_USER + 2, 2, 0));
    EXPECT_TRUE(PostMessage(mine.m_hWnd, WM_USER + 3, 3, 0));
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, hTheirs, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
    posted.Raise();
    worker.join();

    EXPECT_FALSE(bPeekedMine);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].hwnd, hTheirs);
    EXPECT_EQ(taken[0].wParam, 2u);
    std::vector<MSG> left = DrainQueue();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].wParam, 1u);
    EXPECT_EQ(left[1].wParam, 3u);
}

// ---- Exceptions that leave a handler -------------------------------------------

namespace {

// Throws for wParam 1 (a CArchiveException), 2 (a CMemoryException) and 3
// (a std::runtime_error, as a bug would); answers 2 * wParam otherwise.
class ThrowingWnd : public RecordingWnd<> {
protected:
    LRESULT Answer(UINT, WPARAM wParam, LPARAM) override
    {
        switch (wParam) {
        case 1: AfxThrowArchiveException(CArchiveException::endOfFile);
        case 2: AfxThrowMemoryException();
        case 3: throw std::runtime_error("bug");
        default: return static_cast<LRESULT>(2 * wParam);
        }
    }
};

}  // namespace

TEST(HandlerExceptions, AFrameworkExceptionIsReportedAndTheLoopGoesOn)
{
    enum Route { sentHere, sentFromWorker, posted };
    struct Case {
        const char* name;
        Route route;
        WPARAM wParam;
        const char* text;
        UINT nType;
    } const cases[] = {
        {"archive, sent on the window's thread", sentHere, 1, "archive: unexpected end of file", MB_ICONSTOP},
        {"archive, sent from a worker", sentFromWorker, 1, "archive: unexpected end of file", MB_ICONSTOP},
        {"archive, posted", posted, 1, "archive: unexpected end of file", MB_ICONSTOP},
        {"memory, sent from a worker", sentFromWorker, 2, "out of memory", MB_ICONEXCLAMATION},
        {"memory, posted", posted, 2, "out of memory", MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrainQueue();
        ScopedMessageBoxHook hook([](LPCTSTR, UINT) { return IDOK; });
        ThrowingWnd wnd;
        ASSERT_TRUE(wnd.Create(nullptr, "throws", 0, CRect(), nullptr, 0));
        HWND hWnd = wnd.m_hWnd;
        LRESULT failed = -1;
        LRESULT after = -1;
        switch (c.route) {
        case sentHere:
            failed = SendMessage(hWnd, WM_USER + 1, c.wParam, 0);
            after = SendMessage(hWnd, WM_USER + 1, 5, 0);
            break;
        case sentFromWorker: {
            Signal done;
            std::thread worker([&] {
                failed = SendMessage(hWnd, WM_USER + 1, c.wParam, 0);
                after = SendMessage(hWnd, WM_USER + 1, 5, 0);
                done.Raise();
            });
            while (!done.IsRaised())
                AfxPumpMessage(nullptr, FALSE);
            worker.join();
            break;
        }
        case posted:
            PostMessage(hWnd, WM_USER + 1, c.wParam, 0);
            PostMessage(hWnd, WM_USER + 1, 5, 0);
            EXPECT_TRUE(AfxPumpMessage(nullptr, FALSE));
            EXPECT_TRUE(AfxPumpMessage(nullptr, FALSE));
            failed = 0;
            after = wnd.Received().empty() ? -1 : wnd.Received().back().result;
            break;
        }
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(after, 10);
        std::vector<AFX_MESSAGEBOX> boxes = AfxGetMessageBoxRecord();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].strText, c.text);
        EXPECT_EQ(boxes[0].nType, c.nType);
        ASSERT_EQ(wnd.Received().size(), 1u);  // only the message that was answered
    }

    // WM_CREATE: the window is not made, and nothing is shown.
    class FailsToCreate : public CWnd {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CREATE)
                AfxThrowInvalidArgException();
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    ScopedMessageBoxHook hook([](LPCTSTR, UINT) { return IDOK; });
    FailsToCreate wnd;
    EXPECT_FALSE(wnd.Create(nullptr, "never", 0, CRect(), nullptr, 0));
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(AfxGetMessageBoxRecord().empty());
}

TEST(HandlerExceptions, AnyOtherExceptionLeavesOnceTheSenderIsReleased)
{
    ScopedMessageBoxHook hook([](LPCTSTR, UINT) { return IDOK; });
    ThrowingWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "throws", 0, CRect(), nullptr, 0));
    HWND hWnd = wnd.m_hWnd;
    Signal answered;
    LRESULT result = -1;
    std::thread worker([&] {
        result = SendMessage(hWnd, WM_USER + 1, 3, 0);
        answered.Raise();
    });
    auto pumpOn = [] {
        for (;;)
            AfxPumpMessage(nullptr, TRUE);
    };
    EXPECT_THROW(pumpOn(), std::runtime_error);
    ExpectRaisedOrEnd(answered, "the sender of the message whose handler threw");
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(AfxGetMessageBoxRecord().empty());  // not reported: it is no framework exception

    // The same on the window's own thread and for a posted message.
    EXPECT_THROW(SendMessage(hWnd, WM_USER + 1, 3, 0), std::runtime_error);
    PostMessage(hWnd, WM_USER + 1, 3, 0);
    EXPECT_THROW(AfxPumpMessage(nullptr, FALSE), std::runtime_error);
    EXPECT_EQ(SendMessage(hWnd, WM_USER + 1, 4, 0), 8);
}

TEST(HandlerExceptions, ASenderThatFailsWhileWaitingStillWaitsForItsAnswer)
{
    // This thread sends to the worker's window, handing it a buffer of its
    // own; the worker's handler first sends to this thread's window, whose
    // handler fails with a bug while this thread waits. The exception leaves
    // this thread's send only once the worker has answered, so that the
    // worker never writes to a buffer the unwinding has freed.
    class Forwarder : public RecordingWnd<> {
    public:
        HWND m_hTarget = nullptr;
        LRESULT m_nested = -1;
        Signal m_answered;

    protected:
        LRESULT Answer(UINT, WPARAM, LPARAM lParam) override
        {
            m_nested = ::SendMessage(m_hTarget, WM_USER + 1, 3, 0);
            *reinterpret_cast<int*>(lParam) = 7;
            m_answered.Raise();
            return 9;
        }
    };
    ThrowingWnd mine;
    ASSERT_TRUE(mine.Create(nullptr, "mine", 0, CRect(), nullptr, 0));
    Forwarder* pTheirs = nullptr;
    HWND hTheirs = nullptr;
    LoopThread worker([&] {
        pTheirs = new Forwarder;
        ASSERT_TRUE(pTheirs->Create(nullptr, "theirs", 0, CRect(), nullptr, 0));
        pTheirs->m_hTarget = mine.m_hWnd;
        hTheirs = pTheirs->m_hWnd;
    });
    ASSERT_NE(hTheirs, nullptr);
    int value = 0;
    bool bAnsweredFirst = false;
    try {
        SendMessage(hTheirs, WM_USER + 2, 0, reinterpret_cast<LPARAM>(&value));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error&) {
        bAnsweredFirst = pTheirs->m_answered.IsRaised();
    }
    EXPECT_TRUE(bAnsweredFirst);
    ExpectRaisedOrEnd(pTheirs->m_answered, "the worker's send to this thread's failing window");
    EXPECT_EQ(value, 7);
    std::vector<Forwarder::Got> got = pTheirs->Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].result, 9);
    EXPECT_EQ(pTheirs->m_nested, 0);
    worker.Stop();
    delete pTheirs;
}
