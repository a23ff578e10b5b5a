// Entity storage, settings, merging, moving, turning and the extent.
#include "platform/drawing/Skavra.h"

#include <algorithm>
#include <cmath>

// A rough width that needs no font: a two-byte character counts as two half heights, any other
// byte as one. One Hangul syllable and one Latin letter make 3 units, so 15 at height 10.
double CSkavraEntity::MeasureText(LPCTSTR lpszText, double dHeight)
{
    if (lpszText == nullptr)
        return 0;
    double units = 0;  // in half heights
    for (const char* p = lpszText; *p != '\0'; ++p) {
        // A lead byte at the very end counts as a single byte; skipping its partner would carry
        // the loop past the terminator.
        if (AfxIsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0') {
            units += 2;
            ++p;
        } else {
            units += 1;
        }
    }
    return units * 0.5 * dHeight;
}

namespace {

// Advance widths in NanumGothic, in thousandths of the text height (the
// SVG's font size), of the printable ASCII characters from ' ' to '~'.
const short kAsciiAdvance[95] = {
    280, 424, 430, 606, 606, 1090, 727, 303, 363, 363, 606, 654, 303, 363, 303, 375,  //  !"#$%&'()*+,-./
    606, 606, 606, 606, 606, 606,  606, 606, 606, 606, 303, 303, 547, 654, 547, 545,  // 0-9 :;<=>?
    872, 727, 606, 672, 727, 576,  503, 797, 727, 242, 363, 641, 484, 969, 727, 787,  // @A-O
    577, 787, 622, 545, 545, 727,  666, 1029, 666, 666, 545, 363, 966, 363, 654, 545, // P-Z [\]^_
    242, 545, 606, 484, 606, 545,  363, 606, 606, 242, 269, 520, 242, 908, 606, 606,  // `a-o
    606, 606, 363, 424, 363, 606,  484, 848, 510, 464, 484, 303, 242, 303, 654,       // p-z {|}~
};
// Every character of two bytes: Hangul syllables and letters, hanja and the
// full-width signs of the symbol rows all advance by 0.94 of the height;
// the Latin, Greek and Cyrillic letters and a few signs of the symbol rows
// advance by less.
const short kDoubleByteAdvance = 940;
// What the SVG writes for a byte that is no character: '?'.
const short kUnknownAdvance = 545;

// TRUE when lead and trail form a character of code page 949: the extended
// Hangul syllables before and among the rows of KS X 1001, and the rows of
// KS X 1001 without their unassigned places and the rows left to users.
bool IsCp949Pair(BYTE lead, BYTE trail)
{
    const bool bLetterTrail = (trail >= 0x41 && trail <= 0x5A) || (trail >= 0x61 && trail <= 0x7A);
    // The extended syllables end at lead 0xC6, trail 0x52, so C6 52 passes and C6 53 does not.
    // Trails from 0xA1 up are left to the tests below.
    if (lead >= 0x81 && lead <= 0xC6 && (bLetterTrail || (trail >= 0x81 && trail <= 0xA0)))
        return lead < 0xC6 || trail <= 0x52;
    if (lead >= 0x81 && lead <= 0xA0 && trail >= 0xA1 && trail <= 0xFE)
        return true;
    if (lead < 0xA1 || lead > 0xFE || trail < 0xA1 || trail > 0xFE)
        return false;
    // Both bytes are now within 0xA1 to 0xFE. The cases list the rows with gaps or with nothing in
    // them; any other lead counts as a full row.
    switch (lead) {
    case 0xA2:
        return trail <= 0xE7;
    case 0xA5:
        return trail <= 0xAA || (trail >= 0xB0 && trail <= 0xB9) || (trail >= 0xC1 && trail <= 0xD8) ||
               (trail >= 0xE1 && trail <= 0xF8);
    case 0xA6:
        return trail <= 0xE4;
    case 0xA7:
        return trail <= 0xEF;
    case 0xA8:
        return trail != 0xA5 && trail != 0xA7 && trail != 0xB0;
    case 0xAA:
        return trail <= 0xF3;
    case 0xAB:
        return trail <= 0xF6;
    case 0xAC:
        return trail <= 0xC1 || (trail >= 0xD1 && trail <= 0xF1);
    case 0xAD:
    case 0xAE:
    case 0xAF:
    case 0xC9:
    case 0xFE:
        return false;
    default:
        return true;
    }
}

// The box of a text of width w, counter-clockwise from the lower left
// corner of the upright text.
void GetBoxOfWidth(const CSkavraEntity& e, double w, CDPoint xyCorner[4])
{
    // The box is laid out in the unturned frame with the anchor at (0, 0) and turned only
    // afterwards, so the text turns about its anchor. For w = 10 and h = 2, centred and in the
    // middle, it spans (-5, -1) to (5, 1). Alignments not tested here leave the anchor at the
    // lower left corner.
    const double h = e.m_dHeight;
    double x0 = 0;
    if (e.m_nAlignHorz == CSkavraBase::ALIGN_CENTER)
        x0 = -w / 2;
    else if (e.m_nAlignHorz == CSkavraBase::ALIGN_RIGHT)
        x0 = -w;
    double y0 = 0;
    if (e.m_nAlignVert == CSkavraEntity::VALIGN_TOP)
        y0 = -h;
    else if (e.m_nAlignVert == CSkavraEntity::VALIGN_MIDDLE)
        y0 = -h / 2;
    const CDPoint local[4] = {CDPoint(x0, y0), CDPoint(x0 + w, y0), CDPoint(x0 + w, y0 + h), CDPoint(x0, y0 + h)};
    const double a = ToRadian(e.m_dAngle);
    const CDPoint dir(std::cos(a), std::sin(a));
    // A text without points is boxed at the origin; TextBoxesMeet rejects such texts beforehand.
    const CDPoint origin = e.m_pts.empty() ? CDPoint() : e.m_pts[0];
    for (int i = 0; i < 4; ++i)
        xyCorner[i] = origin + local[i].Rotate(dir);
}

}  // namespace

double CSkavraEntity::MeasureTextDrawn(LPCTSTR lpszText, double dHeight)
{
    if (lpszText == nullptr)
        return 0;
    long units = 0;  // thousandths of the height
    // Bytes are read unsigned, so those above 0x7F reach the lead byte test as positive values.
    // "A1" gives 727 + 606 = 1333 units, which is 13.33 at height 10. A lead byte before the
    // terminator finds 0 as its trail, which IsCp949Pair refuses, so the loop still stops at the
    // end.
    for (const BYTE* p = reinterpret_cast<const BYTE*>(lpszText); *p != 0; ++p) {
        if (*p >= 0x20 && *p < 0x7F) {
            units += kAsciiAdvance[*p - 0x20];
        } else if (AfxIsDBCSLeadByte(*p) && IsCp949Pair(p[0], p[1])) {
            units += kDoubleByteAdvance;
            ++p;
        } else {
            // A control character, or a byte the conversion to UTF-8 cannot
            // take and writes as '?' before it goes on with the next byte.
            units += kUnknownAdvance;
        }
    }
    return units * dHeight / 1000;
}

double CSkavraEntity::GetTextWidth() const
{
    if (m_nKind != ETT_TEXT)
        return 0;
    return MeasureText(m_sText, m_dHeight);
}

void CSkavraEntity::GetTextBox(CDPoint xyCorner[4]) const { GetBoxOfWidth(*this, GetTextWidth(), xyCorner); }

// Differs from GetTextBox only in the width, which comes from the glyph advances. TextBoxesMeet
// relies on this one, GetExtent on the rougher one.
void CSkavraEntity::GetTextBoxDrawn(CDPoint xyCorner[4]) const
{
    GetBoxOfWidth(*this, m_nKind == ETT_TEXT ? MeasureTextDrawn(m_sText, m_dHeight) : 0, xyCorner);
}

// Expects the corners of rectangles in order around the box, as GetBoxOfWidth gives them. Opposite
// edges are parallel, so two edges of each box supply all the axes needed; one axis with a gap
// proves the boxes apart.
BOOL CSkavraEntity::BoxesMeet(const CDPoint a[4], const CDPoint b[4])
{
    // Separating axes: the normals of the edges of either box. Overlaps
    // within rounding of the coordinates' size count as touching.
    double size = 0;
    for (int i = 0; i < 4; ++i)
        size = std::max({size, std::fabs(a[i].x), std::fabs(a[i].y), std::fabs(b[i].x), std::fabs(b[i].y)});
    for (const CDPoint* box : {a, b}) {
        for (int i = 0; i < 2; ++i) {
            const CDPoint edge = box[i + 1] - box[i];
            const double L = edge.GetLength();
            // An edge of zero length, as an empty text has, gives no direction and would divide by
            // zero below.
            if (!(L > 0))
                continue;
            const CDPoint axis(-edge.y / L, edge.x / L);
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (int k = 0; k < 4; ++k) {
                const double pa = a[k].x * axis.x + a[k].y * axis.y;
                const double pb = b[k].x * axis.x + b[k].y * axis.y;
                a0 = std::min(a0, pa), a1 = std::max(a1, pa);
                b0 = std::min(b0, pb), b1 = std::max(b1, pb);
            }
            const double tol = 1e-9 * (1 + size);
            // Boxes that merely touch do not meet: spans 0 to 10 and 10 to 20 are separated. The
            // tolerance grows with the coordinates because their rounding error does.
            if (a1 <= b0 + tol || b1 <= a0 + tol)
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CSkavraEntity::TextBoxesMeet(const CSkavraEntity& a, const CSkavraEntity& b)
{
    if (a.m_nKind != ETT_TEXT || b.m_nKind != ETT_TEXT || a.m_pts.empty() || b.m_pts.empty() || !a.IsFinite() ||
        !b.IsFinite())
        return FALSE;
    CDPoint ca[4], cb[4];
    a.GetTextBoxDrawn(ca);
    b.GetTextBoxDrawn(cb);
    return BoxesMeet(ca, cb);
}

BOOL CSkavraEntity::IsFinite() const
{
    for (const CDPoint& p : m_pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return FALSE;
    }
    // Height and angle matter only for texts, so odd values in them do not disqualify other kinds.
    if (m_nKind == ETT_TEXT && (!std::isfinite(m_dHeight) || !std::isfinite(m_dAngle)))
        return FALSE;
    return TRUE;
}

// Takes over the parent's settings by value, but neither its entities nor its group counter. Later
// changes to the parent do not reach this drawing.
CSkavraBase::CSkavraBase(const CSkavraBase* pParent)
    : m_sLayer("0"), m_sTextStyle("STANDARD"), m_sFont("굴림")
{
    if (pParent == nullptr)
        return;
    m_dScaleDim = pParent->m_dScaleDim;
    m_dTextHeight = pParent->m_dTextHeight;
    m_nTextAlignHorz = pParent->m_nTextAlignHorz;
    m_nDirection = pParent->m_nDirection;
    m_sLayer = pParent->m_sLayer;
    m_nLayerColor = pParent->m_nLayerColor;
    m_nColor = pParent->m_nColor;
    m_sTextStyle = pParent->m_sTextStyle;
    m_sFont = pParent->m_sFont;
}

CSkavraBase::~CSkavraBase() = default;

// Moves the child's entities to the end of this drawing and leaves the child empty, though with
// its settings. Indexes of entities already here stay the same.
CSkavraBase& CSkavraBase::operator<<(CSkavraBase& child)
{
    // Merging a drawing into itself would append to the vector being walked and then clear it.
    if (&child == this)
        return *this;
    const INT_PTR nFirst = GetEntityCount();
    m_entities.reserve(m_entities.size() + child.m_entities.size());
    for (CSkavraEntity& e : child.m_entities) {
        // Shifts the child's groups past those in use here: with a last group of 3, the child's
        // group 2 becomes 5. Numbers of 0 or less stay unchanged.
        if (e.m_nGroup > 0)
            e.m_nGroup += m_nLastGroup;
        m_entities.push_back(std::move(e));
    }
    // Must follow the loop, which needs the old counter, and precede RemoveAllEntities, which
    // zeroes the child's.
    m_nLastGroup += child.m_nLastGroup;
    child.RemoveAllEntities();
    // Called last, with the index of the first merged entity, when all the new entities are in
    // place.
    KeepTextsClear(nFirst);
    return *this;
}

CSkavraBase& CSkavraBase::operator<<(CSkavraBase* pChild)
{
    if (pChild != nullptr)
        *this << *pChild;
    return *this;
}

void CSkavraBase::Move(double dx, double dy, double /*dz*/)
{
    CDPoint d(dx, dy);
    for (CSkavraEntity& e : m_entities) {
        for (CDPoint& p : e.m_pts)
            p = p + d;
    }
}

// vAng is a direction, not an angle in degrees: (0, 1) turns everything by 90 degrees. Its length
// does not matter, and a zero or non-finite vector leaves the drawing as it is.
void CSkavraBase::Rotate(CDPoint xyOrigin, CDPoint vAng)
{
    double L = vAng.GetLength();
    if (L == 0 || !std::isfinite(L))
        return;
    CDPoint dir = vAng / L;
    double dAngle = dir.GetAngleDegree();
    for (CSkavraEntity& e : m_entities) {
        for (CDPoint& p : e.m_pts)
            p = xyOrigin + (p - xyOrigin).Rotate(dir);
        // Turning the points only moves a text's anchor; its own angle has to follow separately.
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            // fmod keeps the sign, so a sum of -20 becomes 340, while 370 becomes 10. The last
            // test catches a tiny negative remainder that rounds to exactly 360 once 360 is added.
            double a = std::fmod(e.m_dAngle + dAngle, 360.0);
            if (a < 0)
                a += 360;
            if (a >= 360)
                a -= 360;
            e.m_dAngle = a;
        }
    }
}

// Returns the earlier scale so that a caller can put it back. Zero, negative or non-finite values
// are ignored, and the return value does not show that.
double CSkavraBase::SetScaleDim(double dScale)
{
    double dOld = m_dScaleDim;
    if (std::isfinite(dScale) && dScale > 0)
        m_dScaleDim = dScale;
    return dOld;
}

double CSkavraBase::SetTextHeight(double dHeight)
{
    double dOld = m_dTextHeight;
    if (std::isfinite(dHeight) && dHeight > 0)
        m_dTextHeight = dHeight;
    return dOld;
}

void CSkavraBase::SetLayer(LPCTSTR lpszLayer, long nLayerColor)
{
    m_sLayer = lpszLayer;
    // A negative colour is replaced by 7, because AddEntity uses the layer colour as its last
    // resort.
    m_nLayerColor = nLayerColor < 0 ? 7 : nLayerColor;
}

void CSkavraBase::SetTextStyle(LPCTSTR lpszStyle, LPCTSTR lpszFont)
{
    m_sTextStyle = lpszStyle;
    m_sFont = lpszFont;
}

// The reference lasts only until the entity vector reallocates or is cleared, so do not hold it
// across AddEntity or a merge.
const CSkavraEntity& CSkavraBase::GetEntity(INT_PTR i) const
{
    if (i < 0 || i >= GetEntityCount())
        AfxThrowInvalidArgException();
    return m_entities[static_cast<size_t>(i)];
}

// A negative argument matches everything: CountEntities(-1, 2) counts role 2 of any kind.
INT_PTR CSkavraBase::CountEntities(long nKind, long nRole) const
{
    return std::count_if(m_entities.begin(), m_entities.end(), [&](const CSkavraEntity& e) {
        return (nKind < 0 || e.m_nKind == nKind) && (nRole < 0 || e.m_nRole == nRole);
    });
}

// Leaves rect untouched and returns FALSE when no point counts, as in an empty drawing.
BOOL CSkavraBase::GetExtent(CDRect& rect) const
{
    BOOL bFound = FALSE;
    CDRect r;
    auto add = [&](const CDPoint& p) {
        if (!bFound) {
            // The first point sets all four sides; starting from a zero rectangle would pull the
            // origin into the extent.
            r = CDRect(p.x, p.y, p.x, p.y);
            bFound = TRUE;
            return;
        }
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.bottom = std::min(r.bottom, p.y);
        r.top = std::max(r.top, p.y);
    };
    for (const CSkavraEntity& e : m_entities) {
        // One non-finite coordinate drops the whole entity, not just that point.
        if (!e.IsFinite())
            continue;
        // A text reaches beyond its anchor, so the four corners of its turned box count instead.
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            CDPoint box[4];
            e.GetTextBox(box);
            for (const CDPoint& p : box)
                add(p);
        } else {
            for (const CDPoint& p : e.m_pts)
                add(p);
        }
    }
    if (bFound)
        rect = r;
    return bFound;
}

// Appends an entity with the current layer and leaves its geometry to the caller. The reference is
// good only until the next entity is added.
CSkavraEntity& CSkavraBase::AddEntity(long nKind, long nRole, long nGroup, long nColor)
{
    CSkavraEntity& e = m_entities.emplace_back();
    e.m_nKind = nKind;
    e.m_nRole = nRole;
    e.m_nGroup = nGroup;
    e.m_sLayer = m_sLayer;
    // The colour passed in wins, then the drawing's own, then the layer's; negative means not set.
    // The result is stored, so a later SetLayer does not recolour existing entities.
    if (nColor >= 0)
        e.m_nColor = nColor;
    else if (m_nColor >= 0)
        e.m_nColor = m_nColor;
    else
        e.m_nColor = m_nLayerColor;
    return e;
}

void CSkavraBase::RemoveAllEntities()
{
    m_entities.clear();
    // With no entities left, group numbers can start again; layer, scale and text settings are
    // kept.
    m_nLastGroup = 0;
}
