/*
 * Shows one catalogue list girder by girder and lets the user reset, export or import it. m_nKind
 * and m_bRail fix the list in GetCurList, the name combo picks the girder in it, and the section
 * combo picks one of that girder's two sections. SetDataInit reads these choices and refreshes the
 * count, the grid, the texts and the drawing. Code that changes the list's content has to call
 * InitCombo and then SetDataInit, or the names and the value addresses held by the grid go stale.
 */
#include "catalogue/DialogBeamDB.h"

#include <memory>

#include "catalogue/BeamSectionFile.h"
#include "platform/controlbar/KyFileDialogBase.h"

namespace {

const char* const kSectionFileExt = "*.sec";
const char* const kSectionFileFilter = "Beam DB Files (.sec)|*.sec||";
const DWORD kSectionFileFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

}  // namespace

// The all-sections check box has no entry here: its state reaches m_bAllSection through the
// UpdateData(TRUE) calls in the handlers.
BEGIN_MESSAGE_MAP(CDialogBeamDB, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_EXPORTDB, OnButtonExportDB)
    ON_BN_CLICKED(IDC_BUTTON_IMPORTDB, OnButtonImportDB)
    ON_BN_CLICKED(IDC_BUTTON_DBINIT, OnButtonDbInit)
    ON_CBN_SELCHANGE(IDC_COMBO_SECTION, OnSelchangeComboSection)
    ON_CBN_SELCHANGE(IDC_COMBO_LISTDB, OnSelchangeComboListDB)
END_MESSAGE_MAP()

CDialogBeamDB::CDialogBeamDB(CQuenorOptionStd* pStd, CBeamDB* pDB, long nKind, BOOL bRail, CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bAllSection(FALSE),
      m_ctrlSectionView(1),
      m_pStd(pStd),
      m_pBeamDB(pDB),
      m_nKind(nKind),
      m_bRail(bRail),
      m_nSelect(0)
{
}

CDialogBeamDB::~CDialogBeamDB() = default;

void CDialogBeamDB::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_SECTION, m_cbSection);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_BUTTON_IMPORTDB, m_btnImport);
    DDX_Control(pDX, IDC_BUTTON_EXPORTDB, m_btnExport);
    DDX_Control(pDX, IDC_BUTTON_DBINIT, m_btnInit);
    DDX_Control(pDX, IDC_COMBO_LISTDB, m_cbListDB);
    DDX_Text(pDX, IDC_EDIT_QTYCROSSBEAM, m_sQtyCrossBeam);
    DDX_Text(pDX, IDC_EDIT_LENDANBU, m_sLenDanbu);
    DDX_Text(pDX, IDC_EDIT_LENTRANSITION, m_sLenTransition);
    DDX_Text(pDX, IDC_EDIT_LENBEAM, m_sLenBeam);
    DDX_Text(pDX, IDC_EDIT_NOTE, m_sNote);
    DDX_Text(pDX, IDC_STATIC_COUNT, m_sCount);
    DDX_Check(pDX, IDC_CHECK_ALLSECTION, m_bAllSection);
    DDX_SkvControl(pDX, IDC_SECTION_VIEW, m_ctrlSectionView);
    DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CDialogBeamDB::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members to their windows; the
    // styles and the combos below need those windows.
    CDialog::OnInitDialog();
    for (CXTButton* pButton : {&m_btnOK, &m_btnCancel, &m_btnImport, &m_btnExport, &m_btnInit})
        pButton->SetXButtonStyle(BS_XT_XPFLAT, TRUE);
    InitCombo();
    SetDataInit();
    return TRUE;
}

BOOL CDialogBeamDB::PreTranslateMessage(MSG* pMsg)
{
    // The key is rewritten before the base class sees it, so Enter does not press the default
    // button and close the dialog in the middle of an edit.
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        pMsg->wParam = VK_TAB;
    return CDialog::PreTranslateMessage(pMsg);
}

CObArray* CDialogBeamDB::GetCurList() const
{
    CBeamDB& db = *m_pBeamDB;
    // OnButtonDbInit switches on the same two members. The two mappings must agree, or a reset
    // would refill another list than the one shown.
    switch (m_nKind) {
    case 0:
        return m_bRail ? &db.m_arrBeamPscRail : &db.m_arrBeamPscRoad;
    case 1:
        return m_bRail ? &db.m_arrBeamIpcRail : &db.m_arrBeamIpcRoad;
    default:
        return &db.m_arrBeamPf;
    }
}

CBeamData* CDialogBeamDB::GetCurBeam()
{
    CObArray* pList = GetCurList();
    if (pList->GetSize() == 0)
        return nullptr;
    // In a list of 12, a selection of -1 or 12 falls back to girder 0. SetDataInit applies the
    // same rule to the position text, so the number and the girder shown stay together.
    int nIndex = m_cbListDB.GetCurSel();
    if (nIndex < 1 || nIndex >= pList->GetSize())
        nIndex = 0;
    CBeamData* pBeam = static_cast<CBeamData*>(pList->GetAt(nIndex));
    // The placeholder is a member and not a local because the grid keeps addresses of values
    // inside the girder returned here.
    return pBeam ? pBeam : &m_beamMissing;
}

CBeamSection* CDialogBeamDB::GetCurSection()
{
    CBeamData* pBeam = GetCurBeam();
    if (pBeam == nullptr)
        return nullptr;
    const LRESULT nSel = m_cbSection.SendMessage(CB_GETCURSEL, 0, 0);
    return nSel != 0 ? pBeam->m_pSectionDanbu : pBeam->m_pSectionMid;
}

void CDialogBeamDB::InitCombo()
{
    // Without the reset the names would be added after the old ones, and a combo index would no
    // longer be the girder's index in the list.
    m_cbListDB.SendMessage(CB_RESETCONTENT, 0, 0);
    CObArray* pList = GetCurList();
    for (INT_PTR i = 0; i < pList->GetSize(); ++i) {
        // A missing girder keeps its place in the list with no name, so that
        // the names and the girders keep one index.
        const CBeamData* pBeam = static_cast<const CBeamData*>(pList->GetAt(i));
        m_cbListDB.AddString(pBeam ? pBeam->m_sName.GetString() : "", 1);
    }
    // Setting a selection from code sends no CBN_SELCHANGE, so the caller refreshes the display
    // itself with SetDataInit.
    m_cbListDB.SetCurSel(0);
    m_cbSection.SendMessage(CB_SETCURSEL, 0, 0);
}

void CDialogBeamDB::SetDataInit()
{
    CObArray* pList = GetCurList();
    const INT_PTR nCount = pList->GetSize();
    if (nCount == 0)
        return;
    int nIndex = m_cbListDB.GetCurSel();
    if (nIndex < 1 || nIndex >= nCount)
        nIndex = 0;
    // Positions are shown from 1: index 2 in a list of 12 gives 3 and 12. The cast matches %d, as
    // INT_PTR may be wider than int.
    m_sCount.Format("%d / 전체 단면수 : %d", nIndex + 1, static_cast<int>(nCount));

    CBeamData* pBeam = GetCurBeam();
    CBeamSection* pSec = GetCurSection();
    struct Row {
        const char* title;
        double* pValue;
    } const rows[] = {
        {"U1", &pSec->m_dU1}, {"U2", &pSec->m_dU2}, {"U3", &pSec->m_dU3}, {"L1", &pSec->m_dL1},
        {"H1", &pSec->m_dH1}, {"H2", &pSec->m_dH2}, {"H3", &pSec->m_dH3}, {"H4", &pSec->m_dH4},
        {"H5", &pSec->m_dH5}, {"H6", &pSec->m_dH6},
    };
    const UINT nFormat = DT_CENTER | DT_VCENTER;
    const CStringArray noItems;
    m_Grid.SetGridDefault(1, 1, 0, 1, 1, 0);
    long nRow = 0;
    for (const Row& r : rows) {
        m_Grid.AddCell(nRow, 0, r.title, nFormat, CGridCtrlMng::CELL_TEXT);
        // The cell gets the address of the section's value, not a copy. Another girder or section
        // therefore needs the cells added anew, which is why a change of either combo ends in
        // SetDataInit.
        m_Grid.AddCell(nRow, 1, r.pValue, nFormat, CGridCtrlMng::CELL_NUMBER, "", 0, noItems, nullptr, -1);
        ++nRow;
    }
    long nRows, nCols;
    m_Grid.GetCellCount(nRows, nCols, 0);
    m_Grid.SetRowCount(nRows, 1);
    m_Grid.SetColumnCount(nCols, 1);
    for (long i = 0; i < nRows; ++i)
        m_Grid.SetRowHeight(i, 20);
    m_Grid.SetColumnWidth(0, 60);
    m_Grid.SetColumnWidth(1, 80);
    m_Grid.UpdateData(FALSE);
    m_Grid.SetRedraw(TRUE, TRUE);

    // Only the start values are shown.
    m_sLenDanbu.Format("%.0f", pBeam->m_dLenDanbuStt);
    m_sLenTransition.Format("%.0f", pBeam->m_dLenTransitionStt);
    // Lengths are kept in millimetres and the girder length is shown in metres: 29900 appears as
    // 29.900. The two lengths above stay in millimetres.
    m_sLenBeam.Format("%.3f", pBeam->m_dLenBeam * 0.001);
    m_sQtyCrossBeam.Format("%d", pBeam->m_nQtyCrossBeam);
    m_sNote = pBeam->m_sNote;

    UpdateData(FALSE);
    DrawSectionSkv();
}

void CDialogBeamDB::OnSelchangeComboSection()
{
    SetDataInit();
}

void CDialogBeamDB::OnSelchangeComboListDB()
{
    // Takes the check box into m_bAllSection first; SetDataInit ends with UpdateData(FALSE), which
    // would otherwise put the older state back.
    UpdateData(TRUE);
    m_nSelect = m_cbListDB.GetCurSel();
    SetDataInit();
}

void CDialogBeamDB::OnButtonDbInit()
{
    switch (m_nKind) {
    case 0:
        m_bRail ? m_pBeamDB->InitBeamDB_PSC_Rail() : m_pBeamDB->InitBeamDB_PSC_Road();
        break;
    case 1:
        m_bRail ? m_pBeamDB->InitBeamDB_IPC_Rail() : m_pBeamDB->InitBeamDB_IPC_Road();
        break;
    default:
        m_pBeamDB->InitBeamDB_PF();
        break;
    }
    // The reset has deleted the girders whose values the grid was bound to, so the names and the
    // cells are both rebuilt at once.
    InitCombo();
    SetDataInit();
}

void CDialogBeamDB::OnButtonExportDB()
{
    UpdateData(TRUE);
    int nSel = m_cbListDB.GetCurSel();
    // No selection means the first girder, as in GetCurBeam, so the girder exported is the one on
    // display.
    if (nSel < 0)
        nSel = 0;
    CObArray* pList = GetCurList();
    const INT_PTR nCount = pList->GetSize();
    const INT_PTR nFirst = m_bAllSection ? 0 : nSel;
    // For an empty list exported whole this gives the range 0 to -1, which StoreBeamSectionFile
    // takes as a count of 0.
    const INT_PTR nLast = m_bAllSection ? nCount - 1 : nSel;
    // The selected girder of an empty list is none: nothing is asked and no
    // file is made. An empty list exported whole is a file of no girders.
    if (!m_bAllSection && nSel >= nCount)
        return;

    CKyFileDialogBase dlg(FALSE, kSectionFileExt, "", kSectionFileFlags, kSectionFileFilter, GetParent());
    dlg.m_ofn.lpstrTitle = "DB 파일 내보내기";
    if (dlg.DoModal() != IDOK)
        return;
    // Written beside the chosen file and put in its place only when whole: a
    // write that fails leaves the file there as it was.
    CStagedFile staged;
    if (!staged.Open(dlg.GetPathName()))
        return;
    CFile file;
    if (!file.Open(staged.GetTempPath(), CFile::modeCreate | CFile::modeWrite))
        return;
    CArchive ar(&file, CArchive::store);
    StoreBeamSectionFile(ar, *pList, nFirst, nLast);
    // The order matters: the archive flushes its buffer into the file, the file is closed, and
    // then the finished file is published. An exception in storing or closing skips Publish.
    ar.Close();
    file.Close();
    staged.Publish(TRUE);
}

void CDialogBeamDB::OnButtonImportDB()
{
    UpdateData(TRUE);
    CKyFileDialogBase dlg(TRUE, kSectionFileExt, "", kSectionFileFlags, kSectionFileFilter, GetParent());
    dlg.m_ofn.lpstrTitle = "DB 파일 불러오기";
    if (dlg.DoModal() != IDOK)
        return;
    CFile file;
    if (!file.Open(dlg.GetPathName(), CFile::modeRead))
        return;
    try {
        // The archive lives inside the try block, so unwinding destroys it before the handler
        // closes the file it works on.
        CArchive ar(&file, CArchive::load);
        // Girders are appended, not replaced: a file of 3 read into a list of 12 makes 15, and
        // reading it again makes 18.
        LoadBeamSectionFile(ar, *GetCurList());
        ar.Close();
    } catch (...) {
        // The girders read before the fault stay in the list: show them.
        file.Close();
        InitCombo();
        SetDataInit();
        throw;
    }
    file.Close();
    InitCombo();
    SetDataInit();
}
