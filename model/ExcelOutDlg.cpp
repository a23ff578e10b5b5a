#include "model/ExcelOutDlg.h"

#include "model/ExcelOutSheet.h"
#include "model/KorvaneApp.h"
#include "platform/report/XLControl.h"

BEGIN_MESSAGE_MAP(CExcelOutDlg, CDialog)
END_MESSAGE_MAP()

CExcelOutDlg::CExcelOutDlg(CKorvaneApp* pApp, CString path, CWnd* pParent)
    : CDialog(IDD, pParent), m_pApp(pApp), m_sPath(path)
{
}

CExcelOutDlg::~CExcelOutDlg() { Wait(); }

void CExcelOutDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_PROGRESS, m_ctrlProgress); }

BOOL CExcelOutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const long nSpans = m_pApp ? m_pApp->GetSizeSpan() : 0;
    m_ctrlProgress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, static_cast<WORD>(nSpans)));
    m_ctrlProgress.SendMessage(PBM_SETSTEP, 1, 0);
    m_ctrlProgress.SendMessage(PBM_SETPOS, 0, 0);
    // Without a worker nothing would ever close the dialog.
    if (!Begin(NULL, 0)) {
        AfxMessageBox("파일을 저장할 수 없습니다 !", MB_ICONERROR);
        EndDialog(IDOK);
    }
    return TRUE;
}

void CExcelOutDlg::MakeExcelData(CXLControl* pXL)
{
    // Sent, not posted: the job waits until the dialog's thread has stepped
    // the bar (a closed dialog's bar answers at once).
    auto stepSpan = [this] { m_ctrlProgress.SendMessage(PBM_STEPIT, 0, 0); };
    if (m_pApp) {
        MakeExcelDataShoe(*m_pApp, pXL, stepSpan);
    } else {
        const CKorvaneApp empty;  // no project given: the sheet of an empty one
        MakeExcelDataShoe(empty, pXL, stepSpan);
    }
}

UINT CExcelOutDlg::DoWork()
{
    CXLControl* pXL = NULL;
    try {
        pXL = new CXLControl(0);
        if (pXL->NewXL())
            MakeExcelData(pXL);
        pXL->SetSheetName("거더 자동 배치 검증용 엑셀 파일", 100);
        pXL->SaveAs(m_sPath, 1);
        pXL->QuitXL();
    } catch (...) {
        // Also a control that could not be created; the sheet is dropped.
        AfxMessageBox("파일을 저장할 수 없습니다 !", MB_ICONERROR);
    }
    delete pXL;
    ::PostMessage(m_hWnd, WM_COMMAND, IDOK, 0);
    return 0;
}
