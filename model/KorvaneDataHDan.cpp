// Cross-section elements of a segment: accessors of its layout record,
// lookups and counts of barrier records by kind, splitting and merging.
#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/KorvaneData.h"
#include "model/ObjArray.h"
#include "model/RecordFields.h"
#include "model/SegData.h"

namespace {

// Size of the fixed element arrays in the layout record. The range test, the count clamp and the
// copy buffers in SetHDanRoad rest on it, so they follow if nMaxHDan changes.
constexpr long kMaxHDan = CHDanData::nMaxHDan;

// Tests against the array size, not the number of elements in use, so a slot past the current
// count can still be read or filled.
inline bool InRange(long i) { return i >= 0 && i < kMaxHDan; }

// Applied to a count before it is stored, so that loops running up to the count stay inside the
// arrays.
inline long ClampHDan(long n) { return ClampCount(n, kMaxHDan); }

// Pointer to a const test method of CGuardWall. It lets one search loop and one count loop serve
// every kind of barrier; a test passed here must take no arguments and return BOOL.
typedef BOOL (CGuardWall::*GuardWallTest)() const;

// The n-th record of the list (from 0) that passes the test.
CGuardWall* FindGuardWall(const CHDanData& hdan, GuardWallTest test, long n)
{
    // Counts matches, not list positions. If records 1 and 4 pass the test, n = 0 returns record 1
    // and n = 1 returns record 4.
    long nFound = 0;
    for (INT_PTR i = 0; i < hdan.m_arrGuardWall.GetSize(); ++i) {
        CGuardWall* pGW = static_cast<CGuardWall*>(hdan.m_arrGuardWall[i]);
        // The list may hold empty slots; the pointer is checked first because the test is called
        // through it.
        if (pGW && (pGW->*test)()) {
            if (nFound == n)
                return pGW;
            ++nFound;
        }
    }
    // Reached when n is negative or when n or fewer records pass, so callers have to expect NULL.
    return NULL;
}

// Counts the passing records among the first nLimit entries. The default of -1 means the whole
// list, while a limit of 0 counts nothing, so the two must not be mixed up.
long CountGuardWall(const CHDanData& hdan, GuardWallTest test, INT_PTR nLimit = -1)
{
    INT_PTR nSize = hdan.m_arrGuardWall.GetSize();
    // A limit beyond the list is ignored, which keeps the index valid when there are fewer barrier
    // records than elements.
    if (nLimit >= 0 && nLimit < nSize)
        nSize = nLimit;
    long nCount = 0;
    for (INT_PTR i = 0; i < nSize; ++i) {
        const CGuardWall* pGW = static_cast<const CGuardWall*>(hdan.m_arrGuardWall[i]);
        if (pGW && (pGW->*test)())
            ++nCount;
    }
    return nCount;
}

}  // namespace

// Readers go through GetHDanData and get a reference, so they need no test of their own. The
// segment pointer itself is not checked, so seg must be the index of an existing segment.
const CHDanData& CKorvaneData::HDanOf(long seg) const { return GetSegData(seg)->GetHDanData(); }
// Writers take the raw record pointer, which can be NULL; each setter tests it before writing.
CHDanData* CKorvaneData::HDanAt(long seg) const { return GetSegData(seg)->m_pHDanData; }

// Plain accessors: element and rail-line indices outside the fixed arrays
// read 0 and write nothing, and so does a segment without its record.
#define KORVANE_HDAN_VALUE(GetName, SetName, Type, field)                          \
    Type CKorvaneData::GetName(long seg) const { return HDanOf(seg).field; }       \
    void CKorvaneData::SetName(long seg, Type v)                                  \
    {                                                                             \
        if (CHDanData* pHDan = HDanAt(seg))                                       \
            pHDan->field = v;                                                     \
    }

// Setter alone, for arrays that get no plain getter here. KORVANE_HDAN_INDEXED also uses it, so
// the write guard stands in one place.
#define KORVANE_HDAN_SET(SetName, Type, field)                                     \
    void CKorvaneData::SetName(long seg, long i, Type v)                          \
    {                                                                             \
        CHDanData* pHDan = HDanAt(seg);                                           \
        if (pHDan && InRange(i))                                                  \
            pHDan->field[i] = v;                                                  \
    }

// The index is tested before the record is touched, and Type() yields 0 or FALSE for an index such
// as -1 or kMaxHDan.
#define KORVANE_HDAN_INDEXED(GetName, SetName, Type, field)                        \
    Type CKorvaneData::GetName(long seg, long i) const                            \
    {                                                                             \
        return InRange(i) ? HDanOf(seg).field[i] : Type();                         \
    }                                                                             \
    KORVANE_HDAN_SET(SetName, Type, field)

// Each line defines the methods for one field. Getter, setter and type must match the declarations
// in CKorvaneData, and some names differ from the field, as with SetHeightDosang and
// m_dHeightDosangUnderTie.
KORVANE_HDAN_VALUE(GetDisBaseElevation, SetDisBaseElevation, double, m_dDisBaseElevation)
KORVANE_HDAN_VALUE(GetDisBaseElevationRL, SetDisBaseElevationRL, double, m_dDisBaseElevationRL)
KORVANE_HDAN_VALUE(GetHeightRail, SetHeightRail, double, m_dHeightRail)
KORVANE_HDAN_VALUE(GetQtyRailNode, SetQtyRailNode, long, m_nQtyRailNode)
KORVANE_HDAN_VALUE(GetSlopeDosang, SetSlopeDosang, double, m_dSlopeDosang)
KORVANE_HDAN_VALUE(GetHeightDosangUnderTie, SetHeightDosang, double, m_dHeightDosangUnderTie)
KORVANE_HDAN_VALUE(IsLevelFrRoadCenterToEdge, SetLevelFrRoadCenterToEdge, BOOL, m_bLevelFrRoadCenterToEdge)
KORVANE_HDAN_VALUE(IsApplyLineSlope, SetApplyLineSlope, BOOL, m_bApplyLineSlope)
KORVANE_HDAN_INDEXED(GetLenRailByLine, SetLengthRailByLine, double, m_dLenRailByLine)
KORVANE_HDAN_INDEXED(GetNumRailLine, SetRailLineNumber, long, m_nNumRailLine)
KORVANE_HDAN_INDEXED(GetLenHDan, SetLengthHDan, double, m_dLengthHDan)
KORVANE_HDAN_INDEXED(GetSlopeHDan, SetSlopeHDan, double, m_dSlopeHDan)
KORVANE_HDAN_INDEXED(GetTypeHDan, SetTypeHDan, long, m_nTypeHDan)
KORVANE_HDAN_INDEXED(IsVariableLenHDan, SetHDanVariableLen, BOOL, m_bVariableLenHDan)

KORVANE_HDAN_SET(SetLevelHDan, BOOL, m_bLevelHDan)
KORVANE_HDAN_SET(SetLengthHDanRoad, double, m_dLengthHDanRoad)
KORVANE_HDAN_SET(SetLevelHDanRoad, BOOL, m_bLevelHDanRoad)
KORVANE_HDAN_SET(SetSlopeHDanRoad, double, m_dSlopeHDanRoad)
KORVANE_HDAN_SET(SetTypeHDanRoad, long, m_nTypeHDanRoad)

#undef KORVANE_HDAN_VALUE
#undef KORVANE_HDAN_INDEXED
#undef KORVANE_HDAN_SET

long CKorvaneData::GetQtyHDan(long seg) const { return HDanOf(seg).m_nQtyHDan; }

// A layout holds at most 30 elements.
void CKorvaneData::SetQtyHDan(long seg, long n)
{
    // Only the count changes. The element arrays keep their values, so raising the count brings
    // whatever the slots already hold into use; SetHDanRoad is the method that also moves the
    // elements.
    if (CHDanData* pHDan = HDanAt(seg))
        pHDan->m_nQtyHDan = ClampHDan(n);
}
void CKorvaneData::SetQtyHDanRoad(long seg, long n)
{
    if (CHDanData* pHDan = HDanAt(seg))
        pHDan->m_nQtyHDanRoad = ClampHDan(n);
}

double CKorvaneData::GetThickPave(long seg) const { return HDanOf(seg).m_dThickPave; }

// Tells whether element i is level, from one of two sources: the stored flag when the line slope
// is applied, otherwise the element's own slope.
BOOL CKorvaneData::IsLevelHDanApplyLineSlope(long seg, long i) const
{
    if (!InRange(i))
        return 0;
    const CHDanData& hdan = HDanOf(seg);
    if (hdan.m_bApplyLineSlope)
        return hdan.m_bLevelHDan[i];
    // The comparison is exact: a slope of 0 gives 1, a slope of 0.001 gives 0, and the stored
    // level flag plays no part.
    return hdan.m_dSlopeHDan[i] == 0 ? 1 : 0;
}

long CKorvaneData::GetQtyHDanVariableLen(long seg) const
{
    const CHDanData& hdan = HDanOf(seg);
    // Flags in slots past the elements in use are left out, since they may be left over from a
    // larger layout.
    const long nQty = hdan.GetQtyHDanInTable();
    long nCount = 0;
    for (long i = 0; i < nQty; ++i)
        if (hdan.m_bVariableLenHDan[i])
            ++nCount;
    return nCount;
}

long CKorvaneData::GetQtyGuardWall(long seg) const
{
    // This is the list length, so empty slots are counted too; it can differ from the number of
    // elements.
    return static_cast<long>(HDanOf(seg).m_arrGuardWall.GetSize());
}

CGuardWall* CKorvaneData::GetGuardWallByHDan(long seg, long i) const
{
    const CHDanData& hdan = HDanOf(seg);
    // Bounded by the length of the barrier list rather than by the element count. An entry inside
    // the list can still be NULL.
    if (i < 0 || i >= hdan.m_arrGuardWall.GetSize())
        return NULL;
    return static_cast<CGuardWall*>(hdan.m_arrGuardWall[i]);
}

void CKorvaneData::MakeGuardWall(long seg, long n)
{
    if (CHDanData* pHDan = HDanAt(seg))
        MakeObjArray<CGuardWall>(n, pHDan->m_arrGuardWall);
}

// Splits element nAt in two when nQty is above the current count, or merges it with a neighbour
// when nQty is below. The arrays move by one element per call whatever the difference, so callers
// should change the count by one at a time. Length, slope and type are moved; the total length
// stays the same.
void CKorvaneData::SetHDanRoad(long seg, long nQty, long nAt)
{
    CHDanData* pHDan = HDanAt(seg);
    if (!pHDan)
        return;
    const long c = pHDan->GetQtyHDanInTable();
    if (nAt < 0 || nAt >= c)
        return;
    // A split needs room for one more element.
    if (nQty > c && c >= kMaxHDan)
        return;
    pHDan->m_nQtyHDan = ClampHDan(nQty);
    if (nQty == c)
        return;

    // The old values are copied first because the shifts below read slots that have already been
    // cleared or overwritten.
    double dLen[kMaxHDan], dSlope[kMaxHDan];
    long nType[kMaxHDan];
    for (long j = 0; j < kMaxHDan; ++j) {
        dLen[j] = pHDan->m_dLengthHDan[j];
        dSlope[j] = pHDan->m_dSlopeHDan[j];
        nType[j] = pHDan->m_nTypeHDan[j];
    }
    // Slots up to nAt keep their values, which is why the branches below set only what differs
    // there.
    for (long j = nAt + 1; j < kMaxHDan; ++j) {
        pHDan->m_dLengthHDan[j] = 0;
        pHDan->m_dSlopeHDan[j] = 0;
        pHDan->m_nTypeHDan[j] = 0;
    }

    if (nQty > c) {
        // Lengths 4, 6, 2 split at nAt = 1 become 4, 3, 3, 2. Both halves carry the slope and type
        // of the old element.
        pHDan->m_dLengthHDan[nAt] = dLen[nAt] / 2;
        pHDan->m_dLengthHDan[nAt + 1] = dLen[nAt] / 2;
        pHDan->m_dSlopeHDan[nAt + 1] = dSlope[nAt];
        pHDan->m_nTypeHDan[nAt + 1] = nType[nAt];
        // The tail moves up by one. The value in the last slot drops out, but it was not in use
        // because c was below kMaxHDan.
        for (long j = nAt + 2; j < kMaxHDan; ++j) {
            pHDan->m_dLengthHDan[j] = dLen[j - 1];
            pHDan->m_dSlopeHDan[j] = dSlope[j - 1];
            pHDan->m_nTypeHDan[j] = nType[j - 1];
        }
        return;
    }

    if (c == 1)
        return;  // merging the only element only sets the count
    // The last element has no right neighbour, so its length goes to the one before, which keeps
    // its own slope and type: 4, 6, 2 merged at nAt = 2 gives 8 in slot 1.
    if (nAt == c - 1) {
        pHDan->m_dLengthHDan[nAt - 1] = dLen[nAt - 1] + dLen[nAt];
        return;
    }
    // Otherwise the right neighbour is absorbed and nAt keeps its slope and type: 4, 6, 2 merged
    // at nAt = 0 gives 10, 2.
    pHDan->m_dLengthHDan[nAt] = dLen[nAt] + dLen[nAt + 1];
    for (long j = nAt + 1; j < kMaxHDan - 1; ++j) {
        pHDan->m_dLengthHDan[j] = dLen[j + 1];
        pHDan->m_dSlopeHDan[j] = dSlope[j + 1];
        pHDan->m_nTypeHDan[j] = nType[j + 1];
    }
    // The shift stops one slot early because it reads j + 1, so the last slot is cleared by hand.
    pHDan->m_dLengthHDan[kMaxHDan - 1] = 0;
    pHDan->m_dSlopeHDan[kMaxHDan - 1] = 0;
    pHDan->m_nTypeHDan[kMaxHDan - 1] = 0;
}

// Builds a method that returns the n-th barrier of one kind, counted from 0 within that kind, or
// NULL.
#define KORVANE_GW_LOOKUP(Kind, Predicate)                                           \
    CGuardWall* CKorvaneData::GetGuardWall##Kind(long seg, long n) const             \
    {                                                                                \
        return FindGuardWall(HDanOf(seg), &CGuardWall::Predicate, n);                \
    }
// No limit is passed, so the whole barrier list is counted, including records past the elements in
// use.
#define KORVANE_GW_COUNT(Kind, Predicate)                                            \
    long CKorvaneData::GetQtyHDan##Kind(long seg) const                              \
    {                                                                                \
        return CountGuardWall(HDanOf(seg), &CGuardWall::Predicate);                   \
    }

// The first argument becomes part of the method name, the second is the test it runs. They are
// given separately because they do not always match, as the next line shows.
KORVANE_GW_LOOKUP(RoadFootway, IsTypeHDanRoadFootway)
KORVANE_GW_LOOKUP(RoadGuardFenceAndCentralWall, IsTypeHDanRoadTotalGuardFenceAndCentralWall)
KORVANE_GW_LOOKUP(RoadFootwayBlock, IsTypeHDanRoadFootwayBlock)
KORVANE_GW_LOOKUP(RoadSoundProof, IsTypeHDanRoadSoundProof)
KORVANE_GW_LOOKUP(RoadRetainingWall, IsTypeHDanRoadRetainingWall)
KORVANE_GW_LOOKUP(RoadHandRail, IsTypeHDanRoadHandRail)
KORVANE_GW_LOOKUP(RoadRailDike, IsTypeHDanRoadRailDike)
KORVANE_GW_LOOKUP(RailGuardFence, IsTypeHDanRailGuardFence)
KORVANE_GW_LOOKUP(RailDetectGravel, IsTypeHDanRailDetectGravel)
KORVANE_GW_LOOKUP(RailDetectGravel2, IsTypeHDanRailDetectGravel2)
KORVANE_GW_LOOKUP(RailFootway, IsTypeHDanRailFootway)
KORVANE_GW_LOOKUP(RailFootwayBlock, IsTypeHDanRailFootwayBlock)
KORVANE_GW_LOOKUP(RailHole, IsTypeHDanRailHole)
KORVANE_GW_LOOKUP(RailHoleFootway, IsTypeHDanRailHoleFootway)

KORVANE_GW_COUNT(RoadFootway, IsTypeHDanRoadFootway)
KORVANE_GW_COUNT(RoadFootwayBlock, IsTypeHDanRoadFootwayBlock)
KORVANE_GW_COUNT(RoadSoundProof, IsTypeHDanRoadSoundProof)
KORVANE_GW_COUNT(RoadRetainingWall, IsTypeHDanRoadRetainingWall)
KORVANE_GW_COUNT(RoadHandRail, IsTypeHDanRoadHandRail)
KORVANE_GW_COUNT(RoadRailDike, IsTypeHDanRoadRailDike)
KORVANE_GW_COUNT(RoadGuardFence, IsTypeHDanRoadGuardFence)
KORVANE_GW_COUNT(RoadCentralWallFull, IsTypeHDanRoadCentralWallFull)
KORVANE_GW_COUNT(RoadCentralWallHalf, IsTypeHDanRoadCentralWallHalf)
KORVANE_GW_COUNT(RailGuardFence, IsTypeHDanRailGuardFence)
KORVANE_GW_COUNT(RailDetectGravel, IsTypeHDanRailDetectGravel)
KORVANE_GW_COUNT(RailDetectGravel2, IsTypeHDanRailDetectGravel2)
KORVANE_GW_COUNT(RailFootway, IsTypeHDanRailFootway)
KORVANE_GW_COUNT(RailFootwayBlock, IsTypeHDanRailFootwayBlock)
KORVANE_GW_COUNT(RailHole, IsTypeHDanRailHole)
KORVANE_GW_COUNT(RailHoleFootway, IsTypeHDanRailHoleFootway)
KORVANE_GW_COUNT(RailDosangVer, IsTypeHDanRailDosangVer)
KORVANE_GW_COUNT(RailDosangGravel, IsTypeHDanRailDosangGravel)

#undef KORVANE_GW_LOOKUP
#undef KORVANE_GW_COUNT

// The only count limited to the elements in use.
long CKorvaneData::GetQtyHDanTotalGuardFence(long seg) const
{
    const CHDanData& hdan = HDanOf(seg);
    // With 5 barrier records and 3 elements in the table, only records 0 to 2 are tested.
    return CountGuardWall(hdan, &CGuardWall::IsTypeHDanRoadTotalGuardFence, hdan.GetQtyHDanInTable());
}
