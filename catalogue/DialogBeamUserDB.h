// The dialog in which a host asks the user for the name and the note of a
// girder section the user adds to the catalogue. The dialog only collects the
// two texts: set them before DoModal for defaults, read them after IDOK.
#pragma once

#include "platform/afx/afx.h"

class CDialogBeamUserDB : public CDialog {
public:
    enum { IDD = 21040 };
    enum { IDC_EDIT_NAME = 17099, IDC_EDIT_NOTE = 7002 };

    explicit CDialogBeamUserDB(CWnd* pParent = NULL);

    CString m_sNote;
    CString m_sName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
