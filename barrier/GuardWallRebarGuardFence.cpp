// Bars of the road guard fence and the rail gravel stop (a cage of two main
// bars, a cap and a short bar on the deck side, with rows of bar points and
// ties), and of the rail curb (an outer bar, a cap and a deck bar).
#include <cmath>
#include <vector>

#include "model/GuardWall.h"
#include "util/PointArray.h"

namespace {

// Cap legs end this far below the top bar line; the short bars run this far
// past their last bend.
constexpr double kLenBarEnd = 100;

constexpr long kFaceTop = 7;

// The bar line of one face of the outline.
struct BarLine {
    CDPoint stt, end;
};

BarLine GetBarLine(const CGuardWall& g, const CTwinVectorArray& tvArrGuard, long nFace)
{
    BarLine line;
    g.GetXyRebarFace(tvArrGuard, nFace, line.stt, line.end);
    return line;
}

// Corner of two bar lines given in the order of the outline.
CDPoint GetCorner(const BarLine& first, const BarLine& second)
{
    return CGuardWall::GetXyRebarCorner(first.stt, first.end, second.stt, second.end);
}

// Corner of two bar lines of one side given from the bottom up: the left side
// runs up the outline, the right side down it.
CDPoint GetCornerUp(bool bLeftSide, const BarLine& lower, const BarLine& upper)
{
    return bLeftSide ? GetCorner(lower, upper) : GetCorner(upper, lower);
}

// A bar standing on the anchorage level: the hook ending at the leg's lower
// end xyLeg, the leg up to the first point of the path, then along the path.
void AddBarFromHook(const CGuardWall& g, CDPoint xyLeg, const std::vector<CDPoint>& path, CTwinVectorArray& tvArrRebar,
                    CTwinVectorArray& tvArrBar)
{
    CGuardWall::AddRebarPiece(tvArrRebar, tvArrBar, g.GetXyRebarHookTip(xyLeg), xyLeg);
    CDPoint xyPrev = xyLeg;
    for (const CDPoint& xy : path) {
        CGuardWall::AddRebarPiece(tvArrRebar, tvArrBar, xyPrev, xy);
        xyPrev = xy;
    }
}

// One main bar of the guard-fence cage, on the left or the right side.
struct MainBar {
    CDPoint xyLeg;              // lower end of the leg
    std::vector<CDPoint> path;  // the base point on the base chord, then the
                                // corners up to the top corner
    CDPoint GetXyTop() const { return path.back(); }
    // Start of the last piece, the one ending at the top corner.
    CDPoint GetXyLastBend() const { return path[path.size() - 2]; }
};

// The faces of the cage on one side that a main bar follows, from the
// bottom up: those whose height is not zero, or the lowest alone when every
// height is zero.
std::vector<long> GetFacesMainBar(const CGuardWall& g, bool bLeftSide)
{
    const long facesLeft[3] = {1, 3, 5};
    const long facesRight[3] = {13, 11, 9};
    const double heights[3] = {g.m_dH1, g.m_dH2, g.m_dH3};
    const long* faces = bLeftSide ? facesLeft : facesRight;
    std::vector<long> used;
    for (int i = 0; i < 3; ++i)
        if (heights[i] != 0)
            used.push_back(faces[i]);
    if (used.empty())
        used.push_back(faces[0]);
    return used;
}

MainBar GetMainBar(const CGuardWall& g, const CTwinVectorArray& tvArrGuard, bool bLeftSide, double yA)
{
    const std::vector<long> faces = GetFacesMainBar(g, bLeftSide);
    std::vector<BarLine> lines;
    for (long nFace : faces)
        lines.push_back(GetBarLine(g, tvArrGuard, nFace));
    const BarLine& lowest = lines.front();

    MainBar bar;
    const CDPoint xyBase = CGuardWall::GetXyRebarBase(tvArrGuard, lowest.stt, lowest.end);
    // The left bar of a left element, and of a right one that bends at least
    // once, goes straight down; otherwise the leg carries on the lowest bar
    // line.
    const bool bStraightDown = bLeftSide && (g.IsLeftGuardFence() || faces.size() >= 2);
    bar.xyLeg = bStraightDown ? CDPoint(xyBase.x, yA) : CGuardWall::GetXyRebarLineAtY(lowest.stt, lowest.end, yA);

    bar.path.push_back(xyBase);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        bar.path.push_back(GetCornerUp(bLeftSide, lines[i], lines[i + 1]));
    const BarLine top = GetBarLine(g, tvArrGuard, kFaceTop);
    bar.path.push_back(bLeftSide ? GetCorner(lines.back(), top) : GetCorner(top, lines.back()));
    return bar;
}

// A bar of the single point xy: a row through xy finds its point there.
CTwinVectorArray GetPointBar(CDPoint xy)
{
    CTwinVectorArray tvArrBar, tvArrUnused;
    CGuardWall::AddRebarPiece(tvArrUnused, tvArrBar, xy, xy);
    return tvArrBar;
}

// Rows of the rail curb: one for each started unit of m_dQtyRebar1, none
// for a count that is not above zero, at most nMaxQtyRebarSpace.
long GetQtyRowRailCurb(const CGuardWall& g)
{
    if (!(g.m_dQtyRebar1 > 0))
        return 0;
    if (g.m_dQtyRebar1 >= CGuardWall::nMaxQtyRebarSpace)
        return CGuardWall::nMaxQtyRebarSpace;
    return static_cast<long>(std::ceil(g.m_dQtyRebar1));
}

}  // namespace

void CGuardWall::GetTvRebarGuardFence(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArrGuard,
                                      CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot)
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArrGuard, dDot, {m_dLenAnchor}))
        return;

    double dLenCalc1 = 150, dLenCalc2 = 200;
    const double yb = GetYRebarBaseDeckSide(tvArrGuard);
    const double yA = GetYRebarAnchor(yb);

    // Main bars, each up to its top corner, and the cap between the corners.
    // Each main bar keeps all its pieces, hook and leg included, for the row
    // searches: a row at the base height may lie below a base point on a
    // sloping seat.
    const MainBar barL = GetMainBar(*this, tvArrGuard, true, yA);
    const MainBar barR = GetMainBar(*this, tvArrGuard, false, yA);
    const CDPoint xyTL = barL.GetXyTop(), xyTR = barR.GetXyTop();
    CTwinVectorArray tvArrBarL, tvArrBarR, tvArrCap;
    AddBarFromHook(*this, barL.xyLeg, barL.path, tvArrRebar, tvArrBarL);
    AddRebarPiece(tvArrRebar, tvArrCap, GetXyRebarCapLeg(tvArrGuard, barL.GetXyLastBend(), xyTL, kLenBarEnd), xyTL);
    AddRebarPiece(tvArrRebar, tvArrCap, xyTL, xyTR);
    AddRebarPiece(tvArrRebar, tvArrCap, xyTR, GetXyRebarCapLeg(tvArrGuard, barR.GetXyLastBend(), xyTR, kLenBarEnd));
    AddBarFromHook(*this, barR.xyLeg, barR.path, tvArrRebar, tvArrBarR);

    // The short bar on the deck side, where the deck side bends twice; its
    // bends give the heights of the two lowest rows.
    const bool bHeights = m_dH1 > 0 && m_dH2 > 0 && m_dH3 > 0;
    const bool bWidths = (m_dW1 > 0 && m_dW2 > 0) || (m_dW4 > 0 && m_dW5 > 0);
    if (bHeights && bWidths) {
        const bool bDeckLeft = !IsLeftGuardFence();
        const BarLine lower = GetBarLine(*this, tvArrGuard, bDeckLeft ? 1 : 13);
        const BarLine middle = GetBarLine(*this, tvArrGuard, bDeckLeft ? 3 : 11);
        const BarLine upper = GetBarLine(*this, tvArrGuard, bDeckLeft ? 5 : 9);
        const CDPoint xyBase = GetXyRebarBase(tvArrGuard, lower.stt, lower.end);
        const CDPoint K1 = GetCornerUp(bDeckLeft, lower, middle);
        const CDPoint K2 = GetCornerUp(bDeckLeft, middle, upper);
        CTwinVectorArray tvArrShort;
        AddBarFromHook(*this, CDPoint(xyBase.x, yA), {xyBase, K1, K1 + (K2 - K1).Unit() * kLenBarEnd}, tvArrRebar,
                       tvArrShort);
        dLenCalc1 = K1.y - yb;
        dLenCalc2 = K2.y - K1.y;
    }

    SetLenRebarCalc(dLenCalc1, dLenCalc2);
    // A gravel stop has no lowest rows: its rows of equal spaces start at the
    // base height.
    const bool bGravel = IsTypeHDanRailDetectGravel() != FALSE;
    if (bGravel) {
        m_dLenRebarCalc1 = m_dLenRebar1 = 0;
        m_dLenRebarCalc2 = m_dLenRebar2 = 0;
    }

    // The two lowest rows are drawn where their length is above zero; the
    // upper one found sets where the rows of equal spaces begin.
    struct Row {
        double y, len;
    };
    const double L1 = m_dLenRebar1, L2 = m_dLenRebar2;
    bool bFound = false;
    double y2 = yb;
    for (const Row row : {Row{yb + L1, L1}, Row{yb + L1 + L2, L2}}) {
        CDPoint xyLeft, xyRight;
        if (!GetXyRebarRowPoint(tvArrBarL, row.y, xyLeft) || !GetXyRebarRowPoint(tvArrBarR, row.y, xyRight))
            continue;
        bFound = true;
        y2 = row.y;
        if (!bGravel && row.len > 0)
            AddRebarRow(tvArrBarL, tvArrBarR, row.y, TRUE, tvArrRebar, xyArrDot, dDot);
    }
    if (bFound)
        AddRebarRowsBySpace(tvArrBarL, tvArrBarR, y2, xyTL, xyTR, tvArrRebar, xyArrDot, dDot);
}

void CGuardWall::GetTvRebarRailGuardFence(CKorvaneData* /*pBri*/, const CTwinVectorArray& tvArrGuard,
                                          CTwinVectorArray& tvArrRebar, CDPointArray& xyArrDot, double dDot) const
{
    const CRebarRunGuard guard(*this, tvArrRebar, xyArrDot);
    if (!IsInputForRebar(tvArrGuard, dDot, {m_dLenAnchor}))
        return;

    const bool bLeft = IsLeftGuardFence() != FALSE;
    const double yA = GetYRebarAnchor(GetYRebarBaseDeckSide(tvArrGuard));
    const BarLine top = GetBarLine(*this, tvArrGuard, kFaceTop);
    const BarLine upperL = GetBarLine(*this, tvArrGuard, 5);
    const BarLine upperR = GetBarLine(*this, tvArrGuard, 9);
    const CDPoint xyTL = GetCorner(upperL, top), xyTR = GetCorner(top, upperR);
    const CDPoint xyTopOuter = bLeft ? xyTL : xyTR, xyTopDeck = bLeft ? xyTR : xyTL;

    // Outer bar: straight from its base point to the outer top corner.
    const BarLine lowerOuter = GetBarLine(*this, tvArrGuard, bLeft ? 1 : 13);
    const CDPoint xyBaseOuter = GetXyRebarBase(tvArrGuard, lowerOuter.stt, lowerOuter.end);
    // Deck bar: up the lowest deck face to the ledge, then along it past the
    // upper face, horizontally towards the inside.
    const bool bDeckLeft = !bLeft;
    const BarLine lowerDeck = GetBarLine(*this, tvArrGuard, bDeckLeft ? 1 : 13);
    const BarLine middleDeck = GetBarLine(*this, tvArrGuard, bDeckLeft ? 3 : 11);
    const BarLine& upperDeck = bDeckLeft ? upperL : upperR;
    const CDPoint xyBaseDeck = GetXyRebarBase(tvArrGuard, lowerDeck.stt, lowerDeck.end);
    const CDPoint K1 = GetCornerUp(bDeckLeft, lowerDeck, middleDeck);
    const CDPoint K2 = GetCornerUp(bDeckLeft, middleDeck, upperDeck);
    const CDPoint xyEndDeck(K2.x - GetSignRebar() * kLenBarEnd, K2.y);

    CTwinVectorArray tvArrOuter, tvArrCap, tvArrDeck;
    const auto addOuter = [&] {
        AddBarFromHook(*this, CDPoint(xyBaseOuter.x, yA), {xyBaseOuter, xyTopOuter}, tvArrRebar, tvArrOuter);
    };
    const auto addDeck = [&] {
        AddBarFromHook(*this, CDPoint(xyBaseDeck.x, yA), {xyBaseDeck, K1, xyEndDeck}, tvArrRebar, tvArrDeck);
    };

    // Left bar, cap, right bar. The deck-side cap leg reaches below the ledge.
    if (bLeft)
        addOuter();
    else
        addDeck();
    const double dDropL = kLenBarEnd + (bLeft ? 0 : m_dH3);
    const double dDropR = kLenBarEnd + (bLeft ? m_dH3 : 0);
    AddRebarPiece(tvArrRebar, tvArrCap, GetXyRebarCapLeg(tvArrGuard, upperL.stt, upperL.end, dDropL), xyTL);
    AddRebarPiece(tvArrRebar, tvArrCap, xyTL, xyTR);
    AddRebarPiece(tvArrRebar, tvArrCap, xyTR, GetXyRebarCapLeg(tvArrGuard, upperR.stt, upperR.end, dDropR));
    if (bLeft)
        addDeck();
    else
        addOuter();

    // Corner points, then rows down from the top at the first bar length: the
    // outer point under the outer top corner, the deck point on the deck bar
    // or, above it, under the deck-side top corner.
    const double d = CGuardWall::dDotInset * dDot;
    xyArrDot.Add(CDPoint(xyTL.x + d, xyTL.y - d));
    xyArrDot.Add(CDPoint(xyTR.x - d, xyTR.y - d));
    const long nRow = GetQtyRowRailCurb(*this);
    const double dStepTie = std::trunc(m_dStepTie);
    for (long k = 1; k <= nRow; ++k) {
        const double y = xyTL.y - k * m_dLenRebar1;
        const CDPoint xyOuter(xyTopOuter.x, y);
        CDPoint xyDeck(xyTopDeck.x, y);
        GetXyRebarRowPoint(tvArrDeck, y, xyDeck);
        // A tie step below one ties no row: no row number is a multiple of 0.
        const bool bTie = dStepTie >= 1 && std::fmod(k, dStepTie) == 0;
        AddRebarRow(GetPointBar(bLeft ? xyOuter : xyDeck), GetPointBar(bLeft ? xyDeck : xyOuter), y,
                    bTie ? TRUE : FALSE, tvArrRebar, xyArrDot, dDot);
    }
}
