// The view control: binding to a dialog, its client area and zooming.
#include "platform/drawing/SkavraView.h"

#include <algorithm>

namespace {

// The window class that dialog templates name for the view's control.
const BOOL bClassRegistered = [] {
    WNDCLASS wc{};
    wc.lpszClassName = CSkavraView::szClassName;
    return AfxRegisterClass(&wc);
}();

}  // namespace

// m_rcView is built from m_cx and m_cy, which the class must go on declaring before it: members
// are initialised in the order of their declaration.
CSkavraView::CSkavraView(int bWhiteBackground)
    : m_bWhiteBackground(bWhiteBackground ? TRUE : FALSE), m_rcView(0, m_cy, m_cx, 0)
{
}

CSkavraView::~CSkavraView() = default;

BOOL CSkavraView::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    BOOL bSubclass = FALSE;
    if (!m_binding.Bind(*this, nID, pParent, bSubclass))
        return FALSE;
    // The parent's own control is tried first; a child window is created only when that fails.
    // With bSubclass FALSE the view is bound without touching any window.
    if (bSubclass && !CWnd::SubclassDlgItem(nID, pParent)) {
        CRect rc;
        pParent->GetWindowRect(rc);
        Create(szClassName, "", WS_CHILD | WS_VISIBLE, CRect(rc.left, rc.top, rc.left + m_cx, rc.top + m_cy), pParent,
               nID);
    }
    return TRUE;
}

void CSkavraView::SetViewSize(int cx, int cy)
{
    // The size is kept even without a window, for GetClientSize and for a window created later.
    m_cx = std::max(cx, 1);
    m_cy = std::max(cy, 1);
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, 0, 0, m_cx, m_cy, SWP_NOMOVE | SWP_NOZORDER);
}

void CSkavraView::GetClientSize(int& cx, int& cy) const
{
    cx = m_cx;
    cy = m_cy;
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    GetWindowRect(rc);
    // At least 1, because ZoomAll divides by the height.
    cx = std::max(rc.Width(), 1);
    cy = std::max(rc.Height(), 1);
}

int CSkavraView::GetViewWidth() const
{
    int cx, cy;
    GetClientSize(cx, cy);
    return cx;
}

int CSkavraView::GetViewHeight() const
{
    int cx, cy;
    GetClientSize(cx, cy);
    return cy;
}

BOOL CSkavraView::ZoomAll()
{
    CDRect r;
    if (!GetExtent(r))
        return FALSE;
    double W = (r.right - r.left) * 1.1;
    double H = (r.top - r.bottom) * 1.1;
    // A drawing that is a single point has no size; a height of 1 gives it a view with an area.
    if (W == 0 && H == 0)
        H = 1;
    int cx, cy;
    GetClientSize(cx, cy);
    double aspect = static_cast<double>(cx) / cy;
    // Only the side that is too short grows, so nothing is cut off: 110 x 110 in a client area of
    // 400 x 200 has aspect 2 and becomes 220 x 110.
    if (W < H * aspect)
        W = H * aspect;
    else
        H = W / aspect;
    double xc = (r.left + r.right) / 2;
    double yc = (r.bottom + r.top) / 2;
    m_rcView = CDRect(xc - W / 2, yc + H / 2, xc + W / 2, yc - H / 2);
    return TRUE;
}

std::string CSkavraView::GetViewSvg() const
{
    // GetSvg asks for a black background, hence the negation.
    return GetSvg(!m_bWhiteBackground, &m_rcView);
}

BOOL CSkavraView::WriteViewSvg(LPCTSTR lpszPath) const
{
    return WriteSvg(lpszPath, !m_bWhiteBackground, &m_rcView);
}

void DDX_SkvControl(CDataExchange* pDX, int nIDC, CSkavraView& rControl)
{
    if (pDX == nullptr)
        return;
    rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}
