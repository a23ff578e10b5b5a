// Windows, GDI fonts and worker threads of the framework layer.
//
// The window system here is a small one of our own, enough for the code that
// places dialogs, posts notifications and creates fonts:
// - A window has a rectangle in screen coordinates, a parent and a place in
//   one z-order that runs over every window. Positions given to SetWindowPos
//   are screen coordinates for every window (each behaves as a top-level
//   window owned by its parent). Destroying a parent does not destroy its
//   children; their parent reads NULL from then on.
// - Handles are never reused, so a stale handle is simply invalid.
// - Posted messages go to one queue, as if every window belonged to one user
//   interface thread; PostMessage may be called from any thread and
//   PeekMessage reads the queue. Destroying a window drops its pending
//   messages.
// - The work area (SystemParametersInfo) is 1920 x 1040 at (0, 0) until it is
//   set; SM_CXFULLSCREEN and SM_CYFULLSCREEN give its width and height.
// - Fonts record the LOGFONT they were created from; GetObject reads it back.
// - Worker threads run on std::thread.
#pragma once

#include <memory>
#include <thread>

#include "platform/afx/afxarchive.h"
#include "platform/afx/afxtypes.h"

typedef std::intptr_t LONG_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef void* HGDIOBJ;

struct HWND__;
typedef HWND__* HWND;
struct HFONT__;
typedef HFONT__* HFONT;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rc) : RECT(rc) {}

    int Width() const { return static_cast<int>(right - left); }
    int Height() const { return static_cast<int>(bottom - top); }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    bool operator==(const RECT& rc) const
    {
        return left == rc.left && top == rc.top && right == rc.right && bottom == rc.bottom;
    }
    bool operator!=(const RECT& rc) const { return !(*this == rc); }
};

// ---- Messages ---------------------------------------------------------------

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
typedef MSG* LPMSG;

constexpr UINT WM_USER = 0x0400;
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

BOOL IsWindow(HWND hWnd);
// Appends the message to the queue; FALSE (nothing posted) for a handle that
// is not a window.
BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// The oldest queued message for hWnd (any window when NULL) whose id lies in
// [wMsgFilterMin, wMsgFilterMax] (any id when both are 0); FALSE when there is
// none. PM_REMOVE takes it off the queue.
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);

// ---- Screen -----------------------------------------------------------------

constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr UINT SPI_SETWORKAREA = 0x002F;
constexpr UINT SPI_GETWORKAREA = 0x0030;

// SM_CXFULLSCREEN and SM_CYFULLSCREEN; 0 for any other index.
int GetSystemMetrics(int nIndex);
// SPI_GETWORKAREA and SPI_SETWORKAREA with a RECT* in pvParam; FALSE for any
// other action or a NULL pvParam.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

// ---- Windows ----------------------------------------------------------------

constexpr HWND HWND_TOP = nullptr;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;

// The top window, in z-order, among those whose parent is hWnd (the windows
// without a parent when hWnd is NULL); NULL when there is none.
HWND GetTopWindow(HWND hWnd);

class CWnd : public CObject {
public:
    CWnd() = default;
    ~CWnd() override;

    // Creates the window with rect in screen coordinates at the top of the
    // z-order. FALSE when this object already has a window or pParentWnd is
    // given but has none. The class name, title, style and id are not kept.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID);
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object of a live window; NULL for NULL or a handle that is not a
    // window.
    static CWnd* FromHandle(HWND hWnd);
    CWnd* GetParent() const;
    // The window's rectangle; an empty rectangle when the object has no window.
    void GetWindowRect(LPRECT lpRect) const;
    // pWndInsertAfter: &wndTop (or NULL) for the top of the z-order, or a
    // window to place this one just below. FALSE when this object has no
    // window or pWndInsertAfter names none.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);

    HWND m_hWnd = nullptr;

    static const CWnd wndTop;
};

// ---- Fonts ------------------------------------------------------------------

constexpr int LF_FACESIZE = 32;
constexpr LONG FW_THIN = 100;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEVICE_PRECIS = 5;
constexpr BYTE CLIP_LH_ANGLES = 16;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0;

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    TCHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

// NULL for a NULL pointer or a face name without its NUL in LF_FACESIZE.
HFONT CreateFontIndirect(const LOGFONT* lplf);
// FALSE for a handle that is not a live font.
BOOL DeleteObject(HGDIOBJ ho);
// For a font: copies its LOGFONT into pv and returns sizeof(LOGFONT), or
// returns that size when pv is NULL; 0 for a buffer smaller than a LOGFONT or
// a handle that is not a live font.
int GetObject(HGDIOBJ h, int c, void* pv);

// ---- Threads ----------------------------------------------------------------

typedef UINT (*AFX_THREADPROC)(LPVOID);
struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr DWORD CREATE_SUSPENDED = 0x00000004;

// A worker thread that runs m_pfnThreadProc(m_pThreadParams). With
// m_bAutoDelete (the default) the object deletes itself on its thread when
// the procedure returns, so the creator may hold it only while it knows the
// thread runs; set m_bAutoDelete before the thread is resumed. Deleting an
// object whose thread has not been resumed ends the thread without running
// the procedure; deleting one whose thread runs waits for it to end.
class CWinThread : public CObject {
public:
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    // Starts the thread, held before the procedure until ResumeThread when
    // dwCreateFlags has CREATE_SUSPENDED. FALSE when no thread could be
    // started or one was already. The stack size and security are not used.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    // Lets a suspended thread run: 1 when it was suspended, 0 when it was
    // not, (DWORD)-1 when there is no thread.
    DWORD ResumeThread();

    BOOL m_bAutoDelete = TRUE;
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;

private:
    struct State;
    static void Run(CWinThread* pThread, std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

// Creates and starts a worker thread as CWinThread::CreateThread does, with
// m_bAutoDelete set; NULL when no thread could be started. Without
// CREATE_SUSPENDED the returned object may already be deleted when the call
// returns. The priority is not used.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
