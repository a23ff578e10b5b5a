/*
 * Runs modal dialogs without a screen: templates and the installed dialog user sit in one
 * mutex-guarded registry, and DoModal copies the user out, looks up the template, creates the
 * windows and hands the open dialog to that user. Control text lives in m_controls, and DDX_Text
 * moves it to or from the members when UpdateData runs DoDataExchange. m_bModal gates lookups,
 * data exchange and EndDialog, so these act only between the creation of the controls and the
 * close. The registry lock is not recursive and must be free whenever the dialog user or another
 * registry function is called.
 */
#include "platform/afx/afxdlg.h"

#include <map>
#include <mutex>

#include "platform/afx/afxexcept.h"

namespace {

struct TemplateRegistry {
    std::mutex mutex;
    std::map<UINT, AFX_DLGTEMPLATE> templates;  // nodes stay put: pointers into it are stable
    AFX_DIALOG_USER user;
};

TemplateRegistry& Registry()
{
    // Built on the first call, so a library can register templates during static initialisation,
    // whatever the order of the initialisers.
    static TemplateRegistry r;
    return r;
}

}  // namespace

BOOL AfxRegisterDialogTemplate(const AFX_DLGTEMPLATE& tmpl)
{
    TemplateRegistry& r = Registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // emplace leaves an existing entry alone, which keeps pointers already given out by
    // AfxFindDialogTemplate pointing at unchanged data.
    return r.templates.emplace(tmpl.nIDTemplate, tmpl).second ? TRUE : FALSE;
}

const AFX_DLGTEMPLATE* AfxFindDialogTemplate(UINT nIDTemplate)
{
    TemplateRegistry& r = Registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.templates.find(nIDTemplate);
    return it == r.templates.end() ? nullptr : &it->second;
}

AFX_DIALOG_USER AfxSetDialogUser(AFX_DIALOG_USER user)
{
    TemplateRegistry& r = Registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The swap leaves the previous user in the by-value parameter, which then serves as the return
    // value.
    r.user.swap(user);
    return user;
}

// ---- CDialog ----------------------------------------------------------------

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    DestroyControls();
}

INT_PTR CDialog::DoModal()
{
    AFX_DIALOG_USER user;
    {
        // The copy is taken in its own scope: AfxFindDialogTemplate locks the same mutex below,
        // and the user may itself open dialogs or install another user.
        TemplateRegistry& r = Registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        user = r.user;
    }
    if (!user)
        return IDCANCEL;
    const AFX_DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(m_nIDHelp);
    if (!pTemplate || m_hWnd)
        return -1;
    CWnd* pParent = m_pParentWnd && m_pParentWnd->GetSafeHwnd() ? m_pParentWnd : nullptr;
    if (!Create(nullptr, pTemplate->strTitle, pTemplate->dwStyle, CRect(0, 0, pTemplate->cx, pTemplate->cy), pParent,
                0))
        return -1;

    // Whatever the dialog or its user throws, the windows go with it.
    struct Closer {
        CDialog* pDlg;
        ~Closer()
        {
            // Lookups are switched off first, then the child windows go before their parent. The
            // return value has already been copied by then.
            pDlg->m_bModal = FALSE;
            pDlg->DestroyControls();
            pDlg->DestroyWindow();
        }
    } closer{this};

    if (!CreateControls(*pTemplate))
        return -1;
    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
    OnInitDialog();
    // Skipped when OnInitDialog has already called EndDialog.
    if (!m_bEnded)
        user(*this);
    if (!m_bEnded)
        OnCancel();
    if (!m_bEnded)
        EndDialog(IDCANCEL);
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // The first result wins: after EndDialog(IDOK), a later EndDialog(IDCANCEL) is ignored and
    // DoModal returns 1.
    if (!m_bModal || m_bEnded)
        return;
    m_bEnded = TRUE;
    m_nModalResult = nResult;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!m_bModal)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

// A template so that const and non-const callers share one search and get a matching pointer type.
// With duplicate ids the first control in template order is found.
template <class Controls>
auto* CDialog::FindIn(Controls& controls, BOOL bOpen, int nID)
{
    decltype(&controls.front()) found = nullptr;
    if (bOpen && static_cast<UINT>(nID) != IDC_STATIC)
        for (auto& c : controls)
            if (c.nID == static_cast<UINT>(nID))
                return &c;
    return found;
}

CWnd* CDialog::GetDlgItem(int nID) const
{
    const Control* c = FindIn(m_controls, m_bModal, nID);
    return c ? c->pWnd.get() : nullptr;
}

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (Control* c = FindIn(m_controls, m_bModal, nID))
        c->strText = lpszString;
}

int CDialog::GetDlgItemText(int nID, CString& rString) const
{
    const Control* c = FindIn(m_controls, m_bModal, nID);
    rString = c ? c->strText : CString();
    return rString.GetLength();
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // An exception from DoDataExchange passes through here before EndDialog, so the dialog has not
    // been ended at that point.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::CreateControls(const AFX_DLGTEMPLATE& tmpl)
{
    for (const AFX_DLGITEMTEMPLATE& item : tmpl.items) {
        // The window is held by pointer, so its address stays the same when m_controls grows and
        // moves its elements.
        Control c{item.nID, item.strText, std::make_unique<CWnd>()};
        if (!c.pWnd->Create(nullptr, item.strText, item.dwStyle,
                            CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), this, item.nID))
            return FALSE;
        m_controls.push_back(std::move(c));
    }
    return TRUE;
}

void CDialog::DestroyControls()
{
    m_controls.clear();  // each CWnd destroys its window
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CDialog* pDlg = pDX ? dynamic_cast<CDialog*>(pDX->m_pDlgWnd) : nullptr;
    // GetDlgItem also gives NULL for a dialog that is not open, so this one test covers both
    // cases.
    if (!pDlg || !pDlg->GetDlgItem(nIDC))
        throw CInvalidArgException();
    if (pDX->m_bSaveAndValidate)
        pDlg->GetDlgItemText(nIDC, value);
    else
        pDlg->SetDlgItemText(nIDC, value);
}
