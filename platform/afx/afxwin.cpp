/*
 * Simulates a window system in memory: windows, classes, fonts, focus and messages live in one
 * structure behind one mutex, and handles are looked up there on each use. Posted messages wait in
 * a queue until the thread that owns the window pumps or peeks them. A message sent within a
 * thread is a direct call; one sent across threads is queued, and its sender blocks until it is
 * answered, serving its own incoming messages meanwhile. Window procedures and free callbacks run
 * with the mutex released, because they may call back in and the mutex is not recursive. Worker
 * threads have a separate small state of their own.
 */
#include "platform/afx/afxwin.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/afx/afxdlg.h"
#include "platform/afx/afxexcept.h"

// The procedures of the built-in controls (afxctrl.cpp).
LRESULT AfxStaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT AfxEditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT AfxButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT AfxComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT AfxProgressProc(HWND, UINT, WPARAM, LPARAM);

namespace {

// Each thread that uses the window system has a tag of its own, never given
// to another thread (a thread's id may be given to a thread started after it
// ended); 0 stands for no thread.
typedef std::uint64_t ThreadTag;

ThreadTag CurrentThread();

// One entry of the window list. Read and change it only with the system's mutex held; the attached
// CWnd holds the matching handle in m_hWnd, so the two links have to be changed together.
struct Window {
    HWND hWnd;
    CWnd* pWnd;           // the object attached to the window
    HWND hParent;
    RECT rect;
    std::string strClass;
    WNDPROC pfnProc;      // the class's procedure
    CString strText;
    DWORD dwStyle;
    UINT nID;
    ThreadTag owner;      // the thread that created it; 0 once that thread has ended
    LONG_PTR userData = 0;
    LONG_PTR classData = 0;
    // Set by SubclassWindow and not cleared again, so a window accepts one subclassing object in
    // its lifetime.
    bool bSubclassed = false;
    // Set when destruction begins, so that a second DestroyWindow, for instance one made while
    // WM_NCDESTROY is handled, returns FALSE instead of releasing the class's data twice.
    bool bDestroying = false;
};

// A message sent from one thread to a window of another, until its window's
// thread has delivered it. bDestroy: not a message but the request to
// destroy the window, from a CWnd deleted on another thread.
struct SentMessage {
    MSG msg;
    ThreadTag receiver;
    std::uint64_t nSerial;  // in the order sent
    bool bDestroy = false;
    // Written under the system's mutex after result; the sender's wait loop tests it on each wake.
    bool bDone = false;
    LRESULT result = 0;
};

// A posted message; pfnFree, when set, frees what lParam points to if the
// message is dropped before anyone takes it.
struct PostedMessage {
    MSG msg;
    AFX_FREE_LPARAM pfnFree = nullptr;
};

// Every window, class, font and message, under one lock; cv is notified on
// every change a waiting message loop or sender may be waiting for.
struct WindowSystem {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<Window> windows;  // z-order: the top window first
    std::deque<PostedMessage> queue;
    std::deque<std::shared_ptr<SentMessage>> sent;
    std::uint64_t nNextSent = 0;
    // The focus window of each thread. An entry goes when its window is destroyed or its thread
    // ends.
    std::map<ThreadTag, HWND> focus;
    std::map<std::string, WNDPROC> classes;
    std::map<UINT_PTR, LOGFONT> fonts;
    // Windows and fonts draw from this one counter, which only counts up: the first handle is
    // 0x100, the next 0x101. A stale handle therefore fails its lookup instead of naming a newer
    // object.
    UINT_PTR nNextHandle = 0x100;
    RECT workArea = {0, 0, 1920, 1040};

    WindowSystem()
    {
        classes["Static"] = AfxStaticProc;
        classes["Edit"] = AfxEditProc;
        classes["Button"] = AfxButtonProc;
        classes["ComboBox"] = AfxComboBoxProc;
        classes["msctls_progress32"] = AfxProgressProc;
    }

    // Call with the mutex held. The result points into the vector, so it is no longer valid once a
    // window is inserted or erased, or once the lock has been released in between.
    Window* Find(HWND hWnd)
    {
        for (Window& w : windows)
            if (w.hWnd == hWnd && hWnd)
                return &w;
        return nullptr;
    }
    UINT_PTR NewHandle() { return nNextHandle++; }

    // The oldest message sent to receiver's windows before nSerialEnd.
    std::shared_ptr<SentMessage> TakeSent(ThreadTag receiver, std::uint64_t nSerialEnd = UINT64_MAX)
    {
        // Serials are handed out and queued under the same lock, so the queue is in ascending
        // order and the scan can stop at the first serial that is too high. With 4, 5 and 9 queued
        // and nSerialEnd 7, the entry 9 is never examined.
        for (auto it = sent.begin(); it != sent.end() && (*it)->nSerial < nSerialEnd; ++it)
            if ((*it)->receiver == receiver) {
                std::shared_ptr<SentMessage> p = *it;
                sent.erase(it);
                return p;
            }
        return nullptr;
    }
    // Takes the oldest posted message for receiver and leaves those of other threads in place, so
    // each thread sees its messages in the order posted. The entry's pfnFree goes with it: from
    // here on the receiver answers for lParam.
    bool TakePosted(ThreadTag receiver, MSG& msg)
    {
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            Window* w = Find(it->msg.hwnd);
            if (w && w->owner == receiver) {
                msg = it->msg;
                queue.erase(it);
                return true;
            }
        }
        return false;
    }
};

WindowSystem& System()
{
    // Never destroyed: a detached worker thread may still be ending, and
    // leaving the window system (ThreadEnded), while the process exits.
    static WindowSystem& s = *new WindowSystem;
    return s;
}

// Call with the mutex held. All waiters share one condition variable, so a single notification
// could wake a thread other than this message's sender; hence notify_all.
void Release(WindowSystem& s, SentMessage& p, LRESULT result)
{
    p.result = result;
    p.bDone = true;
    s.cv.notify_all();
}

// The windows of a thread that has ended keep no owner: nothing delivers
// their messages any more, so a sender waiting on one is released with 0.
void ThreadEnded(ThreadTag tag)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The windows stay in the list. With owner 0, DestroyWindow accepts a call from any thread,
    // and SendMessage returns 0 at once instead of waiting.
    for (Window& w : s.windows)
        if (w.owner == tag)
            w.owner = 0;
    std::erase_if(s.sent, [&](const std::shared_ptr<SentMessage>& p) {
        if (p->receiver != tag)
            return false;
        Release(s, *p, 0);
        return true;
    });
    s.focus.erase(tag);
    s.cv.notify_all();
}

// Ties a tag to the life of its thread: the thread_local instance in CurrentThread is destroyed at
// thread exit, and that runs ThreadEnded.
struct ThreadPresence {
    ThreadTag tag;
    ThreadPresence()
    {
        // Starts at 1 because 0 marks a window without an owner.
        static std::atomic<ThreadTag> nNext{1};
        tag = nNext.fetch_add(1);
    }
    ~ThreadPresence() { ThreadEnded(tag); }
};

ThreadTag CurrentThread()
{
    thread_local ThreadPresence presence;
    return presence.tag;
}

// The window's object; NULL when it is gone.
CWnd* AttachedObject(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    return w ? w->pWnd : nullptr;
}

// The object is looked up at delivery, not when the message was queued, so a message whose window
// or object has gone in the meantime gives 0.
LRESULT CallWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = AttachedObject(hWnd);
    return pWnd ? AfxCallWindowProc(pWnd, message, wParam, lParam) : 0;
}

// Delivers a message sent from another thread and releases its sender,
// with 0 when the handler throws (the exception goes on).
void DeliverSent(WindowSystem& s, std::unique_lock<std::mutex>& lock, const std::shared_ptr<SentMessage>& p)
{
    // The handler may call any function of the window system, and each of those takes the mutex
    // itself. The lock is held again on both ways out, by return and by exception, which
    // SendAndWait relies on when it catches.
    lock.unlock();
    LRESULT result = 0;
    try {
        const MSG& m = p->msg;
        // A destroy request runs here because DestroyWindow refuses a window that belongs to
        // another living thread.
        result = p->bDestroy ? ::DestroyWindow(m.hwnd) : CallWindow(m.hwnd, m.message, m.wParam, m.lParam);
    } catch (...) {
        lock.lock();
        Release(s, *p, 0);
        throw;
    }
    lock.lock();
    Release(s, *p, result);
}

// Hands p to its window's thread and waits until that thread has delivered
// it, delivering meanwhile the messages sent to this thread's windows. An
// exception from one of those leaves once p is answered, or at once while p
// is still queued (it is then taken back), so that p's window never reads
// what the sender's unwinding frees; a second one is lost.
LRESULT SendAndWait(WindowSystem& s, std::unique_lock<std::mutex>& lock, ThreadTag me,
                    const std::shared_ptr<SentMessage>& p)
{
    // Numbering and queueing must stay in one locked step, or the ascending order that TakeSent
    // depends on would be lost.
    p->nSerial = s.nNextSent++;
    s.sent.push_back(p);
    s.cv.notify_all();
    std::exception_ptr fault;
    while (!p->bDone) {
        // The receiver takes p off the queue before delivering it. If the erase finds p, delivery
        // has not begun and the wait can end; if it finds nothing, the handler may be reading the
        // sender's data and the wait must go on.
        if (fault && std::erase(s.sent, p))
            break;
        // Serving incoming messages here keeps two threads that send to each other from blocking
        // for good: while A waits for B, A still answers what B has sent to A.
        if (std::shared_ptr<SentMessage> q = s.TakeSent(me)) {
            try {
                DeliverSent(s, lock, q);
            } catch (...) {
                if (!fault)
                    fault = std::current_exception();
            }
        } else {
            // Releases the mutex while asleep. A wake may concern some other change, so the loop
            // tests everything again.
            s.cv.wait(lock);
        }
    }
    if (fault)
        std::rethrow_exception(fault);
    return p->result;
}

// Offers the message to PreTranslateMessage of the target window, then of each parent in turn, and
// dispatches it if none returns TRUE. msg is a copy, so changes made by one hook are seen by the
// next and by the final dispatch.
void TranslateAndDispatch(MSG msg, HWND hWndStop)
{
    for (HWND h = msg.hwnd; h;) {
        CWnd* pWnd = AttachedObject(h);
        // A window without an object ends the walk up the parents but not the dispatch.
        if (!pWnd)
            break;
        if (pWnd->PreTranslateMessage(&msg))
            return;
        // Tested after the hook, so hWndStop itself still gets to see the message, while its
        // parents do not.
        if (h == hWndStop)
            break;
        WindowSystem& s = System();
        std::lock_guard<std::mutex> lock(s.mutex);
        Window* w = s.Find(h);
        h = w ? w->hParent : nullptr;
    }
    CallWindow(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

}  // namespace

// Keeps framework exceptions out of the message loop by turning them into a result. Exceptions not
// derived from CException pass through to the caller.
LRESULT AfxCallWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return pWnd->WindowProc(message, wParam, lParam);
    } catch (const CException& e) {
        // CWnd::Create takes -1 as a refusal and destroys the half-made window; no message box is
        // shown for it here.
        if (message == WM_CREATE)
            return -1;  // the window is not made
        AfxMessageBox(e.what(), dynamic_cast<const CMemoryException*>(&e) ? MB_ICONEXCLAMATION : MB_ICONSTOP);
        return 0;
    }
}

// ---- Messages ---------------------------------------------------------------

BOOL IsWindow(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.Find(hWnd) != nullptr;
}

// Takes over lParam whatever the outcome: when the window exists, the queue holds it together with
// pfnFree; when it does not, pfnFree is called before FALSE is returned. The caller must therefore
// not free it after a failure.
BOOL AfxPostMessageOwned(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, AFX_FREE_LPARAM pfnFree)
{
    WindowSystem& s = System();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.Find(hWnd)) {
            s.queue.push_back(PostedMessage{MSG{hWnd, Msg, wParam, lParam}, pfnFree});
            s.cv.notify_all();
            return TRUE;
        }
    }
    // Called after the locked block has ended, so that the callback may use the window system.
    if (pfnFree)
        pfnFree(lParam);
    return FALSE;
}

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return AfxPostMessageOwned(hWnd, Msg, wParam, lParam, nullptr);
}

// Looks at posted messages of the calling thread's windows and does not deliver sent ones. A null
// hWnd accepts any of these windows, and a filter of 0 and 0 any message number; otherwise both
// bounds are included.
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    std::lock_guard<std::mutex> lock(s.mutex);
    const bool bAnyId = wMsgFilterMin == 0 && wMsgFilterMax == 0;
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
        const MSG& m = it->msg;
        if (hWnd && m.hwnd != hWnd)
            continue;
        const Window* w = s.Find(m.hwnd);
        if (!w || w->owner != me)
            continue;
        if (!bAnyId && (m.message < wMsgFilterMin || m.message > wMsgFilterMax))
            continue;
        if (lpMsg)
            *lpMsg = m;
        // m refers into the queue, so the copy to lpMsg has to come before the erase. The erase
        // also invalidates the iterator, which is harmless only because the function returns right
        // after.
        if (wRemoveMsg & PM_REMOVE)
            s.queue.erase(it);
        return TRUE;
    }
    return FALSE;
}

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    std::unique_lock<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    // Without an owner nobody would deliver the message, and waiting for an answer would never
    // end.
    if (!w || !w->owner)
        return 0;
    if (w->owner == me) {
        CWnd* pWnd = w->pWnd;
        // Within one thread the handler is called directly, ahead of anything still queued. The
        // object pointer is copied first because w may not be used once the lock is gone.
        lock.unlock();
        return pWnd ? AfxCallWindowProc(pWnd, Msg, wParam, lParam) : 0;
    }
    auto p = std::make_shared<SentMessage>();
    p->msg = MSG{hWnd, Msg, wParam, lParam};
    p->receiver = w->owner;
    return SendAndWait(s, lock, me, p);
}

// Runs one turn of a message loop: the waiting sent messages first, then at most one posted
// message. The result is TRUE when something was delivered; FALSE is possible only without bWait.
BOOL AfxPumpMessage(HWND hWndStop, BOOL bWait)
{
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    std::unique_lock<std::mutex> lock(s.mutex);
    bool bDelivered = false;
    std::uint64_t nSerialEnd = 0;
    for (;;) {
        // A turn delivers what was sent before it began to deliver, so that
        // senders that keep sending never keep the loop from its next turn.
        if (!bDelivered)
            nSerialEnd = s.nNextSent;
        // With nNextSent at 12 when the turn starts, serials up to 11 are delivered. A message
        // numbered 12 that arrives during one of those handlers is left for the next turn.
        if (std::shared_ptr<SentMessage> p = s.TakeSent(me, nSerialEnd)) {
            DeliverSent(s, lock, p);
            bDelivered = true;
            continue;
        }
        MSG msg;
        if (s.TakePosted(me, msg)) {
            lock.unlock();
            TranslateAndDispatch(msg, hWndStop);
            return TRUE;
        }
        // After sent messages alone the function returns instead of sleeping, even with bWait, so
        // the caller can test again whatever condition its loop runs on; a handler may just have
        // changed it.
        if (bDelivered || !bWait)
            return bDelivered ? TRUE : FALSE;
        s.cv.wait(lock);
    }
}

// ---- Screen -----------------------------------------------------------------

int GetSystemMetrics(int nIndex)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Computed from the work area on each call: 1920 by 1040 at the start, and whatever
    // SPI_SETWORKAREA has stored after that.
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
    // For both actions pvParam must point to a RECT: one is written to, the other is read from.
    switch (uiAction) {
    case SPI_GETWORKAREA: *static_cast<RECT*>(pvParam) = s.workArea; return TRUE;
    case SPI_SETWORKAREA: s.workArea = *static_cast<const RECT*>(pvParam); return TRUE;
    default: return FALSE;
    }
}

// ---- Window classes -----------------------------------------------------------

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    if (!lpWndClass || !lpWndClass->lpszClassName || !*lpWndClass->lpszClassName)
        return FALSE;
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // emplace leaves an existing entry alone. Registering a taken name, a built-in one included,
    // still returns TRUE but keeps the first procedure.
    s.classes.emplace(lpWndClass->lpszClassName, lpWndClass->lpfnWndProc ? lpWndClass->lpfnWndProc : ::DefWindowProc);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpClassName, LPWNDCLASS lpWndClass)
{
    if (!lpClassName)
        return FALSE;
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.classes.find(lpClassName);
    if (it == s.classes.end())
        return FALSE;
    // With a null lpWndClass the call just tests whether the class exists.
    if (lpWndClass) {
        *lpWndClass = WNDCLASS{};
        lpWndClass->lpfnWndProc = it->second;
        lpWndClass->lpszClassName = it->first.c_str();  // map nodes stay put
    }
    return TRUE;
}

namespace {

// Copies as much as fits and returns the length without the terminator: "Static" with nMaxCount 4
// gives "Sta" and 3. With no buffer or no room the result is 0 and nothing is written.
int CopyText(const std::string& text, LPTSTR lpBuf, int nMaxCount)
{
    if (!lpBuf || nMaxCount <= 0)
        return 0;
    const int n = std::min(static_cast<int>(text.size()), nMaxCount - 1);
    std::memcpy(lpBuf, text.data(), static_cast<size_t>(n));
    lpBuf[n] = '\0';
    return n;
}

}  // namespace

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    return w ? CopyText(w->strClass, lpClassName, nMaxCount) : 0;
}

// Answers the text messages from the text stored with the window. The functions called here work
// on that store directly and send no message, so this cannot recurse.
LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    switch (Msg) {
    case WM_SETTEXT: return ::SetWindowText(hWnd, reinterpret_cast<LPCTSTR>(lParam));
    case WM_GETTEXT: return ::GetWindowText(hWnd, reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return ::GetWindowTextLength(hWnd);
    default: return 0;
    }
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    // 0 can mean an unknown window, an index other than GWLP_USERDATA, or a stored 0; the result
    // does not tell them apart.
    return w && nIndex == GWLP_USERDATA ? w->userData : 0;
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    if (!w || nIndex != GWLP_USERDATA)
        return 0;
    return std::exchange(w->userData, dwNewLong);
}

// ---- Command targets ----------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The end of each map chain: a table with nothing but its end mark, and no base map to go on
    // to.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO*)
{
    // Searches the most derived map first and then each base, and the first match wins, so a
    // derived class's entry hides the base's. ID ranges include both ends: an entry from 100 to
    // 105 takes 103.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e)
            if (e->nMessage == WM_COMMAND && e->nCode == static_cast<UINT>(nCode) && e->nID <= nID &&
                nID <= e->nLastID) {
                (this->*e->pfn)();
                return TRUE;
            }
    return FALSE;
}

// ---- Windows ----------------------------------------------------------------

const CWnd CWnd::wndTop;

HWND GetTopWindow(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The list is in z-order, so the first window with this parent is the topmost one. A null hWnd
    // finds the topmost window that has no parent.
    for (const Window& w : s.windows)
        if (w.hParent == hWnd)
            return w.hWnd;
    return nullptr;
}

// Works in two locked steps with the class procedure called between them. The first claims the
// window through bDestroying, the second removes it along with all that refers to it: posted and
// sent messages, focus entries and the object's handle.
BOOL DestroyWindow(HWND hWnd)
{
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    WNDPROC pfnProc = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        Window* w = s.Find(hWnd);
        if (!w || w->bDestroying || (w->owner && w->owner != me))
            return FALSE;
        w->bDestroying = true;
        pfnProc = w->pfnProc;
    }
    // The window is still in the list at this point, so the procedure can read its control data.
    // It is called directly and does not pass through the attached object's WindowProc.
    pfnProc(hWnd, WM_NCDESTROY, 0, 0);  // the class frees what it keeps with the window

    // Messages that need a callback are collected under the lock and freed after it is released.
    std::vector<PostedMessage> dropped;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Looked up afresh, since the list may have changed while the lock was released. Clearing
        // m_hWnd keeps the CWnd destructor from destroying the window again and lets the object
        // create a new one.
        if (Window* w = s.Find(hWnd))
            if (w->pWnd)
                w->pWnd->m_hWnd = nullptr;
        std::erase_if(s.windows, [hWnd](const Window& w) { return w.hWnd == hWnd; });
        std::erase_if(s.queue, [&](const PostedMessage& m) {
            if (m.msg.hwnd != hWnd)
                return false;
            if (m.pfnFree)
                dropped.push_back(m);
            return true;
        });
        // Senders on other threads that wait for this window would otherwise never wake; they get
        // 0.
        std::erase_if(s.sent, [&](const std::shared_ptr<SentMessage>& p) {
            if (p->msg.hwnd != hWnd)
                return false;
            Release(s, *p, 0);
            return true;
        });
        std::erase_if(s.focus, [hWnd](const auto& f) { return f.second == hWnd; });
        s.cv.notify_all();
    }
    for (const PostedMessage& m : dropped)
        m.pfnFree(m.msg.lParam);
    return TRUE;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    if (!w)
        return FALSE;
    w->strText = lpString ? lpString : "";
    return TRUE;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    // A buffer with room is set to an empty string even when the window is unknown.
    if (!w)
        return CopyText(std::string(), lpString, nMaxCount);
    return CopyText(w->strText.str(), lpString, nMaxCount);
}

int GetWindowTextLength(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    return w ? w->strText.GetLength() : 0;
}

HWND GetFocus()
{
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.focus.find(me);
    return it == s.focus.end() ? nullptr : it->second;
}

// Focus is kept per thread, so a thread can give it only to its own windows. The result is the
// previous focus window; null means either that there was none or that the call was refused.
HWND SetFocus(HWND hWnd)
{
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    if (!w || w->owner != me)
        return nullptr;
    HWND& focus = s.focus[me];
    return std::exchange(focus, hWnd);
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    if (!w)
        return FALSE;
    // The result is the earlier state, not success: TRUE when the window was disabled before the
    // call.
    const BOOL bWasDisabled = (w->dwStyle & WS_DISABLED) ? TRUE : FALSE;
    if (bEnable)
        w->dwStyle &= ~WS_DISABLED;
    else
        w->dwStyle |= WS_DISABLED;
    return bWasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    return w && !(w->dwStyle & WS_DISABLED) ? TRUE : FALSE;
}

CWnd::~CWnd()
{
    const HWND h = m_hWnd;
    if (!h)
        return;
    WindowSystem& s = System();
    const ThreadTag me = CurrentThread();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Destroys the window directly if this thread owns it or nobody does; otherwise asks the owner
    // and looks again. Normally the second look finds the window gone and returns.
    for (;;) {
        Window* w = s.Find(h);
        if (!w)
            return;
        if (!w->owner || w->owner == me) {
            // DestroyWindow takes the same mutex, so it has to be released first.
            lock.unlock();
            ::DestroyWindow(h);
            return;
        }
        // The window's own thread destroys it, as it would a sent message;
        // nothing reaches this object from now on. When that thread ends
        // first, the window is destroyed here on the next round.
        if (w->pWnd == this)
            w->pWnd = nullptr;
        m_hWnd = nullptr;
        auto p = std::make_shared<SentMessage>();
        p->msg = MSG{h, 0, 0, 0};
        p->receiver = w->owner;
        p->bDestroy = true;
        SendAndWait(s, lock, me, p);
    }
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID)
{
    {
        WindowSystem& s = System();
        const ThreadTag me = CurrentThread();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (m_hWnd)
            return FALSE;
        HWND hParent = nullptr;
        if (pParentWnd) {
            // A parent object without a live window makes the call fail before anything has been
            // created.
            if (!s.Find(pParentWnd->m_hWnd))
                return FALSE;
            hParent = pParentWnd->m_hWnd;
        }
        // Without a class name the window gets the default procedure and an empty class name.
        WNDPROC pfnProc = ::DefWindowProc;
        std::string strClass;
        if (lpszClassName) {
            auto it = s.classes.find(lpszClassName);
            if (it == s.classes.end())
                return FALSE;
            strClass = it->first;
            pfnProc = it->second;
        }
        HWND hWnd = reinterpret_cast<HWND>(s.NewHandle());
        // Placed at the front of the list, which makes a new window the topmost.
        s.windows.insert(s.windows.begin(),
                         Window{hWnd, this, hParent, rect, strClass, pfnProc,
                                CString(lpszWindowName ? lpszWindowName : ""), dwStyle, nID, me});
        m_hWnd = hWnd;
    }
    // Sent once the window is registered and the lock released, so the handler can already use
    // m_hWnd, for example to create children. On -1 the window is destroyed, which also clears
    // m_hWnd and so allows another attempt.
    if (AfxCallWindowProc(this, WM_CREATE, 0, 0) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    HWND h = m_hWnd;
    return h ? ::DestroyWindow(h) : FALSE;
}

CWnd* CWnd::FromHandle(HWND hWnd) { return AttachedObject(hWnd); }

// Moves the window from its present object, which loses its handle, to this one. The class
// procedure stays as it was, so messages this object does not handle still reach the control's own
// code through DefWindowProc.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    if (m_hWnd || !w || w->bSubclassed)
        return FALSE;
    if (w->pWnd && w->pWnd != this)
        w->pWnd->m_hWnd = nullptr;
    w->pWnd = this;
    w->bSubclassed = true;
    m_hWnd = hWnd;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent)
        return FALSE;
    HWND hItem = nullptr;
    {
        WindowSystem& s = System();
        std::lock_guard<std::mutex> lock(s.mutex);
        HWND hParent = pParent->m_hWnd;
        // Only direct children are searched, and with duplicate IDs the topmost one is taken. The
        // lock ends with this block because SubclassWindow takes it again.
        for (const Window& w : s.windows)
            if (hParent && w.hParent == hParent && w.nID == nID) {
                hItem = w.hWnd;
                break;
            }
    }
    return hItem ? SubclassWindow(hItem) : FALSE;
}

BOOL CDlgItemBinding::Bind(const CWnd& ctrl, UINT nID, CWnd* pParent, BOOL& bSubclass)
{
    bSubclass = FALSE;
    if (pParent == nullptr)
        return FALSE;
    // A binding may be repeated only with the same parent, while the parent has a window and the
    // control has none. This allows binding before the dialog's window exists and once more when
    // it does.
    if (pDialog != nullptr && (pDialog != pParent || ctrl.GetSafeHwnd() != nullptr || pParent->GetSafeHwnd() == nullptr))
        return FALSE;
    nDlgCtrlID = static_cast<int>(nID);
    pDialog = pParent;
    // Tells the caller whether to subclass now. Binding before the parent has its window gives
    // FALSE; the repeated call, made when the window exists, gives TRUE.
    bSubclass = pParent->GetSafeHwnd() != nullptr && ctrl.GetSafeHwnd() == nullptr;
    return TRUE;
}

CWnd* CWnd::GetParent() const
{
    HWND hParent = nullptr;
    {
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
    HWND hAfter = pWndInsertAfter ? static_cast<HWND>(pWndInsertAfter->m_hWnd) : HWND_TOP;
    // Checked before anything changes, so a refused call leaves position and size alone. It also
    // ensures that hAfter is still in the list after the moved window has been taken out.
    if (!(nFlags & SWP_NOZORDER) && hAfter != HWND_TOP && (hAfter == m_hWnd || !s.Find(hAfter)))
        return FALSE;

    RECT& rc = w->rect;
    if (!(nFlags & SWP_NOMOVE)) {
        // Right and bottom are shifted first, while left and top still hold the old values, so the
        // size is kept. Moving a window that spans 10 to 110 to x = 30 adds 20 to the right edge,
        // giving 30 to 130.
        rc.right += x - rc.left;
        rc.bottom += y - rc.top;
        rc.left = x;
        rc.top = y;
    }
    if (!(nFlags & SWP_NOSIZE)) {
        // Measured from the position just set, so a move and a resize in one call combine
        // correctly.
        rc.right = rc.left + cx;
        rc.bottom = rc.top + cy;
    }
    if (!(nFlags & SWP_NOZORDER)) {
        // A copy is needed because w and rc point into the vector that the next line changes;
        // neither may be used after that.
        Window moved = *w;
        std::erase_if(s.windows, [&](const Window& o) { return o.hWnd == moved.hWnd; });
        auto pos = s.windows.begin();
        if (hAfter != HWND_TOP)
            pos = std::find_if(s.windows.begin(), s.windows.end(), [&](const Window& o) { return o.hWnd == hAfter; }) + 1;
        // Inserted directly below hAfter: with the order A, B, C, placing A after B leaves B, C
        // and then gives B, A, C.
        s.windows.insert(pos, moved);
    }
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(m_hWnd);
    return w ? static_cast<int>(w->nID) : 0;
}

DWORD CWnd::GetStyle() const
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(m_hWnd);
    return w ? w->dwStyle : 0;
}

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }

void CWnd::GetWindowText(CString& rString) const
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(m_hWnd);
    rString = w ? w->strText : CString();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The low word of wParam is the command ID and the high word the notification code: 0x00010064
    // means ID 100 with code 1.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A command that finds a handler ends here; an unhandled one goes on to the class procedure
    // like any other message.
    if (message == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handle and procedure are copied under the lock and used after it, because the class
    // procedure calls functions that take the lock again.
    HWND h = m_hWnd;
    WNDPROC pfnProc = ::DefWindowProc;
    {
        WindowSystem& s = System();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (Window* w = s.Find(h))
            pfnProc = w->pfnProc;
        else
            return 0;
    }
    return pfnProc(h, message, wParam, lParam);
}

// ---- Fonts ------------------------------------------------------------------

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    // The face name must have its terminator within the array; a name that fills it completely is
    // refused, so a stored font can be read back as a proper string.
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
    // Only fonts are kept here. A window's handle cannot match one by accident, since both come
    // from the same counter.
    return s.fonts.erase(reinterpret_cast<UINT_PTR>(ho)) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ h, int c, void* pv)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.fonts.find(reinterpret_cast<UINT_PTR>(h));
    if (it == s.fonts.end())
        return 0;
    // A null pv asks for the size needed. A buffer smaller than a LOGFONT gets no partial copy,
    // just 0.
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
    // No thread was started, or it never could be, so there is nothing to wait for.
    if (!m_thread.joinable())
        return;
    // A thread cannot join itself, and destroying a std::thread that is still joinable ends the
    // program, so it is detached.
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();  // deleting itself after its procedure
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        // A thread that was never resumed would wait forever and block the join below. Cancelling
        // makes it return without calling its procedure.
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
        // The condition is tested before sleeping, so a resume or cancel that came before this
        // thread got here is not missed.
        state->cv.wait(lock, [&] { return state->bResumed || state->bCancelled; });
        // Returns without touching pThread, whose destructor is waiting in join.
        if (state->bCancelled)
            return;
    }
    pThread->m_pfnThreadProc(pThread->m_pThreadParams);
    // Read after the procedure has returned, so whoever holds the object must not let it be
    // deleted twice: with the flag set, the thread deletes it here.
    if (pThread->m_bAutoDelete)
        delete pThread;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT, LPSECURITY_ATTRIBUTES)
{
    if (m_thread.joinable() || !m_pfnThreadProc)
        return FALSE;
    try {
        // The new thread always waits for the resume, even when it was not asked to start
        // suspended. The procedure therefore cannot run, nor the object be deleted, before
        // m_thread has been assigned.
        m_thread = std::thread(Run, this, m_state);
    } catch (const std::system_error&) {
        return FALSE;
    }
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ResumeThread();  // the object may be gone from here on
    return TRUE;
}

// Returns 1 when this call set the thread going, 0 when it had been resumed before, and -1 cast to
// DWORD when there is no thread.
DWORD CWinThread::ResumeThread()
{
    if (!m_thread.joinable())
        return static_cast<DWORD>(-1);
    // This local reference keeps the mutex alive until the lock is released, even if the thread
    // finishes and deletes the object first. It must be declared before the lock, so that it is
    // destroyed after it.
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
    if (!pThread->CreateThread(dwCreateFlags, nStackSize, lpSecurityAttrs)) {
        delete pThread;
        return nullptr;
    }
    // With m_bAutoDelete set, the object may already be deleted when the pointer is returned,
    // unless the thread was created suspended.
    return pThread;
}

// ---- Class data of the built-in controls ----------------------------------------

// The built-in control procedures keep their state here rather than in
// GWLP_USERDATA, which stays free for whoever subclasses the control.
LONG_PTR AfxGetControlData(HWND hWnd)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    return w ? w->classData : 0;
}

LONG_PTR AfxSetControlData(HWND hWnd, LONG_PTR data)
{
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    Window* w = s.Find(hWnd);
    // Hands back the previous value, so a class procedure that replaces its state can still
    // release the old one. An unknown window stores nothing and gives 0.
    return w ? std::exchange(w->classData, data) : 0;
}
