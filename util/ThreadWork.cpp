#include "util/ThreadWork.h"

#include <condition_variable>
#include <cstring>
#include <mutex>

// The worker clears m_pThread under the mutex and then notifies, so that a
// waiter that found the pointer set is woken.
struct CThreadWork::JobEnd {
    std::mutex mutex;
    std::condition_variable cv;
};

CThreadWork::CThreadWork()
    : m_pThread(nullptr), m_bAutoDelete(FALSE), m_hWndOwner(nullptr), m_nMessage(0), m_nResult(0),
      m_bAbort(FALSE), m_pJobEnd(std::make_shared<JobEnd>())
{
}

CThreadWork::~CThreadWork()
{
    Wait();
    m_pThread.store(nullptr, std::memory_order_relaxed);
}

void CThreadWork::Wait() const
{
    std::unique_lock<std::mutex> lock(m_pJobEnd->mutex);
    m_pJobEnd->cv.wait(lock, [this] { return m_pThread.load(std::memory_order_acquire) == nullptr; });
}

BOOL CThreadWork::Begin(CWnd* pOwner, UINT nMessage)
{
    if (m_pThread.load(std::memory_order_acquire) != nullptr)
        return FALSE;
    m_hWndOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
    m_nMessage = nMessage;
    m_bAbort.store(FALSE);
    m_nResult = 0;
    // The thread is held until m_pThread is set: a job that ends at once
    // must find the pointer to clear, or the destructor would wait for ever.
    CWinThread* pThread = AfxBeginThread(ThreadProc, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr);
    if (!pThread)
        return FALSE;
    m_pThread.store(pThread, std::memory_order_release);
    pThread->ResumeThread();  // with m_bAutoDelete, this object may be gone from here on
    return TRUE;
}

void CThreadWork::Abort(BOOL bAbort) { m_bAbort.store(bAbort); }

BOOL CThreadWork::IsAbort() const { return m_bAbort.load(); }

UINT CThreadWork::ThreadProc(LPVOID pParam)
{
    CThreadWork* pWork = static_cast<CThreadWork*>(pParam);
    const std::shared_ptr<JobEnd> pEnd = pWork->m_pJobEnd;
    UINT nResult = pWork->DoWork();
    // Read before m_pThread is cleared: from then on the owner may destroy
    // the object.
    const BOOL bAutoDelete = pWork->m_bAutoDelete;
    pWork->m_nResult = nResult;
    {
        std::lock_guard<std::mutex> lock(pEnd->mutex);
        pWork->m_pThread.store(nullptr, std::memory_order_release);
    }
    pEnd->cv.notify_all();
    if (bAutoDelete)
        delete pWork;
    return nResult;
}

BOOL CThreadWork::PostMessageToOwner(WPARAM wParam, LPARAM lParam) { return PostToOwner(wParam, lParam, nullptr); }

BOOL CThreadWork::PostToOwner(WPARAM wParam, LPARAM lParam, AFX_FREE_LPARAM pfnFree)
{
    if (!m_hWndOwner || !m_nMessage) {
        if (pfnFree)
            pfnFree(lParam);
        return FALSE;
    }
    return AfxPostMessageOwned(m_hWndOwner, m_nMessage, wParam, lParam, pfnFree);
}

namespace {

void FreeText(LPARAM lParam) { delete[] reinterpret_cast<LPTSTR>(lParam); }

}  // namespace

BOOL CThreadWork::PostMessageText(WPARAM code, LPCTSTR text)
{
    m_sText = text;
    const size_t nBytes = static_cast<size_t>(m_sText.GetLength()) + 1;
    LPTSTR pCopy = new TCHAR[nBytes];
    std::memcpy(pCopy, m_sText.GetString(), nBytes);
    return PostToOwner(code, reinterpret_cast<LPARAM>(pCopy), FreeText);
}
