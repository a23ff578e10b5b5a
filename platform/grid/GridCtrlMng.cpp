/*
 * Holds the contents of a grid as a map from row and column to cells, which are either fixed text
 * or numbers tied to a double of the caller. AddCell fills the map, and the getters and EditCell
 * look cells up through Find. Numbers become text in FormatValue and are read back by ParseNumber,
 * both for EditCell and for UpdateData, which carries all number cells in one direction.
 * SetGridDefault empties the map, so it has to come before the cells are added. The caller's
 * doubles must live as long as the cells that point to them.
 */
#include "platform/grid/GridCtrlMng.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// isdigit is undefined for negative values, which bytes of Korean text would be where char is
// signed.
BOOL IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? TRUE : FALSE; }

// A decimal number with optional sign, fraction and exponent, and commas
// only between groups of three integer digits; the commas removed.
BOOL PlainNumber(const std::string& text, std::string& out)
{
    size_t i = 0;
    const size_t n = text.size();
    out.clear();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        out += text[i++];
    size_t nIntDigits = 0, nGroup = 0;
    BOOL bComma = FALSE;
    for (; i < n && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            // The first group has 1 to 3 digits, every later one 3.
            if (nGroup == 0 || nGroup > 3 || (bComma && nGroup != 3))
                return FALSE;
            bComma = TRUE;
            nGroup = 0;
            continue;
        }
        out += text[i];
        ++nIntDigits;
        ++nGroup;
    }
    // The last group has no comma after it to trigger the check in the loop: "1,234" passes,
    // "1,23" fails here, and "1234,567" has already failed at its comma.
    if (bComma && nGroup != 3)
        return FALSE;
    size_t nFracDigits = 0;
    if (i < n && text[i] == '.') {
        out += text[i++];
        for (; i < n && IsDigit(text[i]); ++i, ++nFracDigits)
            out += text[i];
    }
    // Digits on one side of the point are enough: ".5" and "5." pass, while "", "-" and "." do
    // not.
    if (nIntDigits + nFracDigits == 0)
        return FALSE;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out += text[i++];
        if (i < n && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        size_t nExp = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++nExp)
            out += text[i];
        if (nExp == 0)
            return FALSE;
    }
    // Anything left over, such as the letters of "12abc" or a space between digits, makes the text
    // no number.
    return i == n ? TRUE : FALSE;
}

// The window class that dialog templates name for the grid's control.
const BOOL bClassRegistered = [] {
    WNDCLASS wc{};
    wc.lpszClassName = CGridCtrlMng::szClassName;
    return AfxRegisterClass(&wc);
}();

}  // namespace

CGridCtrlMng::CGridCtrlMng() = default;

CGridCtrlMng::~CGridCtrlMng() = default;

void CGridCtrlMng::SetGridDefault(long nRows, long nCols, long nFixedRows, long nFixedCols, BOOL bEditable,
                                  BOOL bSingleSel)
{
    m_cells.clear();
    m_rowHeights.clear();
    m_colWidths.clear();
    m_nRows = std::max(nRows, 0L);
    m_nCols = std::max(nCols, 0L);
    // Clamped against the new counts, so m_nRows and m_nCols must be set first.
    m_nFixedRows = std::clamp(nFixedRows, 0L, m_nRows);
    m_nFixedCols = std::clamp(nFixedCols, 0L, m_nCols);
    m_bEditable = bEditable ? TRUE : FALSE;
    m_bSingleSel = bSingleSel ? TRUE : FALSE;
}

BOOL CGridCtrlMng::AddCell(long nRow, long nCol, LPCTSTR lpszText, UINT nFormat, UINT nType)
{
    // There is no upper limit: a cell may be added beyond the present row and column counts.
    if (nRow < 0 || nCol < 0 || nType != CELL_TEXT)
        return FALSE;
    Cell c;
    c.nType = CELL_TEXT;
    c.nFormat = nFormat;
    c.strText = lpszText ? lpszText : "";
    m_cells[Key(nRow, nCol)] = c;
    return TRUE;
}

BOOL CGridCtrlMng::AddCell(long nRow, long nCol, double* pValue, UINT nFormat, UINT nType, LPCTSTR lpszUnit,
                           BOOL bReadOnly, const CStringArray& arrItems, CWnd* pDialog, long nDecimals)
{
    if (pValue == nullptr || nRow < 0 || nCol < 0 || nType != CELL_NUMBER)
        return FALSE;
    Cell c;
    c.nType = CELL_NUMBER;
    c.nFormat = nFormat;
    // The pointer itself is kept; UpdateData and EditCell later read and write the caller's double
    // through it.
    c.pValue = pValue;
    c.strUnit = lpszUnit ? lpszUnit : "";
    c.bReadOnly = bReadOnly ? TRUE : FALSE;
    for (INT_PTR i = 0; i < arrItems.GetSize(); ++i)
        c.arrItems.push_back(arrItems.GetAt(i));
    c.pDialog = pDialog;
    // The cap also bounds the text FormatValue has to fit into its buffer. A negative count stays
    // negative and means as many decimals as needed, up to six.
    c.nDecimals = std::min(nDecimals, 15L);
    c.strText = FormatValue(c);
    m_cells[Key(nRow, nCol)] = c;
    return TRUE;
}

void CGridCtrlMng::GetCellCount(long& nRows, long& nCols, BOOL bFixedOnly) const
{
    // The counts are the highest index plus one, not the number of cells: a lone cell at row 4,
    // column 2 gives 5 and 3. Cells beyond the grid's set size count as well.
    nRows = nCols = 0;
    for (const auto& [key, cell] : m_cells) {
        if (bFixedOnly && cell.nType != CELL_TEXT)
            continue;
        nRows = std::max(nRows, key.first + 1);
        nCols = std::max(nCols, key.second + 1);
    }
}

void CGridCtrlMng::SetRowCount(long nRows, BOOL bRedraw)
{
    m_nRows = std::max(nRows, 0L);
    m_nFixedRows = std::min(m_nFixedRows, m_nRows);
    // Cells and heights outside the new size are dropped for good; enlarging the grid again does
    // not bring them back.
    std::erase_if(m_cells, [&](const auto& kv) { return kv.first.first >= m_nRows; });
    std::erase_if(m_rowHeights, [&](const auto& kv) { return kv.first >= m_nRows; });
    if (bRedraw)
        SetRedraw(m_bAllowDraw, TRUE);
}

void CGridCtrlMng::SetColumnCount(long nCols, BOOL bRedraw)
{
    m_nCols = std::max(nCols, 0L);
    m_nFixedCols = std::min(m_nFixedCols, m_nCols);
    std::erase_if(m_cells, [&](const auto& kv) { return kv.first.second >= m_nCols; });
    std::erase_if(m_colWidths, [&](const auto& kv) { return kv.first >= m_nCols; });
    if (bRedraw)
        SetRedraw(m_bAllowDraw, TRUE);
}

BOOL CGridCtrlMng::SetRowHeight(long nRow, int nHeight)
{
    if (nRow < 0 || nRow >= m_nRows || nHeight < 0)
        return FALSE;
    m_rowHeights[nRow] = nHeight;
    return TRUE;
}

BOOL CGridCtrlMng::SetColumnWidth(long nCol, int nWidth)
{
    if (nCol < 0 || nCol >= m_nCols || nWidth < 0)
        return FALSE;
    m_colWidths[nCol] = nWidth;
    return TRUE;
}

int CGridCtrlMng::GetRowHeight(long nRow) const
{
    if (nRow < 0 || nRow >= m_nRows)
        return 0;
    // Only heights set explicitly are stored; other rows of the grid have the default, and rows
    // outside it have 0.
    auto it = m_rowHeights.find(nRow);
    return it == m_rowHeights.end() ? nDefaultRowHeight : it->second;
}

int CGridCtrlMng::GetColumnWidth(long nCol) const
{
    if (nCol < 0 || nCol >= m_nCols)
        return 0;
    auto it = m_colWidths.find(nCol);
    return it == m_colWidths.end() ? nDefaultColumnWidth : it->second;
}

BOOL CGridCtrlMng::UpdateData(BOOL bSaveAndValidate)
{
    // FALSE turns the doubles into text, TRUE the text into doubles. Text that does not parse
    // leaves its double as it was, since ParseNumber assigns only on success. Read-only cells take
    // part too.
    for (auto& [key, cell] : m_cells) {
        if (cell.nType != CELL_NUMBER)
            continue;
        if (!bSaveAndValidate)
            cell.strText = FormatValue(cell);
        else
            ParseNumber(cell.strText, cell.strUnit, *cell.pValue);
    }
    return TRUE;
}

void CGridCtrlMng::SetRedraw(BOOL bAllowDraw, BOOL bRedrawNow)
{
    m_bAllowDraw = bAllowDraw ? TRUE : FALSE;
    // A redraw is counted only while drawing is allowed, so calls made with it switched off leave
    // the count alone.
    if (m_bAllowDraw && bRedrawNow)
        ++m_nRedrawCount;
}

const CGridCtrlMng::Cell* CGridCtrlMng::Find(long nRow, long nCol) const
{
    if (!Shown(nRow, nCol))
        return nullptr;
    auto it = m_cells.find(Key(nRow, nCol));
    return it == m_cells.end() ? nullptr : &it->second;
}

BOOL CGridCtrlMng::IsCell(long nRow, long nCol) const
{
    return Find(nRow, nCol) ? TRUE : FALSE;
}

CString CGridCtrlMng::GetItemText(long nRow, long nCol) const
{
    const Cell* c = Find(nRow, nCol);
    return c ? c->strText : CString();
}

UINT CGridCtrlMng::GetItemFormat(long nRow, long nCol) const
{
    const Cell* c = Find(nRow, nCol);
    return c ? c->nFormat : 0;
}

long CGridCtrlMng::GetItemType(long nRow, long nCol) const
{
    const Cell* c = Find(nRow, nCol);
    return c ? c->nType : -1;
}

double* CGridCtrlMng::GetItemValue(long nRow, long nCol) const
{
    const Cell* c = Find(nRow, nCol);
    return c ? c->pValue : nullptr;
}

BOOL CGridCtrlMng::EditCell(long nRow, long nCol, LPCTSTR lpszText)
{
    // Find is const for the getters' sake; the cast is valid because this method is not const and
    // so owns a changeable map.
    Cell* c = const_cast<Cell*>(Find(nRow, nCol));
    if (c == nullptr || c->nType != CELL_NUMBER || c->bReadOnly || !m_bEditable)
        return FALSE;
    double d;
    // The number goes into a local first, so refused text changes neither the double nor the cell.
    // Accepted text is then formatted anew: "1,234.5" shows as "1234.50" with two decimals.
    if (!ParseNumber(lpszText, c->strUnit, d))
        return FALSE;
    *c->pValue = d;
    c->strText = FormatValue(*c);
    return TRUE;
}

BOOL CGridCtrlMng::ParseNumber(LPCTSTR lpszText, LPCTSTR lpszUnit, double& dValue)
{
    if (lpszText == nullptr)
        return FALSE;
    CString text(lpszText);
    text.Trim();
    CString unit(lpszUnit ? lpszUnit : "");
    unit.Trim();
    // The unit is optional and must match exactly: with "mm", both "12.5 mm" and "12.5" give 12.5.
    // Text that is the unit alone is kept whole and then refused as a number.
    if (!unit.IsEmpty() && text.GetLength() > unit.GetLength() && text.Right(unit.GetLength()) == unit) {
        text = text.Left(text.GetLength() - unit.GetLength());
        text.TrimRight();
    }
    std::string plain;
    // strtod alone would also take "inf", "nan" and hexadecimal, and would stop at a comma.
    if (!PlainNumber(text.GetString(), plain))
        return FALSE;
    char* end = nullptr;
    const double d = std::strtod(plain.c_str(), &end);
    // Refuses values too large for a double, such as "1e999", and text strtod did not read to its
    // end.
    if (end != plain.c_str() + plain.size() || !std::isfinite(d))
        return FALSE;
    dValue = d;
    return TRUE;
}

CString CGridCtrlMng::FormatValue(const Cell& c)
{
    const double d = *c.pValue;
    std::string s;
    // ParseNumber refuses these words, so saving such a cell leaves its double unchanged.
    if (!std::isfinite(d)) {
        s = std::isnan(d) ? "nan" : d > 0 ? "inf" : "-inf";
    } else {
        // The largest double has 309 integer digits; with sign, point and 15 decimals that makes
        // 326 characters.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", c.nDecimals < 0 ? 6 : static_cast<int>(c.nDecimals), d);
        s = buf;
        // Without a fixed count the zeros go: "2.500000" becomes "2.5", and "3.000000" becomes
        // "3." and then "3".
        if (c.nDecimals < 0 && s.find('.') != std::string::npos) {
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.')
                s.pop_back();
        }
        // Text made only of these characters is a zero: -0.001 with two decimals prints as "-0.00"
        // and becomes "0.00".
        if (s.find_first_not_of("-0.") == std::string::npos)
            s = s.substr(s[0] == '-' ? 1 : 0);  // no "-0"
    }
    CString text(s.c_str());
    if (!c.strUnit.IsEmpty())
        text += " " + c.strUnit;
    return text;
}

BOOL CGridCtrlMng::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    BOOL bSubclass = FALSE;
    if (!m_binding.Bind(*this, nID, pParent, bSubclass))
        return FALSE;
    // The result is not looked at: a dialog without the control still leaves the grid bound, and
    // no window is created for it.
    if (bSubclass)
        CWnd::SubclassDlgItem(nID, pParent);
    return TRUE;
}

void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrlMng& rControl)
{
    if (pDX == nullptr)
        return;
    rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}
