// Dimension drawing of a deck element's profile: height, width and recess
// chains, radius and chamfer leaders, the footway's pavement note, slope
// arrow and pavement thickness, at the profile origin or seated on the slab.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "model/GuardWall.h"
#include "model/KorvaneData.h"
#include "platform/drawing/Skavra.h"
#include "platform/settings/ProgramSettingMng.h"
#include "util/PlaneGeometry.h"

namespace {

CString Comma(double d) { return CProgramSettingMng::Comma(d); }

int CountPositive(std::initializer_list<double> values)
{
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](double v) { return v > 0; }));
}

// The next dimension of the chain: the name over the value in an input
// sketch, the value alone otherwise.
void DimNamed(CSkavra& skv, double dLength, long nTier, BOOL bInput, LPCTSTR lpszName)
{
    if (bInput)
        skv.DimLineToExtend(dLength, nTier, lpszName, Comma(dLength), TRUE, FALSE);
    else
        skv.DimLineToExtend(dLength, nTier, Comma(dLength), "", TRUE, FALSE);
}

// The middle of the arc of radius r that rounds the corner between the
// faces towards p1 and p2. The legs are taken in the order in which the
// second turns counter-clockwise from the first by less than a half turn,
// so that the fillet lies in the angle between the two faces, as the
// rounded outline has it, whichever way the outline turns there.
CDPoint GetXyFilletMiddle(CDPoint corner, CDPoint p1, CDPoint p2, double r)
{
    if (CrossXy(p1 - corner, p2 - corner) < 0)
        std::swap(p1, p2);
    CDPoint centre = corner, t1 = corner, t2 = corner;
    GetXyFilletOfCorner(corner, p1, p2, r, &centre, &t1, &t2);
    // The ray from the centre through the middle of the chord meets the arc
    // at its middle; a degenerate fillet gives the corner.
    const CDPoint chordMid = (t1 + t2) * 0.5;
    return centre + (chordMid - centre).Unit() * r;
}

// A corner leader: to the left of the arrow with side 3, to the right with
// side 1; an input sketch has a short shelf and the name over the value.
void DimCornerLeader(CSkavra& skv, CDPoint xy, BOOL bRightSide, BOOL bInput, LPCTSTR lpszName,
                     const CString& sValue, const CString& sPlain)
{
    const double s = skv.GetScaleDim();
    const double b = (bInput ? 5 : 15) * s * (bRightSide ? 1 : -1);
    if (bInput)
        skv.GiSiArrowExtend(xy.x, xy.y, 5 * s, b, bRightSide ? 1 : 3, lpszName, sValue, FALSE);
    else
        skv.GiSiArrowExtend(xy.x, xy.y, 5 * s, b, bRightSide ? 1 : 3, sPlain, "", FALSE);
}

void DimRadiusLeader(CSkavra& skv, CDPoint corner, CDPoint p1, CDPoint p2, double r, BOOL bRightSide, BOOL bInput,
                     LPCTSTR lpszName)
{
    DimCornerLeader(skv, GetXyFilletMiddle(corner, p1, p2, r), bRightSide, bInput, lpszName, Comma(r),
                    "R=" + Comma(r));
}

// The chamfer of c on both lines a1 -> corner and b1 -> corner.
void DimChamferLeader(CSkavra& skv, CDPoint a1, CDPoint corner, CDPoint b1, double c, BOOL bRightSide, BOOL bInput)
{
    CDPoint k1 = corner, k2 = corner;
    GetXyChamferLineAndLine(a1, corner, b1, corner, &k1, &k2, c, c);
    const CString sSize = Comma(c) + "X" + Comma(c);
    DimCornerLeader(skv, (k1 + k2) * 0.5, bRightSide, bInput, "C X C", sSize, sSize);
}

}  // namespace

void CGuardWall::DimGuardWallBase(CSkavra* pSkv, int bInput, int bLeft, int bRight) const
{
    if (pSkv == nullptr)
        return;
    CSkavra child(pSkv);
    const double s = child.GetScaleDim();

    // A footway's walking width stands in for W3 throughout.
    const BOOL bFootway = IsTypeHDanRoadFootway() || IsTypeHDanRailFootway();
    const double D = m_dD, W1 = m_dW1, W2 = m_dW2, W3 = bFootway ? m_dWidthHDan : m_dW3, W4 = m_dW4, W5 = m_dW5;
    const double H1 = m_dH1, H2 = m_dH2, H3 = m_dH3;
    const double H = H1 + H2 + H3, S = W1 + W2 + W3 + W4 + W5;

    // Heights of each side asked for, with their total.
    for (int nSide = 0; nSide < 2; ++nSide) {
        if (!(nSide == 0 ? bLeft : bRight))
            continue;
        const double x = nSide == 0 ? 0 : D + S;
        child.SetDirection(nSide == 0 ? "LEFT" : "RIGHT");
        child.DimMoveTo(x, 0, 0);
        DimNamed(child, H1, 0, bInput, "H1");
        DimNamed(child, H2, 0, bInput, "H2");
        DimNamed(child, H3, 0, bInput, "H3");
        if (CountPositive({H1, H2, H3}) >= 2) {
            child.DimMoveTo(x, 0, 1);
            child.DimLineTo(H, 1, Comma(H));
        }
    }

    // Widths over the top, the sketch's from the element's left end.
    child.SetDirection("TOP");
    child.DimMoveTo(bInput ? 0 : D, H, 0);
    if (bInput)
        DimNamed(child, D, 0, TRUE, "D");
    DimNamed(child, W1, 0, bInput, "W1");
    DimNamed(child, W2, 0, bInput, "W2");
    if (bFootway)
        child.DimLineToExtend(W3, 0, Comma(W3), "", TRUE, FALSE);
    else
        DimNamed(child, W3, 0, bInput, "W3");
    DimNamed(child, W4, 0, bInput, "W4");
    DimNamed(child, W5, 0, bInput, "W5");
    long nTier = 1;
    if (CountPositive({W1, W2, W3, W4, W5}) >= 2) {
        child.DimMoveTo(D, H, 1);
        child.DimLineTo(S, 1, Comma(S));
        nTier = 2;
    }
    if (bInput && !bFootway) {
        child.DimMoveTo(0, H, nTier);
        child.DimLineTo(m_dWidthHDan, nTier, Comma(m_dWidthHDan));
    }

    // The recess, measured from the element's left end on the inner side.
    if (m_dW6 > 0 && m_dW7 > 0 && m_dH4 > 0 && m_dH5 > 0) {
        child.SetDirection("LEFT");
        child.DimMoveTo(m_dW6, 0, -1);
        DimNamed(child, m_dH4, -1, bInput, "H4");
        DimNamed(child, m_dH5, -1, bInput, "H5");
        child.SetDirection("BOTTOM");
        child.DimMoveTo(0, m_dH4, -1);
        DimNamed(child, m_dW6, -1, bInput, "W6");
        DimNamed(child, m_dW7, -1, bInput, "W7");
    }

    // Corner leaders, left side then right side. Each side has its foot,
    // the corners of its lower and upper faces, the top corner and the
    // other top corner across, and the widths of its lower and upper faces.
    struct Side {
        CDPoint foot, lower, upper, top, across;
        double wLower, wUpper;
    };
    const CDPoint Dn(D + W1 + W2, H), E(D + W1 + W2 + W3, H);
    const CDPoint Cn(D + W1, H1 + H2), F(D + W1 + W2 + W3 + W4, H1 + H2);
    const Side sides[2] = {{CDPoint(D, 0), CDPoint(D, H1), Cn, Dn, E, W1, W2},
                           {CDPoint(D + S, 0), CDPoint(D + S, H1), F, E, Dn, W5, W4}};
    const double R1 = m_dR1, R2 = m_dR2, R = m_dR, C = m_dC;
    for (int nSide = 0; nSide < 2; ++nSide) {
        const Side& sd = sides[nSide];
        const BOOL bRightSide = nSide == 1;
        if (R1 > 0 && sd.wLower > 0 && H1 > 0)
            DimRadiusLeader(child, sd.lower, sd.foot, sd.upper, R1, bRightSide, bInput, "R1");
        if (R2 > 0 && (sd.wLower > 0 || H2 > 0) && (sd.wUpper > 0 || H3 > 0) && sd.wLower + sd.wUpper > 0)
            DimRadiusLeader(child, sd.upper, sd.lower, sd.top, R2, bRightSide, bInput, "R2");
        if (W3 > 0 && H3 > 0) {
            if (R > 0)
                DimRadiusLeader(child, sd.top, sd.upper, sd.across, R, bRightSide, bInput, "R");
            else if (C > 0)
                DimChamferLeader(child, sd.upper, sd.top, sd.across, C, bRightSide, bInput);
        }
    }

    if (bFootway) {
        CTwinVectorArray tvArr;
        GetTvGuardWallBase(tvArr, 0, 0);
        const CTwinVector& tvWalk = tvArr[7];
        const CDPoint xy1(tvWalk.m_v1.x, tvWalk.m_v1.y), xy2(tvWalk.m_v2.x, tvWalk.m_v2.y);
        const double T = m_dThickPave;

        // The pavement note stands on the pavement a quarter of the way in
        // from the surface's right end.
        child.SetDirection("TOP");
        const CDPoint xyNote = xy1 + (xy2 - xy1) * 0.75;
        CString sThick;
        sThick.Format("(T=%.fmm)", T);
        child.GiSiArrowExtend(xyNote.x, xyNote.y + T, 10 * s, (bLeft ? -25 : 25) * s, bLeft ? 3 : 1,
                              "포장 : " + GetStringPave(m_nTypePave), sThick, FALSE);

        CString sSlope;
        sSlope.Format("%.3f%%", m_dSlopePave * 100);
        ArrowDirectionForSlope(&child, tvWalk.GetXyMid() + CDPoint(0, T + 20), sSlope, tvWalk.GetXyDir(FALSE));

        child.SetDirection(bLeft ? "LEFT" : "RIGHT");
        const CDPoint xyThick = bLeft ? xy1 : xy2;
        child.DimMoveTo(xyThick.x, xyThick.y, 0);
        DimNamed(child, T, 0, bInput, "TP");
    }

    *pSkv << child;
}

void CGuardWall::ArrowDirectionForSlope(CSkavra* pSkv, CDPoint pos, const CString& text, CDPoint dir)
{
    if (pSkv == nullptr)
        return;
    CSkavra child(pSkv);
    const double s = child.GetScaleDim();
    const double w = child.GetTextWidth(text, TRUE);
    const double a = dir.GetAngleDegree();
    child.SetTextAlignHorz(CSkavraBase::ALIGN_CENTER);

    // The text reads along dir, or against it when dir points left, so that
    // it stays upright; n is the side of the arrow the text stands on.
    const bool bAlong = a < 90 || a > 270;
    const CDPoint n = bAlong ? LeftNormal(dir) : RightNormal(dir);
    const CDPoint xyText = pos + dir * (s + w / 2) + n * s;
    child.TextOutA(xyText, text);
    const double aBack = ToRadian(a - 180);
    child.Rotate(xyText, bAlong ? dir : CDPoint(std::cos(aBack), std::sin(aBack)));
    const INT_PTR nText = pSkv->GetEntityCount();
    *pSkv << child;

    // A text that would lie on another is moved out of its way as it is
    // merged; the arrow goes with it, under the text where it now stands.
    CDPoint shift;
    if (pSkv->GetEntityCount() > nText && pSkv->GetEntity(nText).m_nKind == CSkavraEntity::ETT_TEXT)
        shift = pSkv->GetEntity(nText).m_pts[0] - xyText;
    const CDPoint xyStart = pos + shift;
    const CDPoint xyEnd = xyStart + dir * (2 * s + w);
    child.LineTo(xyStart, xyEnd, -1);
    child.Solid(xyEnd + n * (0.5 * s), xyEnd + dir * (3 * s), xyEnd - n * (0.5 * s), xyEnd, -1);
    *pSkv << child;
}

void CGuardWall::DimGuardWall(CSkavra* pSkv, CKorvaneData* pBri, double sta, int bInput, int bLeft,
                              int bRight) const
{
    if (pSkv == nullptr)
        return;
    CSkavra child(pSkv);
    DimGuardWallBase(&child, bInput, bLeft, bRight);
    if (pBri != nullptr) {
        const CDPoint vAng(0, 1);
        const CDPoint xyL = pBri->GetXySlabHDanLeft(sta, vAng, m_nNumberHDan, 0);
        double dy = 0;
        if (IsTypeHDanRoadRailDike() && !m_bRail) {
            // A road dike stands 150 above its slab node.
            dy = -(GetHeight() - 150);
        } else {
            // The base on the higher slab point under the element's feet.
            CTwinVectorArray tvArr;
            GetTvGuardWall(pBri, tvArr, sta, vAng, 0, 0, 0);
            dy = std::max(tvArr[1].m_v1.y, tvArr[13].m_v2.y) - tvArr[0].m_v1.y;
        }
        child.Move(xyL.x, xyL.y + dy, 0);
    }
    *pSkv << child;
}
