// The built-in controls: their window procedures and the objects over them.
//
// A control's state lives with its window and is touched only by its
// procedure, which runs on the window's own thread (SendMessage from another
// thread is delivered there), so it needs no lock of its own.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/afxwin.h"

// Runs the static, edit, button, combo box and progress controls as window procedures, with thin
// CButton, CComboBox and CProgressCtrl methods on top. A method packs its arguments into wParam
// and lParam and sends a message; the procedure unpacks them, works on the window's state and
// hands the answer back as the message result. The button, combo box and progress procedures keep
// that state in a heap struct whose pointer sits in the window's control data, so they must see
// WM_NCDESTROY to release it. A button click is the one event here that is reported to the parent.
LONG_PTR AfxGetControlData(HWND hWnd);
LONG_PTR AfxSetControlData(HWND hWnd, LONG_PTR data);

namespace {

// Private to this file: the whole text of a combo box entry into a CString
// (lParam), so that no caller has to size a buffer.
constexpr UINT AFX_CB_GETLBSTRING = 0x7FF0;

// The state of type T kept with the window, made on first use and freed
// when the window is destroyed (FreeState on WM_NCDESTROY).
template <class T>
T& State(HWND hWnd)
{
    // The slot holds a bare pointer with no type tag, so a window must be used with one T
    // throughout; each procedure passes only its own struct.
    T* p = reinterpret_cast<T*>(AfxGetControlData(hWnd));
    if (!p) {
        p = new T();
        AfxSetControlData(hWnd, reinterpret_cast<LONG_PTR>(p));
    }
    return *p;
}

template <class T>
void FreeState(HWND hWnd)
{
    // Storing 0 hands back the old pointer and leaves no stale one in the slot. A control that
    // never needed state yields null, which delete ignores.
    delete reinterpret_cast<T*>(AfxSetControlData(hWnd, 0));
}

DWORD StyleOf(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd ? pWnd->GetStyle() : 0;
}

// Sends the notification code to the control's parent as WM_COMMAND.
void Notify(HWND hWnd, WORD nCode)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    CWnd* pParent = pWnd ? pWnd->GetParent() : nullptr;
    // Without a CWnd or a parent there is nobody to tell, and the notification is dropped.
    if (!pParent)
        return;
    const WORD nID = static_cast<WORD>(pWnd->GetDlgCtrlID());
    ::SendMessage(pParent->m_hWnd, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(hWnd));
}

struct ButtonState {
    int nCheck = BST_UNCHECKED;
};

struct ComboState {
    std::vector<CString> items;
    // Either CB_ERR or a valid index into items. Inserting, deleting and clearing entries must
    // each keep it so, because select indexes items without a check.
    int nCurSel = CB_ERR;
};

// nPos stays between the two bounds, whichever is larger, while nStep may be negative to count
// down.
struct ProgressState {
    int nLower = 0;
    int nUpper = 100;
    int nPos = 0;
    int nStep = 10;

    // A caller may give the bounds in reverse, and std::clamp requires lo <= hi, so they are
    // sorted first: with a range of 100 to 0, Clamp(120) gives 100.
    int Clamp(int n) const
    {
        const int lo = std::min(nLower, nUpper);
        const int hi = std::max(nLower, nUpper);
        return std::clamp(n, lo, hi);
    }
};

// A null text counts as an empty string, so adding one makes an empty entry and searching for one
// finds an empty entry.
LPCTSTR TextOf(LPARAM lParam)
{
    LPCTSTR p = reinterpret_cast<LPCTSTR>(lParam);
    return p ? p : "";
}

bool EqualNoCase(const CString& a, LPCTSTR b)
{
    const std::string& s = a.str();
    const size_t n = std::strlen(b);
    if (s.size() != n)
        return false;
    // The casts matter: tolower is undefined for a negative char, which bytes of 0x80 and up would
    // be where char is signed.
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

LRESULT AfxStaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

// Keeps no state of its own; every message gets the default handling.
LRESULT AfxEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT AfxButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCDESTROY: FreeState<ButtonState>(hWnd); return 0;
    case BM_GETCHECK: return State<ButtonState>(hWnd).nCheck;
    // The value is stored as given, whatever the button's style, and the parent is not notified.
    case BM_SETCHECK: State<ButtonState>(hWnd).nCheck = static_cast<int>(wParam); return 0;
    case BM_CLICK: {
        const DWORD dwStyle = StyleOf(hWnd);
        const DWORD nType = dwStyle & BS_TYPEMASK;
        // A disabled button and a group box ignore clicks: no toggle and no notification.
        if ((dwStyle & WS_DISABLED) || nType == BS_GROUPBOX)
            return 0;
        // Only this type toggles itself; for other types the check state is left to the code that
        // handles the click. Any state other than unchecked, not just checked, goes to unchecked.
        if (nType == BS_AUTOCHECKBOX) {
            int& nCheck = State<ButtonState>(hWnd).nCheck;
            nCheck = nCheck == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
        }
        // Sent after the toggle, so a parent handler that calls GetCheck sees the new state.
        Notify(hWnd, BN_CLICKED);
        return 0;
    }
    default: return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
}

LRESULT AfxComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        FreeState<ComboState>(hWnd);
        return 0;
    }
    // Ordinary window messages leave here before State is called, so they never allocate a
    // ComboState.
    if (message < CB_ADDSTRING && message != AFX_CB_GETLBSTRING)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    ComboState& st = State<ComboState>(hWnd);
    // Taken before any change, so CB_ADDSTRING can return it as the new entry's index and
    // CB_DELETESTRING can return one less as the remaining count.
    const int nCount = static_cast<int>(st.items.size());
    // The cast brings a negative index back from the unsigned wParam: -1 sent as WPARAM is -1
    // again here.
    const int nIndex = static_cast<int>(wParam);
    // Keeps the window text equal to the selected entry, or empty for none. n must be CB_ERR or a
    // valid index, and the parent gets no notification.
    auto select = [&](int n) {
        st.nCurSel = n;
        ::SetWindowText(hWnd, n == CB_ERR ? "" : st.items[static_cast<size_t>(n)].GetString());
    };
    switch (message) {
    case CB_ADDSTRING:
        st.items.emplace_back(TextOf(lParam));
        return nCount;
    case CB_INSERTSTRING: {
        // -1 means append, and an index equal to the count is also allowed.
        if (nIndex > nCount || nIndex < -1)
            return CB_ERR;
        const int at = nIndex == -1 ? nCount : nIndex;
        st.items.insert(st.items.begin() + at, CString(TextOf(lParam)));
        // Keeps the same entry selected when it moves up: with entry 1 selected, inserting at 1
        // makes the selection 2.
        if (st.nCurSel != CB_ERR && st.nCurSel >= at)
            ++st.nCurSel;
        return at;
    }
    case CB_DELETESTRING:
        if (nIndex < 0 || nIndex >= nCount)
            return CB_ERR;
        // Deleting the selected entry clears the selection and the text; deleting one before it
        // shifts the index down, so selection 2 becomes 1 when entry 0 goes.
        st.items.erase(st.items.begin() + nIndex);
        if (st.nCurSel == nIndex)
            select(CB_ERR);
        else if (st.nCurSel > nIndex)
            --st.nCurSel;
        return nCount - 1;
    case CB_GETCOUNT: return nCount;
    case CB_RESETCONTENT:
        st.items.clear();
        select(CB_ERR);
        return 0;
    case CB_SETCURSEL:
        // An index out of range, -1 included, clears the selection, and the CB_ERR result is then
        // the normal answer.
        if (nIndex < 0 || nIndex >= nCount) {
            select(CB_ERR);
            return CB_ERR;
        }
        select(nIndex);
        return nIndex;
    case CB_GETCURSEL: return st.nCurSel;
    case CB_GETLBTEXTLEN:
        return nIndex < 0 || nIndex >= nCount ? CB_ERR : st.items[static_cast<size_t>(nIndex)].GetLength();
    case CB_GETLBTEXT: {
        LPTSTR pBuf = reinterpret_cast<LPTSTR>(lParam);
        if (nIndex < 0 || nIndex >= nCount || !pBuf)
            return CB_ERR;
        const CString& s = st.items[static_cast<size_t>(nIndex)];
        // The extra byte is the terminating null. The buffer size is not passed, so the caller
        // must provide CB_GETLBTEXTLEN's result plus one.
        std::memcpy(pBuf, s.GetString(), static_cast<size_t>(s.GetLength()) + 1);
        return s.GetLength();
    }
    case AFX_CB_GETLBSTRING: {
        CString* pString = reinterpret_cast<CString*>(lParam);
        if (nIndex < 0 || nIndex >= nCount) {
            // Emptied on failure so that the caller never keeps an earlier text.
            pString->Empty();
            return CB_ERR;
        }
        *pString = st.items[static_cast<size_t>(nIndex)];
        return pString->GetLength();
    }
    case CB_FINDSTRINGEXACT: {
        LPCTSTR pFind = TextOf(lParam);
        // An index out of range starts the search at the first entry.
        const int nStart = nIndex < 0 || nIndex >= nCount ? -1 : nIndex;
        // Looks at every entry once, beginning after nStart and wrapping round, so the start entry
        // comes last: with 3 entries and nStart 1 the order is 2, 0, 1. An empty list skips the
        // loop, so the modulo never divides by zero.
        for (int k = 1; k <= nCount; ++k) {
            const int i = (nStart + k) % nCount;
            if (EqualNoCase(st.items[static_cast<size_t>(i)], pFind))
                return i;
        }
        return CB_ERR;
    }
    default: return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
}

LRESULT AfxProgressProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        FreeState<ProgressState>(hWnd);
        return 0;
    }
    // Relies on the progress messages being numbered consecutively from PBM_SETRANGE to
    // PBM_GETPOS.
    if (message < PBM_SETRANGE || message > PBM_GETPOS)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    ProgressState& st = State<ProgressState>(hWnd);
    // The messages that move the bar return the position from before the move.
    const int nOld = st.nPos;
    auto setRange = [&](int lo, int hi) {
        // The old range is packed into two 16-bit halves, so bounds set with PBM_SETRANGE32 may
        // not fit; PBM_GETRANGE gives them in full.
        const LRESULT old = MAKELPARAM(static_cast<WORD>(st.nLower), static_cast<WORD>(st.nUpper));
        st.nLower = lo;
        st.nUpper = hi;
        // A narrower range can leave the position outside: position 80 becomes 50 when the range
        // turns into 0 to 50.
        st.nPos = st.Clamp(st.nPos);
        return old;
    };
    switch (message) {
    case PBM_SETRANGE:
        // Going through short restores the sign: a low word of 0xFFF6 is -10, not 65526.
        return setRange(static_cast<short>(LOWORD(static_cast<UINT_PTR>(lParam))),
                        static_cast<short>(HIWORD(static_cast<UINT_PTR>(lParam))));
    case PBM_SETRANGE32: return setRange(static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE:
        // The struct is optional; the result carries one bound in either case, the lower when
        // wParam is nonzero.
        if (PPBRANGE p = reinterpret_cast<PPBRANGE>(lParam)) {
            p->iLow = st.nLower;
            p->iHigh = st.nUpper;
        }
        return wParam ? st.nLower : st.nUpper;
    case PBM_SETPOS: st.nPos = st.Clamp(static_cast<int>(wParam)); return nOld;
    case PBM_DELTAPOS: st.nPos = st.Clamp(st.nPos + static_cast<int>(wParam)); return nOld;
    case PBM_SETSTEP: {
        const int nOldStep = st.nStep;
        st.nStep = static_cast<int>(wParam);
        return nOldStep;
    }
    case PBM_STEPIT: {
        // Past either end the bar starts over from the other.
        const long long n = static_cast<long long>(st.nPos) + st.nStep;
        // Only passing the end wraps: with 0 to 100 and step 10, position 90 goes to 100 and stays
        // there until the next step, which gives 0. The sum is a long long so that it cannot
        // overflow near the limits of int.
        if (n > std::max(st.nLower, st.nUpper))
            st.nPos = std::min(st.nLower, st.nUpper);
        else if (n < std::min(st.nLower, st.nUpper))
            st.nPos = std::max(st.nLower, st.nUpper);
        else
            st.nPos = static_cast<int>(n);
        return nOld;
    }
    case PBM_GETPOS: return st.nPos;
    default: return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// ---- CButton --------------------------------------------------------------------

int CButton::GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }

void CButton::SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0); }

// ---- CComboBox ------------------------------------------------------------------

namespace {

LPARAM TextParam(LPCTSTR p) { return reinterpret_cast<LPARAM>(p); }

}  // namespace

int CComboBox::AddString(LPCTSTR lpszString)
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_ADDSTRING, 0, TextParam(lpszString)));
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), TextParam(lpszString)));
}

int CComboBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_DELETESTRING, nIndex, 0));
}

void CComboBox::ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0); }

int CComboBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)); }

int CComboBox::GetCurSel() const
{
    // Without a window the answer is CB_ERR, the same as for no selection.
    return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0)) : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nSelect), 0)) : CB_ERR;
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0)) : CB_ERR;
}

// lpszText must have room for GetLBTextLen(nIndex) + 1 characters; the CString overload needs no
// such sizing.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex),
                                                   reinterpret_cast<LPARAM>(lpszText)))
                  : CB_ERR;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // Cleared first, so old text is gone even if the message does not reach a combo box.
    rString.Empty();
    ::SendMessage(m_hWnd, AFX_CB_GETLBSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&rString));
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                                   TextParam(lpszFind)))
                  : CB_ERR;
}

// ---- CProgressCtrl --------------------------------------------------------------

void CProgressCtrl::SetRange(short nLower, short nUpper)
{
    ::SendMessage(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nLower), static_cast<WORD>(nUpper)));
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    ::SendMessage(m_hWnd, PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    // The message result can hold only one bound, so both are fetched through the struct and the
    // result is ignored.
    PBRANGE r = {0, 0};
    ::SendMessage(m_hWnd, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&r));
    nLower = r.iLow;
    nUpper = r.iHigh;
}

int CProgressCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS, 0, 0)); }

int CProgressCtrl::SetPos(int nPos)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(nPos), 0));
}

int CProgressCtrl::OffsetPos(int nPos)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_DELTAPOS, static_cast<WPARAM>(nPos), 0));
}

// Returns the previous step, and takes effect from the next StepIt.
int CProgressCtrl::SetStep(int nStep)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_SETSTEP, static_cast<WPARAM>(nStep), 0));
}

int CProgressCtrl::StepIt() { return static_cast<int>(::SendMessage(m_hWnd, PBM_STEPIT, 0, 0)); }
