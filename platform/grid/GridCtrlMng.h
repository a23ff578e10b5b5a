// The grid control of a dialog: a table of cells, each a text or a number
// bound to a double of the caller's. A number cell shows its double as text
// and takes edits as text; an edit that reads as a number is written into
// the bound double at once.
//
// Cells are added by row and column (AddCell) before the grid is given its
// size: GetCellCount tells how many rows and columns the added cells span,
// and SetRowCount / SetColumnCount make them the grid's. Cells outside the
// grid's rows and columns are not shown and cannot be edited.
#pragma once

#include <map>
#include <vector>
#include <utility>

#include "platform/afx/afx.h"

// Text placement codes of a cell (the window system's DT_ codes).
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;

class CGridCtrlMng : public CWnd {
public:
    // Kinds of cell.
    enum {
        CELL_TEXT = 0,   // a fixed text: a title, not editable
        CELL_NUMBER = 3  // a bound double, shown and edited as a number
    };
    enum { nDefaultRowHeight = 20, nDefaultColumnWidth = 64 };

    CGridCtrlMng();
    ~CGridCtrlMng() override;

    // Empties the grid (every cell goes) and gives it nRows x nCols empty
    // places, the first nFixedRows rows and nFixedCols columns of them for
    // titles. bEditable lets number cells take edits; bSingleSel keeps the
    // selection to one cell. Heights and widths go back to their defaults.
    void SetGridDefault(long nRows, long nCols, long nFixedRows, long nFixedCols, BOOL bEditable, BOOL bSingleSel);

    // A fixed text cell. FALSE, and nothing added, for a negative row or
    // column or a kind other than CELL_TEXT. A cell added where there is one
    // replaces it.
    BOOL AddCell(long nRow, long nCol, LPCTSTR lpszText, UINT nFormat, UINT nType);
    // A number cell bound to *pValue: lpszUnit is written after the number;
    // bReadOnly refuses edits; nDecimals fixes the decimals shown, -1 shows
    // as many as the value needs (at most 6). arrItems (choices of a list
    // cell) and pDialog (the dialog of a cell's button) are kept for the
    // host: this grid shows neither list nor button. FALSE, and nothing
    // added, for a NULL pValue, a negative row or column or a kind other
    // than CELL_NUMBER.
    BOOL AddCell(long nRow, long nCol, double* pValue, UINT nFormat, UINT nType, LPCTSTR lpszUnit, BOOL bReadOnly,
                 const CStringArray& arrItems, CWnd* pDialog, long nDecimals);

    // Rows and columns spanned by the added cells (the largest index + 1 of
    // each); bFixedOnly counts only the text cells.
    void GetCellCount(long& nRows, long& nCols, BOOL bFixedOnly) const;

    // The grid's size; cells beyond it are deleted. A negative count is taken
    // as 0. bRedraw marks the grid for drawing again.
    void SetRowCount(long nRows, BOOL bRedraw = TRUE);
    void SetColumnCount(long nCols, BOOL bRedraw = TRUE);
    long GetRowCount() const { return m_nRows; }
    long GetColumnCount() const { return m_nCols; }
    long GetFixedRowCount() const { return m_nFixedRows; }
    long GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL IsEditable() const { return m_bEditable; }
    BOOL IsSingleSelection() const { return m_bSingleSel; }

    // Pixels. FALSE for a row or column outside the grid or a size below 0.
    BOOL SetRowHeight(long nRow, int nHeight);
    BOOL SetColumnWidth(long nCol, int nWidth);
    int GetRowHeight(long nRow) const;    // 0 outside the grid
    int GetColumnWidth(long nCol) const;  // 0 outside the grid

    // FALSE: the texts of the number cells are written from their doubles.
    // TRUE: the texts of the number cells that read as numbers are written
    // into their doubles. Always TRUE.
    BOOL UpdateData(BOOL bSaveAndValidate);
    // Drawing on or off; with bRedrawNow a grid drawing is on marks itself
    // drawn again (GetRedrawCount).
    void SetRedraw(BOOL bAllowDraw, BOOL bRedrawNow = FALSE);
    BOOL IsRedrawAllowed() const { return m_bAllowDraw; }
    long GetRedrawCount() const { return m_nRedrawCount; }

    // The cell at a row and column of the grid.
    BOOL IsCell(long nRow, long nCol) const;
    CString GetItemText(long nRow, long nCol) const;  // empty for no cell
    UINT GetItemFormat(long nRow, long nCol) const;   // 0 for no cell
    long GetItemType(long nRow, long nCol) const;     // -1 for no cell
    double* GetItemValue(long nRow, long nCol) const; // NULL but for number cells

    // A user's edit of a cell: the text typed. A number cell that takes
    // edits takes a text that reads as a finite number (spaces round it,
    // thousands separators and the cell's unit after it are allowed): the
    // number goes into the bound double at once and the cell shows it.
    // Another text, a text cell, a read-only cell, a grid that takes no
    // edits or a cell outside the grid leave the value and the cell as they
    // were: FALSE.
    BOOL EditCell(long nRow, long nCol, LPCTSTR lpszText);

    // Reads a number as a number cell does; FALSE, and dValue unchanged,
    // when lpszText is not one.
    static BOOL ParseNumber(LPCTSTR lpszText, LPCTSTR lpszUnit, double& dValue);

    // The window class of the grid's control in dialog templates.
    static constexpr const char* szClassName = "MFCGridCtrl";

    // Binds the grid to the control nID of the dialog pParent: when the
    // dialog has a window and the grid none, the grid subclasses the
    // dialog's control nID (a custom control of class szClassName). FALSE,
    // and nothing changes, when pParent is NULL or the grid is bound
    // already, unless to the same dialog, now open again, and the grid lost
    // its window when the dialog closed before.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    int GetDlgCtrlID() const { return m_binding.nDlgCtrlID; }
    CWnd* GetDialog() const { return m_binding.pDialog; }

private:
    struct Cell {
        long nType = CELL_TEXT;
        UINT nFormat = 0;
        CString strText;
        double* pValue = nullptr;
        CString strUnit;
        BOOL bReadOnly = FALSE;
        std::vector<CString> arrItems;
        CWnd* pDialog = nullptr;
        long nDecimals = -1;
    };
    typedef std::pair<long, long> Key;  // row, column

    BOOL Shown(long nRow, long nCol) const { return nRow >= 0 && nCol >= 0 && nRow < m_nRows && nCol < m_nCols; }
    const Cell* Find(long nRow, long nCol) const;
    static CString FormatValue(const Cell& c);

    std::map<Key, Cell> m_cells;
    long m_nRows = 0;
    long m_nCols = 0;
    long m_nFixedRows = 0;
    long m_nFixedCols = 0;
    BOOL m_bEditable = TRUE;
    BOOL m_bSingleSel = FALSE;
    std::map<long, int> m_rowHeights;  // rows of other than the default height
    std::map<long, int> m_colWidths;
    BOOL m_bAllowDraw = TRUE;
    long m_nRedrawCount = 0;
    CDlgItemBinding m_binding;
};

// Binds the grid to the control nIDC of the dialog that exchanges its data
// through pDX (SubclassDlgItem); a grid bound already, or a NULL pDX, is
// left as it is.
void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrlMng& rControl);
