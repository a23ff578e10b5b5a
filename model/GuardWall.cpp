/*
 * Describes one element on the bridge deck, such as a guard fence, central wall, kerb or footway:
 * its profile, reinforcement, pavement and self-weight pieces. The type number, the rail flag and
 * the side together select the default profile, and for railway elements the strip width goes into
 * it too, so these are set first. Copying and archiving walk a shared table of member pointers.
 * The area and centroid are worked out afresh from the profile on each request, and the piece
 * lists left behind belong to the last calculation.
 */
#include "model/GuardWall.h"

#include <cmath>

#include "model/RecordFields.h"
#include "util/Rounding.h"

template long MakeObjArray<CGuardWall>(long n, CObArray& arr);
template long CopyObjArray<CGuardWall>(CObArray& target, const CObArray& source);
template void SerializeObjArray<CGuardWall>(CArchive& ar, CObArray& arr);
template long MakeObjArray<CRebar>(long n, CObArray& arr);
template long CopyObjArray<CRebar>(CObArray& target, const CObArray& source);
template void SerializeObjArray<CRebar>(CArchive& ar, CObArray& arr);
// The shapes are copied with the element but not written by Serialize, so they need no archive
// helper.
template long CopyObjArray<CTwinVectorAreaShape>(CObArray& target, const CObArray& source);

namespace {

// Profile and reinforcement doubles in their archive order.
double CGuardWall::* const kProfileFields[] = {
    &CGuardWall::m_dW1,        &CGuardWall::m_dW2,         &CGuardWall::m_dW3,
    &CGuardWall::m_dW4,        &CGuardWall::m_dW5,         &CGuardWall::m_dH1,
    &CGuardWall::m_dH2,        &CGuardWall::m_dH3,         &CGuardWall::m_dR1,
    &CGuardWall::m_dR2,        &CGuardWall::m_dR,          &CGuardWall::m_dC,
    &CGuardWall::m_dW6,        &CGuardWall::m_dW7,         &CGuardWall::m_dH4,
    &CGuardWall::m_dH5,        &CGuardWall::m_dDia1,       &CGuardWall::m_dDia2,
    &CGuardWall::m_dDia3,      &CGuardWall::m_dRebarEtc1,  &CGuardWall::m_dCoverTop,
    &CGuardWall::m_dCoverLeft, &CGuardWall::m_dCoverRight, &CGuardWall::m_dLenAnchor,
    &CGuardWall::m_dLenRebar1, &CGuardWall::m_dLenRebar2,  &CGuardWall::m_dQtyRebar1,
    &CGuardWall::m_dQtyRebar2, &CGuardWall::m_dCtcRebar1,  &CGuardWall::m_dCtcRebar2,
    &CGuardWall::m_dLenHook,   &CGuardWall::m_dRebarEtc2,  &CGuardWall::m_dStepTie,
};

// The reinforcement values that compare after rounding to 5 decimals.
double CGuardWall::* const kRoundedCompareFields[] = {
    &CGuardWall::m_dRebarEtc1, &CGuardWall::m_dLenAnchor, &CGuardWall::m_dLenRebar1,
    &CGuardWall::m_dLenRebar2, &CGuardWall::m_dQtyRebar1, &CGuardWall::m_dQtyRebar2,
    &CGuardWall::m_dCtcRebar1, &CGuardWall::m_dCtcRebar2, &CGuardWall::m_dLenHook,
    &CGuardWall::m_dRebarEtc2, &CGuardWall::m_dStepTie,
};

// The widths run from left to right, the heights from the bottom up, as InitCalculate uses them.
// For a symmetric pair of elements the right one takes w1 to w5 in reverse order.
void SetShape(CGuardWall& g, double d, double w1, double w2, double w3, double w4, double w5,
              double h1, double h2, double h3)
{
    g.m_dD = d;
    g.m_dW1 = w1;
    g.m_dW2 = w2;
    g.m_dW3 = w3;
    g.m_dW4 = w4;
    g.m_dW5 = w5;
    g.m_dH1 = h1;
    g.m_dH2 = h2;
    g.m_dH3 = h3;
}

void SetCorners(CGuardWall& g, double r1, double r2, double r, double c, double etc3)
{
    g.m_dR1 = r1;
    g.m_dR2 = r2;
    g.m_dR = r;
    g.m_dC = c;
    g.m_dRebarEtc3 = etc3;
}

// w6 is the distance from the left edge to the recess and w7 its width; operator== relies on this
// to find the mirrored position.
void SetRecess(CGuardWall& g, double w6, double w7, double h4, double h5)
{
    g.m_dW6 = w6;
    g.m_dW7 = w7;
    g.m_dH4 = h4;
    g.m_dH5 = h5;
}

// Footway pavement: the surface slopes down towards the outer edge.
void SetFootwayPave(CGuardWall& g, long nTypeInnerFill, double dThickPave)
{
    g.m_nTypePave = 0;
    g.m_nTypeInnerFill = nTypeInnerFill;
    g.m_dWeightPave = 2300;
    g.m_dWeightInnerFill = 2000;
    g.m_dThickPave = dThickPave;
    g.m_dSlopePave = g.IsLeftGuardFence() ? -0.02 : 0.02;
}

// Returns the index of the first match, or -1 for an unknown name.
long FindName(const CStringArray& arr, const CString& sName)
{
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        if (arr[i] == sName)
            return static_cast<long>(i);
    return -1;
}

// An index outside the list gives an empty text, so the -1 that FindName returns for an unknown
// name can be passed in.
CString NameAt(const CStringArray& arr, long n)
{
    if (n < 0 || n >= arr.GetSize())
        return CString();
    return arr[n];
}

}  // namespace

CGuardWall::CGuardWall()
    : m_nType(0), m_nNumberHDan(0), m_bRail(FALSE), m_bLeftGuardFence(TRUE), m_dWidthHDan(0),
      m_bSoundProof(FALSE), m_dD(0), m_dW1(0), m_dW2(0), m_dW3(0), m_dW4(0), m_dW5(0), m_dH1(0),
      m_dH2(0), m_dH3(72), m_dR1(0), m_dR2(0), m_dR(0), m_dC(0), m_dW6(0), m_dW7(0), m_dH4(0),
      m_dH5(0), m_dDia1(0), m_dDia2(0), m_dDia3(0), m_dRebarEtc1(0), m_dCoverTop(0),
      m_dCoverLeft(0), m_dCoverRight(0), m_dLenAnchor(0), m_dLenRebar1(0), m_dLenRebar2(0),
      m_dQtyRebar1(0), m_dQtyRebar2(0), m_dCtcRebar1(0), m_dCtcRebar2(0), m_dLenHook(0),
      m_dRebarEtc2(0), m_dStepTie(0), m_dLenRebarCalc1(0), m_dLenRebarCalc2(0), m_dRebarEtc3(0),
      m_nQtyRowCtcTop(0), m_nQtyRowCtcSide(0), m_nQtyCtcTop{}, m_nQtyCtcSide{}, m_dCtcTop{},
      m_dCtcSide{}, m_nTypePave(0), m_nTypeInnerFill(0), m_dWeightPave(1000),
      m_dWeightInnerFill(1000), m_dThickPave(20), m_dSlopePave(-0.02), m_dFck(0), m_dFy(0),
      m_bDowelCenterGuard(FALSE), m_dAreaPiece{}, m_dDisPiece{}, m_dDepthDotLower(0)
{
    // A name's position in its list is the number that GetNumPave and GetNumInnerFill return, so
    // changing the order changes those numbers. The two lists count separately: "콘크리트" is 1 for
    // the pavement and 0 for the inner fill.
    m_sArrPave.Add("투수콘");
    m_sArrPave.Add("콘크리트");
    m_sArrInnerFill.Add("콘크리트");
    m_sArrInnerFill.Add("몰탈");
    m_sArrInnerFill.Add("모래");
    MakeObjArray<CRebar>(nQtyRebarRecord, m_arrRebar);
}

CGuardWall::~CGuardWall()
{
    MakeObjArray<CRebar>(0, m_arrRebar);
    // The array holds bare pointers, and RemoveAll drops them without freeing the objects, so they
    // are deleted first.
    for (INT_PTR i = 0; i < m_arrAreaShape.GetSize(); ++i)
        delete static_cast<CTwinVectorAreaShape*>(m_arrAreaShape[i]);
    m_arrAreaShape.RemoveAll();
}

// Copies the element's data and deep-copies the two record arrays. The name lists are left out
// because the constructor fills them alike in each object, and the self-weight pieces are left out
// because InitCalculate produces them again.
CGuardWall& CGuardWall::operator=(const CGuardWall& src)
{
    // Copying an array onto itself could destroy the records that are still to be read.
    if (this == &src)
        return *this;
    m_nType = src.m_nType;
    m_nNumberHDan = src.m_nNumberHDan;
    m_bRail = src.m_bRail;
    m_bLeftGuardFence = src.m_bLeftGuardFence;
    m_bSoundProof = src.m_bSoundProof;
    m_bDowelCenterGuard = src.m_bDowelCenterGuard;
    m_dD = src.m_dD;
    m_xyOrg = src.m_xyOrg;
    for (double CGuardWall::*f : kProfileFields)
        this->*f = src.*f;
    m_dWidthHDan = src.m_dWidthHDan;
    m_dLenRebarCalc1 = src.m_dLenRebarCalc1;
    m_dLenRebarCalc2 = src.m_dLenRebarCalc2;
    m_dRebarEtc3 = src.m_dRebarEtc3;
    m_nTypePave = src.m_nTypePave;
    m_nTypeInnerFill = src.m_nTypeInnerFill;
    m_dWeightPave = src.m_dWeightPave;
    m_dWeightInnerFill = src.m_dWeightInnerFill;
    m_dThickPave = src.m_dThickPave;
    m_dSlopePave = src.m_dSlopePave;
    m_nQtyRowCtcTop = src.m_nQtyRowCtcTop;
    m_nQtyRowCtcSide = src.m_nQtyRowCtcSide;
    CopyArray(m_nQtyCtcTop, src.m_nQtyCtcTop);
    CopyArray(m_nQtyCtcSide, src.m_nQtyCtcSide);
    CopyArray(m_dCtcTop, src.m_dCtcTop);
    CopyArray(m_dCtcSide, src.m_dCtcSide);
    CopyObjArray<CRebar>(m_arrRebar, src.m_arrRebar);
    m_dFck = src.m_dFck;
    m_dFy = src.m_dFy;
    m_dDepthDotLower = src.m_dDepthDotLower;
    CopyObjArray<CTwinVectorAreaShape>(m_arrAreaShape, src.m_arrAreaShape);
    return *this;
}

// Widths compare as they stand or mirrored, so a left and a right element of
// one profile are equal. The recess and the spacing tables are compared only
// when this record has them; a record without them equals one that has them.
BOOL CGuardWall::operator==(const CGuardWall& o) const
{
    const bool bSameWidths = m_dW1 == o.m_dW1 && m_dW2 == o.m_dW2 && m_dW3 == o.m_dW3 &&
                             m_dW4 == o.m_dW4 && m_dW5 == o.m_dW5;
    // The default guard fences show the case: left has widths 0, 0, 230, 70, 120 and right has
    // 120, 70, 230, 0, 0.
    const bool bMirrored = m_dW1 == o.m_dW5 && m_dW2 == o.m_dW4 && m_dW3 == o.m_dW3 &&
                           m_dW4 == o.m_dW2 && m_dW5 == o.m_dW1;
    if (!bSameWidths && !bMirrored)
        return FALSE;
    if (m_dW6 > 0) {
        if (m_dH4 != o.m_dH4 || m_dH5 != o.m_dH5 || m_dW7 != o.m_dW7)
            return FALSE;
        // The recess may lie at the same distance from the left edge or at the mirrored one. In an
        // element 1500 wide, a recess 300 wide at 550 matches one at 1500 - 550 - 300 = 650.
        const bool bSamePlace = m_dW6 == o.m_dW6 || GetWidth() - m_dW6 - m_dW7 == o.m_dW6 ||
                                o.GetWidth() - o.m_dW6 - o.m_dW7 == m_dW6;
        if (!bSamePlace)
            return FALSE;
    }
    // Only the total height counts: 205 + 175 + 970 equals 200 + 175 + 975.
    if (GetHeight() != o.GetHeight())
        return FALSE;
    // Diameters compare by their whole millimetres, so 12.2 equals 12.7 while 15.9 differs from
    // 16.
    if (std::trunc(m_dDia1) != std::trunc(o.m_dDia1) || std::trunc(m_dDia2) != std::trunc(o.m_dDia2) ||
        std::trunc(m_dDia3) != std::trunc(o.m_dDia3))
        return FALSE;
    // Rounding keeps tiny calculation differences from making two elements unequal: 0.123451 and
    // 0.123454 both become 0.12345.
    for (double CGuardWall::*f : kRoundedCompareFields)
        if (Round(this->*f, 5) != Round(o.*f, 5))
            return FALSE;
    if (m_dFck != o.m_dFck || m_dFy != o.m_dFy)
        return FALSE;
    // The tables count only when this element has rows in both. The row counts must agree before
    // the rows are compared, and the loops stay within the fixed table size.
    if (m_nQtyRowCtcTop > 0 && m_nQtyRowCtcSide > 0) {
        if (m_nQtyRowCtcTop != o.m_nQtyRowCtcTop || m_nQtyRowCtcSide != o.m_nQtyRowCtcSide)
            return FALSE;
        for (long i = 0; i < GetQtyRowCtcTopInTable(); ++i)
            if (m_nQtyCtcTop[i] != o.m_nQtyCtcTop[i] || m_dCtcTop[i] != o.m_dCtcTop[i])
                return FALSE;
        for (long i = 0; i < GetQtyRowCtcSideInTable(); ++i)
            if (m_nQtyCtcSide[i] != o.m_nQtyCtcSide[i] || m_dCtcSide[i] != o.m_dCtcSide[i])
                return FALSE;
    }
    // Type, side, pavement, concrete covers and corner radii have not been compared, so equal here
    // means the same profile and reinforcement.
    return TRUE;
}

// One sequence of calls serves both storing and loading, so the two cannot drift apart in order.
// Moving, adding or removing a call changes the format and needs a new version with a test like
// the two below.
void CGuardWall::Serialize(CArchive& ar)
{
    // Starts as the current version for storing; loading replaces it with the number found in the
    // archive, which the tests below then use.
    int version = nVersion;
    ArchiveFields(ar, version);
    ArchiveFields(ar, m_nType, m_nNumberHDan, m_bRail, m_bLeftGuardFence);
    // A version 0 block has neither flag, and both then keep the object's values.
    if (ar.IsStoring() || version >= 1)
        ArchiveFields(ar, m_bSoundProof, m_bDowelCenterGuard);
    ArchiveFields(ar, m_dD, m_xyOrg);
    // The position in the table is the position in the archive, so reordering or extending the
    // table breaks existing blocks.
    for (double CGuardWall::*f : kProfileFields)
        ArchiveFields(ar, this->*f);
    ArchiveFields(ar, m_dWidthHDan, m_dLenRebarCalc1, m_dLenRebarCalc2, m_dRebarEtc3);
    ArchiveFields(ar, m_nTypePave, m_nTypeInnerFill, m_dWeightPave, m_dWeightInnerFill, m_dThickPave,
                  m_dSlopePave);
    ArchiveFields(ar, m_nQtyRowCtcTop, m_nQtyRowCtcSide);
    // All rows are archived whatever the two counts say, which keeps this part at a fixed length.
    // The four values of one row stand together, not one table after the other.
    for (long i = 0; i < nMaxRowCtc; ++i)
        ArchiveFields(ar, m_nQtyCtcTop[i], m_nQtyCtcSide[i], m_dCtcTop[i], m_dCtcSide[i]);
    SerializeObjArray<CRebar>(ar, m_arrRebar);
    ArchiveFields(ar, m_dFck, m_dFy);
    // Added at the end for version 2, so the layout before it stays as it was.
    if (ar.IsStoring() || version >= 2)
        ArchiveFields(ar, m_dDepthDotLower);
}

// The two row counts for loops over the fixed tables, held to nMaxRowCtc; the members themselves
// keep the number they were given.
long CGuardWall::GetQtyRowCtcTopInTable() const { return ClampCount(m_nQtyRowCtcTop, nMaxRowCtc); }
long CGuardWall::GetQtyRowCtcSideInTable() const { return ClampCount(m_nQtyRowCtcSide, nMaxRowCtc); }

// --- element types -------------------------------------------------------------

BOOL CGuardWall::IsTypeHDanOnlyNone() const { return m_nType == 0; }
// A type number has its meaning only together with m_bRail: 2 is a full central wall on a road but
// a gravel stop on a railway.
BOOL CGuardWall::IsTypeHDanRoadGuardFence() const { return !m_bRail && m_nType == 1; }
BOOL CGuardWall::IsTypeHDanRoadCentralWallFull() const { return !m_bRail && m_nType == 2; }
BOOL CGuardWall::IsTypeHDanRoadCentralWallHalf() const { return !m_bRail && m_nType == 3; }
BOOL CGuardWall::IsTypeHDanRoadFootway() const { return !m_bRail && m_nType == 4; }
BOOL CGuardWall::IsTypeHDanRoadFootwayBlock() const { return !m_bRail && m_nType == 5; }
BOOL CGuardWall::IsTypeHDanRoadSoundProof() const { return !m_bRail && m_nType == 6; }
BOOL CGuardWall::IsTypeHDanRoadRetainingWall() const { return !m_bRail && m_nType == 7; }
BOOL CGuardWall::IsTypeHDanRoadHandRail() const { return !m_bRail && m_nType == 8; }
BOOL CGuardWall::IsTypeHDanRoadRailDike() const { return m_nType == 9; }
BOOL CGuardWall::IsTypeHDanRailGuardFence() const { return m_bRail && m_nType == 1; }
BOOL CGuardWall::IsTypeHDanRailDetectGravel() const { return m_bRail && m_nType == 2; }
BOOL CGuardWall::IsTypeHDanRailDetectGravel2() const { return m_bRail && m_nType == 3; }
BOOL CGuardWall::IsTypeHDanRailFootway() const { return m_bRail && m_nType == 4; }
BOOL CGuardWall::IsTypeHDanRailDosangVer() const { return m_bRail && m_nType == 5; }
BOOL CGuardWall::IsTypeHDanRailDosangGravel() const { return m_bRail && m_nType == 6; }
BOOL CGuardWall::IsTypeHDanRailFootwayBlock() const { return m_bRail && m_nType == 7; }
BOOL CGuardWall::IsTypeHDanRailHole() const { return m_bRail && m_nType == 8; }
BOOL CGuardWall::IsTypeHDanRailHoleFootway() const { return m_bRail && m_nType == 9; }

BOOL CGuardWall::IsTypeHDanRailTotalHole() const
{
    return IsTypeHDanRailHole() || IsTypeHDanRailHoleFootway();
}

BOOL CGuardWall::IsTypeHDanRailTotalDosang() const
{
    return IsTypeHDanRailDosangVer() || IsTypeHDanRailDosangGravel();
}

BOOL CGuardWall::IsTypeHDanRoadTotalCentralWall() const
{
    return IsTypeHDanRoadCentralWallFull() || IsTypeHDanRoadCentralWallHalf();
}

BOOL CGuardWall::IsTypeHDanRoadTotalGuardFenceAndCentralWall() const
{
    return IsTypeHDanRoadGuardFence() || IsTypeHDanRoadTotalCentralWall();
}

BOOL CGuardWall::IsTypeHDanRoadTotalGuardFence() const
{
    return !IsTypeHDanRoadFootway() && !IsTypeHDanOnlyNone();
}

BOOL CGuardWall::IsTypeHDanRoadTotalGuardWall() const { return !IsTypeHDanOnlyNone(); }

// Holds for strips of type 0, on roads and railways alike, and for the two railway track beds,
// types 5 and 6.
BOOL CGuardWall::IsPaveOnHDan() const { return IsTypeHDanOnlyNone() || IsTypeHDanRailTotalDosang(); }

// --- default profiles ----------------------------------------------------------

void CGuardWall::SetDataDefaultGuardWall(double T)
{
    // Type, rail flag and side must be set before the call, and for railway elements m_dWidthHDan
    // as well. A type without a default profile leaves the element unchanged.
    if (m_bRail)
        SetDataDefaultGuardWallRail(T);
    else
        SetDataDefaultGuardWallDoro(T);
}

// T is the pavement thickness. Where a profile has a base, T goes into its height H1, so the wall
// keeps its height above the road surface: a guard fence has 125 + 175 + 970 = 1270 there for any
// T. Profiles with only an upper part take T into H3 instead, apart from the footway, whose height
// is fixed.
void CGuardWall::SetDataDefaultGuardWallDoro(double T)
{
    const BOOL bLeft = IsLeftGuardFence();
    if (IsTypeHDanRoadGuardFence()) {
        if (bLeft)
            SetShape(*this, 30, 0, 0, 230, 70, 120, T + 125, 175, 970);
        else
            SetShape(*this, 0, 120, 70, 230, 0, 0, T + 125, 175, 970);
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRoadCentralWallFull()) {
        // The full central wall is symmetric, 125 + 105 + 150 + 105 + 125 = 610 wide, and needs no
        // left and right variants.
        SetShape(*this, 0, 125, 105, 150, 105, 125, T + 75, 175, 1020);
        SetCorners(*this, 100, 260, 26, 30, 0);
    } else if (IsTypeHDanRoadCentralWallHalf()) {
        if (bLeft)
            SetShape(*this, 0, 0, 0, 110, 85, 125, T + 75, 175, 1020);
        else
            SetShape(*this, 0, 125, 85, 110, 0, 0, T + 75, 175, 1020);
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRoadFootwayBlock()) {
        SetShape(*this, 0, 0, 0, 180, 0, 0, 0, 0, T + 12);
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRoadFootway()) {
        SetShape(*this, 0, 0, 0, 300, 0, 0, 0, 0, 77);
        SetCorners(*this, 0, 0, 0, 0, 0);
        SetFootwayPave(*this, 2, 20);
    } else if (IsTypeHDanRoadSoundProof()) {
        // The section is one rectangle, so the side changes only the offset d.
        SetShape(*this, bLeft ? 30 : 0, 0, 0, 400, 0, 0, 0, 0, T + 720);
        SetCorners(*this, 0, 0, 0, 0, 0.1);
    } else if (IsTypeHDanRoadRetainingWall()) {
        if (bLeft)
            SetShape(*this, 30, 0, 0, 400, 0, 1100, T + 220, 0, 1700);
        else
            SetShape(*this, 0, 1200, 0, 400, 0, 0, T + 220, 0, 1700);
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRoadHandRail()) {
        if (bLeft)
            SetShape(*this, 30, 0, 0, 300, 0, 120, T + 125, 175, 270);
        else
            SetShape(*this, 0, 120, 0, 300, 0, 0, T + 125, 175, 270);
        SetCorners(*this, 0, 0, 0, 0, 0.1);
    } else if (IsTypeHDanRoadRailDike()) {
        // The sloping part, 135 wide, lies on the right of a left element and on the left of a
        // right one.
        if (bLeft)
            SetShape(*this, 0, 0, 0, 115, 135, 0, 0, 0, T + 550);
        else
            SetShape(*this, 0, 0, 135, 115, 0, 0, 0, 0, T + 550);
        SetCorners(*this, 0, 0, 20, 0, 0.1);
    }
}

// Railway profiles take their width from the strip and their heights are fixed, so T has no
// effect.
void CGuardWall::SetDataDefaultGuardWallRail(double /*T*/)
{
    const BOOL bLeft = IsLeftGuardFence();
    const double Wd = m_dWidthHDan;
    if (IsTypeHDanRailGuardFence()) {
        // The widths add up to the strip: Wd - 50 for the upper part and 50 for the foot beside
        // it.
        if (bLeft)
            SetShape(*this, 0, 0, 0, Wd - 50, 0, 50, 600, 0, 300);
        else
            SetShape(*this, 0, 50, 0, Wd - 50, 0, 0, 600, 0, 300);
        SetRecess(*this, 0, 0, 0, 0);
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRailDetectGravel()) {
        SetShape(*this, 0, 0, 0, Wd, 0, 0, 0, 0, 300);
        SetRecess(*this, 0, 0, 0, 0);
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRailFootway()) {
        SetShape(*this, 0, 0, 0, Wd, 0, 0, 0, 0, 300);
        SetCorners(*this, 0, 0, 0, 0, 0);
        SetFootwayPave(*this, 0, 50);
    } else if (IsTypeHDanRailFootwayBlock()) {
        if (bLeft) {
            SetShape(*this, 0, 0, 0, Wd - 600, 0, 600, 350, 0, 300);
            // The recess spans 550 to 850 from the left edge. The right element starts it at Wd -
            // 850, the mirror image: for Wd = 1500 that is 650, ending at 950, again 550 from the
            // far edge.
            SetRecess(*this, 550, 300, 70, 200);
        } else {
            SetShape(*this, 0, 600, 0, Wd - 600, 0, 0, 350, 0, 300);
            SetRecess(*this, Wd - 850, 300, 70, 200);
        }
        SetCorners(*this, 0, 0, 0, 0, 0);
    } else if (IsTypeHDanRailTotalHole()) {
        SetShape(*this, 0, 0, 0, Wd, 0, 0, 0, 0, 350);
        // Leaves 150 on each side of the recess: a strip of 1000 gets one 700 wide.
        SetRecess(*this, 150, Wd - 300, 70, 200);
        SetCorners(*this, 0, 0, 0, 0, 0);
    }
}

// --- names ---------------------------------------------------------------------

long CGuardWall::GetNumPave(const CString& sName) const { return FindName(m_sArrPave, sName); }
long CGuardWall::GetNumInnerFill(const CString& sName) const { return FindName(m_sArrInnerFill, sName); }
CString CGuardWall::GetStringPave(long n) const { return NameAt(m_sArrPave, n); }
CString CGuardWall::GetStringInnerFill(long n) const { return NameAt(m_sArrInnerFill, n); }

CString CGuardWall::GetStringNameGuardWall() const
{
    // Pairs a type test with its display name; the first entry whose test holds gives the name.
    struct Name {
        BOOL (CGuardWall::*is)() const;
        LPCTSTR name;
    };
    static const Name road[] = {
        {&CGuardWall::IsTypeHDanOnlyNone, "차도"},
        {&CGuardWall::IsTypeHDanRoadGuardFence, "방호벽"},
        {&CGuardWall::IsTypeHDanRoadCentralWallFull, "중분대"},
        {&CGuardWall::IsTypeHDanRoadCentralWallHalf, "중분대1/2"},
        {&CGuardWall::IsTypeHDanRoadFootway, "보도"},
        {&CGuardWall::IsTypeHDanRoadFootwayBlock, "보차도 경계석"},
        {&CGuardWall::IsTypeHDanRoadSoundProof, "방음벽 기초"},
        {&CGuardWall::IsTypeHDanRoadRetainingWall, "흙막이벽"},
        {&CGuardWall::IsTypeHDanRoadHandRail, "난간기초"},
        {&CGuardWall::IsTypeHDanRoadRailDike, "다이크"},
    };
    static const Name rail[] = {
        {&CGuardWall::IsTypeHDanOnlyNone, "없음"},
        {&CGuardWall::IsTypeHDanRailGuardFence, "연석"},
        {&CGuardWall::IsTypeHDanRailDetectGravel, "자갈막이(철근)"},
        {&CGuardWall::IsTypeHDanRailDetectGravel2, "자갈막이(무근)"},
        {&CGuardWall::IsTypeHDanRailFootway, "보도"},
        {&CGuardWall::IsTypeHDanRailDosangVer, "직결식도상"},
        {&CGuardWall::IsTypeHDanRailDosangGravel, "자갈도상"},
        {&CGuardWall::IsTypeHDanRailFootwayBlock, "연석+보도"},
        {&CGuardWall::IsTypeHDanRailHole, "통신구"},
        {&CGuardWall::IsTypeHDanRailHoleFootway, "통신구+보도"},
    };
    // The rail flag selects the table because type 0 has a different name in each, "차도" on a road
    // and "없음" on a railway. A type number that matches no entry gives an empty text.
    if (m_bRail) {
        for (const Name& n : rail)
            if ((this->*n.is)())
                return n.name;
    } else {
        for (const Name& n : road)
            if ((this->*n.is)())
                return n.name;
    }
    return CString();
}

CString CGuardWall::GetStringDia(double dia) const
{
    if (dia == 0)
        return CString();
    // The bar's prefix depends on the yield strength and the limit itself belongs to D: 4000 gives
    // H, exactly 3000 gives D. A diameter of 0 has already returned an empty text.
    return CString(m_dFy > 3000 ? "H" : "D") + GetStringNumShort(dia);
}

// --- self weight ---------------------------------------------------------------

void CGuardWall::InitCalculate(double w)
{
    // Emptied first because the lists are appended to below; otherwise repeated calls would pile
    // up pieces.
    m_arrXyPiece.clear();
    m_arrTextPiece.clear();
    const double W1 = m_dW1, W2 = m_dW2, W3 = m_dW3, W4 = m_dW4, W5 = m_dW5;
    const double H1 = m_dH1, H2 = m_dH2, H3 = m_dH3;
    // The profile has three layers: a base Wt wide and H1 high, a middle narrowing from Wt to Wm
    // over H2, and a top narrowing from Wm to W3 over H3. Rectangles and side triangles make up
    // these layers; the recess and the corner radii do not enter the areas.
    const double Wt = W1 + W2 + W3 + W4 + W5;
    const double Wm = W2 + W3 + W4;
    const double yUpper = H1 + H2 + H3 / 2;
    const double yMiddle = H1 + H2 / 2;

    // dis is the centroid's distance from the left edge and serves the moment sum. xy is the
    // middle of the piece's bounding box, so for a triangle the two differ: W1 + 2 * W2 / 3
    // against W1 + W2 / 2.
    struct Piece {
        double area, dis;
        double h, b;  // the two dimensions printed in the text
        bool bTriangle;
        CDPoint xy;
    };
    // The left guard fence with T = 80 has the areas 223100, 0, 33950, 52500, 0, 10500 and 86100
    // mm², in this order.
    const Piece pieces[nQtyPiece] = {
        {H3 * W3, W1 + W2 + W3 / 2, H3, W3, false, CDPoint(W1 + W2 + W3 / 2, yUpper)},
        {H3 * W2 / 2, W1 + 2 * W2 / 3, H3, W2, true, CDPoint(W1 + W2 / 2, yUpper)},
        {W4 * H3 / 2, W1 + W2 + W3 + W4 / 3, H3, W4, true, CDPoint(W1 + W2 + W3 + W4 / 2, yUpper)},
        {Wm * H2, W1 + Wm / 2, H2, Wm, false, CDPoint(W1 + Wm / 2, yMiddle)},
        {H2 * W1 / 2, 2 * W1 / 3, H2, W1, true, CDPoint(W1 / 2, yMiddle)},
        {H2 * W5 / 2, W1 + W2 + W3 + W4 + W5 / 3, H2, W5, true,
         CDPoint(W1 + W2 + W3 + W4 + W5 / 2, yMiddle)},
        {Wt * H1, Wt / 2, H1, Wt, false, CDPoint(Wt / 2, H1 / 2)},
    };
    for (long k = 0; k < nQtyPiece; ++k) {
        const Piece& p = pieces[k];
        m_dAreaPiece[k] = p.area;
        m_dDisPiece[k] = p.dis;
        // The area and distance arrays keep a slot for every piece, but the position and text
        // lists take only pieces with an area. Their indexes therefore differ from k: the left
        // guard fence fills seven slots and five list entries.
        if (!(p.area > 0))
            continue;
        CString sText;
        // The factor 0.001 prints metres, while the stored areas stay in mm². With w = 2.5 the
        // fence's upper rectangle reads "0.970 x 0.230 x 2.500".
        sText.Format(p.bTriangle ? "%.3f x %.3f x %.3f x 1/2" : "%.3f x %.3f x %.3f", p.h * 0.001,
                     p.b * 0.001, w);
        m_arrXyPiece.push_back(p.xy);
        m_arrTextPiece.push_back({sText, p.area, p.dis});
    }
}

// The 2.5 goes only into the piece texts and has no influence on the area. The call does replace
// the lists of an earlier InitCalculate that used another w. The left guard fence with T = 80
// gives 406150 mm².
double CGuardWall::GetArea()
{
    InitCalculate(2.5);
    double sum = 0;
    for (double a : m_dAreaPiece)
        sum += a;
    return sum;
}

// Divides the sum of area times distance by the total area, measured from the left edge. The left
// guard fence with T = 80 gives 63783167 / 406150, about 157 mm. Like GetArea, it rebuilds the
// piece lists.
double CGuardWall::GetDistCentroid()
{
    InitCalculate(2.5);
    double sumArea = 0, sumMoment = 0;
    for (long k = 0; k < nQtyPiece; ++k) {
        sumArea += m_dAreaPiece[k];
        sumMoment += m_dAreaPiece[k] * m_dDisPiece[k];
    }
    // An element without a profile has no area; it gets 0 instead of a division by zero.
    return sumArea == 0 ? 0 : sumMoment / sumArea;
}
