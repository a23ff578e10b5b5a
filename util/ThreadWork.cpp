#include "util/ThreadWork.h"

#include <thread>

CThreadWork::CThreadWork()
    : m_pThread(nullptr), m_bAutoDelete(FALSE), m_hWndOwner(nullptr), m_nMessage(0), m_nResult(0),
      m_bAbort(FALSE)
{
}

CThreadWork::~CThreadWork()
{
    Wait();
    m_pThread.store(nullptr, std::memory_order_relaxed);
}

void CThreadWork::Wait() const
{
    while (m_pThread.load(std::memory_order_acquire) != nullptr)
        std::this_thread::yield();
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
    UINT nResult = pWork->DoWork();
    // Read before m_pThread is cleared: from then on the owner may destroy
    // the object.
    const BOOL bAutoDelete = pWork->m_bAutoDelete;
    pWork->m_nResult = nResult;
    pWork->m_pThread.store(nullptr, std::memory_order_release);
    if (bAutoDelete)
        delete pWork;
    return nResult;
}

BOOL CThreadWork::PostMessageToOwner(WPARAM wParam, LPARAM lParam)
{
    if (!m_hWndOwner || !m_nMessage)
        return FALSE;
    return ::PostMessage(m_hWndOwner, m_nMessage, wParam, lParam);
}

BOOL CThreadWork::PostMessageText(WPARAM code, LPCTSTR text)
{
    m_sText = text;
    return PostMessageToOwner(code, reinterpret_cast<LPARAM>(m_sText.GetString()));
}
