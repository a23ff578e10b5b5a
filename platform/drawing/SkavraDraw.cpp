// The drawing calls: lines, solids, texts, dimension chains and leaders.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/drawing/Skavra.h"

namespace {

// Sizes in paper millimetres; the drawing's dimension scale turns them into
// drawing units.
const double kArrowLength = 3;   // arrow head, tip to base
const double kArrowWidth = 1;    // arrow head, across its base
const double kExtGap = 1;        // between the object and an extension line
const double kExtOver = 2;       // extension line beyond its dimension line

}  // namespace

CSkavra::CSkavra(const CSkavraBase* pParent) : CSkavraBase(pParent) {}

CSkavra::~CSkavra() = default;

// The two flags are independent. Clearing only the entities keeps the chain's point, so the next
// DimLineTo goes on from where the chain stood.
void CSkavra::ClearEtt(BOOL bEntities, BOOL bPen)
{
    if (bEntities)
        RemoveAllEntities();
    if (bPen) {
        m_xyPen = CDPoint();
        m_xyDim = CDPoint();
        m_bDimFirst = TRUE;
        m_bDimNoExtLine = FALSE;
    }
}

void CSkavra::LineTo(double x1, double y1, double x2, double y2, long nColor)
{
    CSkavraEntity& e = AddEntity(CSkavraEntity::ETT_LINE, CSkavraEntity::ROLE_DRAW, 0, nColor);
    e.m_pts = {CDPoint(x1, y1), CDPoint(x2, y2)};
    m_xyPen = CDPoint(x2, y2);
}

void CSkavra::LineToEx(double dx, double dy, long nColor)
{
    CDPoint from = m_xyPen;
    LineTo(from.x, from.y, from.x + dx, from.y + dy, nColor);
}

void CSkavra::Rectangle(double x1, double y1, double x2, double y2, long nColor)
{
    // The pen stays where it was, unlike after LineTo.
    CSkavraEntity& e = AddEntity(CSkavraEntity::ETT_POLYLINE, CSkavraEntity::ROLE_DRAW, 0, nColor);
    e.m_pts = {CDPoint(x1, y1), CDPoint(x2, y1), CDPoint(x2, y2), CDPoint(x1, y2)};
    e.m_bClosed = TRUE;
}

void CSkavra::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    long nColor)
{
    CSkavraEntity& e = AddEntity(CSkavraEntity::ETT_SOLID, CSkavraEntity::ROLE_DRAW, 0, nColor);
    e.m_pts = {CDPoint(x1, y1), CDPoint(x2, y2), CDPoint(x3, y3), CDPoint(x4, y4)};
}

int CSkavra::SetTextAlignHorz(int nAlign)
{
    if (nAlign != ALIGN_LEFT && nAlign != ALIGN_RIGHT && nAlign != ALIGN_CENTER)
        return -1;
    int nOld = static_cast<int>(m_nTextAlignHorz);
    m_nTextAlignHorz = nAlign;
    return nOld;
}

void CSkavra::TextOutA(double x, double y, LPCTSTR lpszText)
{
    const INT_PTR nFirst = GetEntityCount();
    AddText(CSkavraEntity::ROLE_DRAW, 0, CDPoint(x, y), lpszText, 0, m_nTextAlignHorz,
            CSkavraEntity::VALIGN_BASELINE);
    KeepTextsClear(nFirst);
}

double CSkavra::GetTextWidth(LPCTSTR lpszText, BOOL bScaled) const
{
    return CSkavraEntity::MeasureText(lpszText, GetTextHeight(bScaled));
}

double CSkavra::GetTextHeight(BOOL bScaled) const
{
    return bScaled ? m_dTextHeight * m_dScaleDim : m_dTextHeight;
}

BOOL CSkavra::SetDirection(LPCTSTR lpszDirection)
{
    static const struct {
        LPCTSTR name;
        long dir;
    } kSides[] = {{"LEFT", DIR_LEFT}, {"RIGHT", DIR_RIGHT}, {"TOP", DIR_TOP}, {"BOTTOM", DIR_BOTTOM}};
    if (lpszDirection == nullptr)
        return FALSE;
    for (const auto& side : kSides) {
        if (CString(side.name).CompareNoCase(lpszDirection) == 0) {
            m_nDirection = side.dir;
            return TRUE;
        }
    }
    return FALSE;
}

CString CSkavra::GetDirection() const
{
    switch (m_nDirection) {
    case DIR_LEFT:
        return "LEFT";
    case DIR_RIGHT:
        return "RIGHT";
    case DIR_BOTTOM:
        return "BOTTOM";
    default:
        return "TOP";
    }
}

// AddDimension and DimMoveTo build all their positions from u and n, so the four sides need no
// cases of their own there. The texts of a chain also read along u.
void CSkavra::GetChainFrame(CDPoint& u, CDPoint& n) const
{
    switch (m_nDirection) {
    case DIR_LEFT:
        u = CDPoint(0, 1);
        n = CDPoint(-1, 0);
        break;
    case DIR_RIGHT:
        u = CDPoint(0, 1);
        n = CDPoint(1, 0);
        break;
    case DIR_BOTTOM:
        u = CDPoint(1, 0);
        n = CDPoint(0, -1);
        break;
    default:
        u = CDPoint(1, 0);
        n = CDPoint(0, 1);
        break;
    }
}

double CSkavra::GetTierDistance(long nTier) const
{
    // With text height 2.5 and scale 20 a step is (5 + 4) * 20 = 180: tier 0 lies at 180, tier 1
    // at 360, tier -1 at -180. Since tier 0 is already one step out, no tier falls on the object
    // itself.
    double step = (2 * m_dTextHeight + 4) * m_dScaleDim;
    return nTier >= 0 ? (nTier + 1.0) * step : nTier * step;
}

void CSkavra::DimMoveTo(double x, double y, long nTier, LPCTSTR lpszText, BOOL bNoExtLine)
{
    m_xyDim = CDPoint(x, y);
    m_bDimFirst = TRUE;
    m_bDimNoExtLine = bNoExtLine;
    if (lpszText == nullptr || *lpszText == '\0')
        return;
    CDPoint u, n;
    GetChainFrame(u, n);
    CDPoint xy = m_xyDim + n * GetTierDistance(nTier) - u * (kTextGapPaper * m_dScaleDim);
    const INT_PTR nFirst = GetEntityCount();
    AddText(CSkavraEntity::ROLE_DIM_TEXT, NewGroup(), xy, lpszText, u.GetAngleDegree(), ALIGN_RIGHT,
            CSkavraEntity::VALIGN_MIDDLE);
    KeepTextsClear(nFirst);
}

void CSkavra::DimLineTo(double dLength, long nTier, LPCTSTR lpszText, BOOL bExtLine)
{
    AddDimension(dLength, nTier, lpszText, "", bExtLine, FALSE);
}

void CSkavra::DimLineToExtend(double dLength, long nTier, LPCTSTR lpszUpper, LPCTSTR lpszLower, BOOL bExtLine,
                              BOOL bTextOutside)
{
    AddDimension(dLength, nTier, lpszUpper, lpszLower, bExtLine, bTextOutside);
}

void CSkavra::AddDimension(double dLength, long nTier, LPCTSTR lpszUpper, LPCTSTR lpszLower, BOOL bExtLine,
                           BOOL bTextOutside)
{
    const double s = m_dScaleDim;
    const INT_PTR nFirst = GetEntityCount();
    long nGroup = NewGroup();
    CDPoint u, n;
    GetChainFrame(u, n);
    double D = GetTierDistance(nTier);
    double side = D >= 0 ? 1 : -1;
    CDPoint P0 = m_xyDim;
    CDPoint P1 = P0 + u * dLength;

    auto extension = [&](CDPoint P) {
        CSkavraEntity& e = AddEntity(CSkavraEntity::ETT_LINE, CSkavraEntity::ROLE_DIM_EXT, nGroup, -1);
        e.m_pts = {P + n * (side * kExtGap * s), P + n * (D + side * kExtOver * s)};
    };
    if (m_bDimFirst && !m_bDimNoExtLine)
        extension(P0);
    if (bExtLine)
        extension(P1);

    CDPoint A = P0 + n * D;
    CDPoint B = P1 + n * D;
    CSkavraEntity& line = AddEntity(CSkavraEntity::ETT_LINE, CSkavraEntity::ROLE_DIM_LINE, nGroup, -1);
    line.m_pts = {A, B};

    // w runs from A to B; narrow dimensions get their arrows outside.
    CDPoint w = dLength < 0 ? u * -1.0 : u;
    double arrow = kArrowLength * s;
    BOOL bInside = std::fabs(dLength) >= 2 * arrow;
    AddArrow(CSkavraEntity::ROLE_DIM_ARROW, nGroup, A, bInside ? w : w * -1.0);
    AddArrow(CSkavraEntity::ROLE_DIM_ARROW, nGroup, B, bInside ? w * -1.0 : w);

    // Texts read along u; up is to the left of u.
    CDPoint up = u.Rotate90();
    double gap = kTextGapPaper * s;
    double angle = u.GetAngleDegree();
    if (bTextOutside) {
        CDPoint at = B + w * ((bInside ? 0 : arrow) + gap);
        long nAlign = dLength < 0 ? ALIGN_RIGHT : ALIGN_LEFT;
        AddText(CSkavraEntity::ROLE_DIM_TEXT, nGroup, at + up * gap, lpszUpper, angle, nAlign,
                CSkavraEntity::VALIGN_BASELINE);
        AddText(CSkavraEntity::ROLE_DIM_TEXT, nGroup, at - up * gap, lpszLower, angle, nAlign,
                CSkavraEntity::VALIGN_TOP);
    } else {
        PlaceDimTexts(nGroup, A, B, bInside, lpszUpper, lpszLower);
    }
    KeepTextsClear(nFirst);

    m_xyDim = P1;
    m_bDimFirst = FALSE;
}

// The texts of a dimension from A to B on the current side. They stand over
// the middle of the line when the wider of them fits between the extension
// lines. One that does not goes just outside the line, past its start or
// its end, where that place is free of other texts; else it is staggered:
// kept over the middle, moved out from the line by a text row at a time
// until it stands free.
void CSkavra::PlaceDimTexts(long nGroup, CDPoint A, CDPoint B, BOOL bInside, LPCTSTR lpszUpper, LPCTSTR lpszLower)
{
    const double s = m_dScaleDim;
    CDPoint u, n;
    GetChainFrame(u, n);
    const CDPoint up = u.Rotate90();
    const double gap = kTextGapPaper * s;
    const double h = GetTextHeight(TRUE);
    const double angle = u.GetAngleDegree();
    const BOOL bUpper = lpszUpper != nullptr && *lpszUpper != '\0';
    const BOOL bLower = lpszLower != nullptr && *lpszLower != '\0';
    if (!bUpper && !bLower)
        return;
    const double wUpper = bUpper ? CSkavraEntity::MeasureText(lpszUpper, h) : 0;
    const double wLower = bLower ? CSkavraEntity::MeasureText(lpszLower, h) : 0;
    const double wt = std::max(wUpper, wLower);

    // Places along the line (t along u from A) and across it (v along up
    // from the line).
    const double tA = 0, tB = (B - A).x * u.x + (B - A).y * u.y;
    const double dir = tB < tA ? -1 : 1;  // A to B
    const double off = (bInside ? 0 : kArrowLength * s) + gap;

    // Every text of the drawing as a box in (t, v).
    struct Box {
        double t0, t1, v0, v1;
    };
    auto boxOf = [&](const CSkavraEntity& e) {
        CDPoint c[4];
        e.GetTextBox(c);
        Box b{1e300, -1e300, 1e300, -1e300};
        for (const CDPoint& p : c) {
            const CDPoint d = p - A;
            const double t = d.x * u.x + d.y * u.y, v = d.x * up.x + d.y * up.y;
            b = {std::min(b.t0, t), std::max(b.t1, t), std::min(b.v0, v), std::max(b.v1, v)};
        }
        return b;
    };
    std::vector<Box> taken;
    for (INT_PTR i = 0; i < GetEntityCount(); ++i) {
        const CSkavraEntity& e = GetEntity(i);
        if (e.m_nKind == CSkavraEntity::ETT_TEXT && e.IsFinite())
            taken.push_back(boxOf(e));
    }
    // The two texts' boxes with their left ends at t0 and moved out by
    // nLevel rows; free when they keep sep along the line from every other
    // text they stand beside. Widths are estimates: a text put beside its
    // line keeps the gap widened by half a text height, which most faces'
    // glyphs take beyond the estimate.
    const double row = h + gap;
    auto isFree = [&](double t0, int nLevel, double sep) {
        const double eps = 1e-9 * (1 + std::fabs(h));
        for (int k = 0; k < 2; ++k) {
            const double wk = k == 0 ? wUpper : wLower;
            if (wk == 0)
                continue;
            Box b{t0 + (wt - wk) / 2, t0 + (wt + wk) / 2, 0, 0};
            if (k == 0)
                b.v0 = gap + nLevel * row, b.v1 = b.v0 + h;
            else
                b.v1 = -gap - nLevel * row, b.v0 = b.v1 - h;
            for (const Box& o : taken) {
                if (b.t0 < o.t1 + sep && o.t0 < b.t1 + sep && b.v0 < o.v1 - eps && o.v0 < b.v1 - eps)
                    return FALSE;
            }
        }
        return TRUE;
    };

    const double tMid = (tA + tB) / 2 - wt / 2;
    const double sepOutside = gap + h / 2;
    double t0 = tMid;
    int nLevel = 0;
    if (wt + gap > std::fabs(tB - tA)) {
        const double tBefore = dir > 0 ? tA - off - wt : tA + off;
        const double tAfter = dir > 0 ? tB + off : tB - off - wt;
        if (isFree(tBefore, 0, sepOutside)) {
            t0 = tBefore;
        } else if (isFree(tAfter, 0, sepOutside)) {
            t0 = tAfter;
        } else {
            nLevel = 1;
            while (nLevel < 3 && !isFree(tMid, nLevel, sepOutside))
                ++nLevel;
        }
    } else {
        while (nLevel < 3 && !isFree(tMid, nLevel, gap))
            ++nLevel;
    }

    // Each text centred in the block's width.
    const CDPoint at = A + u * (t0 + wt / 2);
    AddText(CSkavraEntity::ROLE_DIM_TEXT, nGroup, at + up * (gap + nLevel * row), lpszUpper, angle, ALIGN_CENTER,
            CSkavraEntity::VALIGN_BASELINE);
    AddText(CSkavraEntity::ROLE_DIM_TEXT, nGroup, at - up * (gap + nLevel * row), lpszLower, angle, ALIGN_CENTER,
            CSkavraEntity::VALIGN_TOP);
}

void CSkavra::GiSiArrowExtend(double x, double y, double a, double b, long nSide, LPCTSTR lpszUpper,
                              LPCTSTR lpszLower, BOOL bNoArrow)
{
    const double s = m_dScaleDim;
    const INT_PTR nFirst = GetEntityCount();
    long nGroup = NewGroup();
    double sb = b < 0 ? -1 : 1;
    const double r = std::sqrt(0.5);
    CDPoint P(x, y);
    CDPoint K = P + CDPoint(sb * std::fabs(a) * r, a * r);
    CDPoint E = K + CDPoint(b, 0);

    double h = GetTextHeight(TRUE);
    double wt = std::max(CSkavraEntity::MeasureText(lpszUpper, h), CSkavraEntity::MeasureText(lpszLower, h));
    double gap = kTextGapPaper * s;
    CDPoint xyText;
    long nAlign = ALIGN_CENTER;
    CDPoint shelfEnd = E;
    if (nSide == 1) {
        xyText = E + CDPoint(gap, 0);
        nAlign = ALIGN_LEFT;
        if (wt > 0 && b >= 0)
            shelfEnd = E + CDPoint(wt + 2 * gap, 0);
    } else if (nSide == 3) {
        xyText = E - CDPoint(gap, 0);
        nAlign = ALIGN_RIGHT;
        if (wt > 0 && b <= 0)
            shelfEnd = E - CDPoint(wt + 2 * gap, 0);
    } else {
        xyText = (K + E) * 0.5;
    }

    CSkavraEntity& leg = AddEntity(CSkavraEntity::ETT_LINE, CSkavraEntity::ROLE_LEADER_LINE, nGroup, -1);
    leg.m_pts = {P, K};
    CSkavraEntity& shelf = AddEntity(CSkavraEntity::ETT_LINE, CSkavraEntity::ROLE_LEADER_LINE, nGroup, -1);
    shelf.m_pts = {K, shelfEnd};
    if (!bNoArrow) {
        // The arrow lies along the leg, or along the shelf when the leg has no length.
        CDPoint back = (K - P).Unit();
        if (back.GetLength() == 0)
            back = shelfEnd.x == K.x ? CDPoint(0, 1) : CDPoint(shelfEnd.x > K.x ? 1 : -1, 0);
        AddArrow(CSkavraEntity::ROLE_LEADER_ARROW, nGroup, P, back);
    }
    AddText(CSkavraEntity::ROLE_LEADER_TEXT, nGroup, xyText + CDPoint(0, gap), lpszUpper, 0, nAlign,
            CSkavraEntity::VALIGN_BASELINE);
    AddText(CSkavraEntity::ROLE_LEADER_TEXT, nGroup, xyText - CDPoint(0, gap), lpszLower, 0, nAlign,
            CSkavraEntity::VALIGN_TOP);
    KeepTextsClear(nFirst);
}

// vBack must be a unit vector, as its length scales both the length and the width of the head.
void CSkavra::AddArrow(long nRole, long nGroup, CDPoint xyTip, CDPoint vBack)
{
    CDPoint base = xyTip + vBack * (kArrowLength * m_dScaleDim);
    CDPoint half = vBack.Rotate90() * (kArrowWidth * 0.5 * m_dScaleDim);
    CSkavraEntity& e = AddEntity(CSkavraEntity::ETT_SOLID, nRole, nGroup, -1);
    // A solid has four corners, so the middle of the base serves as the fourth and the shape stays
    // a triangle. At scale 20 it is 60 long and 20 across.
    e.m_pts = {base + half, xyTip, base - half, base};
}

void CSkavra::AddText(long nRole, long nGroup, CDPoint xy, LPCTSTR lpszText, double dAngle, long nAlignHorz,
                      long nAlignVert)
{
    // Callers pass optional texts straight through and rely on this test to leave out null and
    // empty ones.
    if (lpszText == nullptr || *lpszText == '\0')
        return;
    CSkavraEntity& e = AddEntity(CSkavraEntity::ETT_TEXT, nRole, nGroup, -1);
    e.m_pts = {xy};
    e.m_sText = lpszText;
    e.m_sTextStyle = m_sTextStyle;
    e.m_sFont = m_sFont;
    // The height is stored in drawing units, so later changes of scale or text height leave this
    // text as it is.
    e.m_dHeight = GetTextHeight(TRUE);
    e.m_dAngle = dAngle;
    e.m_nAlignHorz = nAlignHorz;
    e.m_nAlignVert = nAlignVert;
}
