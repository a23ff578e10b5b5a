// Level distances: how much of the deck width between the base alignment and
// a point, or beside the base alignment, carries no crossfall.
#include <cmath>

#include "model/DeckAt.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneData.h"

namespace {

const CDPoint kSquare(0, 1);

// A level width left of the base alignment, acc, from a slab whose left edge
// lies at L with the width W: where the slab ends left of the base alignment
// the gap to it is level too, wholly when the deck is level from the road
// centre to the edge, else up to the project's left level distance.
double LeftLevelWithGap(const CKorvaneData& p, long nSeg, double acc, double L, double W)
{
    // L + W is the right edge, so a positive gap means the slab stops short of the base alignment.
    // L = -12 and W = 10 leave a gap of 2; with a level distance of 1.5 only 1.5 of it is added to
    // acc.
    const double gap = -L - W;
    if (gap <= 0)
        return std::fabs(acc);
    if (p.IsLevelFrRoadCenterToEdge(nSeg))
        return std::fabs(acc + gap);
    const double m = p.m_dDisLevelLeft;
    if (m <= 0)
        return std::fabs(acc);
    return std::fabs(acc + (gap > m ? m : gap));
}

}  // namespace

double CKorvaneData::GetDisSlabLeftLevelAct(double sta, CDPoint vAng) const
{
    DeckAt deck(*this, sta);
    return SlabLeftLevel(deck, vAng);
}

// Walks the elements from the left slab edge towards the base alignment, with s as the distance
// from that edge to the far side of the current element. A slab that starts on or right of the
// base alignment has no left part and gives 0.
double CKorvaneData::SlabLeftLevel(DeckAt& deck, CDPoint vAng) const
{
    const double L = deck.DisSlab(vAng, TRUE);
    if (!(L < 0))
        return 0;
    const long seg = deck.Seg();
    const long nQty = deck.QtyHDan();
    double acc = 0, s = 0;
    for (long i = 0; i < nQty; ++i) {
        const double w = deck.LenAct(vAng, i);
        // Summed before the level test, because sloped elements also shift the position of those
        // after them.
        s += w;
        if (!IsLevelHDanApplyLineSlope(seg, i))
            continue;
        if (s <= -L) {
            acc += GetLenHDan(seg, i);
        } else if (s - w < -L) {
            // The element crosses the base alignment, so only its left part counts. With L = -5
            // and widths 3 and 4, the second one adds 2.
            acc += -L - (s - w);
            break;
        }
    }
    return LeftLevelWithGap(*this, seg, acc, L, deck.WidSlab(kSquare));
}

double CKorvaneData::GetDisSlabRightLevelAct(double sta, CDPoint vAng) const
{
    const double W = GetWidSlabAct(sta, kSquare);
    const double L = GetDisSlabLeftAct(sta, kSquare);
    // Past this test the slab reaches right of the base alignment, so the left distance subtracted
    // below holds no gap. The test on vAng.y guards the division.
    if (!(L + W > 0) || vAng.y == 0)
        return 0;
    const long seg = GetNumSegByStation(sta);
    const long nQty = QtyHDanIn(seg);
    double sum = 0;
    for (long i = 0; i < nQty; ++i)
        if (IsLevelHDanApplyLineSlope(seg, i))
            sum += GetLenHDan(seg, i);
    // What is level but not left must be right; dividing by vAng.y stretches it along the skew, so
    // 6 at 0.8 becomes 7.5.
    return (sum - GetDisSlabLeftLevelAct(sta, kSquare)) / vAng.y;
}

double CKorvaneData::GetDisLevelLeft(long nJijum, long nSide, double sta) const
{
    (void)nSide;
    const CJijumData* pJ = JijumAt(nJijum);
    const double staJ = pJ->GetSta();
    const CDPoint dir = pJ->GetAng();
    const double L = GetDisSlabLeftAct(staJ, dir);
    if (!(L < 0))
        return 0;
    const double W = GetWidSlabAct(staJ, dir);
    // The passed sta only picks the segment; edge and widths are measured at the station of the
    // jijum itself.
    const long seg = GetNumSegByStation(sta);
    const CHDanData& hdan = HDanOf(seg);
    const long nQty = QtyHDanIn(seg);
    double acc = 0, s = 0;
    for (long i = 0; i < nQty; ++i) {
        const double w = GetLenHDanAct(staJ, kSquare, i);
        s += w;
        if (!hdan.m_bLevelHDan[i])
            continue;
        if (s <= -L) {
            acc += w;
        } else if (s - w < -L) {
            acc += -L - (s - w);
            break;
        }
    }
    return LeftLevelWithGap(*this, seg, acc, L, W);
}

// dOff is signed from the base alignment, negative to the left, while the result is a distance
// without sign.
double CKorvaneData::GetDisLevelActShoe(long nJijum, long nSide, double dOff) const
{
    if (dOff == 0)
        return 0;
    const double sta = GetStaSlabBaseLine(nJijum, nSide);
    const double L = GetDisSlabLeftAct(sta, kSquare);
    const double R = GetDisSlabRightAct(sta, kSquare);
    const long seg = GetNumSegByStation(sta);
    const BOOL bFlag = IsLevelFrRoadCenterToEdge(seg);
    if ((L >= 0 && dOff <= L) || (R <= 0 && dOff >= R))
        return bFlag ? 0 : std::fabs(dOff);

    double acc = 0;
    // Here the point lies beyond any gap between slab and base alignment. With the flag set the
    // whole gap is counted now, which is why the closing returns add nothing more for it.
    if (bFlag) {
        if (L > 0 && dOff > L)
            acc += std::fabs(L);
        if (R < 0 && dOff < R)
            acc += std::fabs(R);
    }

    const CHDanData& hdan = HDanOf(seg);
    const long nQty = QtyHDanIn(seg);
    double xl = L;
    for (long i = 0; i < nQty; ++i) {
        const double w = GetLenHDanAct(sta, kSquare, i);
        const double xr = xl + w;
        // For a point on the left, elements starting at or beyond the base alignment cannot lie in
        // between.
        if (dOff < 0 && xl >= 0)
            break;
        if (hdan.m_bLevelHDan[i]) {
            if (dOff > 0) {
                // Elements wholly left of the base alignment add nothing.
                if (xr > 0 && xl <= 0 && dOff <= xr)
                    return std::fabs(dOff);
                // Only the part right of the base alignment counts: an element from -2 to 3 adds 3
                // for a point at 5.
                if (xr > 0 && xl < 0 && xr < dOff)
                    acc += xr;
                else if (xl >= 0 && xr <= dOff)
                    acc += w;
                else if (xl >= 0 && xl <= dOff && dOff < xr)
                    acc += dOff - xl;
            } else {
                if (xl <= dOff && xr >= 0)
                    return std::fabs(dOff);
                // For a point at -6, level elements from -8 to -5, -5 to -2 and -2 to 1 add 1, 3
                // and 2, which makes the full 6.
                if (dOff <= xl && xr <= 0)
                    acc += w;
                else if (xl <= dOff && dOff <= xr)
                    acc += xr - dOff;
                else if (dOff < xl && xr > 0)
                    acc += std::fabs(xl);
            }
        }
        xl = xr;
    }

    // Without the flag the gap counts only up to the project's level distance for that side, and
    // not at all when that distance is zero or negative.
    if (R < 0) {
        const double m = m_dDisLevelLeft;
        if (bFlag || m <= 0)
            return std::fabs(acc);
        return std::fabs(acc + (std::fabs(R) <= m ? std::fabs(R) : m));
    }
    const double m = m_dDisLevelRight;
    if (L <= 0 || bFlag || m <= 0)
        return std::fabs(acc);
    return std::fabs(acc + (m >= L ? L : m));
}
