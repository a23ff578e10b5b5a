/*
 * Offers free-standing helpers for window placement, fonts, text lines, curve numbers and
 * archiving. They share no state, and only CreateFontFaceThin builds on another of them. Unusable
 * input to the placing, splitting, section and curve helpers comes back as FALSE, an empty range
 * or 0, so callers have to check the result.
 */
#include "util/HostUtil.h"

#include <cmath>
#include <cstring>

#include "util/Rounding.h"

BOOL MoveWindowToAnchor(CWnd* pWnd, UINT nAnchor, CWnd* pRef, BOOL bScreen)
{
    if (!pWnd)
        return FALSE;
    if (!pRef)
        pRef = pWnd->GetParent();
    CRect rcRef;
    if (!pRef || bScreen)
        rcRef.SetRect(0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));
    else
        pRef->GetWindowRect(rcRef);
    CRect rc;
    pWnd->GetWindowRect(rc);
    const int w = rc.Width();
    const int h = rc.Height();

    if (nAnchor > 8)
        nAnchor = 4;
    // The anchor splits into column and row: 5 gives column 2 and row 1, the right edge at middle
    // height. Larger numbers must already be reduced, or row would exceed 2.
    const UINT col = nAnchor % 3;
    const UINT row = nAnchor / 3;
    int x = col == 0 ? rcRef.left : col == 1 ? rcRef.left + (rcRef.Width() - w) / 2 : rcRef.right - w;
    int y = row == 0 ? rcRef.top : row == 1 ? rcRef.top + (rcRef.Height() - h) / 2 : rcRef.bottom - h;
    // A window wider than its reference gets a negative centre position: width 1000 in 0..800
    // gives -100, raised to 0 so that the left edge stays visible.
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    // SWP_NOSIZE makes the call ignore w and h. The position is in screen coordinates, which suits
    // a top-level window; a child window would take it relative to its parent's client area.
    return pWnd->SetWindowPos(&CWnd::wndTop, x, y, w, h, SWP_NOSIZE);
}

HFONT CreateFontFace(CString face, int height, int width, int weight)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = 0;
    lf.lfOrientation = 0;
    lf.lfWeight = weight;
    lf.lfItalic = FALSE;
    lf.lfUnderline = FALSE;
    lf.lfStrikeOut = FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEVICE_PRECIS;
    lf.lfClipPrecision = CLIP_LH_ANGLES;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;

    // Whole characters only: a double-byte character that does not fit is left out.
    LPCTSTR psz = face.GetString();
    const size_t len = std::strlen(psz);
    size_t n = 0;
    while (n < len) {
        // A lead byte at the very end counts as one byte, so the scan does not step past the
        // terminator.
        size_t l = (AfxIsDBCSLeadByte(static_cast<BYTE>(psz[n])) && n + 1 < len) ? 2 : 1;
        if (n + l > static_cast<size_t>(LF_FACESIZE - 1))
            break;
        n += l;
    }
    std::memcpy(lf.lfFaceName, psz, n);
    lf.lfFaceName[n] = '\0';
    return CreateFontIndirect(&lf);
}

HFONT CreateFontFaceThin(CString face, int height) { return CreateFontFace(face, height, height / 2, FW_THIN); }

BOOL SplitString(CStringArray* pItems, CString line, char separator, const CString& comment, BOOL bSkipEmpty)
{
    int nComment = line.Find(comment);
    if (nComment >= 0)
        line = line.Left(nComment);
    // Trim changes the string in place, so a copy is tested; trimming line itself would lose
    // leading empty items when the separator is a tab.
    CString trimmed = line;
    if (trimmed.Trim().IsEmpty() || !pItems)
        return FALSE;

    pItems->RemoveAll();
    for (;;) {
        CString item;
        int p = line.Find(separator);
        bool bLast = p < 0;
        if (bLast) {
            item = line;
        } else if (p > 0) {
            item = line.Left(p);
            line = line.Mid(p + 1);
        } else {
            // A separator at the front means an empty item; the blank is trimmed away below.
            // "a,,b" gives "a", "" and "b", or two items with bSkipEmpty.
            item = ' ';
            line = line.Mid(1);
        }
        item.Trim();
        if (!bSkipEmpty || !item.IsEmpty())
            pItems->Add(item);
        if (bLast)
            break;
    }
    return TRUE;
}

void GetSectionRange(std::pair<int, int>& range, CStringArray* pLines, const CString& name)
{
    // The end is the line before the next header, or n when the section runs
    // to the end of the list: a caller reading up to n reads no further than
    // the list's size allows.
    const int n = pLines ? static_cast<int>(pLines->GetSize()) : 0;
    int i = 0;
    while (i < n && pLines->GetAt(i).Find(name) < 0)
        ++i;
    if (i == n) {
        range = std::make_pair(n, n);
        return;
    }
    const int start = i + 1;
    int j = start;
    while (j < n && (pLines->GetAt(j).Find('[') < 0 || pLines->GetAt(j).Find(']') < 0))
        ++j;
    // For a header at 0 and the next at 3 the range is (1, 2). Two adjacent headers give a second
    // below first, so a loop over the range reads nothing.
    range = std::make_pair(start, j < n ? j - 1 : n);
}

double GetCurveParameter(double x, double a, int kind)
{
    if (x == 0 || a == 0)
        return 0;
    double v;
    switch (kind) {
    case 0: v = (x * x + a * a) / (2 * a); break;
    case 1: v = a / (x * x); break;
    case 2: v = std::log10(a) / std::log10(x); break;
    default: return 0;
    }
    // Catches kind 2 with x = 1, where log10(x) is 0, and negative arguments, whose logarithm is
    // NaN.
    return std::isfinite(v) ? v : 0;
}

double GetCeilSqrt2Max(double p, double q) { return RoundUp(std::sqrt(2 * (p > q ? p : q)), 0); }

CArchive& SerializeTwoWords(CArchive& ar, void* pBuffer)
{
    UINT words[2];
    if (ar.IsStoring()) {
        std::memcpy(words, pBuffer, sizeof words);
        ar << words[0] << words[1];
    } else {
        ar >> words[0] >> words[1];
        std::memcpy(pBuffer, words, sizeof words);
    }
    return ar;
}
