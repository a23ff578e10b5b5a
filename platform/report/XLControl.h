// A spreadsheet report: one worksheet built cell by cell and saved as an
// Office Open XML workbook (.xlsx) that spreadsheet programs open.
//
// The sheet lives in memory from NewXL to QuitXL (the destructor releases
// what is left); SaveAs writes it. Texts, formulas, the sheet name and font
// faces are code page 949 here and UTF-8 in the file. Rows and columns count
// from 0 (column 0 is A); a cell outside the sheet (rows 0 to 1048575,
// columns 0 to 16383) raises CInvalidArgException. Calls other than NewXL,
// SaveAs and the readers do nothing while no sheet is open.
//
// Codes of the calls:
//   cell kind (SetXL)     2 number (the text is read as a number; a text that
//                         is not one stays text), 6 text; any other code text
//   line style            0 none, any other value continuous
//   line weight           1 hairline, 2 thin, 3 medium, 4 thick
//   edge (CellLine)       7 left, 8 top, 9 bottom, 10 right of the range,
//                         11 the vertical and 12 the horizontal lines inside it
//   vertical alignment    1 top, 2 centre, 3 bottom, 4 justified
//   colour                an index of the classic 56-colour palette (1 black,
//                         2 white, 3 red, ... 34 light turquoise); 0 automatic
// A rule between two cells is one line: setting the bottom edge of a cell
// sets the top edge of the cell below, and so on.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/afx/afx.h"

// How a cell looks. Zero values mean the spreadsheet's default.
struct CXLStyle {
    enum { EDGE_LEFT, EDGE_TOP, EDGE_RIGHT, EDGE_BOTTOM };
    struct Edge {
        long nWeight = 0;  // 0 no line, else a line weight code
        long nColor = 0;   // palette index
        bool operator==(const Edge&) const = default;
    };

    CString sNumFormat;    // e.g. "0.0"; empty for General
    CString sFontFace;     // empty for the default face
    double dFontSize = 0;  // points
    BOOL bBold = FALSE;
    long nFontColor = 0;
    BOOL bWrap = FALSE;
    long nVerAlign = 0;
    long nFillColor = 0;
    Edge edges[4];

    bool operator==(const CXLStyle&) const = default;
};

struct CXLCell {
    enum KIND { KIND_BLANK, KIND_TEXT, KIND_NUMBER, KIND_FORMULA };

    KIND nKind = KIND_BLANK;
    CString sText;       // the text or formula as given (code page 949)
    double dValue = 0;   // KIND_NUMBER
    CXLStyle style;
};

class CXLControl {
public:
    // The argument is kept for callers written against spreadsheet
    // automation, where it chose how the program shows itself; it changes
    // nothing here.
    explicit CXLControl(int nShow = 0);
    virtual ~CXLControl();
    CXLControl(const CXLControl&) = delete;
    CXLControl& operator=(const CXLControl&) = delete;

    // Opens a new empty sheet named "Sheet1", dropping one still open;
    // non-zero when it is open.
    int NewXL();
    // Releases the open sheet, saved or not.
    void QuitXL();
    BOOL IsOpen() const { return m_bOpen; }

    // A text (bFormula 0) or a formula (bFormula non-zero) in a cell.
    void SetXL(long row, long col, const char* text, int bFormula);
    // The same with a cell kind code.
    void SetXL(long row, long col, long code, const char* text, int bFormula);
    // The same with a number format for the cell ("0.0", "0.0000", ...).
    void SetXL(long row, long col, long code, const char* numFmt, const char* text, int bFormula);

    void SetFonts(long row, long col, short size, CString face, short bBold, long nColor);
    void SetWrapText(long row, long col, long bWrap);
    void SetVerAlign(long row, long col, long nAlign);
    // Lines of a style, colour and weight on every edge of every cell of the
    // range, or on its outer frame only.
    void CellOutLineAll(long row1, long col1, long row2, long col2, long nStyle, long nColor, long nWeight);
    void CellOutLine(long row1, long col1, long row2, long col2, long nStyle, long nColor, long nWeight);
    // One edge code's lines of the range, in black.
    void CellLine(long row1, long col1, long row2, long col2, long nEdge, long nStyle, long nWeight);
    // Row height in points.
    void SetCellHeight(long row, double dHeight);
    void SetCellColor(long row1, long col1, long row2, long col2, long nColor);
    // The sheet's name, cut to nMaxLen characters and to the 31 a sheet name
    // may have; the characters []:*?/\ that a sheet name cannot hold become
    // '_', and an empty name leaves "Sheet1".
    void SetSheetName(const char* name, long nMaxLen);
    // Writes the workbook to path (the bytes are the file name). With
    // bOverwrite 0 an existing file is kept, also one that appears while the
    // save runs; with bOverwrite the new file replaces it and keeps its
    // permission bits. The file appears whole or not at all: it is written
    // beside the target and renamed onto it (CStagedFile). Raises
    // CFileException when no sheet is open, the name is taken without
    // bOverwrite, or the file cannot be written (a folder, a file its user
    // may not write, a write that fails).
    void SaveAs(CString path, int bOverwrite);

    // ---- reading the sheet back ----
    // The cell as set; NULL for one never touched.
    const CXLCell* GetCell(long row, long col) const;
    // The value the cell shows: a number's, a formula's result, 0 for a blank
    // cell. FALSE (dValue untouched) for a text, or for a formula that cannot
    // be evaluated here. SaveAs stores these results with the formulas, so
    // that programs showing stored results show them.
    //
    // Formulas evaluated: numbers, cell references (A1, $A$1), + - * /,
    // unary minus and plus, parentheses, SQRT and ABS. A reference to a blank
    // cell gives 0, to a formula its result, however long the chain of
    // references behind it. Not evaluable: any other function or operator, a
    // text operand, a division by zero, a square root of a negative number,
    // a result too large for a double, a cycle of references, and more than
    // 256 parentheses (a function's included) nested in one formula; signs
    // nest nothing. The time is linear in the formulas' text, whatever the
    // order of their references.
    BOOL GetCellValue(long row, long col, double& dValue) const;
    CString GetSheetName() const { return m_sSheetName; }
    // 0 for a row of default height.
    double GetCellHeight(long row) const;
    // RGB (0xRRGGBB) of a palette index; black for an index outside 1 to 56.
    static long GetPaletteColor(long nColor);

private:
    typedef std::pair<long, long> Key;  // (row, column)

    CXLCell* CellAt(long row, long col);
    CXLStyle* StyleAt(long row, long col);
    // Checks the range and puts its corners in order; TRUE when a sheet is
    // open.
    BOOL OpenRange(long& row1, long& col1, long& row2, long& col2) const;
    // Sets one edge of a cell and the facing edge of its neighbour.
    void SetEdge(long row, long col, int nEdge, const CXLStyle::Edge& edge);
    void WriteWorkbook(const std::string& file, const CString& path) const;
    void SetText(long row, long col, long code, const char* numFmt, const char* text, int bFormula);

    int m_nShow;
    BOOL m_bOpen;
    CString m_sSheetName;
    std::map<Key, CXLCell> m_cells;
    std::map<long, double> m_heights;
};
