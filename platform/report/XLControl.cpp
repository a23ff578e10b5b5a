#include "platform/report/XLControl.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include <xlsxwriter.h>

#include "platform/afx/cp949.h"

namespace {

constexpr long kMaxRow = 1048575;
constexpr long kMaxCol = 16383;
constexpr size_t kMaxSheetName = 31;

enum { CODE_NUMBER = 2, CODE_TEXT = 6 };
enum { EDGE_CODE_LEFT = 7, EDGE_CODE_TOP = 8, EDGE_CODE_BOTTOM = 9, EDGE_CODE_RIGHT = 10,
       EDGE_CODE_INSIDE_VERTICAL = 11, EDGE_CODE_INSIDE_HORIZONTAL = 12 };

// The classic 56-colour palette of spreadsheet programs, index 1 first.
constexpr long kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

void CheckCell(long row, long col)
{
    if (row < 0 || row > kMaxRow || col < 0 || col > kMaxCol)
        AfxThrowInvalidArgException();
}

// A line of a style code (0 none), weight and colour.
CXLStyle::Edge LineOf(long nStyle, long nWeight, long nColor)
{
    return CXLStyle::Edge{nStyle ? nWeight : 0, nColor};
}

// The whole text (blanks around it allowed) as a finite number.
bool ParseNumber(const char* text, double& value)
{
    std::string_view s(text ? text : "");
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Keeps at most n UTF-8 characters.
std::string CutUtf8(const std::string& s, size_t n)
{
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == n)
            return s.substr(0, i);
    }
    return s;
}

uint8_t BorderOf(long nWeight)
{
    switch (nWeight) {
    case 1: return LXW_BORDER_HAIR;
    case 2: return LXW_BORDER_THIN;
    case 3: return LXW_BORDER_MEDIUM;
    case 4: return LXW_BORDER_THICK;
    default: return LXW_BORDER_NONE;
    }
}

uint8_t VerAlignOf(long nAlign)
{
    switch (nAlign) {
    case 1: return LXW_ALIGN_VERTICAL_TOP;
    case 2: return LXW_ALIGN_VERTICAL_CENTER;
    case 3: return LXW_ALIGN_VERTICAL_BOTTOM;
    case 4: return LXW_ALIGN_VERTICAL_JUSTIFY;
    default: return LXW_ALIGN_NONE;
    }
}

bool IsDefault(const CXLStyle& s) { return s == CXLStyle(); }

// One text per distinct style, to share formats between cells.
std::string StyleKey(const CXLStyle& s)
{
    std::string k = s.sNumFormat.str();
    k += '\x1f';
    k += s.sFontFace.str();
    k += '\x1f';
    k += std::to_string(s.dFontSize) + ',' + std::to_string(s.bBold) + ',' + std::to_string(s.nFontColor) + ',' +
         std::to_string(s.bWrap) + ',' + std::to_string(s.nVerAlign) + ',' + std::to_string(s.nFillColor);
    for (const CXLStyle::Edge& e : s.edges)
        k += ',' + std::to_string(e.nWeight) + ':' + std::to_string(e.nColor);
    return k;
}

lxw_format* MakeFormat(lxw_workbook* wb, const CXLStyle& s)
{
    lxw_format* f = workbook_add_format(wb);
    if (!f)
        return NULL;
    if (!s.sNumFormat.IsEmpty())
        format_set_num_format(f, Cp949ToUtf8(s.sNumFormat).c_str());
    if (!s.sFontFace.IsEmpty())
        format_set_font_name(f, Cp949ToUtf8(s.sFontFace).c_str());
    if (s.dFontSize > 0)
        format_set_font_size(f, s.dFontSize);
    if (s.bBold)
        format_set_bold(f);
    if (s.nFontColor)
        format_set_font_color(f, static_cast<lxw_color_t>(CXLControl::GetPaletteColor(s.nFontColor)));
    if (s.bWrap)
        format_set_text_wrap(f);
    if (s.nVerAlign)
        format_set_align(f, VerAlignOf(s.nVerAlign));
    if (s.nFillColor) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, static_cast<lxw_color_t>(CXLControl::GetPaletteColor(s.nFillColor)));
    }
    typedef void (*SetBorder)(lxw_format*, uint8_t);
    typedef void (*SetColor)(lxw_format*, lxw_color_t);
    static const SetBorder borders[4] = {format_set_left, format_set_top, format_set_right, format_set_bottom};
    static const SetColor colors[4] = {format_set_left_color, format_set_top_color, format_set_right_color,
                                       format_set_bottom_color};
    for (int i = 0; i < 4; ++i) {
        if (!s.edges[i].nWeight)
            continue;
        borders[i](f, BorderOf(s.edges[i].nWeight));
        if (s.edges[i].nColor)
            colors[i](f, static_cast<lxw_color_t>(CXLControl::GetPaletteColor(s.edges[i].nColor)));
    }
    return f;
}

// One token of a formula. Both the pass that finds a formula's references
// and the one that computes it read the text through NextToken, so that they
// see the same references.
struct Token {
    enum KIND { END, OP, NUMBER, REF, NAME, BAD } nKind = END;
    char op = 0;            // OP: one of + - * / ( )
    double value = 0;       // NUMBER
    long row = 0, col = 0;  // REF
    std::string_view name;  // NAME
};

bool IsNameChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '_'; }

// An A1 reference ($ before the column or the row allowed) at p that no name
// character, '(', '$', '!' or ':' follows; p moves past it.
bool ReadReference(const char*& p, const char* end, long& row, long& col)
{
    const char* q = p;
    auto upper = [&](char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); };
    if (q < end && *q == '$')
        ++q;
    long c = 0;
    int nLetters = 0;
    for (; q < end && upper(*q) >= 'A' && upper(*q) <= 'Z' && nLetters < 4; ++q, ++nLetters)
        c = c * 26 + (upper(*q) - 'A' + 1);
    if (nLetters == 0 || nLetters > 3)
        return false;
    if (q < end && *q == '$')
        ++q;
    long r = 0;
    int nDigits = 0;
    for (; q < end && *q >= '0' && *q <= '9' && nDigits < 8; ++q, ++nDigits)
        r = r * 10 + (*q - '0');
    if (nDigits == 0 || nDigits > 7)
        return false;
    if (q < end && (IsNameChar(*q) || *q == '(' || *q == '$' || *q == '!' || *q == ':'))
        return false;
    if (c - 1 > kMaxCol || r < 1 || r - 1 > kMaxRow)
        return false;
    row = r - 1;
    col = c - 1;
    p = q;
    return true;
}

// The token at p, blanks before it skipped; p moves past it. BAD for what
// no formula here can hold.
Token NextToken(const char*& p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r'))
        ++p;
    Token t;
    if (p >= end)
        return t;
    const char c = *p;
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')') {
        t.nKind = Token::OP;
        t.op = c;
        ++p;
    } else if ((c >= '0' && c <= '9') || c == '.') {
        const auto [next, ec] = std::from_chars(p, end, t.value, std::chars_format::general);
        t.nKind = ec == std::errc() && std::isfinite(t.value) ? Token::NUMBER : Token::BAD;
        p = next;
    } else if (ReadReference(p, end, t.row, t.col)) {
        t.nKind = Token::REF;
    } else {
        const char* q = p;
        while (q < end && IsNameChar(*q))
            ++q;
        t.nKind = q > p ? Token::NAME : Token::BAD;
        t.name = std::string_view(p, static_cast<size_t>(q - p));
        p = q;
    }
    return t;
}

// The text of a formula after its '='.
std::string_view FormulaText(const CXLCell& cell)
{
    std::string_view s = cell.sText.str();
    if (!s.empty() && s.front() == '=')
        s.remove_prefix(1);
    return s;
}

// Evaluates the formulas of a sheet, each cell once per evaluator (results
// and failures are kept for the evaluator's life), in time linear in the
// formulas' text: the formulas a formula refers to are evaluated first, from
// an explicit stack, so that a chain of references of any length and order
// is evaluated and the program's own stack holds only one formula's
// parentheses.
class FormulaEval {
public:
    typedef std::map<std::pair<long, long>, CXLCell> Cells;

    explicit FormulaEval(const Cells& cells) : m_cells(cells) {}

    // The value a cell shows; false for a text or a formula that cannot be
    // evaluated.
    bool Value(long row, long col, double& value)
    {
        const auto it = m_cells.find({row, col});
        if (it == m_cells.end() || it->second.nKind == CXLCell::KIND_BLANK) {
            value = 0;
            return true;
        }
        const CXLCell& cell = it->second;
        if (cell.nKind == CXLCell::KIND_NUMBER) {
            value = cell.dValue;
            return true;
        }
        if (cell.nKind != CXLCell::KIND_FORMULA)
            return false;
        const Memo& memo = m_memo[it->first];  // the map keeps it in place
        if (memo.state == Memo::NEW)
            Evaluate(it->first, cell);
        if (memo.state != Memo::DONE)
            return false;
        value = memo.value;
        return true;
    }

private:
    typedef std::pair<long, long> Key;
    struct Memo {
        enum { NEW, BUSY, DONE, FAILED } state = NEW;
        double value = 0;
    };
    static constexpr int kMaxNesting = 256;  // parentheses in one formula

    // A formula on the stack: once its first computation has met a formula
    // not evaluated yet, the text still to be looked through for such.
    struct Pending {
        Key key;
        const CXLCell* pCell;
        const char* p;  // NULL before the first computation
        const char* end;
    };

    const CXLCell* FormulaAt(long row, long col) const
    {
        const auto it = m_cells.find({row, col});
        return it != m_cells.end() && it->second.nKind == CXLCell::KIND_FORMULA ? &it->second : nullptr;
    }

    // Evaluates a formula not evaluated yet, and first every formula it
    // refers to that is not. A formula is computed at once; where that meets
    // a formula not evaluated yet, its text from there on is looked through,
    // each such formula evaluated in turn, and it is computed again. Its
    // text is read at most three times.
    void Evaluate(const Key& key, const CXLCell& cell)
    {
        std::vector<Pending> stack;
        auto push = [&](const Key& k, const CXLCell* pCell) {
            m_memo[k].state = Memo::BUSY;  // a reference back to it is a cycle
            stack.push_back({k, pCell, nullptr, nullptr});
        };
        push(key, &cell);
        while (!stack.empty()) {
            Pending& top = stack.back();
            const std::string_view text = FormulaText(*top.pCell);
            double v = 0;
            bool ok = false;
            if (!top.p) {
                ok = Compute(text, v);
                top.p = m_pWaiting;
                top.end = text.data() + text.size();
            }
            if (top.p) {
                const CXLCell* pNext = nullptr;
                Key next;
                while (!pNext) {
                    const Token t = NextToken(top.p, top.end);
                    if (t.nKind == Token::END || t.nKind == Token::BAD)
                        break;
                    if (t.nKind == Token::REF && (pNext = FormulaAt(t.row, t.col)) != nullptr) {
                        next = Key(t.row, t.col);
                        if (m_memo[next].state != Memo::NEW)
                            pNext = nullptr;
                    }
                }
                if (pNext) {
                    push(next, pNext);  // top is not used after this
                    continue;
                }
                ok = Compute(text, v);  // meets no formula left to evaluate
            }
            Memo& memo = m_memo[top.key];
            memo.state = ok ? Memo::DONE : Memo::FAILED;
            memo.value = ok && v != 0 ? v : 0;  // no negative zero
            stack.pop_back();
        }
    }

    // Computes a formula from the results of the formulas it refers to (a
    // busy one is a cycle). One that meets a formula not evaluated yet fails
    // with m_pWaiting at that reference; otherwise m_pWaiting is NULL.
    bool Compute(std::string_view text, double& value)
    {
        m_p = text.data();
        m_end = text.data() + text.size();
        m_nNesting = 0;
        m_pWaiting = nullptr;
        Advance();
        return Expr(value) && m_tok.nKind == Token::END && std::isfinite(value);
    }

    void Advance()
    {
        m_pTok = m_p;
        m_tok = NextToken(m_p, m_end);
    }
    bool IsOp(char c) const { return m_tok.nKind == Token::OP && m_tok.op == c; }
    bool Accept(char c)
    {
        if (!IsOp(c))
            return false;
        Advance();
        return true;
    }
    static bool Finite(double v, double& out)
    {
        out = v;
        return std::isfinite(v);
    }

    // expr := term { (+|-) term }
    bool Expr(double& v)
    {
        if (!Term(v))
            return false;
        for (;;) {
            double r = 0;
            if (Accept('+')) {
                if (!Term(r) || !Finite(v + r, v))
                    return false;
            } else if (Accept('-')) {
                if (!Term(r) || !Finite(v - r, v))
                    return false;
            } else {
                return true;
            }
        }
    }
    // term := unary { (*|/) unary }
    bool Term(double& v)
    {
        if (!Unary(v))
            return false;
        for (;;) {
            double r = 0;
            if (Accept('*')) {
                if (!Unary(r) || !Finite(v * r, v))
                    return false;
            } else if (Accept('/')) {
                if (!Unary(r) || r == 0 || !Finite(v / r, v))
                    return false;
            } else {
                return true;
            }
        }
    }
    // unary := { - | + } primary; the signs nest nothing.
    bool Unary(double& v)
    {
        bool bNegate = false;
        for (;;) {
            if (Accept('-'))
                bNegate = !bNegate;
            else if (!Accept('+'))
                break;
        }
        if (!Primary(v))
            return false;
        if (bNegate)
            v = -v;
        return true;
    }
    // ( expr ), counted against the nesting allowed.
    bool Parenthesised(double& v)
    {
        if (!Accept('(') || m_nNesting >= kMaxNesting)
            return false;
        ++m_nNesting;
        const bool ok = Expr(v) && Accept(')');
        --m_nNesting;
        return ok;
    }
    // primary := number | reference | function ( expr ) | ( expr )
    bool Primary(double& v)
    {
        switch (m_tok.nKind) {
        case Token::NUMBER:
            v = m_tok.value;
            Advance();
            return true;
        case Token::REF: {
            const long row = m_tok.row, col = m_tok.col;
            const char* const pRef = m_pTok;
            Advance();
            return Referred(row, col, pRef, v);
        }
        case Token::OP:
            return Parenthesised(v);
        case Token::NAME:
            break;
        default:
            return false;
        }
        std::string name(m_tok.name);
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (name != "SQRT" && name != "ABS")
            return false;
        Advance();
        if (!Parenthesised(v))
            return false;
        if (name == "ABS") {
            v = std::fabs(v);
            return true;
        }
        if (v < 0)
            return false;
        v = std::sqrt(v);
        return true;
    }
    // The value of a cell referred to (at pRef in the text): a formula's
    // only once it is done.
    bool Referred(long row, long col, const char* pRef, double& v)
    {
        const auto it = m_cells.find({row, col});
        if (it == m_cells.end() || it->second.nKind == CXLCell::KIND_BLANK) {
            v = 0;
            return true;
        }
        if (it->second.nKind == CXLCell::KIND_NUMBER) {
            v = it->second.dValue;
            return true;
        }
        if (it->second.nKind != CXLCell::KIND_FORMULA)
            return false;
        const auto memo = m_memo.find(it->first);
        if (memo == m_memo.end() || memo->second.state == Memo::NEW) {
            m_pWaiting = pRef;
            return false;
        }
        if (memo->second.state != Memo::DONE)
            return false;
        v = memo->second.value;
        return true;
    }

    const Cells& m_cells;
    std::map<Key, Memo> m_memo;
    // Compute's cursor: the current token, where it starts, what follows.
    Token m_tok;
    const char* m_pTok = nullptr;
    const char* m_p = nullptr;
    const char* m_end = nullptr;
    int m_nNesting = 0;
    const char* m_pWaiting = nullptr;  // the reference to a formula not evaluated yet
};

[[noreturn]] void ThrowWriteError(const CString& path)
{
    AfxThrowFileException(CFileException::genericException, -1, path);
}

}  // namespace

CXLControl::CXLControl(int nShow) : m_nShow(nShow), m_bOpen(FALSE) {}

CXLControl::~CXLControl() { QuitXL(); }

int CXLControl::NewXL()
{
    QuitXL();
    m_bOpen = TRUE;
    m_sSheetName = "Sheet1";
    return 1;
}

void CXLControl::QuitXL()
{
    m_cells.clear();
    m_heights.clear();
    m_sSheetName.Empty();
    m_bOpen = FALSE;
}

long CXLControl::GetPaletteColor(long nColor)
{
    return nColor >= 1 && nColor <= 56 ? kPalette[nColor - 1] : 0x000000;
}

CXLCell* CXLControl::CellAt(long row, long col)
{
    CheckCell(row, col);
    return &m_cells[Key(row, col)];
}

CXLStyle* CXLControl::StyleAt(long row, long col) { return &CellAt(row, col)->style; }

const CXLCell* CXLControl::GetCell(long row, long col) const
{
    const auto it = m_cells.find(Key(row, col));
    return it == m_cells.end() ? NULL : &it->second;
}

BOOL CXLControl::GetCellValue(long row, long col, double& dValue) const
{
    double v = 0;
    if (!FormulaEval(m_cells).Value(row, col, v))
        return FALSE;
    dValue = v;
    return TRUE;
}

double CXLControl::GetCellHeight(long row) const
{
    const auto it = m_heights.find(row);
    return it == m_heights.end() ? 0 : it->second;
}

void CXLControl::SetText(long row, long col, long code, const char* numFmt, const char* text, int bFormula)
{
    CheckCell(row, col);
    if (!m_bOpen)
        return;
    CXLCell& cell = *CellAt(row, col);
    if (numFmt)
        cell.style.sNumFormat = numFmt;
    cell.sText = text ? text : "";
    cell.dValue = 0;
    if (bFormula && !cell.sText.IsEmpty())
        cell.nKind = CXLCell::KIND_FORMULA;
    else if (cell.sText.IsEmpty())
        cell.nKind = CXLCell::KIND_BLANK;
    else if (code == CODE_NUMBER && ParseNumber(text, cell.dValue))
        cell.nKind = CXLCell::KIND_NUMBER;
    else
        cell.nKind = CXLCell::KIND_TEXT;
}

void CXLControl::SetXL(long row, long col, const char* text, int bFormula)
{
    SetText(row, col, CODE_TEXT, NULL, text, bFormula);
}

void CXLControl::SetXL(long row, long col, long code, const char* text, int bFormula)
{
    SetText(row, col, code, NULL, text, bFormula);
}

void CXLControl::SetXL(long row, long col, long code, const char* numFmt, const char* text, int bFormula)
{
    SetText(row, col, code, numFmt, text, bFormula);
}

void CXLControl::SetFonts(long row, long col, short size, CString face, short bBold, long nColor)
{
    CheckCell(row, col);
    if (!m_bOpen)
        return;
    CXLStyle& s = *StyleAt(row, col);
    s.dFontSize = size > 0 ? size : 0;
    s.sFontFace = face;
    s.bBold = bBold ? TRUE : FALSE;
    s.nFontColor = nColor;
}

void CXLControl::SetWrapText(long row, long col, long bWrap)
{
    CheckCell(row, col);
    if (m_bOpen)
        StyleAt(row, col)->bWrap = bWrap ? TRUE : FALSE;
}

void CXLControl::SetVerAlign(long row, long col, long nAlign)
{
    CheckCell(row, col);
    if (m_bOpen)
        StyleAt(row, col)->nVerAlign = nAlign >= 1 && nAlign <= 4 ? nAlign : 0;
}

BOOL CXLControl::OpenRange(long& row1, long& col1, long& row2, long& col2) const
{
    CheckCell(row1, col1);
    CheckCell(row2, col2);
    if (row2 < row1)
        std::swap(row1, row2);
    if (col2 < col1)
        std::swap(col1, col2);
    return m_bOpen;
}

void CXLControl::SetEdge(long row, long col, int nEdge, const CXLStyle::Edge& edge)
{
    StyleAt(row, col)->edges[nEdge] = edge;
    long r = row, c = col;
    int nFacing = nEdge;
    switch (nEdge) {
    case CXLStyle::EDGE_LEFT: c = col - 1; nFacing = CXLStyle::EDGE_RIGHT; break;
    case CXLStyle::EDGE_RIGHT: c = col + 1; nFacing = CXLStyle::EDGE_LEFT; break;
    case CXLStyle::EDGE_TOP: r = row - 1; nFacing = CXLStyle::EDGE_BOTTOM; break;
    default: r = row + 1; nFacing = CXLStyle::EDGE_TOP; break;
    }
    if (r >= 0 && r <= kMaxRow && c >= 0 && c <= kMaxCol)
        StyleAt(r, c)->edges[nFacing] = edge;
}

void CXLControl::CellOutLineAll(long row1, long col1, long row2, long col2, long nStyle, long nColor, long nWeight)
{
    if (!OpenRange(row1, col1, row2, col2))
        return;
    const CXLStyle::Edge edge = LineOf(nStyle, nWeight, nColor);
    for (long r = row1; r <= row2; ++r) {
        for (long c = col1; c <= col2; ++c) {
            for (int e = 0; e < 4; ++e)
                SetEdge(r, c, e, edge);
        }
    }
}

void CXLControl::CellOutLine(long row1, long col1, long row2, long col2, long nStyle, long nColor, long nWeight)
{
    if (!OpenRange(row1, col1, row2, col2))
        return;
    const CXLStyle::Edge edge = LineOf(nStyle, nWeight, nColor);
    for (long c = col1; c <= col2; ++c) {
        SetEdge(row1, c, CXLStyle::EDGE_TOP, edge);
        SetEdge(row2, c, CXLStyle::EDGE_BOTTOM, edge);
    }
    for (long r = row1; r <= row2; ++r) {
        SetEdge(r, col1, CXLStyle::EDGE_LEFT, edge);
        SetEdge(r, col2, CXLStyle::EDGE_RIGHT, edge);
    }
}

void CXLControl::CellLine(long row1, long col1, long row2, long col2, long nEdge, long nStyle, long nWeight)
{
    if (!OpenRange(row1, col1, row2, col2))
        return;
    const CXLStyle::Edge edge = LineOf(nStyle, nWeight, 1);
    switch (nEdge) {
    case EDGE_CODE_LEFT:
    case EDGE_CODE_RIGHT:
        for (long r = row1; r <= row2; ++r)
            SetEdge(r, nEdge == EDGE_CODE_LEFT ? col1 : col2,
                    nEdge == EDGE_CODE_LEFT ? CXLStyle::EDGE_LEFT : CXLStyle::EDGE_RIGHT, edge);
        break;
    case EDGE_CODE_TOP:
    case EDGE_CODE_BOTTOM:
        for (long c = col1; c <= col2; ++c)
            SetEdge(nEdge == EDGE_CODE_TOP ? row1 : row2, c,
                    nEdge == EDGE_CODE_TOP ? CXLStyle::EDGE_TOP : CXLStyle::EDGE_BOTTOM, edge);
        break;
    case EDGE_CODE_INSIDE_VERTICAL:
        for (long r = row1; r <= row2; ++r)
            for (long c = col1; c < col2; ++c)
                SetEdge(r, c, CXLStyle::EDGE_RIGHT, edge);
        break;
    case EDGE_CODE_INSIDE_HORIZONTAL:
        for (long r = row1; r < row2; ++r)
            for (long c = col1; c <= col2; ++c)
                SetEdge(r, c, CXLStyle::EDGE_BOTTOM, edge);
        break;
    default:
        break;
    }
}

void CXLControl::SetCellHeight(long row, double dHeight)
{
    CheckCell(row, 0);
    if (!m_bOpen)
        return;
    if (std::isfinite(dHeight) && dHeight > 0)
        m_heights[row] = std::min(dHeight, 409.0);
    else
        m_heights.erase(row);
}

void CXLControl::SetCellColor(long row1, long col1, long row2, long col2, long nColor)
{
    if (!OpenRange(row1, col1, row2, col2))
        return;
    for (long r = row1; r <= row2; ++r)
        for (long c = col1; c <= col2; ++c)
            StyleAt(r, c)->nFillColor = nColor >= 1 && nColor <= 56 ? nColor : 0;
}

void CXLControl::SetSheetName(const char* name, long nMaxLen)
{
    if (!m_bOpen)
        return;
    std::string s = Cp949ToUtf8(std::string(name ? name : ""));
    for (char& ch : s) {
        if (std::string_view("[]:*?/\\").find(ch) != std::string_view::npos)
            ch = '_';
    }
    if (!s.empty() && s.front() == '\'')
        s.front() = '_';
    s = CutUtf8(s, std::min(kMaxSheetName, static_cast<size_t>(std::max(nMaxLen, 0L))));
    if (!s.empty() && s.back() == '\'')
        s.back() = '_';
    m_sSheetName = s.empty() ? CString("Sheet1") : Utf8ToCString(s);
}

void CXLControl::SaveAs(CString path, int bOverwrite)
{
    if (!m_bOpen || path.IsEmpty())
        AfxThrowFileException(CFileException::genericException, -1, path);
    if (!bOverwrite && ::access(path, F_OK) == 0)
        AfxThrowFileException(CFileException::accessDenied, EEXIST, path);

    // The workbook goes to a new file in the target's folder first, so that
    // a failed save leaves no partial file under the target name; without
    // bOverwrite a file that appeared meanwhile is still kept.
    CStagedFile staged;
    CFileException e;
    if (!staged.Open(path, &e))
        throw e;
    WriteWorkbook(staged.GetTempPath().str(), path);
    staged.Publish(bOverwrite);
}

void CXLControl::WriteWorkbook(const std::string& file, const CString& path) const
{
    // Closing writes the file and frees the workbook; it runs also when a
    // conversion below throws.
    struct Workbook {
        lxw_workbook* wb;
        lxw_error Close() { lxw_workbook* p = wb; wb = NULL; return p ? workbook_close(p) : LXW_NO_ERROR; }
        ~Workbook() { Close(); }
    } book{workbook_new(file.c_str())};
    lxw_workbook* wb = book.wb;
    if (!wb)
        AfxThrowMemoryException();
    {
        lxw_error err = LXW_NO_ERROR;
        lxw_worksheet* ws = workbook_add_worksheet(wb, Cp949ToUtf8(m_sSheetName).c_str());
        if (!ws)
            err = LXW_ERROR_MEMORY_MALLOC_FAILED;
        std::map<std::string, lxw_format*> formats;
        FormulaEval eval(m_cells);
        for (auto it = m_heights.begin(); err == LXW_NO_ERROR && it != m_heights.end(); ++it)
            err = worksheet_set_row(ws, static_cast<lxw_row_t>(it->first), it->second, NULL);
        for (auto it = m_cells.begin(); err == LXW_NO_ERROR && it != m_cells.end(); ++it) {
            const lxw_row_t r = static_cast<lxw_row_t>(it->first.first);
            const lxw_col_t c = static_cast<lxw_col_t>(it->first.second);
            const CXLCell& cell = it->second;
            lxw_format* f = NULL;
            if (!IsDefault(cell.style)) {
                lxw_format*& shared = formats[StyleKey(cell.style)];
                if (!shared)
                    shared = MakeFormat(wb, cell.style);
                f = shared;
                if (!f) {
                    err = LXW_ERROR_MEMORY_MALLOC_FAILED;
                    break;
                }
            }
            switch (cell.nKind) {
            case CXLCell::KIND_NUMBER: err = worksheet_write_number(ws, r, c, cell.dValue, f); break;
            case CXLCell::KIND_TEXT:
                err = worksheet_write_string(ws, r, c, Cp949ToUtf8(cell.sText).c_str(), f);
                break;
            case CXLCell::KIND_FORMULA: {
                // With its result stored for programs that show stored
                // results; one not evaluated here stores 0 (spreadsheet
                // programs that recalculate still show the right value).
                double v = 0;
                const std::string text = Cp949ToUtf8(cell.sText);
                err = eval.Value(it->first.first, it->first.second, v)
                          ? worksheet_write_formula_num(ws, r, c, text.c_str(), f, v)
                          : worksheet_write_formula(ws, r, c, text.c_str(), f);
                break;
            }
            default:
                if (f)
                    err = worksheet_write_blank(ws, r, c, f);
                break;
            }
        }
        const lxw_error errClose = book.Close();
        if (err != LXW_NO_ERROR || errClose != LXW_NO_ERROR)
            ThrowWriteError(path);
    }
}
