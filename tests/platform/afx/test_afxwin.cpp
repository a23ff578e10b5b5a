/*
 * Checks the windows, posted messages, screen metrics, fonts and threads behind afx.h by calling
 * them as an application would. The window tests share one message queue, so their fixture empties
 * it around each test. The thread tests hand a record to a worker procedure and use its two
 * signals to fix the order of events between the test and the worker. Ownership is a common theme:
 * who destroys a window, who frees a message's data and who deletes a thread object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/afx/afx.h"
#include "support/Messages.h"
#include "support/Signal.h"

// GoogleTest finds this by argument-dependent lookup when it prints a CRect, so it must stay in
// the global namespace with CRect. Inside the unnamed namespace below it would not be found, and a
// failed comparison would not show the four edges this way.
void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

namespace {

// The queue outlives a single test. A message left behind would be picked up by the next test's
// PeekMessage with a null window, which takes messages for any window, so the queue is drained on
// both sides.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { DrainQueue(); }
    void TearDown() override { DrainQueue(); }
};

}  // namespace

TEST_F(WindowTest, CreateKeepsRectangleAndParentUntilDestroyed)
{
    CWnd parent;
    CWnd child;
    EXPECT_EQ(parent.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(child.Create(nullptr, "child", 0, CRect(0, 0, 10, 10), &parent, 1));  // parent has no window

    ASSERT_TRUE(parent.Create(nullptr, "parent", 0, CRect(100, 100, 500, 400), nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "child", 0, CRect(10, 20, 60, 50), &parent, 1));
    // A CWnd that already has a window refuses a second Create and keeps the first one, as the
    // next checks on the handle show.
    EXPECT_FALSE(child.Create(nullptr, "again", 0, CRect(), nullptr, 0));
    EXPECT_TRUE(IsWindow(child.m_hWnd));
    EXPECT_NE(child.m_hWnd, parent.m_hWnd);
    EXPECT_EQ(CWnd::FromHandle(child.m_hWnd), &child);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.GetParent(), nullptr);

    CRect rc;
    child.GetWindowRect(rc);
    // The rectangle comes back as it was given to Create; the parent's origin of (100, 100) is not
    // added to it.
    EXPECT_EQ(rc, CRect(10, 20, 60, 50));
    EXPECT_EQ(rc.Width(), 50);
    EXPECT_EQ(rc.Height(), 30);

    // A destroyed window's handle stays invalid; its children lose their parent.
    HWND hOld = parent.m_hWnd;
    EXPECT_TRUE(parent.DestroyWindow());
    EXPECT_FALSE(parent.DestroyWindow());
    EXPECT_EQ(parent.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(hOld));
    EXPECT_EQ(CWnd::FromHandle(hOld), nullptr);
    EXPECT_EQ(child.GetParent(), nullptr);
    // The same CWnd may be created again after DestroyWindow. The new handle must differ from
    // hOld, or a stale handle would suddenly name a living window.
    ASSERT_TRUE(parent.Create(nullptr, "parent", 0, CRect(), nullptr, 0));
    EXPECT_NE(parent.m_hWnd, hOld);

    HWND hChild = child.m_hWnd;
    {
        CWnd temp;
        ASSERT_TRUE(temp.Create(nullptr, "temp", 0, CRect(), nullptr, 0));
        hOld = temp.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hOld));  // the destructor destroys the window
    EXPECT_TRUE(IsWindow(hChild));

    CWnd none;
    // rc still holds the child's rectangle here, so the zeros show that a CWnd without a window
    // writes an empty rectangle instead of leaving the argument alone.
    none.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(0, 0, 0, 0));
}

TEST_F(WindowTest, SetWindowPosMovesSizesAndOrders)
{
    CWnd a;
    CWnd b;
    ASSERT_TRUE(a.Create(nullptr, "a", 0, CRect(10, 10, 60, 40), nullptr, 0));
    ASSERT_TRUE(b.Create(nullptr, "b", 0, CRect(0, 0, 20, 20), nullptr, 0));
    EXPECT_EQ(GetTopWindow(nullptr), b.m_hWnd);  // the newest window is on top

    CRect rc;
    // SWP_NOSIZE makes the 999s irrelevant: the 50 by 30 size is kept, so the right edge is 300 +
    // 50 and the bottom edge 200 + 30.
    EXPECT_TRUE(a.SetWindowPos(&CWnd::wndTop, 300, 200, 999, 999, SWP_NOSIZE));
    a.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(300, 200, 350, 230));
    EXPECT_EQ(GetTopWindow(nullptr), a.m_hWnd);

    // SWP_NOMOVE ignores the -5s and keeps (300, 200); the new size gives 300 + 70 and 200 + 80.
    EXPECT_TRUE(a.SetWindowPos(nullptr, -5, -5, 70, 80, SWP_NOMOVE | SWP_NOZORDER));
    a.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(300, 200, 370, 280));

    // With no flags the position, size and order all apply. The last two numbers are a width and a
    // height, so the edges end at 1 + 3 and 2 + 4.
    EXPECT_TRUE(a.SetWindowPos(&b, 1, 2, 3, 4, 0));  // below b
    a.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(1, 2, 4, 6));
    EXPECT_EQ(GetTopWindow(nullptr), b.m_hWnd);

    // Children are ordered among the windows of their parent.
    CWnd c;
    ASSERT_TRUE(c.Create(nullptr, "c", 0, CRect(), &a, 0));
    EXPECT_EQ(GetTopWindow(a.m_hWnd), c.m_hWnd);
    EXPECT_EQ(GetTopWindow(nullptr), b.m_hWnd);
    EXPECT_EQ(GetTopWindow(b.m_hWnd), nullptr);

    CWnd none;
    EXPECT_FALSE(none.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE));
    EXPECT_FALSE(a.SetWindowPos(&a, 0, 0, 0, 0, SWP_NOSIZE));  // below itself
    a.GetWindowRect(rc);
    EXPECT_EQ(rc, CRect(1, 2, 4, 6));  // a refused move changes nothing
    EXPECT_TRUE(a.SetWindowPos(&a, 7, 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER));  // the order is not asked for
}

TEST_F(WindowTest, PostedMessagesQueueInOrderAndFilter)
{
    CWnd a;
    CWnd b;
    ASSERT_TRUE(a.Create(nullptr, "a", 0, CRect(), nullptr, 0));
    ASSERT_TRUE(b.Create(nullptr, "b", 0, CRect(), nullptr, 0));
    EXPECT_TRUE(PostMessage(a.m_hWnd, WM_USER + 1, 10, -1));
    EXPECT_TRUE(PostMessage(b.m_hWnd, WM_USER + 2, 20, 2));
    EXPECT_TRUE(PostMessage(a.m_hWnd, WM_USER + 3, 30, 3));
    EXPECT_FALSE(PostMessage(nullptr, WM_USER, 0, 0));

    MSG msg;
    // PM_NOREMOVE copies the oldest message and leaves it queued; it is fetched again at the end
    // of this sequence.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    // The window filter passes over the older message for a, which stays at the front.
    ASSERT_TRUE(PeekMessage(&msg, b.m_hWnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, b.m_hWnd);
    EXPECT_EQ(msg.wParam, 20u);
    EXPECT_FALSE(PeekMessage(&msg, b.m_hWnd, 0, 0, PM_REMOVE));
    // Both ends of the message range count. WM_USER + 1 is still queued ahead but lies outside it,
    // and WM_USER + 2 is already gone, so WM_USER + 3 is returned.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 2, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    EXPECT_EQ(msg.lParam, 3);
    ASSERT_TRUE(PeekMessage(&msg, a.m_hWnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    EXPECT_EQ(msg.lParam, -1);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));

    // Destroying a window drops its messages and refuses new ones.
    HWND hA = a.m_hWnd;
    EXPECT_TRUE(PostMessage(hA, WM_USER, 0, 0));
    EXPECT_TRUE(PostMessage(b.m_hWnd, WM_USER, 1, 0));
    a.DestroyWindow();
    EXPECT_FALSE(PostMessage(hA, WM_USER, 0, 0));
    std::vector<MSG> left = DrainQueue();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].hwnd, b.m_hWnd);
}

TEST_F(WindowTest, AMessageThatOwnsItsDataIsFreedOnlyWhenNobodyTakesIt)
{
    // The lambda below captures nothing, so the list it writes to must be static. It therefore
    // survives a repeated run of the test and has to be cleared first.
    static std::vector<LPARAM> freed;
    freed.clear();
    const AFX_FREE_LPARAM pfnFree = [](LPARAM lParam) { freed.push_back(lParam); };
    CWnd a;
    ASSERT_TRUE(a.Create(nullptr, "a", 0, CRect(), nullptr, 0));

    // Taken off the queue: the taker's.
    EXPECT_TRUE(AfxPostMessageOwned(a.m_hWnd, WM_USER, 0, 11, pfnFree));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.lParam, 11);
    EXPECT_TRUE(freed.empty());

    // Dropped with its window, or never posted: freed, once each.
    EXPECT_TRUE(AfxPostMessageOwned(a.m_hWnd, WM_USER, 0, 12, pfnFree));
    // A plain message has no free function, so 13 must not turn up in the list when the window
    // goes.
    EXPECT_TRUE(PostMessage(a.m_hWnd, WM_USER, 0, 13));
    HWND hOld = a.m_hWnd;
    a.DestroyWindow();
    EXPECT_EQ(freed, (std::vector<LPARAM>{12}));
    // A refused post frees the data at once, so the caller must not touch or free it after the
    // call, whatever the result. A null free function is accepted too, and 15 is not recorded.
    EXPECT_FALSE(AfxPostMessageOwned(hOld, WM_USER, 0, 14, pfnFree));
    EXPECT_FALSE(AfxPostMessageOwned(nullptr, WM_USER, 0, 15, nullptr));
    EXPECT_EQ(freed, (std::vector<LPARAM>{12, 14}));
    EXPECT_TRUE(DrainQueue().empty());
}

TEST_F(WindowTest, MessagesPostedFromManyThreadsAllArrive)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "owner", 0, CRect(), nullptr, 0));
    const int nThreads = 4;
    const int nEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t)
        threads.emplace_back([&wnd, t] {
            for (int i = 0; i < nEach; ++i)
                PostMessage(wnd.m_hWnd, WM_USER + t, static_cast<WPARAM>(i), 0);
        });
    for (std::thread& th : threads)
        th.join();

    std::vector<MSG> all = DrainQueue();
    ASSERT_EQ(all.size(), static_cast<size_t>(nThreads * nEach));
    // The next wParam expected from each thread. Messages of different threads may interleave
    // freely, but those of one thread must count up from 0 without a gap.
    std::vector<WPARAM> next(nThreads, 0);
    for (const MSG& m : all) {
        // The message number carries the thread's index, so WM_USER + 2 comes from thread 2. The
        // range is asserted before it is used as an index into next.
        int t = static_cast<int>(m.message - WM_USER);
        ASSERT_GE(t, 0);
        ASSERT_LT(t, nThreads);
        EXPECT_EQ(m.wParam, next[t]++);  // each thread's messages keep their order
    }
}

TEST(Screen, WorkAreaGivesTheFullScreenMetrics)
{
    // The work area is shared by the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    RECT saved;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &saved, 0));
    // An origin away from zero tells a width from a right edge: 900 - 100 is 800 and 650 - 50 is
    // 600.
    RECT work = {100, 50, 900, 650};
    ASSERT_TRUE(SystemParametersInfo(SPI_SETWORKAREA, 0, &work, 0));
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 600);
    EXPECT_EQ(GetSystemMetrics(0), 0);
    RECT got;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &got, 0));
    EXPECT_EQ(CRect(got), work);
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
    EXPECT_FALSE(SystemParametersInfo(0, 0, &got, 0));
    ASSERT_TRUE(SystemParametersInfo(SPI_SETWORKAREA, 0, &saved, 0));
}

TEST(Fonts, FontRecordsItsLogFontUntilDeleted)
{
    LOGFONT lf;
    // Clearing the whole structure also fixes the bytes after the face name's NUL, which the
    // memcmp below compares.
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -12;
    lf.lfWeight = FW_THIN;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "굴림");
    HFONT hFont = CreateFontIndirect(&lf);
    ASSERT_NE(hFont, nullptr);
    HFONT hOther = CreateFontIndirect(&lf);
    EXPECT_NE(hOther, hFont);

    // A null buffer asks for the size needed. A buffer even one byte short yields 0.
    EXPECT_EQ(GetObject(hFont, 0, nullptr), static_cast<int>(sizeof(LOGFONT)));
    LOGFONT got;
    EXPECT_EQ(GetObject(hFont, sizeof got - 1, &got), 0);
    ASSERT_EQ(GetObject(hFont, sizeof got, &got), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(std::memcmp(&got, &lf, sizeof lf), 0);

    EXPECT_TRUE(DeleteObject(hFont));
    EXPECT_FALSE(DeleteObject(hFont));
    EXPECT_EQ(GetObject(hFont, sizeof got, &got), 0);
    EXPECT_TRUE(DeleteObject(hOther));

    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
    std::memset(lf.lfFaceName, 'A', sizeof lf.lfFaceName);  // no terminating NUL
    EXPECT_EQ(CreateFontIndirect(&lf), nullptr);
}

namespace {

// Shared between a test and its worker. The id and bRan fields have no lock, so a test reads them
// only after started was raised or the thread object was deleted. The record must outlive the
// thread.
struct ThreadRecord {
    Signal started;
    Signal release;
    std::thread::id id;
    bool bRan = false;
};

UINT RecordThread(LPVOID pParam)
{
    ThreadRecord* r = static_cast<ThreadRecord*>(pParam);
    r->id = std::this_thread::get_id();
    r->bRan = true;
    // Raised after both fields are written, so whoever wakes from started finds them filled in.
    r->started.Raise();
    return 5;
}

// Sets bRan only after release, so a test that finds it true after deleting the thread object
// knows that the delete waited for the procedure.
UINT WaitForRelease(LPVOID pParam)
{
    ThreadRecord* r = static_cast<ThreadRecord*>(pParam);
    r->started.Raise();
    r->release.WaitRaised();
    r->bRan = true;
    return 0;
}

}  // namespace

TEST(Threads, BeginThreadRunsTheProcedureOnItsOwnThread)
{
    ThreadRecord r;
    CWinThread* pThread = AfxBeginThread(RecordThread, &r);
    ASSERT_NE(pThread, nullptr);  // deletes itself when done; not touched again
    r.started.WaitRaised();
    EXPECT_NE(r.id, std::this_thread::get_id());
    EXPECT_EQ(AfxBeginThread(nullptr, &r), nullptr);
}

TEST(Threads, SuspendedThreadWaitsForResume)
{
    ThreadRecord r;
    CWinThread* pThread = AfxBeginThread(RecordThread, &r, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    // Set while the thread is still suspended; once resumed it could finish and delete the object,
    // and the second ResumeThread and the delete below would use freed memory.
    pThread->m_bAutoDelete = FALSE;
    EXPECT_FALSE(r.started.IsRaised());
    // The result is the suspend count before the call: 1 for the created-suspended thread, then 0
    // once it runs.
    EXPECT_EQ(pThread->ResumeThread(), 1u);
    EXPECT_EQ(pThread->ResumeThread(), 0u);
    delete pThread;  // waits for the thread to end
    EXPECT_TRUE(r.bRan);
}

TEST(Threads, DeletingAThreadObjectWaitsOrCancels)
{
    // Never resumed: the procedure never runs.
    ThreadRecord idle;
    CWinThread* pThread = AfxBeginThread(RecordThread, &idle, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    delete pThread;
    EXPECT_FALSE(idle.bRan);

    // Running: deleting waits until the procedure has returned.
    ThreadRecord busy;
    pThread = AfxBeginThread(WaitForRelease, &busy, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    busy.started.WaitRaised();
    // The release comes from another thread because this one blocks in the delete until the
    // procedure returns; raising it after the delete would hang.
    std::thread releaser([&busy] { busy.release.Raise(); });
    delete pThread;
    EXPECT_TRUE(busy.bRan);
    releaser.join();

    CWinThread unstarted(RecordThread, &idle);
    EXPECT_EQ(unstarted.ResumeThread(), static_cast<DWORD>(-1));
    EXPECT_TRUE(unstarted.CreateThread(CREATE_SUSPENDED));
    EXPECT_FALSE(unstarted.CreateThread());
    // This object lives on the stack and must not delete itself. It is declared after idle, so its
    // destructor runs first and waits for the thread while the record still exists.
    unstarted.m_bAutoDelete = FALSE;
    EXPECT_EQ(unstarted.ResumeThread(), 1u);
}
