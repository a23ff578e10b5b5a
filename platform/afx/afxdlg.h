// Dialog data exchange: the record that a dialog hands to its DDX_ routines.
#pragma once

#include "platform/afx/afxtypes.h"
#include "platform/afx/afxwin.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;          // the dialog whose controls are exchanged
};
