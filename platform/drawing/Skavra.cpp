// Entity storage, settings, merging, moving, turning and the extent.
#include "platform/drawing/Skavra.h"

#include <algorithm>
#include <cmath>

// At height 10, one single-byte and one double-byte character count 1 + 2 = 3 half heights, a
// width of 15.
double CSkavraEntity::MeasureText(LPCTSTR lpszText, double dHeight)
{
    if (lpszText == nullptr)
        return 0;
    double units = 0;  // in half heights
    for (const char* p = lpszText; *p != '\0'; ++p) {
        // A lead byte takes the byte after it along as one character. One that stands right before
        // the terminator counts as a single-byte character, so the loop cannot step past the end
        // of the text.
        if (AfxIsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0') {
            units += 2;
            ++p;
        } else {
            units += 1;
        }
    }
    return units * 0.5 * dHeight;
}

double CSkavraEntity::GetTextWidth() const
{
    if (m_nKind != ETT_TEXT)
        return 0;
    return MeasureText(m_sText, m_dHeight);
}

void CSkavraEntity::GetTextBox(CDPoint xyCorner[4]) const
{
    double w = GetTextWidth();
    double h = m_dHeight;
    // The box is laid out about an insertion point at (0, 0) first. A text 30 wide and 10 high,
    // centred and VALIGN_MIDDLE, gets x0 = -15 and y0 = -5.
    double x0 = 0;
    if (m_nAlignHorz == CSkavraBase::ALIGN_CENTER)
        x0 = -w / 2;
    else if (m_nAlignHorz == CSkavraBase::ALIGN_RIGHT)
        x0 = -w;
    double y0 = 0;
    if (m_nAlignVert == VALIGN_TOP)
        y0 = -h;
    else if (m_nAlignVert == VALIGN_MIDDLE)
        y0 = -h / 2;
    const CDPoint local[4] = {CDPoint(x0, y0), CDPoint(x0 + w, y0), CDPoint(x0 + w, y0 + h), CDPoint(x0, y0 + h)};
    double a = ToRadian(m_dAngle);
    CDPoint dir(std::cos(a), std::sin(a));
    CDPoint origin = m_pts.empty() ? CDPoint() : m_pts[0];
    // Turning comes after aligning, so the alignments act along the text's own axes and the
    // insertion point stays fixed.
    for (int i = 0; i < 4; ++i)
        xyCorner[i] = origin + local[i].Rotate(dir);
}

BOOL CSkavraEntity::IsFinite() const
{
    for (const CDPoint& p : m_pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return FALSE;
    }
    if (m_nKind == ETT_TEXT && (!std::isfinite(m_dHeight) || !std::isfinite(m_dAngle)))
        return FALSE;
    return TRUE;
}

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

CSkavraBase& CSkavraBase::operator<<(CSkavraBase& child)
{
    // A self-merge would append to the list being walked and then clear the whole drawing.
    if (&child == this)
        return *this;
    m_entities.reserve(m_entities.size() + child.m_entities.size());
    for (CSkavraEntity& e : child.m_entities) {
        // Group 0 marks plain entities and must stay 0. If this drawing has used groups up to 3,
        // child's groups 1 and 2 become 4 and 5.
        if (e.m_nGroup > 0)
            e.m_nGroup += m_nLastGroup;
        m_entities.push_back(std::move(e));
    }
    // Child's counter is added only after the loop, since the renumbering needs the old value as
    // its offset. The next NewGroup then gives a number above those just merged.
    m_nLastGroup += child.m_nLastGroup;
    child.RemoveAllEntities();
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

void CSkavraBase::Rotate(CDPoint xyOrigin, CDPoint vAng)
{
    double L = vAng.GetLength();
    // Such a vector has no usable direction, and dividing by its length would spoil every
    // coordinate.
    if (L == 0 || !std::isfinite(L))
        return;
    // Rotate is given a (cos, sin) pair, as in GetTextBox, so the vector is brought to length 1
    // first.
    CDPoint dir = vAng / L;
    double dAngle = dir.GetAngleDegree();
    for (CSkavraEntity& e : m_entities) {
        for (CDPoint& p : e.m_pts)
            p = xyOrigin + (p - xyOrigin).Rotate(dir);
        if (e.m_nKind == CSkavraEntity::ETT_TEXT) {
            // fmod keeps the sign of the sum: 370 becomes 10, while -20 stays -20 and is lifted to
            // 340 below.
            double a = std::fmod(e.m_dAngle + dAngle, 360.0);
            if (a < 0)
                a += 360;
            // A tiny negative angle plus 360 can round to exactly 360, which lies outside [0,
            // 360).
            if (a >= 360)
                a -= 360;
            e.m_dAngle = a;
        }
    }
}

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
    m_nLayerColor = nLayerColor < 0 ? 7 : nLayerColor;
}

void CSkavraBase::SetTextStyle(LPCTSTR lpszStyle, LPCTSTR lpszFont)
{
    m_sTextStyle = lpszStyle;
    m_sFont = lpszFont;
}

const CSkavraEntity& CSkavraBase::GetEntity(INT_PTR i) const
{
    if (i < 0 || i >= GetEntityCount())
        AfxThrowInvalidArgException();
    return m_entities[static_cast<size_t>(i)];
}

INT_PTR CSkavraBase::CountEntities(long nKind, long nRole) const
{
    return std::count_if(m_entities.begin(), m_entities.end(), [&](const CSkavraEntity& e) {
        return (nKind < 0 || e.m_nKind == nKind) && (nRole < 0 || e.m_nRole == nRole);
    });
}

BOOL CSkavraBase::GetExtent(CDRect& rect) const
{
    BOOL bFound = FALSE;
    CDRect r;
    auto add = [&](const CDPoint& p) {
        // The first point sets all four sides. Starting from a zero rectangle would stretch the
        // extent to (0, 0) for a drawing that lies elsewhere.
        if (!bFound) {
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
        // An entity with one bad coordinate is skipped whole, so its finite points do not count
        // either.
        if (!e.IsFinite())
            continue;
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

// The returned reference lasts only until the next entity is added, because the vector may then
// move its storage. The colour is settled now, in the order nColor, the current colour, the
// layer's colour, so later setting changes do not touch this entity.
CSkavraEntity& CSkavraBase::AddEntity(long nKind, long nRole, long nGroup, long nColor)
{
    CSkavraEntity& e = m_entities.emplace_back();
    e.m_nKind = nKind;
    e.m_nRole = nRole;
    e.m_nGroup = nGroup;
    e.m_sLayer = m_sLayer;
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
    // Numbering can start again because no entity is left that carries an old group number.
    m_nLastGroup = 0;
}
