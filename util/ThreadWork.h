// Base class of an object whose job runs on a worker thread of its own.
//
// A derived class implements DoWork; Begin starts a worker thread that runs
// it. The job may poll IsAbort and report progress to an owner window through
// posted messages. The caller's thread owns the object (construction, Begin,
// Abort, destruction); the worker runs DoWork and the posting operations.
//
// The worker stores the job's result in m_nResult and then clears m_pThread,
// publishing the result with it: once m_pThread reads NULL, m_nResult holds
// the value DoWork returned. Read m_nResult only then. Wait (and the
// destructor) blocks until the worker has cleared m_pThread, without using
// the processor meanwhile.
//
// The destructor waits until a running job has finished. It runs after the
// derived class has been destroyed, and a job still running, or about to
// start, would then run against a destroyed object: a derived class whose
// object may be destroyed before its job has ended calls Wait first in its
// own destructor.
//
// A job may also send messages to windows of the caller's thread (a progress
// dialog's bar, with SendMessage): each waits until that thread runs its
// message loop, and returns whatever the handler does (with 0 when the
// handler throws). A dialog's windows are gone by the time its destructor runs
// (DoModal destroys them as it returns), and a send to a destroyed window
// returns 0 at once, so the wait in the destructor never waits on the job
// waiting on the dialog. A thread that calls Wait while windows of its own
// that the job sends to are still alive must destroy them first.
#pragma once

#include <atomic>
#include <memory>

#include "platform/afx/afx.h"

class CThreadWork {
public:
    CThreadWork();
    virtual ~CThreadWork();
    CThreadWork(const CThreadWork&) = delete;
    CThreadWork& operator=(const CThreadWork&) = delete;

    // The job, run on the worker thread; its value becomes m_nResult.
    virtual UINT DoWork() = 0;
    // Starts the job on a new worker thread, with notifications going to
    // pOwner's window (none when pOwner is NULL) as message nMessage. Clears
    // the abort request and m_nResult first. FALSE when no thread could be
    // started or a job of this object is still running.
    virtual BOOL Begin(CWnd* pOwner, UINT nMessage);
    virtual void Abort(BOOL bAbort);
    virtual BOOL IsAbort() const;

    // Posts (m_nMessage, wParam, lParam) to the owner window and returns the
    // result of PostMessage; FALSE, posting nothing, when there is no owner
    // window or no message.
    BOOL PostMessageToOwner(WPARAM wParam, LPARAM lParam);
    // Copies text into m_sText and posts (code, pointer to a copy of the text
    // made for this notification alone: NUL-terminated, allocated with
    // new TCHAR[]). The copy belongs to whoever takes the message off the
    // queue: the receiver reads it, whatever the worker does meanwhile, and
    // frees it with delete[] once it has handled the message. A copy that
    // nobody receives is freed by the framework: at once when nothing is
    // posted (FALSE), or with the window's queued messages when the window
    // is destroyed before it took them (AfxPostMessageOwned).
    BOOL PostMessageText(WPARAM code, LPCTSTR text);

    // Returns once no job of this object runs; at once when idle. Not to be
    // called from DoWork.
    void Wait() const;

    std::atomic<CWinThread*> m_pThread;  // the running worker; NULL when idle
    // When TRUE, the object deletes itself on the worker thread after DoWork
    // returns. Set it before Begin.
    BOOL m_bAutoDelete;
    HWND m_hWndOwner;
    UINT m_nMessage;
    UINT m_nResult;
    // The text of the last text notification; the worker writes it, so read
    // it once the job has ended.
    CString m_sText;
    std::atomic<BOOL> m_bAbort;

protected:
    static UINT ThreadProc(LPVOID pParam);

private:
    // PostMessageToOwner for a message that owns what lParam points to
    // (AfxPostMessageOwned); pfnFree frees it when nothing is posted.
    BOOL PostToOwner(WPARAM wParam, LPARAM lParam, AFX_FREE_LPARAM pfnFree);

    // Where Wait blocks; shared with the worker, which may still notify it
    // after this object is gone.
    struct JobEnd;
    std::shared_ptr<JobEnd> m_pJobEnd;
};
