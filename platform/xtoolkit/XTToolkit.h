// The styled-controls toolkit: push buttons with a drawing style and a flat
// combo box. They are the plain controls they extend, bound to a dialog's
// controls with DDX_Control; the styles only change how they are painted.
#pragma once

#include "platform/afx/afx.h"

// Button styles of SetXButtonStyle (combinable).
constexpr DWORD BS_XT_FLAT = 0x0001;       // no border until the pointer is over it
constexpr DWORD BS_XT_SEMIFLAT = 0x0002;   // a thin border
constexpr DWORD BS_XT_SHOWFOCUS = 0x0010;  // a focus rectangle
constexpr DWORD BS_XT_HILITEPRESSED = 0x0020;
constexpr DWORD BS_XT_XPFLAT = 0x0040;     // flat in the style of the system theme

class CXTButton : public CButton {
public:
    // Sets the style and returns the one before; bRedraw marks the button
    // for painting again (GetRedrawCount).
    DWORD SetXButtonStyle(DWORD dwxStyle, BOOL bRedraw = TRUE);
    DWORD GetXButtonStyle() const { return m_dwxStyle; }
    long GetRedrawCount() const { return m_nRedrawCount; }

private:
    DWORD m_dwxStyle = 0;
    long m_nRedrawCount = 0;
};

class CXTFlatComboBox : public CComboBox {
public:
    // Appends an entry as CComboBox::AddString does; bRedraw marks the box
    // for painting again (GetRedrawCount).
    int AddString(LPCTSTR lpszString, BOOL bRedraw = TRUE);
    long GetRedrawCount() const { return m_nRedrawCount; }

private:
    long m_nRedrawCount = 0;
};
