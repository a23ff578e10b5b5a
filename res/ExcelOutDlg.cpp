// Dialog 6101: the progress of writing the verification workbook.
#include "model/ExcelOutDlg.h"

namespace {

const BOOL bRegistered = AfxRegisterDialogTemplate(AFX_DLGTEMPLATE{
    CExcelOutDlg::IDD,
    "검증용 엑셀 출력중...",
    "굴림",
    9,
    227,
    25,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
    {
        {CExcelOutDlg::IDC_PROGRESS, DLGITEM_CONTROL, "Progress1", 7, 7, 213, 11,
         WS_CHILD | WS_VISIBLE | WS_BORDER | PBS_SMOOTH, "msctls_progress32"},
    },
});

}  // namespace
