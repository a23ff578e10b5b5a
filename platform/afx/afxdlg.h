// Dialogs of the framework layer.
//
// There is no window system to draw a dialog, so a dialog is its template
// brought to life: a window for the dialog and one child window per control,
// each control holding its text. Templates are data that a library's
// resources register under their ids (AfxRegisterDialogTemplate). Places and
// sizes stay in dialog units; the dialog window sits at (0, 0).
//
// DoModal hands the open dialog to the dialog user that the host installed
// (AfxSetDialogUser), the stand-in for the person at the screen: after
// OnInitDialog the user may read and set control texts and press buttons
// (OnCommand). With no user installed DoModal returns IDCANCEL at once,
// before anything is created, as if the user had dismissed it unseen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/afx/afxstr.h"
#include "platform/afx/afxtypes.h"
#include "platform/afx/afxwin.h"

constexpr WORD LOWORD(UINT_PTR l) { return static_cast<WORD>(l & 0xFFFF); }

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
// The id of controls that are never addressed, such as labels.
constexpr UINT IDC_STATIC = static_cast<UINT>(-1);

constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD DS_MODALFRAME = 0x00000080;
constexpr DWORD ES_AUTOHSCROLL = 0x00000080;

// ---- Templates --------------------------------------------------------------

// The kinds of control a template can hold, as the resource statements name
// them (LTEXT, EDITTEXT, PUSHBUTTON, DEFPUSHBUTTON).
enum AFX_DLGITEM_KIND { DLGITEM_STATIC, DLGITEM_EDIT, DLGITEM_PUSHBUTTON, DLGITEM_DEFPUSHBUTTON };

struct AFX_DLGITEMTEMPLATE {
    UINT nID;               // IDC_STATIC for a control that is never addressed
    AFX_DLGITEM_KIND nKind;
    CString strText;        // the initial text
    short x, y, cx, cy;     // dialog units
    DWORD dwStyle = 0;      // styles beyond the kind, e.g. ES_AUTOHSCROLL
};

struct AFX_DLGTEMPLATE {
    UINT nIDTemplate;
    CString strTitle;
    CString strFaceName;
    WORD wPointSize;
    short cx, cy;           // dialog units
    DWORD dwStyle;
    std::vector<AFX_DLGITEMTEMPLATE> items;  // in tab order
};

// Registers a copy of the template under its id; FALSE (and nothing
// changed) when the id is taken. Resources call it while the library loads.
BOOL AfxRegisterDialogTemplate(const AFX_DLGTEMPLATE& tmpl);
// The template registered under nIDTemplate; NULL when there is none.
const AFX_DLGTEMPLATE* AfxFindDialogTemplate(UINT nIDTemplate);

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

    // Opens the dialog, lets the user work in it and returns the result given
    // to EndDialog: IDCANCEL at once with no user installed, -1 when the
    // template is not registered or the dialog is already open. A parent
    // without a window counts as none. A user that
    // returns without ending the dialog closes it as the close box does
    // (OnCancel); should that leave it open too, it ends with IDCANCEL.
    virtual INT_PTR DoModal();
    // Ends the running DoModal with nResult once the user returns control;
    // ignored when the dialog is not open.
    void EndDialog(int nResult);

    // Runs DoDataExchange in the given direction over the open dialog; FALSE
    // when the dialog is not open.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The window of the control with id nID; NULL when the open dialog has
    // none (or it is not open). IDC_STATIC addresses no control.
    CWnd* GetDlgItem(int nID) const;
    // Sets or reads a control's text; nothing is set, and the string is
    // emptied, for an id the open dialog does not have. GetDlgItemText
    // returns the length of the text in bytes.
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;

    // A button with id LOWORD(wParam) pressed: IDOK runs OnOK, IDCANCEL runs
    // OnCancel; TRUE when the command was handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    UINT m_nIDHelp;           // the template id
    CWnd* m_pParentWnd;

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
        CString strText;
        std::unique_ptr<CWnd> pWnd;
    };
    template <class Controls>
    static auto* FindIn(Controls& controls, BOOL bOpen, int nID);
    BOOL CreateControls(const AFX_DLGTEMPLATE& tmpl);
    void DestroyControls();

    std::vector<Control> m_controls;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nModalResult = -1;
};

// Moves a CString between the control nIDC and value. CInvalidArgException
// when the dialog of pDX is not an open CDialog with that control.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
