// The progress dialog that writes the bearing-placement verification sheet
// of a project (MakeExcelDataShoe) to a workbook file on a worker thread.
//
// A host creates it with its project, the file path and a parent window and
// runs it modally; it ends itself (IDOK) when the file is written or the
// job has failed, which a message box has then said: "파일을 저장할 수
// 없습니다 !". The project must not change while the dialog runs. The bar
// steps once per span.
#pragma once

#include "platform/afx/afx.h"
#include "util/ThreadWork.h"

class CKorvaneApp;
class CXLControl;

class CExcelOutDlg : public CDialog, public CThreadWork {
public:
    enum { IDD = 6101 };
    enum { IDC_PROGRESS = 6285 };

    CExcelOutDlg(CKorvaneApp* pApp, CString path, CWnd* pParent = NULL);
    // Waits until the job has ended before the members go.
    ~CExcelOutDlg() override;

    // The job: fills, names and saves the sheet, then closes the dialog.
    UINT DoWork() override;
    // Fills the sheet of pXL, stepping the bar after each span.
    void MakeExcelData(CXLControl* pXL);

    CProgressCtrl m_ctrlProgress;
    CKorvaneApp* m_pApp;  // not owned
    CString m_sPath;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Sets the bar's range (0 to the span count), step and position and
    // starts the job.
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};
