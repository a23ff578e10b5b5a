/*
 * Checks what AfxMessageBox answers and what it records, with and without a hook. With no hook the
 * text goes to stderr and the type decides the answer; with one, the hook's return value is the
 * answer. Either way the box enters a record shared by all threads, which holds a limited number
 * of boxes and is read as a copy.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/afx/afx.h"
#include "tests/support/DialogUser.h"

TEST(MessageBox, WithoutAHookWritesUtf8AndAnswersTheFirstButton)
{
    ScopedMessageBoxHook none(nullptr);
    struct Case {
        UINT nType;
        int nAnswer;
    } const cases[] = {
        {MB_OK, IDOK},
        {MB_ICONERROR, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_YESNO | MB_ICONWARNING, IDYES},
        {MB_YESNOCANCEL, IDYES},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE, IDABORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        testing::internal::CaptureStderr();
        EXPECT_EQ(AfxMessageBox("파일을 저장할 수 없습니다 !", c.nType), c.nAnswer);
        // The text passed in has no line end; the final newline is added when it is written.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "\xED\x8C\x8C\xEC\x9D\xBC\xEC\x9D\x84 \xEC\xA0\x80\xEC\x9E\xA5"
                                                          "\xED\x95\xA0 \xEC\x88\x98 \xEC\x97\x86\xEC\x8A\xB5"
                                                          "\xEB\x8B\x88\xEB\x8B\xA4 !\n");
    }
    std::vector<AFX_MESSAGEBOX> got = AfxGetMessageBoxRecord();
    ASSERT_EQ(got.size(), std::size(cases));
    EXPECT_EQ(got[1].strText, "파일을 저장할 수 없습니다 !");
    EXPECT_EQ(got[1].nType, MB_ICONERROR);
    EXPECT_EQ(got[3].nType, MB_YESNO | MB_ICONWARNING);
}

TEST(MessageBox, TheHookAnswersForTheHostOnTheCallersThread)
{
    std::vector<std::pair<CString, UINT>> seen;
    std::thread::id on;
    ScopedMessageBoxHook hook([&](LPCTSTR text, UINT nType) {
        // The hook runs on the worker and fills these locals without a lock. They are read only
        // after the join.
        seen.emplace_back(text, nType);
        on = std::this_thread::get_id();
        return IDNO;
    });
    std::thread worker([] { EXPECT_EQ(AfxMessageBox("삭제할까요?", MB_YESNO), IDNO); });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "삭제할까요?");
    EXPECT_EQ(seen[0].second, MB_YESNO);
    EXPECT_EQ(on, workerId);

    EXPECT_EQ(AfxMessageBox(nullptr), IDNO);  // a NULL text is an empty one
    EXPECT_EQ(seen.back().first, "");
    ASSERT_EQ(AfxGetMessageBoxRecord().size(), 2u);
    AfxClearMessageBoxRecord();
    EXPECT_TRUE(AfxGetMessageBoxRecord().empty());
}

TEST(MessageBox, RecordKeepsEveryThreadsBoxesUpToItsSize)
{
    ScopedMessageBoxHook hook([](LPCTSTR, UINT) { return IDOK; });
    const int nThreads = 4, nEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t)
        threads.emplace_back([t] {
            // The index is passed as the type, so each recorded box carries its place in its own
            // thread's sequence.
            for (int i = 0; i < nEach; ++i)
                AfxMessageBox(CString(static_cast<char>('A' + t), 1), static_cast<UINT>(i));
        });
    for (std::thread& th : threads)
        th.join();
    std::vector<AFX_MESSAGEBOX> got = AfxGetMessageBoxRecord();
    ASSERT_EQ(got.size(), static_cast<size_t>(nThreads * nEach));
    // Holds the index expected next for each thread. Boxes of different threads may interleave
    // freely, but a lost, doubled or swapped box breaks one thread's count.
    std::vector<UINT> next(nThreads, 0);
    for (const AFX_MESSAGEBOX& m : got) {
        const int t = m.strText[0] - 'A';
        ASSERT_GE(t, 0);
        ASSERT_LT(t, nThreads);
        EXPECT_EQ(m.nType, next[static_cast<size_t>(t)]++);  // each thread's boxes in order
    }

    AfxClearMessageBoxRecord();
    // Types run from 0 to the size plus 4. The five boxes too many push out 0 to 4, so the front
    // is 5.
    for (size_t i = 0; i < AFX_MESSAGEBOX_RECORD_SIZE + 5; ++i)
        AfxMessageBox("x", static_cast<UINT>(i));
    got = AfxGetMessageBoxRecord();
    ASSERT_EQ(got.size(), AFX_MESSAGEBOX_RECORD_SIZE);
    EXPECT_EQ(got.front().nType, 5u);  // the oldest went first
}
