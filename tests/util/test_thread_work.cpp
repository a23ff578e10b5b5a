#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/Messages.h"
#include "support/Signal.h"
#include "util/ThreadWork.h"

namespace {

// Events of one test, in the order the threads recorded them.
class EventLog {
public:
    void Add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    std::vector<std::string> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

// What a job saw and did, kept outside the job so that it outlives it.
struct JobRecord {
    Signal started;
    Signal release;       // the gated job waits for it
    Signal destroying;    // raised when the job's destructor begins
    EventLog log;
    std::atomic<int> nRuns{0};
    std::thread::id worker;
    std::thread::id destroyedOn;
    BOOL bAbortAtStart = TRUE;
    bool bThreadSetAtStart = false;
    UINT nResultAtStart = 1;
};

// Returns 42 at once, or, gated, after the release; 99 when it polls and
// sees an abort request.
class RecordingJob : public CThreadWork {
public:
    enum Mode { immediate, gated, pollAbort };
    RecordingJob(JobRecord* r, Mode mode) : m_r(r), m_mode(mode) {}
    ~RecordingJob() override
    {
        m_r->destroyedOn = std::this_thread::get_id();
        m_r->destroying.Raise();
    }

    UINT DoWork() override
    {
        // The job may outlast this object's own members: take them before
        // announcing the start, after which the object may be destroyed.
        JobRecord* r = m_r;
        const Mode mode = m_mode;
        ++r->nRuns;
        r->worker = std::this_thread::get_id();
        r->bAbortAtStart = IsAbort();
        r->bThreadSetAtStart = m_pThread.load() != nullptr;
        r->nResultAtStart = m_nResult;
        r->started.Raise();
        UINT nResult = 42;
        if (mode == gated) {
            r->release.WaitRaised();
        } else if (mode == pollAbort) {
            while (!IsAbort())
                std::this_thread::yield();
            nResult = 99;
        }
        r->log.Add("job end");
        return nResult;
    }

protected:
    JobRecord* m_r;

private:
    Mode m_mode;
};

// Waits for its job before anything of it is destroyed, as a job that may
// be destroyed at any time must.
class WaitingJob : public RecordingJob {
public:
    using RecordingJob::RecordingJob;
    ~WaitingJob() override { Wait(); }
};

// Deletes the job on a thread of its own once the job has started, and
// releases the job only when the destructor has begun: the destructor must
// then still be waiting when the job ends.
void DeleteWhileRunning(CThreadWork* pJob, JobRecord& r)
{
    r.started.WaitRaised();
    std::thread deleter([pJob, &r] {
        delete pJob;
        r.log.Add("deleted");
    });
    r.destroying.WaitRaised();
    r.release.Raise();
    deleter.join();
}

}  // namespace

TEST(ThreadWork, IdleObjectHasNoJobAndDestroysAtOnce)
{
    JobRecord r;
    {
        RecordingJob job(&r, RecordingJob::immediate);
        EXPECT_EQ(job.m_pThread.load(), nullptr);
        EXPECT_FALSE(job.m_bAutoDelete);
        EXPECT_EQ(job.m_nResult, 0u);
        EXPECT_FALSE(job.IsAbort());
        EXPECT_TRUE(job.m_sText.IsEmpty());
        job.Abort(TRUE);
        EXPECT_TRUE(job.IsAbort());
        job.Wait();  // idle: returns at once
    }
    EXPECT_EQ(r.nRuns, 0);
}

TEST(ThreadWork, RunsTheJobOnAWorkerAndKeepsItsResult)
{
    JobRecord r;
    RecordingJob job(&r, RecordingJob::immediate);
    job.m_nResult = 7;
    job.Abort(TRUE);  // cleared by Begin
    ASSERT_TRUE(job.Begin(nullptr, 0));
    job.Wait();
    EXPECT_EQ(job.m_pThread.load(), nullptr);
    EXPECT_EQ(job.m_nResult, 42u);
    EXPECT_EQ(r.nRuns, 1);
    EXPECT_NE(r.worker, std::this_thread::get_id());
    EXPECT_FALSE(r.bAbortAtStart);
    EXPECT_EQ(r.nResultAtStart, 0u);
    EXPECT_TRUE(r.bThreadSetAtStart);  // published before the job starts
    EXPECT_EQ(job.m_hWndOwner, nullptr);
    EXPECT_FALSE(job.PostMessageToOwner(1, 2));
}

TEST(ThreadWork, AbortReachesThePollingJob)
{
    JobRecord r;
    RecordingJob job(&r, RecordingJob::pollAbort);
    ASSERT_TRUE(job.Begin(nullptr, 0));
    r.started.WaitRaised();
    EXPECT_FALSE(job.IsAbort());
    job.Abort(TRUE);
    job.Wait();
    EXPECT_EQ(job.m_nResult, 99u);
    EXPECT_TRUE(job.IsAbort());
}

TEST(ThreadWork, BeginIsRefusedWhileTheJobRuns)
{
    JobRecord r;
    RecordingJob job(&r, RecordingJob::gated);
    ASSERT_TRUE(job.Begin(nullptr, 5));
    r.started.WaitRaised();
    job.Abort(TRUE);
    EXPECT_FALSE(job.Begin(nullptr, 6));
    EXPECT_EQ(job.m_nMessage, 5u);  // the refused call changed nothing
    EXPECT_TRUE(job.IsAbort());
    r.release.Raise();
    job.Wait();
    EXPECT_EQ(r.nRuns, 1);
    EXPECT_EQ(job.m_nResult, 42u);

    // Once the job has ended the object can run it again.
    JobRecord again;
    RecordingJob job2(&again, RecordingJob::immediate);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(job2.Begin(nullptr, 0));
        job2.Wait();
        EXPECT_EQ(again.nRuns, i);
        EXPECT_EQ(again.nResultAtStart, 0u);
        EXPECT_EQ(job2.m_nResult, 42u);
    }
}

TEST(ThreadWork, DestroyingWaitsForTheRunningJob)
{
    JobRecord r;
    RecordingJob* pJob = new RecordingJob(&r, RecordingJob::gated);
    ASSERT_TRUE(pJob->Begin(nullptr, 0));
    DeleteWhileRunning(pJob, r);
    EXPECT_EQ(r.log.Events(), (std::vector<std::string>{"job end", "deleted"}));
}

TEST(ThreadWork, DerivedDestructorCanWaitBeforeItsMembersGo)
{
    // A member whose destruction is logged; the job uses it after the release.
    struct Member {
        EventLog* log;
        std::string text = "in use";
        ~Member() { log->Add("member destroyed"); }
    };
    class JobWithMember : public RecordingJob {
    public:
        explicit JobWithMember(JobRecord* r) : RecordingJob(r, gated), m_member{&r->log} {}
        ~JobWithMember() override
        {
            m_r->destroying.Raise();
            Wait();
        }
        UINT DoWork() override
        {
            UINT n = RecordingJob::DoWork();
            m_member.log->Add(m_member.text);
            return n;
        }
        Member m_member;
    };

    JobRecord r;
    JobWithMember* pJob = new JobWithMember(&r);
    ASSERT_TRUE(pJob->Begin(nullptr, 0));
    DeleteWhileRunning(pJob, r);
    EXPECT_EQ(r.log.Events(), (std::vector<std::string>{"job end", "in use", "member destroyed", "deleted"}));
}

TEST(ThreadWork, JobThatEndsAtOnceNeverLeavesTheDestructorWaiting)
{
    // The job may end before Begin returns; the pointer it clears must
    // already be set, or the destructor would wait for ever. The worker may
    // not have entered DoWork yet when the object is deleted.
    for (int i = 0; i < 200; ++i) {
        JobRecord r;
        RecordingJob* pJob = new WaitingJob(&r, RecordingJob::immediate);
        ASSERT_TRUE(pJob->Begin(nullptr, 0));
        delete pJob;
        EXPECT_EQ(r.nRuns, 1);
        EXPECT_TRUE(r.bThreadSetAtStart);
    }
}

TEST(ThreadWork, AutoDeleteDestroysTheObjectOnTheWorker)
{
    JobRecord r;
    RecordingJob* pJob = new RecordingJob(&r, RecordingJob::immediate);
    pJob->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pJob->Begin(nullptr, 0));
    r.destroying.WaitRaised();  // not touched again
    EXPECT_EQ(r.destroyedOn, r.worker);
    EXPECT_NE(r.destroyedOn, std::this_thread::get_id());
}

namespace {

// Posts a number and a text, or, gated, waits first.
class NotifyingJob : public CThreadWork {
public:
    explicit NotifyingJob(Signal* pRelease = nullptr) : m_pRelease(pRelease) {}
    UINT DoWork() override
    {
        if (m_pRelease)
            m_pRelease->WaitRaised();
        m_bPostedNumber = PostMessageToOwner(1, -2);
        m_bPostedText = PostMessageText(3, "진행 50%");
        return 0;
    }
    Signal* m_pRelease;
    BOOL m_bPostedNumber = FALSE;
    BOOL m_bPostedText = FALSE;
};

}  // namespace

TEST(ThreadWork, NotificationsArePostedToTheOwnerWindow)
{
    DrainQueue();
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "progress", 0, CRect(0, 0, 300, 100), nullptr, 0));
    NotifyingJob job;
    ASSERT_TRUE(job.Begin(&owner, WM_USER + 7));
    job.Wait();
    EXPECT_EQ(job.m_hWndOwner, owner.m_hWnd);
    EXPECT_TRUE(job.m_bPostedNumber);
    EXPECT_TRUE(job.m_bPostedText);
    EXPECT_EQ(job.m_sText, "진행 50%");

    std::vector<MSG> got = DrainQueue();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].hwnd, owner.m_hWnd);
    EXPECT_EQ(got[0].message, WM_USER + 7);
    EXPECT_EQ(got[0].wParam, 1u);
    EXPECT_EQ(got[0].lParam, -2);
    EXPECT_EQ(got[1].message, WM_USER + 7);
    EXPECT_EQ(got[1].wParam, 3u);
    LPTSTR pText = reinterpret_cast<LPTSTR>(got[1].lParam);
    EXPECT_NE(pText, job.m_sText.GetString());  // a copy of its own, the receiver's to free
    EXPECT_STREQ(pText, "진행 50%");
    delete[] pText;
}

TEST(ThreadWork, NothingIsPostedWithoutAWindowOrMessage)
{
    DrainQueue();
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "progress", 0, CRect(), nullptr, 0));

    NotifyingJob noMessage;
    ASSERT_TRUE(noMessage.Begin(&owner, 0));
    noMessage.Wait();
    EXPECT_FALSE(noMessage.m_bPostedNumber);
    EXPECT_FALSE(noMessage.m_bPostedText);
    EXPECT_EQ(noMessage.m_sText, "진행 50%");  // the text is kept all the same

    // The window goes while the job runs: PostMessage refuses the stale handle.
    Signal release;
    NotifyingJob gone(&release);
    ASSERT_TRUE(gone.Begin(&owner, WM_USER + 1));
    owner.DestroyWindow();
    release.Raise();
    gone.Wait();
    EXPECT_NE(gone.m_hWndOwner, nullptr);
    EXPECT_FALSE(gone.m_bPostedNumber);
    EXPECT_FALSE(gone.m_bPostedText);
    EXPECT_TRUE(DrainQueue().empty());
}

namespace {

// Posts each of its texts, in order.
class TextJob : public CThreadWork {
public:
    explicit TextJob(std::vector<std::string> texts) : m_texts(std::move(texts)) {}
    UINT DoWork() override
    {
        for (const std::string& t : m_texts)
            PostMessageText(0, t.c_str());
        return 0;
    }
    const std::vector<std::string> m_texts;
};

// Takes each text notification as a receiver does: reads the text, keeps a
// copy and frees the notification's own.
class TextReceiver : public CWnd {
public:
    std::vector<std::string> m_texts;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_USER + 3)
            return CWnd::WindowProc(message, wParam, lParam);
        LPTSTR pText = reinterpret_cast<LPTSTR>(lParam);
        m_texts.emplace_back(pText);
        delete[] pText;
        return 0;
    }
};

}  // namespace

TEST(ThreadWork, EachPostedTextStaysTheReceiversUntilItFreesIt)
{
    // Three texts, each longer than the one before, posted before the owner
    // handles any: each notification reads its own text.
    DrainQueue();
    const std::vector<std::string> texts = {
        "첫 번째 경간을 계산하는 중입니다",
        "두 번째 경간의 받침 위치를 계산하는 중입니다",
        "세 번째 경간의 받침 위치와 거더 높이를 계산하는 중입니다",
    };
    TextReceiver owner;
    ASSERT_TRUE(owner.Create(nullptr, "texts", 0, CRect(), nullptr, 0));
    TextJob job(texts);
    ASSERT_TRUE(job.Begin(&owner, WM_USER + 3));
    job.Wait();
    EXPECT_EQ(job.m_sText, CString(texts.back().c_str()));
    while (AfxPumpMessage(nullptr, FALSE)) {
    }
    EXPECT_EQ(owner.m_texts, texts);

    // Texts the owner never takes go with its window (no leak under the
    // address sanitizer), and a text posted to no window is not kept.
    TextJob unread(texts);
    ASSERT_TRUE(unread.Begin(&owner, WM_USER + 3));
    unread.Wait();
    owner.DestroyWindow();
    TextJob nowhere(texts);
    ASSERT_TRUE(nowhere.Begin(&owner, WM_USER + 3));
    nowhere.Wait();
    EXPECT_EQ(nowhere.m_sText, CString(texts.back().c_str()));
    EXPECT_TRUE(DrainQueue().empty());
    EXPECT_EQ(owner.m_texts.size(), texts.size());
}

TEST(ThreadWork, TextsHandledWhileTheJobPostsMoreArriveWhole)
{
    // The owner reads each text while the job goes on posting.
    const int n = 500;
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i)
        texts.push_back("진행 " + std::to_string(i) + " / " + std::to_string(n) + " : 받침 위치 계산");
    TextReceiver owner;
    ASSERT_TRUE(owner.Create(nullptr, "texts", 0, CRect(), nullptr, 0));
    TextJob job(texts);
    ASSERT_TRUE(job.Begin(&owner, WM_USER + 3));
    while (owner.m_texts.size() < texts.size())
        AfxPumpMessage(nullptr, TRUE);
    job.Wait();
    EXPECT_EQ(owner.m_texts, texts);
}

TEST(ThreadWork, WaitBlocksWithoutUsingTheProcessor)
{
    // The job is held for 300 ms; the thread waiting for it uses the
    // processor for a small part of that at most.
    JobRecord r;
    RecordingJob job(&r, RecordingJob::gated);
    ASSERT_TRUE(job.Begin(nullptr, 0));
    r.started.WaitRaised();
    std::thread releaser([&r] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        r.release.Raise();
    });
    auto cpuNow = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    };
    const auto cpuBefore = cpuNow();
    job.Wait();
    const auto cpuUsed = cpuNow() - cpuBefore;
    releaser.join();
    EXPECT_EQ(job.m_nResult, 42u);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(cpuUsed).count(), 100);
}
