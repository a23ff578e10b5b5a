// Dialogs, dialog data exchange and message boxes of the framework layer.
//
// There is no screen to draw a dialog on, so a dialog is its template brought
// to life: a window for the dialog and one child window per control, of the
// control's window class (afxwin.h). Templates are data that a library's
// resources register under their ids (AfxRegisterDialogTemplate). Places and
// sizes stay in dialog units; the dialog window sits at (0, 0).
//
// DoModal creates the windows, adds the combo box entries of the template,
// runs OnInitDialog (focus then goes to the first tab stop when it returns
// TRUE) and hands the open dialog to the dialog user that the host installed
// (AfxSetDialogUser), the stand-in for the person at the screen. The user
// runs on the dialog's thread, inside the dialog's message loop: it may read
// and set control texts and act as a person does with the AfxUser...
// functions below (click, tick, pick a combo entry, type, press a key), and
// it may let the dialog run until the dialog ends itself (AfxUserWait).
// When the user returns, the messages still queued for the dialog's thread
// are delivered; then a dialog that has not ended is closed as its close box
// would (OnCancel), or, if it ends itself, runs on until it does.
//
// Two kinds of dialog, told apart by their template (AfxDialogEndsItself):
// - A dialog that waits for a person has a push button or a close box
//   (WS_SYSMENU). With no user installed, DoModal returns IDCANCEL at once,
//   before anything is created, as if the person had dismissed it unseen.
// - A dialog that ends itself has neither (a progress dialog whose worker
//   posts it IDOK). DoModal runs it with or without a user, delivering
//   posted and sent messages until it calls EndDialog.
//
// The first end wins: once EndDialog has been called, the dialog takes no
// further command (OnCommand returns FALSE) and exchanges no data
// (UpdateData returns FALSE), so the members keep what the end left in them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/afx/afxstr.h"
#include "platform/afx/afxtypes.h"
#include "platform/afx/afxwin.h"

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// The id of controls that are never addressed, such as labels.
constexpr UINT IDC_STATIC = static_cast<UINT>(-1);

// ---- Templates --------------------------------------------------------------

// The kinds of control a template can hold, as the resource statements name
// them. Each kind gives the control its window class and the statement's
// default styles, to which the item's own styles are added (every control
// is WS_CHILD | WS_VISIBLE):
//   DLGITEM_STATIC         "Static", SS_LEFT | WS_GROUP (LTEXT)
//   DLGITEM_EDIT           "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP (EDITTEXT)
//   DLGITEM_PUSHBUTTON     "Button", BS_PUSHBUTTON | WS_TABSTOP
//   DLGITEM_DEFPUSHBUTTON  "Button", BS_DEFPUSHBUTTON | WS_TABSTOP
//   DLGITEM_AUTOCHECKBOX   "Button", BS_AUTOCHECKBOX | WS_TABSTOP
//   DLGITEM_GROUPBOX       "Button", BS_GROUPBOX
//   DLGITEM_COMBOBOX       "ComboBox", WS_TABSTOP, and CBS_SIMPLE unless the
//                          item gives CBS_DROPDOWN or CBS_DROPDOWNLIST
//   DLGITEM_CONTROL        the item's strClass and its styles alone (CONTROL):
//                          "msctls_progress32", or a custom control whose
//                          class its library registered
// A button kind's type bits (BS_TYPEMASK) are the kind's.
enum AFX_DLGITEM_KIND {
    DLGITEM_STATIC,
    DLGITEM_EDIT,
    DLGITEM_PUSHBUTTON,
    DLGITEM_DEFPUSHBUTTON,
    DLGITEM_AUTOCHECKBOX,
    DLGITEM_GROUPBOX,
    DLGITEM_COMBOBOX,
    DLGITEM_CONTROL
};

struct AFX_DLGITEMTEMPLATE {
    UINT nID;               // IDC_STATIC for a control that is never addressed
    AFX_DLGITEM_KIND nKind;
    CString strText;        // the initial text
    short x, y, cx, cy;     // dialog units
    DWORD dwStyle = 0;      // styles beyond the kind's, e.g. ES_AUTOHSCROLL, WS_DISABLED
    CString strClass{};     // DLGITEM_CONTROL: the window class name
    std::vector<CString> initEntries{};  // combo box: entries added before OnInitDialog
};

struct AFX_DLGTEMPLATE {
    UINT nIDTemplate;
    CString strTitle;
    CString strFaceName;
    WORD wPointSize;
    short cx, cy;           // dialog units
    DWORD dwStyle;          // e.g. WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT
    std::vector<AFX_DLGITEMTEMPLATE> items;  // in tab order
};

// Registers a copy of the template under its id; FALSE (and nothing
// changed) when the id is taken. Resources call it while the library loads.
BOOL AfxRegisterDialogTemplate(const AFX_DLGTEMPLATE& tmpl);
// The template registered under nIDTemplate; NULL when there is none.
const AFX_DLGTEMPLATE* AfxFindDialogTemplate(UINT nIDTemplate);
// TRUE for a dialog that ends itself: no push button (plain or default) and
// no close box (WS_SYSMENU) in its template.
BOOL AfxDialogEndsItself(const AFX_DLGTEMPLATE& tmpl);

// ---- Dialogs ----------------------------------------------------------------

class CDialog;

// Receives every dialog that DoModal opens.
typedef std::function<void(CDialog&)> AFX_DIALOG_USER;
// Installs the dialog user (an empty one removes it) and returns the one
// installed before.
AFX_DIALOG_USER AfxSetDialogUser(AFX_DIALOG_USER user);

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;          // the dialog whose controls are exchanged
};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Opens the dialog, runs it (see the top of this file) and returns the
    // result given to EndDialog: IDCANCEL at once for a dialog that waits
    // for a person when no user is installed, -1 when the template is not
    // registered, a control's window class is not, or the dialog is already
    // open. A parent without a window counts as none. A framework exception
    // that leaves a message handler is reported and the dialog goes on
    // (afxwin.h); whatever else the dialog or its user throws (OnInitDialog
    // and the user are not message handlers) leaves DoModal, and the windows
    // go with it.
    virtual INT_PTR DoModal();
    // Ends the running DoModal with nResult once the current message has
    // been handled; ignored when the dialog is not open or has ended. Call
    // it on the dialog's thread (a worker posts WM_COMMAND instead).
    void EndDialog(int nResult);
    // TRUE while the dialog is open and has not ended.
    BOOL ContinueModal() const { return m_bModal && !m_bEnded; }
    // Delivers the messages of the dialog's thread until the dialog has
    // ended, waiting for them; returns the result. At once when the dialog
    // is not open (-1) or has ended. On the dialog's thread only.
    INT_PTR RunModalLoop();

    // Runs DoDataExchange in the given direction over the open dialog; FALSE
    // when the dialog is not open or has ended.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The window of the control with id nID (the object that subclassed it,
    // if any); NULL when the open dialog has none (or it is not open).
    // IDC_STATIC addresses no control.
    CWnd* GetDlgItem(int nID) const;
    // Sets or reads a control's text; nothing is set, and the string is
    // emptied, for an id the open dialog does not have. GetDlgItemText
    // returns the length of the text in bytes.
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;

    // The next (or previous) control after pWndCtl in tab order that is a
    // visible, enabled tab stop, going round; from the start (or the end)
    // when pWndCtl is NULL or not a control of the dialog. NULL when there
    // is none.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // Moves the focus to the next or previous tab stop, or to a control.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // The dialog keys, for a WM_KEYDOWN to the dialog or one of its
    // controls: Tab moves the focus to the next tab stop; Enter clicks the
    // push button that has the focus, or else gives the command of the
    // default push button (IDOK when there is none; nothing when it is
    // disabled); Escape gives IDCANCEL. TRUE when the message was one of
    // them and has been handled.
    BOOL IsDialogMessage(LPMSG lpMsg);

    // Key messages go to IsDialogMessage.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Routes the command through the message map (IDOK runs OnOK, IDCANCEL
    // OnCancel); TRUE when a handler ran. FALSE, and nothing runs, when the
    // dialog is not open or has ended.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp;           // the template id
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

protected:
    // Fills the controls from the members (UpdateData(FALSE)); TRUE.
    virtual BOOL OnInitDialog();
    // Takes the controls into the members and ends with IDOK; the dialog stays
    // open when UpdateData fails.
    virtual void OnOK();
    // Ends with IDCANCEL; the members keep their values.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    struct Control {
        UINT nID;
        HWND hWnd;
        std::unique_ptr<CWnd> pWnd;  // the window's object until a member subclasses it
    };
    template <class Controls>
    static auto* FindIn(Controls& controls, BOOL bOpen, int nID);
    BOOL CreateControls(const AFX_DLGTEMPLATE& tmpl);
    void DestroyControls();
    BOOL IsOwnWindow(HWND hWnd) const;

    std::vector<Control> m_controls;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nModalResult = -1;
};

// Moves a CString between the control nIDC and value. CInvalidArgException
// when the dialog of pDX is not an open CDialog with that control.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Subclasses rControl onto the control nIDC (CWnd::SubclassWindow) unless it
// has a window already, in either direction. CInvalidArgException as
// DDX_Text, and when the window cannot be subclassed.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Moves a check box's state (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE)
// between the control nIDC and value; a value outside them shows as
// unchecked. CInvalidArgException as DDX_Text.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);

// ---- The person at the screen --------------------------------------------------
//
// For dialog users: each acts on the open dialog as a person would and
// returns FALSE, doing nothing, when the dialog is not open or has ended,
// has no such control, the control is disabled or of another kind.

// Clicks a push button or a check box (a check box toggles): the focus moves
// to it and the dialog gets BN_CLICKED.
BOOL AfxUserClick(CDialog& dlg, int nID);
// Clicks the check box if its state is not bCheck already (TRUE then too).
BOOL AfxUserCheck(CDialog& dlg, int nID, BOOL bCheck);
// Picks entry nIndex of a combo box: the focus moves to it, the entry is
// selected and the dialog gets CBN_SELCHANGE.
BOOL AfxUserSelect(CDialog& dlg, int nID, int nIndex);
// Types a text into an edit control that is not read-only: the focus moves
// to it, the text replaces its text and the dialog gets EN_CHANGE.
BOOL AfxUserType(CDialog& dlg, int nID, LPCTSTR lpszText);
// Presses a key: WM_KEYDOWN and WM_KEYUP are posted to the focus window (the
// dialog when the focus is elsewhere) and delivered, with whatever else
// is queued for the thread, before it returns.
BOOL AfxUserKey(CDialog& dlg, UINT nVirtKey);
// Lets the dialog run until it ends itself (CDialog::RunModalLoop).
INT_PTR AfxUserWait(CDialog& dlg);

// ---- Message boxes --------------------------------------------------------------

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x000000F0;

// One message box that was shown.
struct AFX_MESSAGEBOX {
    CString strText;
    UINT nType;
};

// Answers a message box in the host's place: gets the text and the type and
// returns the button pressed (IDOK, IDYES, ...). Called on the thread that
// shows the box.
typedef std::function<int(LPCTSTR lpszText, UINT nType)> AFX_MESSAGEBOX_HOOK;
// Installs the hook (an empty one removes it) and returns the one before.
AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK hook);
// The message boxes shown since the record was last cleared, oldest first;
// the record keeps the latest AFX_MESSAGEBOX_RECORD_SIZE.
constexpr size_t AFX_MESSAGEBOX_RECORD_SIZE = 1000;
std::vector<AFX_MESSAGEBOX> AfxGetMessageBoxRecord();
void AfxClearMessageBoxRecord();

// Shows a message box, from any thread: records it, then returns what the
// hook answers; with no hook, writes the text as UTF-8 and a newline to
// standard error and returns the first button of the type (IDOK for MB_OK
// and MB_OKCANCEL, IDABORT, IDYES, IDRETRY for the others). A NULL text is
// taken as empty.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
