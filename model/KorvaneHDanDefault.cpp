// Element type texts with the side of the deck, and the default
// cross-section layouts of a road or railway deck with their barrier records
// and rail lines.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneData.h"

namespace {

const CDPoint kSquare(0, 1);
const char* const kSideLeft = "(좌)";
const char* const kSideRight = "(우)";

struct DefaultElement {
    double dWidth;
    long nType;
};

// Railway deck: kerb and footway at both edges, a track bed of 3400 per
// track, and two plain elements taking up the rest.
std::vector<DefaultElement> RailLayout(double w)
{
    const double dn = 4 - std::trunc((2000 - w) / 3400);
    // The layout holds at most 30 elements: further tracks widen the two
    // plain elements instead.
    const long n = dn >= CHDanData::nMaxHDan ? CHDanData::nMaxHDan : (dn > 4 ? static_cast<long>(dn) : 4);
    const long m = n - 4;
    const double L = w - 2000 < 3400 ? (w - 2000) / 2 : (w - m * 3400 - 2000) / 2;
    std::vector<DefaultElement> e(n);
    for (long i = 0; i < n; ++i) {
        if (i == 0 || i == n - 1)
            e[i] = {1000, 7};
        else if (i == 1 || i == n - 2)
            e[i] = {L, 0};
        else
            e[i] = {3400, 6};
    }
    return e;
}

// Road deck of slab width w: barriers at the edges, then by the width between
// them one or two roadways, a median, and footways with kerbs.
std::vector<DefaultElement> RoadLayout(double w)
{
    const double x = w - 900;
    if (x <= 7000)
        return {{450, 1}, {x / 2, 0}, {x / 2, 0}, {450, 1}};
    if (x < 14360)
        return {{450, 1}, {(x - 610) / 2, 0}, {610, 2}, {(x - 610) / 2, 0}, {450, 1}};
    const double r = (x - 4970) / 2;
    return {{450, 1}, {2000, 4}, {180, 5}, {r, 0}, {610, 2}, {r, 0}, {180, 5}, {2000, 4}, {450, 1}};
}

// The name without a trailing side mark.
CString WithoutSide(const CString& sName)
{
    for (const char* mark : {kSideLeft, kSideRight}) {
        const int nMark = static_cast<int>(std::char_traits<char>::length(mark));
        if (sName.GetLength() >= nMark && sName.Right(nMark) == mark)
            return sName.Left(sName.GetLength() - nMark);
    }
    return sName;
}

}  // namespace

CString CKorvaneData::GetStringTypeHDan(long nSeg, long i, int bSide) const
{
    CString sName = CHDanData::GetNameTypeHDan(GetTypeHDan(nSeg, i), m_bRailDesign);
    if (bSide)
        sName += IsLeftHDan(nSeg, i) ? kSideLeft : kSideRight;
    return sName;
}

// Every name that GetStringTypeHDan gives with the side is read back, not
// only the barrier and half-median names.
void CKorvaneData::SetTypeHDanByString(long nSeg, long i, int bSide, CString sName)
{
    if (bSide)
        sName = WithoutSide(sName);
    SetTypeHDan(nSeg, i, CHDanData::GetTypeHDanByName(sName, m_bRailDesign));
}

void CKorvaneData::SetDataDefaultHDanSlab(long nSeg)
{
    CHDanData* pHDan = HDanAt(nSeg);
    if (!pHDan)
        return;
    pHDan->m_dThickSlab = 250;
    pHDan->m_dThickPave = m_bRailDesign ? 0 : 80;

    const double sta = GetStaBridgeMid(nSeg);
    const double w = GetWidSlabAct(sta, kSquare);
    const CJijumData* pFirst = JijumAt(GetNumJijumBySeg(nSeg, TRUE));
    const bool bLeftOnBase = pFirst->m_nNumLineSlabLeft[1] == m_nNumLineBase;
    const bool bRightOnBase = pFirst->m_nNumLineSlabRight[1] == m_nNumLineBase;

    std::vector<DefaultElement> layout;
    if (m_bRailDesign) {
        pHDan->m_dHeightDosangUnderTie = 300;
        pHDan->m_dSlopeDosang = 1.8;
        pHDan->m_dHeightRail = 145.6917;
        pHDan->m_dReservedHDan8 = 30;
        layout = RailLayout(w);
    } else {
        layout = RoadLayout(w);
    }
    pHDan->m_bApplyLineSlope = 1;

    const long n = static_cast<long>(layout.size());
    pHDan->m_nQtyHDan = n;
    // Variable flags left from an earlier layout would name other elements.
    for (BOOL& b : pHDan->m_bVariableLenHDan)
        b = FALSE;
    for (long i = 0; i < n; ++i) {
        pHDan->m_dLengthHDan[i] = layout[i].dWidth;
        pHDan->m_nTypeHDan[i] = layout[i].nType;
        if (!m_bRailDesign)
            pHDan->m_bLevelHDan[i] = FALSE;
    }
    if (!m_bRailDesign) {
        long nFirst = -1, nLast = -1;
        for (long i = 0; i < n; ++i) {
            if (layout[i].nType != 0)
                continue;
            if (nFirst < 0)
                nFirst = i;
            nLast = i;
        }
        if (!bLeftOnBase && nFirst >= 0)
            pHDan->m_bVariableLenHDan[nFirst] = TRUE;
        if (!bRightOnBase && nLast >= 0)
            pHDan->m_bVariableLenHDan[nLast] = TRUE;
    }
    // Slopes last: with the crossfall of the alignment they depend on the
    // widths and flags of the whole layout.
    for (long i = 0; i < n; ++i)
        pHDan->m_dSlopeHDan[i] = GetSlopeHDanByStation(sta, i, -1);

    MakeGuardWall(nSeg, n);
    for (long i = 0; i < n; ++i) {
        CGuardWall* pWall = GetGuardWallByHDan(nSeg, i);
        if (!pWall)
            continue;
        pWall->m_nType = pHDan->m_nTypeHDan[i];
        pWall->m_nNumberHDan = i;
        pWall->m_bRail = m_bRailDesign;
        pWall->m_bLeftGuardFence = IsLeftHDan(nSeg, i);
        pWall->m_dWidthHDan = GetLenHDan(nSeg, i);
        pWall->SetDataDefaultGuardWall(GetThickPave(nSeg));
    }
}

void CKorvaneData::SetDataDefaultHDanRail(long nSeg)
{
    CHDanData* pHDan = HDanAt(nSeg);
    if (!pHDan)
        return;
    const double sta = GetStaBridgeMid(nSeg);
    const double dl = GetDisSlabLeftAct(sta, kSquare);
    const long nWalk = std::min(QtyHDanIn(nSeg), GetQtyGuardWall(nSeg));
    long k = 0;
    double s = 0;
    for (long i = 0; i < nWalk; ++i) {
        const CGuardWall* pWall = GetGuardWallByHDan(nSeg, i);
        const double w = GetLenHDanAct(sta, kSquare, i);
        if (pWall && pWall->IsTypeHDanRailTotalDosang() && k < CHDanData::nMaxRailLine) {
            pHDan->m_nNumRailLine[k] = m_nNumLineBase;
            pHDan->m_dLenRailByLine[k] = w / 2 + s + dl;
            ++k;
        }
        s += w;
    }
    pHDan->m_nQtyRailNode = k;
}
