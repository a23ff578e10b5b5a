/*
 * Carries the two texts between the members and their edit controls, in both directions.
 */
#include "catalogue/DialogBeamUserDB.h"

CDialogBeamUserDB::CDialogBeamUserDB(CWnd* pParent) : CDialog(IDD, pParent) {}

void CDialogBeamUserDB::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_NOTE, m_sNote);
    DDX_Text(pDX, IDC_EDIT_NAME, m_sName);
}
