#include "platform/afx/afxdlg.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "platform/afx/afxexcept.h"
#include "platform/afx/cp949.h"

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

BOOL AfxDialogEndsItself(const AFX_DLGTEMPLATE& tmpl)
{
    if (tmpl.dwStyle & WS_SYSMENU)
        return FALSE;
    for (const AFX_DLGITEMTEMPLATE& item : tmpl.items)
        if (item.nKind == DLGITEM_PUSHBUTTON || item.nKind == DLGITEM_DEFPUSHBUTTON)
            return FALSE;
    return TRUE;
}

// ---- CDialog ----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    DestroyControls();
}

INT_PTR CDialog::DoModal()
{
    AFX_DIALOG_USER user;
    {
        TemplateRegistry& r = Registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        user = r.user;
    }
    const AFX_DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(m_nIDHelp);
    if (!pTemplate || m_hWnd)
        return -1;
    const BOOL bEndsItself = AfxDialogEndsItself(*pTemplate);
    if (!user && !bEndsItself)
        return IDCANCEL;
    CWnd* pParent = m_pParentWnd && m_pParentWnd->GetSafeHwnd() ? m_pParentWnd : nullptr;
    if (!Create(nullptr, pTemplate->strTitle, pTemplate->dwStyle, CRect(0, 0, pTemplate->cx, pTemplate->cy), pParent,
                0))
        return -1;

    // Whatever the dialog or its user throws, the windows go with it.
    struct Closer {
        CDialog* pDlg;
        ~Closer()
        {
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
    if (OnInitDialog() && ContinueModal())
        GotoDlgCtrl(GetNextDlgTabItem(nullptr));
    if (ContinueModal() && user)
        user(*this);
    while (ContinueModal() && AfxPumpMessage(m_hWnd, FALSE)) {
    }
    if (ContinueModal()) {
        if (bEndsItself) {
            RunModalLoop();
        } else {
            OnCancel();
            if (ContinueModal())
                EndDialog(IDCANCEL);
        }
    }
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    if (!ContinueModal())
        return;
    m_bEnded = TRUE;
    m_nModalResult = nResult;
}

INT_PTR CDialog::RunModalLoop()
{
    if (!m_bModal)
        return -1;
    while (ContinueModal())
        AfxPumpMessage(m_hWnd, TRUE);
    return m_nModalResult;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!ContinueModal())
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
    return c ? CWnd::FromHandle(c->hWnd) : nullptr;
}

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (const Control* c = FindIn(m_controls, m_bModal, nID))
        ::SetWindowText(c->hWnd, lpszString);
}

int CDialog::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->GetWindowText(rString);
    return rString.GetLength();
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    const int n = static_cast<int>(m_controls.size());
    if (!m_bModal || n == 0)
        return nullptr;
    int at = bPrevious ? n : -1;
    for (int i = 0; i < n; ++i)
        if (pWndCtl && m_controls[static_cast<size_t>(i)].hWnd == pWndCtl->m_hWnd)
            at = i;
    for (int k = 1; k <= n; ++k) {
        const int i = ((bPrevious ? at - k : at + k) % n + n) % n;
        CWnd* pItem = CWnd::FromHandle(m_controls[static_cast<size_t>(i)].hWnd);
        const DWORD dwStyle = pItem ? pItem->GetStyle() : 0;
        if ((dwStyle & WS_TABSTOP) && (dwStyle & WS_VISIBLE) && !(dwStyle & WS_DISABLED))
            return pItem;
    }
    return nullptr;
}

void CDialog::NextDlgCtrl() const
{
    if (CWnd* pNext = GetNextDlgTabItem(CWnd::GetFocus(), FALSE))
        pNext->SetFocus();
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* pPrev = GetNextDlgTabItem(CWnd::GetFocus(), TRUE))
        pPrev->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl && IsOwnWindow(pWndCtrl->m_hWnd))
        pWndCtrl->SetFocus();
}

BOOL CDialog::IsOwnWindow(HWND hWnd) const
{
    if (!hWnd || !m_bModal)
        return FALSE;
    if (hWnd == m_hWnd)
        return TRUE;
    for (const Control& c : m_controls)
        if (c.hWnd == hWnd)
            return TRUE;
    return FALSE;
}

namespace {

// The window class name and the button type of a control.
bool IsClass(HWND hWnd, const char* pszClass)
{
    char buf[64];
    GetClassName(hWnd, buf, sizeof buf);
    return std::strcmp(buf, pszClass) == 0;
}

bool IsPushButton(CWnd* pWnd)
{
    if (!pWnd || !IsClass(pWnd->m_hWnd, "Button"))
        return false;
    const DWORD nType = pWnd->GetStyle() & BS_TYPEMASK;
    return nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON;
}

}  // namespace

BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
    if (!lpMsg || lpMsg->message != WM_KEYDOWN || !IsOwnWindow(lpMsg->hwnd))
        return FALSE;
    switch (lpMsg->wParam) {
    case VK_TAB:
        NextDlgCtrl();
        return TRUE;
    case VK_RETURN: {
        CWnd* pFocus = CWnd::GetFocus();
        if (IsPushButton(pFocus) && IsOwnWindow(pFocus->m_hWnd) && pFocus->IsWindowEnabled()) {
            pFocus->SendMessage(BM_CLICK);
            return TRUE;
        }
        int nID = IDOK;
        HWND hButton = nullptr;
        for (const Control& c : m_controls) {
            CWnd* pItem = CWnd::FromHandle(c.hWnd);
            if (IsPushButton(pItem) && (pItem->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                nID = static_cast<int>(c.nID);
                hButton = c.hWnd;
                break;
            }
        }
        if (!hButton)
            if (CWnd* pOK = GetDlgItem(IDOK))
                hButton = pOK->m_hWnd;
        if (hButton && !::IsWindowEnabled(hButton))
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
        return TRUE;
    }
    case VK_ESCAPE: {
        CWnd* pCancel = GetDlgItem(IDCANCEL);
        if (pCancel && !pCancel->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(pCancel ? static_cast<HWND>(pCancel->m_hWnd) : nullptr));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return IsDialogMessage(pMsg);
    return FALSE;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!ContinueModal())
        return FALSE;
    return CWnd::OnCommand(wParam, lParam);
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

namespace {

struct ItemClass {
    const char* pszClass;
    DWORD dwStyle;
};

ItemClass ClassOf(const AFX_DLGITEMTEMPLATE& item)
{
    const DWORD dwButton = item.dwStyle & ~BS_TYPEMASK;
    switch (item.nKind) {
    case DLGITEM_STATIC: return {"Static", SS_LEFT | WS_GROUP | item.dwStyle};
    case DLGITEM_EDIT: return {"Edit", ES_LEFT | WS_BORDER | WS_TABSTOP | item.dwStyle};
    case DLGITEM_PUSHBUTTON: return {"Button", BS_PUSHBUTTON | WS_TABSTOP | dwButton};
    case DLGITEM_DEFPUSHBUTTON: return {"Button", BS_DEFPUSHBUTTON | WS_TABSTOP | dwButton};
    case DLGITEM_AUTOCHECKBOX: return {"Button", BS_AUTOCHECKBOX | WS_TABSTOP | dwButton};
    case DLGITEM_GROUPBOX: return {"Button", BS_GROUPBOX | dwButton};
    case DLGITEM_COMBOBOX:
        return {"ComboBox", WS_TABSTOP | item.dwStyle | ((item.dwStyle & CBS_DROPDOWNLIST) ? 0 : CBS_SIMPLE)};
    case DLGITEM_CONTROL: return {item.strClass.GetString(), item.dwStyle};
    }
    return {nullptr, item.dwStyle};
}

}  // namespace

BOOL CDialog::CreateControls(const AFX_DLGTEMPLATE& tmpl)
{
    for (const AFX_DLGITEMTEMPLATE& item : tmpl.items) {
        const ItemClass cls = ClassOf(item);
        auto pWnd = std::make_unique<CWnd>();
        if (!cls.pszClass ||
            !pWnd->Create(cls.pszClass, item.strText, cls.dwStyle | WS_CHILD | WS_VISIBLE,
                          CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), this, item.nID))
            return FALSE;
        HWND hWnd = pWnd->m_hWnd;
        m_controls.push_back(Control{item.nID, hWnd, std::move(pWnd)});
        for (const CString& entry : item.initEntries)
            ::SendMessage(hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.GetString()));
    }
    return TRUE;
}

void CDialog::DestroyControls()
{
    for (Control& c : m_controls)
        ::DestroyWindow(c.hWnd);  // detaches whichever object has it
    m_controls.clear();
}

namespace {

// The open dialog of pDX and its control nIDC; CInvalidArgException when
// there is none.
std::pair<CDialog*, CWnd*> ControlOf(CDataExchange* pDX, int nIDC)
{
    CDialog* pDlg = pDX ? dynamic_cast<CDialog*>(pDX->m_pDlgWnd) : nullptr;
    CWnd* pItem = pDlg ? pDlg->GetDlgItem(nIDC) : nullptr;
    if (!pItem)
        throw CInvalidArgException();
    return {pDlg, pItem};
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    auto [pDlg, pItem] = ControlOf(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        pDlg->GetDlgItemText(nIDC, value);
    else
        pDlg->SetDlgItemText(nIDC, value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    CWnd* pItem = ControlOf(pDX, nIDC).second;
    if (rControl.m_hWnd)
        return;
    if (!rControl.SubclassWindow(pItem->m_hWnd))
        throw CInvalidArgException();
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* pItem = ControlOf(pDX, nIDC).second;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(pItem->SendMessage(BM_GETCHECK));
    } else {
        const int nShown = value >= BST_UNCHECKED && value <= BST_INDETERMINATE ? value : BST_UNCHECKED;
        pItem->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nShown));
    }
}

// ---- The person at the screen --------------------------------------------------

namespace {

// The enabled control nID of a dialog that goes on, of window class
// pszClass; NULL when there is none.
CWnd* UsableControl(CDialog& dlg, int nID, const char* pszClass)
{
    if (!dlg.ContinueModal())
        return nullptr;
    CWnd* pItem = dlg.GetDlgItem(nID);
    if (!pItem || !pItem->IsWindowEnabled() || !IsClass(pItem->m_hWnd, pszClass))
        return nullptr;
    return pItem;
}

void Touch(CDialog& dlg, CWnd* pItem)
{
    if (pItem->GetStyle() & WS_TABSTOP)
        dlg.GotoDlgCtrl(pItem);
}

}  // namespace

BOOL AfxUserClick(CDialog& dlg, int nID)
{
    CWnd* pItem = UsableControl(dlg, nID, "Button");
    if (!pItem || (pItem->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX)
        return FALSE;
    Touch(dlg, pItem);
    pItem->SendMessage(BM_CLICK);
    return TRUE;
}

BOOL AfxUserCheck(CDialog& dlg, int nID, BOOL bCheck)
{
    CWnd* pItem = UsableControl(dlg, nID, "Button");
    const DWORD nType = pItem ? pItem->GetStyle() & BS_TYPEMASK : 0;
    if (!pItem || (nType != BS_AUTOCHECKBOX && nType != BS_CHECKBOX))
        return FALSE;
    const BOOL bChecked = pItem->SendMessage(BM_GETCHECK) == BST_CHECKED;
    if (bChecked == (bCheck ? TRUE : FALSE))
        return TRUE;
    return AfxUserClick(dlg, nID);
}

BOOL AfxUserSelect(CDialog& dlg, int nID, int nIndex)
{
    CWnd* pItem = UsableControl(dlg, nID, "ComboBox");
    if (!pItem || nIndex < 0 || nIndex >= static_cast<int>(pItem->SendMessage(CB_GETCOUNT)))
        return FALSE;
    Touch(dlg, pItem);
    pItem->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(static_cast<HWND>(pItem->m_hWnd)));
    return TRUE;
}

BOOL AfxUserType(CDialog& dlg, int nID, LPCTSTR lpszText)
{
    CWnd* pItem = UsableControl(dlg, nID, "Edit");
    if (!pItem || (pItem->GetStyle() & ES_READONLY))
        return FALSE;
    Touch(dlg, pItem);
    pItem->SetWindowText(lpszText);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), EN_CHANGE),
                    reinterpret_cast<LPARAM>(static_cast<HWND>(pItem->m_hWnd)));
    return TRUE;
}

BOOL AfxUserKey(CDialog& dlg, UINT nVirtKey)
{
    if (!dlg.ContinueModal())
        return FALSE;
    CWnd* pFocus = CWnd::GetFocus();
    HWND hTarget = pFocus && (pFocus == &dlg || pFocus->GetParent() == &dlg) ? static_cast<HWND>(pFocus->m_hWnd)
                                                                           : static_cast<HWND>(dlg.m_hWnd);
    ::PostMessage(hTarget, WM_KEYDOWN, nVirtKey, 1);
    ::PostMessage(hTarget, WM_KEYUP, nVirtKey, static_cast<LPARAM>(0xC0000001));
    while (dlg.ContinueModal() && AfxPumpMessage(dlg.m_hWnd, FALSE)) {
    }
    return TRUE;
}

INT_PTR AfxUserWait(CDialog& dlg) { return dlg.RunModalLoop(); }

// ---- Message boxes --------------------------------------------------------------

namespace {

struct MessageBoxes {
    std::mutex mutex;
    AFX_MESSAGEBOX_HOOK hook;
    std::deque<AFX_MESSAGEBOX> record;
};

MessageBoxes& Boxes()
{
    static MessageBoxes b;
    return b;
}

}  // namespace

AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK hook)
{
    MessageBoxes& b = Boxes();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.hook.swap(hook);
    return hook;
}

std::vector<AFX_MESSAGEBOX> AfxGetMessageBoxRecord()
{
    MessageBoxes& b = Boxes();
    std::lock_guard<std::mutex> lock(b.mutex);
    return std::vector<AFX_MESSAGEBOX>(b.record.begin(), b.record.end());
}

void AfxClearMessageBoxRecord()
{
    MessageBoxes& b = Boxes();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.record.clear();
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    const CString strText(lpszText ? lpszText : "");
    AFX_MESSAGEBOX_HOOK hook;
    {
        MessageBoxes& b = Boxes();
        std::lock_guard<std::mutex> lock(b.mutex);
        b.record.push_back(AFX_MESSAGEBOX{strText, nType});
        if (b.record.size() > AFX_MESSAGEBOX_RECORD_SIZE)
            b.record.pop_front();
        hook = b.hook;
    }
    if (hook)
        return hook(strText.GetString(), nType);
    std::fprintf(stderr, "%s\n", Cp949ToUtf8(strText).c_str());
    switch (nType & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}
