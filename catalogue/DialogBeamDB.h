// The catalogue editor: the dialog in which a user browses one list of the
// girder catalogue, its sections in a grid and a dimensioned drawing, resets
// the list to its built-in girders, and exchanges girders with section
// files. The grid is bound to the catalogue's own section values: an edit in
// it changes the catalogue girder at once, whatever button closes the dialog.
#pragma once

#include "catalogue/BeamDB.h"
#include "platform/afx/afx.h"
#include "platform/drawing/SkavraView.h"
#include "platform/grid/GridCtrlMng.h"
#include "platform/settings/QuenorOptionStd.h"
#include "platform/xtoolkit/XTToolkit.h"

class CDialogBeamDB : public CDialog {
public:
    enum { IDD = 21039 };
    enum {
        IDC_COMBO_LISTDB = 1427,
        IDC_STATIC_COUNT = 17099,
        IDC_COMBO_SECTION = 1172,
        IDC_GRID = 17005,
        IDC_SECTION_VIEW = 17094,
        IDC_GROUP_LONG = 17096,
        IDC_EDIT_LENBEAM = 17102,
        IDC_EDIT_QTYCROSSBEAM = 17100,
        IDC_EDIT_LENDANBU = 17097,
        IDC_EDIT_LENTRANSITION = 17098,
        IDC_EDIT_NOTE = 7001,
        IDC_BUTTON_DBINIT = 3108,
        IDC_BUTTON_IMPORTDB = 3107,
        IDC_BUTTON_EXPORTDB = 3106,
        IDC_CHECK_ALLSECTION = 17103
    };

    // pStd and pDB are the host's and stay so; nKind 0 PSC, 1 IPC, 2 the
    // fifth list; bRail picks the railway list of kinds 0 and 1.
    CDialogBeamDB(CQuenorOptionStd* pStd, CBeamDB* pDB, long nKind, BOOL bRail, CWnd* pParent = NULL);
    ~CDialogBeamDB() override;

    // Fills the name list from the current list and selects the first name
    // and the mid-span section.
    void InitCombo();
    // Shows the current girder: its position, the grid bound to the current
    // section, the longitudinal texts and note, and the drawing. With an
    // empty list nothing changes.
    void SetDataInit();

    // The list shown (never NULL); the girder at the name list's selection
    // (the first for no selection or one outside the list; NULL only for an
    // empty list). A slot a host left NULL reads as an empty girder of the
    // dialog's own, so that the grid edits nothing of the catalogue's.
    CObArray* GetCurList() const;
    CBeamData* GetCurBeam();
    // The section shown: the mid-span section when the section choice
    // selects its first entry, else (the support entry, or no selection)
    // the support section; NULL for an empty list.
    CBeamSection* GetCurSection();

    // The preview: the current section drawn and dimensioned in the view
    // (an empty view for an empty list).
    void DrawSectionSkv();
    // The outline of pSec, its top at y = 0 and centred on x = 0, y down
    // being negative; and its dimensions. Each draws on a child of pDom and
    // merges it in. A NULL drawing or section draws nothing.
    static void DrawBeamSection(CSkavra* pDom, const CBeamSection* pSec);
    static void DimBeamSection(CSkavra* pDom, const CBeamSection* pSec);

    // The buttons and the choices.
    afx_msg void OnButtonExportDB();
    afx_msg void OnButtonImportDB();
    afx_msg void OnButtonDbInit();
    afx_msg void OnSelchangeComboSection();
    afx_msg void OnSelchangeComboListDB();

    // The Enter key moves the focus on as Tab does.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CComboBox m_cbSection;
    CXTButton m_btnOK;
    CXTButton m_btnCancel;
    CXTButton m_btnImport;
    CXTButton m_btnExport;
    CXTButton m_btnInit;
    CString m_sQtyCrossBeam;
    CString m_sLenDanbu;
    CString m_sLenTransition;
    CString m_sLenBeam;
    CString m_sNote;
    CXTFlatComboBox m_cbListDB;
    CString m_sCount;
    BOOL m_bAllSection;
    CSkavraView m_ctrlSectionView;
    CGridCtrlMng m_Grid;
    CQuenorOptionStd* m_pStd;
    CBeamDB* m_pBeamDB;
    long m_nKind;
    BOOL m_bRail;
    int m_nSelect;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    CBeamData m_beamMissing;  // what a NULL slot of the list reads as
};
