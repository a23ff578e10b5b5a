/*
 * Both functions do the plain work first and then count a requested repaint, so callers can check
 * it without painting.
 */
#include "platform/xtoolkit/XTToolkit.h"

DWORD CXTButton::SetXButtonStyle(DWORD dwxStyle, BOOL bRedraw)
{
    const DWORD dwOld = m_dwxStyle;
    m_dwxStyle = dwxStyle;
    if (bRedraw)
        ++m_nRedrawCount;
    return dwOld;
}

int CXTFlatComboBox::AddString(LPCTSTR lpszString, BOOL bRedraw)
{
    const int nIndex = CComboBox::AddString(lpszString);
    if (bRedraw)
        ++m_nRedrawCount;
    return nIndex;
}
