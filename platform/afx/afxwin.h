// Windows, messages, controls, GDI fonts and worker threads of the framework
// layer.
//
// The window system here is a small one of our own, enough for the code that
// places dialogs, sends and posts messages, runs controls and creates fonts:
// - A window has a rectangle in screen coordinates, a parent, a place in one
//   z-order that runs over every window, a window class, a text, a style and
//   a control id. Positions given to SetWindowPos are screen coordinates for
//   every window (each behaves as a top-level window owned by its parent).
//   Destroying a parent does not destroy its children; their parent reads
//   NULL from then on.
// - Handles are never reused, so a stale handle is simply invalid.
// - A window belongs to the thread that created it. PostMessage may be called
//   from any thread and appends to one queue; only the window's own thread
//   takes a window's messages off it (PeekMessage, and the message loop,
//   AfxPumpMessage, which the modal dialog loop runs). SendMessage calls the
//   window procedure at once on the window's own thread; from another thread
//   it hands the message to the window's thread, which delivers it the next
//   time it runs its message loop, and waits for the result, delivering the
//   messages sent to its own windows meanwhile, as Windows does. The sender
//   is released whatever the handler does: with 0 when it throws. Only the
//   window's thread destroys it (a CWnd deleted on another thread has its
//   window destroyed there, see ~CWnd). Destroying a window drops its queued
//   messages and releases every sender still waiting on it with 0; sending
//   to a handle that is not a window returns 0 at once, as does sending to a
//   window whose thread has ended (nothing would deliver it; the window
//   stays until its object goes). A thread that waits for a worker which
//   sends to the thread's windows must therefore destroy them (or run its
//   message loop) first.
// - A framework exception (CException or a class derived from it) that
//   leaves a window procedure, for a message sent, posted or dispatched, is
//   reported as the framework does: its text (what()) is shown with
//   AfxMessageBox (MB_ICONEXCLAMATION for CMemoryException, MB_ICONSTOP for
//   the others), the message's result is 0 (-1 for WM_CREATE, which fails
//   the window's creation, without a box) and the message loop goes on. Any
//   other exception leaves the message loop, or SendMessage, after the
//   sender of the message is released.
// - Window classes are registered by name (AfxRegisterClass). The controls
//   "Static", "Edit", "Button", "ComboBox" and "msctls_progress32" are
//   built in; a library with a control of its own (a custom control that a
//   dialog template names by its class) registers the class and subclasses
//   the window with its own CWnd object (SubclassWindow, DDX_Control).
// - CWnd::WindowProc routes WM_COMMAND to OnCommand and the message map
//   (BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP) and hands every other message to
//   the window class's procedure.
// - Focus is kept per thread (SetFocus, GetFocus).
// - The work area (SystemParametersInfo) is 1920 x 1040 at (0, 0) until it is
//   set; SM_CXFULLSCREEN and SM_CYFULLSCREEN give its width and height.
// - Fonts record the LOGFONT they were created from; GetObject reads it back.
// - Worker threads run on std::thread.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/afx/afxarchive.h"
#include "platform/afx/afxstr.h"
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

constexpr WORD LOWORD(UINT_PTR l) { return static_cast<WORD>(l & 0xFFFF); }
constexpr WORD HIWORD(UINT_PTR l) { return static_cast<WORD>((l >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD l, WORD h)
{
    return static_cast<LPARAM>(static_cast<DWORD>(l) | (static_cast<DWORD>(h) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD l, WORD h)
{
    return static_cast<WPARAM>(static_cast<DWORD>(l) | (static_cast<DWORD>(h) << 16));
}

constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_KEYFIRST = WM_KEYDOWN;
constexpr UINT WM_KEYLAST = 0x0109;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_USER = 0x0400;
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Virtual key codes.
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;

BOOL IsWindow(HWND hWnd);
// Appends the message to the queue; FALSE (nothing posted) for a handle that
// is not a window.
BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Frees what a posted message's lParam points to.
typedef void (*AFX_FREE_LPARAM)(LPARAM);
// PostMessage for a message whose lParam points to memory that the message
// owns: whoever takes the message off the queue (the message loop's handler,
// or PeekMessage with PM_REMOVE) owns it from then on. pfnFree frees it when
// nobody will: at once when nothing is posted, or when the window is
// destroyed with the message still queued.
BOOL AfxPostMessageOwned(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, AFX_FREE_LPARAM pfnFree);
// The oldest queued message for hWnd (any window of the calling thread when
// NULL) whose id lies in [wMsgFilterMin, wMsgFilterMax] (any id when both are
// 0); FALSE when there is none, and always for a window of another thread.
// PM_REMOVE takes it off the queue.
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Delivers the message to the window procedure and returns its result, on
// the window's own thread (see the top of this file); 0 for a handle that is
// not a window, a window whose thread has ended, a window destroyed before it
// got the message, or a handler that threw.
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// One turn of the calling thread's message loop: delivers the messages sent
// to the thread's windows from other threads before the turn began to
// deliver (not those sent meanwhile, so that senders that keep sending do
// not hold the loop in one turn), then takes the oldest posted message for
// one of its windows, passes it to PreTranslateMessage of its window and of
// each parent up to and including hWndStop (the first that returns TRUE
// consumes it) and otherwise to the window's WindowProc. With bWait, waits
// until at least one message was delivered. TRUE when a message was
// delivered, FALSE when there was none (only without bWait).
BOOL AfxPumpMessage(HWND hWndStop, BOOL bWait);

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

// ---- Window styles ----------------------------------------------------------

constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;

constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD DS_MODALFRAME = 0x00000080;

constexpr DWORD SS_LEFT = 0x00000000;

constexpr DWORD ES_LEFT = 0x00000000;
constexpr DWORD ES_CENTER = 0x00000001;
constexpr DWORD ES_RIGHT = 0x00000002;
constexpr DWORD ES_MULTILINE = 0x00000004;
constexpr DWORD ES_AUTOVSCROLL = 0x00000040;
constexpr DWORD ES_AUTOHSCROLL = 0x00000080;
constexpr DWORD ES_READONLY = 0x00000800;

constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_CHECKBOX = 0x00000002;
constexpr DWORD BS_AUTOCHECKBOX = 0x00000003;
constexpr DWORD BS_GROUPBOX = 0x00000007;
constexpr DWORD BS_TYPEMASK = 0x0000000F;

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

constexpr DWORD PBS_SMOOTH = 0x01;

// ---- Control messages and notifications -------------------------------------

// WM_COMMAND notification codes, in HIWORD(wParam); LOWORD is the control id
// and lParam the control's window.
constexpr WORD CN_COMMAND = 0;
constexpr WORD BN_CLICKED = 0;
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD EN_CHANGE = 0x0300;

constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_CLICK = 0x00F5;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr int CB_ERR = -1;

constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

struct PBRANGE {
    int iLow;
    int iHigh;
};
typedef PBRANGE* PPBRANGE;

// ---- Window classes -----------------------------------------------------------

typedef void* HINSTANCE;
typedef void* HICON;
typedef void* HCURSOR;
typedef void* HBRUSH;
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;     // NULL: DefWindowProc
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCTSTR lpszMenuName;
    LPCTSTR lpszClassName;
};
typedef WNDCLASS* LPWNDCLASS;

// Registers the class under its name (compared exactly). TRUE when it is
// registered now or was already (the first registration stays); FALSE for a
// NULL class or an empty name. Only the name and the procedure are used.
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);
// Copies the registered class into lpWndClass; FALSE when there is none.
BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass);
// Copies the window's class name (at most nMaxCount - 1 bytes and a NUL)
// and returns its length; 0 for a handle that is not a window.
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
// The default procedure: WM_SETTEXT (lParam the text), WM_GETTEXT (wParam
// the buffer size, lParam the buffer; returns the bytes copied without the
// NUL) and WM_GETTEXTLENGTH read and write the window text; 0 for every
// other message.
LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

constexpr int GWLP_USERDATA = -21;
// A value a window procedure keeps with its window (GWLP_USERDATA only);
// Set returns the value before. 0 for other indices or handles.
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex);
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong);

// ---- Command targets and message maps ---------------------------------------

class CCmdTarget;
struct AFX_CMDHANDLERINFO;
typedef void (CCmdTarget::*AFX_PMSG)();

enum AfxSig { AfxSig_end = 0, AfxSig_vv = 1 };

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // WM_COMMAND for the command entries; 0 ends the map
    UINT nCode;      // the notification code
    UINT nID;        // the first and last control id
    UINT nLastID;
    UINT_PTR nSig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // NULL for the root map
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

// In the class: the map of the class, chained to the map of its base.
#define DECLARE_MESSAGE_MAP()                                \
public:                                                      \
    static const AFX_MSGMAP* GetThisMessageMap();            \
    const AFX_MSGMAP* GetMessageMap() const override;        \
                                                             \
protected:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        typedef theClass ThisClass [[maybe_unused]];                                  \
        typedef baseClass TheBaseClass;                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                             \
    {0, 0, 0, 0, AfxSig_end, nullptr}                                                 \
    }                                                                                 \
    ;                                                                                 \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                               \
    }

// A handler void memberFxn() for notification code of control id.
#define ON_CONTROL(code, id, memberFxn)                                                           \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, \
     static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn))},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(CN_COMMAND, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

// The root of the objects that handle commands through a message map.
class CCmdTarget : public CObject {
public:
    // Calls the handler of the first entry, searching this class's map and
    // then its base maps, for WM_COMMAND with nCode and an id range holding
    // nID; TRUE when one was called. pExtra and pHandlerInfo are not used.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The root map: no entries, no base.
    static const AFX_MSGMAP* GetThisMessageMap();
};

// ---- Windows ----------------------------------------------------------------

constexpr HWND HWND_TOP = nullptr;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;

// The top window, in z-order, among those whose parent is hWnd (the windows
// without a parent when hWnd is NULL); NULL when there is none.
HWND GetTopWindow(HWND hWnd);
// Destroys the window (see CWnd::DestroyWindow); FALSE, and nothing
// changed, for a handle that is not a window and when called on a thread
// other than the window's (any thread may destroy a window whose thread has
// ended).
BOOL DestroyWindow(HWND hWnd);
// Reads and sets a window's text; nothing happens for a handle that is not
// a window, and GetWindowText then gives an empty string. GetWindowText
// copies at most nMaxCount - 1 bytes and a NUL and returns the bytes copied.
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
int GetWindowTextLength(HWND hWnd);
// The focus window of the calling thread; NULL when none.
HWND GetFocus();
// Gives the focus to a window of the calling thread and returns the window
// that had it; NULL, and nothing changed, for a handle that is not a window
// of the calling thread.
HWND SetFocus(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);

// A window handle read and written atomically: a worker may read a window's
// handle (to post or send to it) while the window's own thread destroys it.
class AFX_ATOMIC_HWND {
public:
    AFX_ATOMIC_HWND(HWND h = nullptr) : m_h(h) {}
    AFX_ATOMIC_HWND& operator=(HWND h)
    {
        m_h.store(h, std::memory_order_release);
        return *this;
    }
    operator HWND() const { return m_h.load(std::memory_order_acquire); }

private:
    std::atomic<HWND> m_h;
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // Destroys the window. On another thread than the window's, the window
    // is first detached from this object (nothing reaches it any more) and
    // destroyed on its own thread, which does it as it would deliver a sent
    // message while this thread waits; directly when that thread has ended.
    ~CWnd() override;

    // Creates the window of class lpszClassName (NULL: a plain window whose
    // procedure is DefWindowProc) with rect in screen coordinates at the top
    // of the z-order, the given text, style and control id, and sends it
    // WM_CREATE. FALSE when this object already has a window, pParentWnd is
    // given but has none, the class is not registered or its procedure
    // returns -1 for WM_CREATE.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID);
    // Sends WM_NCDESTROY to the window class's procedure, destroys the
    // window and detaches it from its object (m_hWnd becomes NULL). FALSE,
    // and nothing changed, as ::DestroyWindow.
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object of a live window; NULL for NULL or a handle that is not a
    // window.
    static CWnd* FromHandle(HWND hWnd);
    // Attaches this object to an existing window, which from then on reaches
    // this object's WindowProc. FALSE when this object has a window, hWnd is
    // not a window or another object subclassed it already. The object that
    // had the window before is detached.
    BOOL SubclassWindow(HWND hWnd);
    // SubclassWindow on the control nID of pParent; FALSE when it has none.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    CWnd* GetParent() const;
    // The window's rectangle; an empty rectangle when the object has no window.
    void GetWindowRect(LPRECT lpRect) const;
    // pWndInsertAfter: &wndTop (or NULL) for the top of the z-order, or a
    // window to place this one just below. FALSE when this object has no
    // window or pWndInsertAfter names none.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);

    int GetDlgCtrlID() const;
    DWORD GetStyle() const;
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Called by the message loop for each posted message to this window or
    // one of its children before it is delivered; TRUE consumes it. The
    // message may be changed for those that see it later. FALSE here.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A command or a control notification: OnCmdMsg with LOWORD(wParam) as
    // the id and HIWORD(wParam) as the code.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    AFX_ATOMIC_HWND m_hWnd;

    static const CWnd wndTop;

protected:
    // Every message delivered to the window: WM_COMMAND goes to OnCommand
    // (0 when handled), the rest and unhandled commands to DefWindowProc.
    // A framework exception that leaves it is reported (see the top of this
    // file).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window class's procedure.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    friend LRESULT AfxCallWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// The dialog control that a control object (a grid, a drawing view) is bound
// to. Once bound, the object binds again only to the same dialog, opened anew
// after the object lost its window when the dialog closed before.
struct CDlgItemBinding {
    CWnd* pDialog = nullptr;
    int nDlgCtrlID = 0;
    // Records nID and pParent for ctrl. FALSE, and nothing changes, when
    // pParent is NULL or ctrl is bound as above. bSubclass: the dialog has a
    // window and ctrl none, so ctrl is to take the dialog's control now.
    BOOL Bind(const CWnd& ctrl, UINT nID, CWnd* pParent, BOOL& bSubclass);
};

// ---- Controls -----------------------------------------------------------------
//
// Thin objects over the built-in control windows: every member sends the
// control its message, so that they may be called from any thread. Bind one
// to a dialog's control with DDX_Control.

// A push button, a check box or a group box ("Button").
class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int nCheck);
};

// A combo box ("ComboBox"). Indices count from 0; CB_ERR for none.
class CComboBox : public CWnd {
public:
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetLBTextLen(int nIndex) const;
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    // Empties rString for an index without an entry.
    void GetLBText(int nIndex, CString& rString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
};

// A progress bar ("msctls_progress32"): range 0 to 100, step 10, position 0
// when created. Positions are kept within the range (SetPos, OffsetPos, a
// new range); StepIt past either end starts over from the other end. The
// setters return the value before.
class CProgressCtrl : public CWnd {
public:
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const;
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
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
