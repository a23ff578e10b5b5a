/*
 * Keeps a small in-process window system: the window list, message queue, fonts and work area sit
 * in one shared object, and the functions that use it hold its mutex while they do. A CWnd stores
 * just a handle; its rectangle, parent and z-order place are looked up in the shared list by that
 * handle. Worker threads are separate: a CWinThread and its thread meet through a State with its
 * own mutex, and the procedure starts once ResumeThread has set a flag there.
 */
#include "platform/afx/afxwin.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

struct Window {
    HWND hWnd;
    CWnd* pWnd;
    HWND hParent;
    RECT rect;
};

// Every window, font and queued message, under one lock.
struct WindowSystem {
    std::mutex mutex;
    std::vector<Window> windows;  // z-order: the top window first
    std::deque<MSG> queue;
    std::map<UINT_PTR, LOGFONT> fonts;
    UINT_PTR nNextHandle = 0x100;
    RECT workArea = {0, 0, 1920, 1040};

    // Call with the mutex held. The pointer goes stale as soon as windows gains, loses or reorders
    // an entry. A null handle finds nothing.
    Window* Find(HWND hWnd)
    {
        for (Window& w : windows)
            if (w.hWnd == hWnd && hWnd)
                return &w;
        return nullptr;
    }
    // Windows and fonts draw on the same counter, so no value is both: if the first window gets
    // 0x100, a font created next gets 0x101. Call with the mutex held.
    UINT_PTR NewHandle() { return nNextHandle++; }
};

WindowSystem& System()
{
    // Built on the first call; the language makes that initialization thread-safe.
    static WindowSystem s;
    return s;
}

}  // namespace

// ---- Messages ---------------------------------------------------------------

BOOL IsWindow(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.Find(hWnd) != nullptr;
}

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Checked under the same lock as the push, so DestroyWindow cannot run in between and leave a
    // message for a window that is gone.
    if (!s.Find(hWnd))
        return FALSE;
    s.queue.push_back(MSG{hWnd, Msg, wParam, lParam});
    return TRUE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    const bool bAnyId = wMsgFilterMin == 0 && wMsgFilterMax == 0;
    // New messages go to the back, so the first match from the front is the oldest.
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
        if (hWnd && it->hwnd != hWnd)
            continue;
        if (!bAnyId && (it->message < wMsgFilterMin || it->message > wMsgFilterMax))
            continue;
        if (lpMsg)
            *lpMsg = *it;
        // The message has to be copied out before this; erase invalidates the iterator, which is
        // why the function returns instead of looping on.
        if (wRemoveMsg & PM_REMOVE)
            s.queue.erase(it);
        return TRUE;
    }
    return FALSE;
}

// ---- Screen -----------------------------------------------------------------

int GetSystemMetrics(int nIndex)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    switch (nIndex) {
    case SM_CXFULLSCREEN: return static_cast<int>(s.workArea.right - s.workArea.left);
    case SM_CYFULLSCREEN: return static_cast<int>(s.workArea.bottom - s.workArea.top);
    default: return 0;
    }
}

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (!pvParam)
        return FALSE;
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    switch (uiAction) {
    case SPI_GETWORKAREA: *static_cast<RECT*>(pvParam) = s.workArea; return TRUE;
    case SPI_SETWORKAREA: s.workArea = *static_cast<const RECT*>(pvParam); return TRUE;
    default: return FALSE;
    }
}

// ---- Windows ----------------------------------------------------------------

const CWnd CWnd::wndTop;

HWND GetTopWindow(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The list runs from the top down, so the first match is the topmost one.
    for (const Window& w : s.windows)
        if (w.hParent == hWnd)
            return w.hWnd;
    return nullptr;
}

// Takes the entry out of the shared list, whose pWnd would otherwise point at a dead object.
CWnd::~CWnd() { CWnd::DestroyWindow(); }

BOOL CWnd::Create(LPCTSTR, LPCTSTR, DWORD, const RECT& rect, CWnd* pParentWnd, UINT)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A second window would overwrite m_hWnd and leave the first entry with no owner to remove it.
    if (m_hWnd)
        return FALSE;
    HWND hParent = nullptr;
    if (pParentWnd) {
        if (!s.Find(pParentWnd->m_hWnd))
            return FALSE;
        hParent = pParentWnd->m_hWnd;
    }
    HWND hWnd = reinterpret_cast<HWND>(s.NewHandle());
    s.windows.insert(s.windows.begin(), Window{hWnd, this, hParent, rect});
    m_hWnd = hWnd;
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    HWND hWnd = m_hWnd;
    // Children keep this handle as hParent. As it is never issued again, their GetParent finds no
    // window and returns null.
    std::erase_if(s.windows, [hWnd](const Window& w) { return w.hWnd == hWnd; });
    std::erase_if(s.queue, [hWnd](const MSG& m) { return m.hwnd == hWnd; });
    m_hWnd = nullptr;
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    return w ? w->pWnd : nullptr;
}

CWnd* CWnd::GetParent() const
{
    HWND hParent = nullptr;
    {
        // The block releases the mutex before FromHandle locks it again; std::mutex is not
        // recursive, so nesting the two would deadlock.
        WindowSystem& s = System();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (Window* w = s.Find(m_hWnd))
            hParent = w->hParent;
    }
    return FromHandle(hParent);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (!lpRect)
        return;
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(m_hWnd);
    *lpRect = w ? w->rect : RECT{0, 0, 0, 0};
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(m_hWnd);
    if (!w)
        return FALSE;
    HWND hAfter = pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP;
    // Tested before the rectangle changes, so a FALSE return leaves the window as it was. Its own
    // handle is refused because the window is out of the list when the position is searched.
    if (!(nFlags & SWP_NOZORDER) && hAfter != HWND_TOP && (hAfter == m_hWnd || !s.Find(hAfter)))
        return FALSE;

    RECT& rc = w->rect;
    if (!(nFlags & SWP_NOMOVE)) {
        // The far edges move first because they need the old left and top. With left 10, right 110
        // and x 50, right becomes 150 and the width stays 100.
        rc.right += x - rc.left;
        rc.bottom += y - rc.top;
        rc.left = x;
        rc.top = y;
    }
    // Runs after the move, so the size is measured from the new corner.
    if (!(nFlags & SWP_NOSIZE)) {
        rc.right = rc.left + cx;
        rc.bottom = rc.top + cy;
    }
    if (!(nFlags & SWP_NOZORDER)) {
        // A copy is needed: the erase below shifts the vector and invalidates w and rc.
        Window moved = *w;
        std::erase_if(s.windows, [&](const Window& o) { return o.hWnd == moved.hWnd; });
        auto pos = s.windows.begin();
        // Searched after the erase, since that shifts positions. hAfter is known to be in the
        // list, so stepping one past it is valid.
        if (hAfter != HWND_TOP)
            pos = std::find_if(s.windows.begin(), s.windows.end(), [&](const Window& o) { return o.hWnd == hAfter; }) + 1;
        s.windows.insert(pos, moved);
    }
    return TRUE;
}

// ---- Fonts ------------------------------------------------------------------

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    // The search for the NUL stops at LF_FACESIZE, so a stored face name can be read as a C
    // string.
    if (!lplf || !std::memchr(lplf->lfFaceName, 0, LF_FACESIZE))
        return nullptr;
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    UINT_PTR h = s.NewHandle();
    s.fonts[h] = *lplf;
    return reinterpret_cast<HFONT>(h);
}

BOOL DeleteObject(HGDIOBJ ho)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fonts.erase(reinterpret_cast<UINT_PTR>(ho)) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ h, int c, void* pv)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.fonts.find(reinterpret_cast<UINT_PTR>(h));
    if (it == s.fonts.end())
        return 0;
    // Comes before the size test, so a size query works whatever c is.
    if (!pv)
        return static_cast<int>(sizeof(LOGFONT));
    if (c < static_cast<int>(sizeof(LOGFONT)))
        return 0;
    *static_cast<LOGFONT*>(pv) = it->second;
    return static_cast<int>(sizeof(LOGFONT));
}

// ---- Threads ----------------------------------------------------------------

// Shared by the object and its thread, so that resuming never touches an
// object that its thread may already have deleted.
struct CWinThread::State {
    std::mutex mutex;
    std::condition_variable cv;
    bool bResumed = false;
    bool bCancelled = false;
};

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam), m_state(std::make_shared<State>())
{
}

CWinThread::~CWinThread()
{
    if (!m_thread.joinable())
        return;
    // A thread cannot join itself, and destroying a std::thread that is still joinable terminates
    // the program.
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();  // deleting itself after its procedure
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        // The flag is set under the lock so the waiting thread cannot miss it. The block must end
        // before the join, because Run needs this mutex to wake up.
        if (!m_state->bResumed) {
            m_state->bCancelled = true;
            m_state->cv.notify_one();
        }
    }
    m_thread.join();
}

void CWinThread::Run(CWinThread* pThread, std::shared_ptr<State> state)
{
    {
        std::unique_lock<std::mutex> lock(state->mutex);
        // The predicate covers a flag set before the wait began as well as spurious wakeups.
        state->cv.wait(lock, [&] { return state->bResumed || state->bCancelled; });
        if (state->bCancelled)
            return;
    }
    pThread->m_pfnThreadProc(pThread->m_pThreadParams);
    if (pThread->m_bAutoDelete)
        delete pThread;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT, LPSECURITY_ATTRIBUTES)
{
    // A finished thread stays joinable until the destructor, so an object starts at most one
    // thread.
    if (m_thread.joinable() || !m_pfnThreadProc)
        return FALSE;
    try {
        // Run waits for a flag, so m_thread is fully assigned before the procedure can run or the
        // object can delete itself and inspect it.
        m_thread = std::thread(Run, this, m_state);
    } catch (const std::system_error&) {
        return FALSE;
    }
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ResumeThread();  // the object may be gone from here on
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    if (!m_thread.joinable())
        return static_cast<DWORD>(-1);
    // Declared before the lock, so the mutex is unlocked while this reference still keeps it
    // alive, even if the thread deletes the object at once.
    std::shared_ptr<State> state = m_state;
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->bResumed)
        return 0;
    state->bResumed = true;
    state->cv.notify_one();
    return 1;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pfnThreadProc)
        return nullptr;
    CWinThread* pThread = new CWinThread(pfnThreadProc, pParam);
    // On failure no thread exists, so the destructor has nothing to wait for. On success just the
    // pointer value is used afterwards.
    if (!pThread->CreateThread(dwCreateFlags, nStackSize, lpSecurityAttrs)) {
        delete pThread;
        return nullptr;
    }
    return pThread;
}
