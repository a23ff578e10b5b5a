/*
 * Builds, copies, stores and loads the cross-section layout, and turns element type codes into
 * names and back. The tables have a fixed length and are stored whole, whatever the counts say;
 * the InTable methods bring a stored count within the table. The starting values set by the
 * constructor matter to loading too, because a field that an older block lacks keeps the value the
 * object already has. Barrier records are held by pointer, so copying, archiving and release go
 * through the list helpers.
 */
#include "model/HDanData.h"

#include <iterator>

#include "model/RecordFields.h"

namespace {

// The position in the table is the type code, and records store the code rather than the text.
// Moving an entry would rename elements of stored layouts: road code 4 must stay 보도.
const char* const kNameRoad[] = {"차도",     "방호벽",       "중분대",     "중분대1/2", "보도",
                                 "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초",  "다이크"};
// Codes are numbered separately here: code 1 is 연석 for rail but 방호벽 for road, so a code means
// nothing without its bRail flag.
const char* const kNameRail[] = {"없음",     "연석",     "자갈막이(철근)", "자갈막이(무근)", "교측보도", "직결식도상",
                                 "자갈도상", "연석+보도", "통신구",         "통신구+보도",    "다이크"};

}  // namespace

// Everything starts at zero except m_bApplyLineSlope, which starts switched on.
CHDanData::CHDanData()
    : m_dThickPave(0), m_dThickSlab(0), m_dReservedHDan1(0), m_dWidthBesideFlange(0), m_dReservedHDan3(0),
      m_dReservedHDan4(0), m_dReservedHDan5(0), m_dReservedHDan6(0), m_dReservedHDan7(0), m_dLenRailByLine{},
      m_nNumRailLine{}, m_bLevelFrRoadCenterToEdge(0), m_bLevelSlabLower(0), m_nQtyRailNode(0),
      m_dDisBaseElevation(0), m_dDisBaseElevationRL(0), m_dHeightRail(0), m_dHeightDosangUnderTie(0),
      m_dSlopeDosang(0), m_dReservedHDan8(0), m_nReservedHDan1(0), m_nReservedHDan2(0), m_bApplyLineSlope(1),
      m_dReservedHDan9(0), m_dReservedHDan10(0), m_dReservedHDan11(0), m_dReservedHDan12(0), m_nReservedHDan3(0),
      m_nReservedHDan4(0), m_dReservedHDan13{}, m_nQtyHDan(0), m_dLengthHDan{}, m_bLevelHDan{}, m_dSlopeHDan{},
      m_nTypeHDan{}, m_bVariableLenHDan{}, m_nQtyHDanRoad(0), m_dLengthHDanRoad{}, m_bLevelHDanRoad{},
      m_dSlopeHDanRoad{}, m_nTypeHDanRoad{}
{
}

// CObArray does not delete the objects it points to, so the owned records are released by resizing
// the list to zero.
CHDanData::~CHDanData() { MakeObjArray<CGuardWall>(0, m_arrGuardWall); }

// Members are assigned one by one. A new member therefore needs a line here, one in the
// constructor and, behind a version test, one in Serialize.
CHDanData& CHDanData::operator=(const CHDanData& src)
{
    if (this == &src)
        return *this;
    CopyObjArray<CGuardWall>(m_arrGuardWall, src.m_arrGuardWall);
    m_dThickPave = src.m_dThickPave;
    m_dThickSlab = src.m_dThickSlab;
    m_dReservedHDan1 = src.m_dReservedHDan1;
    m_dWidthBesideFlange = src.m_dWidthBesideFlange;
    m_dReservedHDan3 = src.m_dReservedHDan3;
    m_dReservedHDan4 = src.m_dReservedHDan4;
    m_dReservedHDan5 = src.m_dReservedHDan5;
    m_dReservedHDan6 = src.m_dReservedHDan6;
    m_dReservedHDan7 = src.m_dReservedHDan7;
    CopyArray(m_dLenRailByLine, src.m_dLenRailByLine);
    CopyArray(m_nNumRailLine, src.m_nNumRailLine);
    m_bLevelFrRoadCenterToEdge = src.m_bLevelFrRoadCenterToEdge;
    m_bLevelSlabLower = src.m_bLevelSlabLower;
    m_nQtyRailNode = src.m_nQtyRailNode;
    m_dDisBaseElevation = src.m_dDisBaseElevation;
    m_dDisBaseElevationRL = src.m_dDisBaseElevationRL;
    m_dHeightRail = src.m_dHeightRail;
    m_dHeightDosangUnderTie = src.m_dHeightDosangUnderTie;
    m_dSlopeDosang = src.m_dSlopeDosang;
    m_dReservedHDan8 = src.m_dReservedHDan8;
    m_nReservedHDan1 = src.m_nReservedHDan1;
    m_nReservedHDan2 = src.m_nReservedHDan2;
    m_bApplyLineSlope = src.m_bApplyLineSlope;
    m_dReservedHDan9 = src.m_dReservedHDan9;
    m_dReservedHDan10 = src.m_dReservedHDan10;
    m_dReservedHDan11 = src.m_dReservedHDan11;
    m_dReservedHDan12 = src.m_dReservedHDan12;
    m_nReservedHDan3 = src.m_nReservedHDan3;
    m_nReservedHDan4 = src.m_nReservedHDan4;
    CopyArray(m_dReservedHDan13, src.m_dReservedHDan13);
    m_nQtyHDan = src.m_nQtyHDan;
    CopyArray(m_dLengthHDan, src.m_dLengthHDan);
    CopyArray(m_bLevelHDan, src.m_bLevelHDan);
    CopyArray(m_dSlopeHDan, src.m_dSlopeHDan);
    CopyArray(m_nTypeHDan, src.m_nTypeHDan);
    CopyArray(m_bVariableLenHDan, src.m_bVariableLenHDan);
    m_nQtyHDanRoad = src.m_nQtyHDanRoad;
    CopyArray(m_dLengthHDanRoad, src.m_dLengthHDanRoad);
    CopyArray(m_bLevelHDanRoad, src.m_bLevelHDanRoad);
    CopyArray(m_dSlopeHDanRoad, src.m_dSlopeHDanRoad);
    CopyArray(m_nTypeHDanRoad, src.m_nTypeHDanRoad);
    return *this;
}

// The order of the calls is the stored format. A load replaces version with the number in the
// block, and each later test skips a field that blocks of that age do not hold; reading it anyway
// would shift everything after it.
void CHDanData::Serialize(CArchive& ar)
{
    int version = nVersion;
    ArchiveFields(ar, version);
    SerializeObjArray<CGuardWall>(ar, m_arrGuardWall);
    ArchiveFields(ar, m_dThickPave, m_dThickSlab);
    if (ar.IsStoring() || version >= 1)
        ArchiveFields(ar, m_dWidthBesideFlange);
    ArchiveFields(ar, m_dReservedHDan1, m_dReservedHDan3, m_dReservedHDan4, m_dReservedHDan5, m_dReservedHDan6,
                  m_dReservedHDan7);
    // All 30 rows are archived, not just m_nQtyRailNode of them, which keeps this part of the
    // block at a fixed size.
    for (long k = 0; k < nMaxRailLine; ++k)
        ArchiveFields(ar, m_dLenRailByLine[k], m_nNumRailLine[k]);
    ArchiveFields(ar, m_bLevelFrRoadCenterToEdge);
    if (ar.IsStoring() || version >= 2)
        ArchiveFields(ar, m_bLevelSlabLower);
    ArchiveFields(ar, m_nQtyRailNode);
    ArchiveFields(ar, m_dDisBaseElevation, m_dDisBaseElevationRL, m_dHeightRail, m_dHeightDosangUnderTie,
                  m_dSlopeDosang);
    ArchiveFields(ar, m_nReservedHDan1, m_nReservedHDan2, m_bApplyLineSlope);
    ArchiveFields(ar, m_dReservedHDan9, m_dReservedHDan10, m_dReservedHDan11, m_dReservedHDan12);
    ArchiveFields(ar, m_nReservedHDan3, m_nReservedHDan4);
    for (double& d : m_dReservedHDan13)
        ArchiveFields(ar, d);
    ArchiveFields(ar, m_nQtyHDan, m_nQtyHDanRoad);
    // Both element lists share a row of 52 bytes, 28 for the first and 24 for the second, so 30
    // rows make 1560 of the 2140 bytes in nMinArchiveBytes.
    for (long i = 0; i < nMaxHDan; ++i)
        ArchiveFields(ar, m_dLengthHDan[i], m_bLevelHDan[i], m_dSlopeHDan[i], m_nTypeHDan[i], m_bVariableLenHDan[i],
                      m_dLengthHDanRoad[i], m_bLevelHDanRoad[i], m_dSlopeHDanRoad[i], m_nTypeHDanRoad[i]);
    // This field sits at the end of the block, away from its neighbours in the class.
    if (ar.IsStoring() || version >= 3)
        ArchiveFields(ar, m_dReservedHDan8);
}

// The bounds come from the tables themselves, so a name appended to one becomes reachable without
// a change here.
CString CHDanData::GetNameTypeHDan(long nType, BOOL bRail)
{
    if (bRail) {
        if (nType >= 0 && nType < static_cast<long>(std::size(kNameRail)))
            return kNameRail[nType];
    } else if (nType >= 0 && nType < static_cast<long>(std::size(kNameRoad))) {
        return kNameRoad[nType];
    }
    return CString();
}

// Tries the codes in rising order through GetNameTypeHDan and needs an exact match: 보도 gives 4 for
// road.
long CHDanData::GetTypeHDanByName(const CString& sName, BOOL bRail)
{
    for (long nType = 0; nType < 10; ++nType)
        if (GetNameTypeHDan(nType, bRail) == sName)
            return nType;
    return -1;
}

// Loops over the tables need these limits rather than the raw counts, which Serialize loads as
// they are: a stored 45 gives 30.
long CHDanData::GetQtyHDanInTable() const { return ClampCount(m_nQtyHDan, nMaxHDan); }
long CHDanData::GetQtyHDanRoadInTable() const { return ClampCount(m_nQtyHDanRoad, nMaxHDan); }
long CHDanData::GetQtyRailNodeInTable() const { return ClampCount(m_nQtyRailNode, nMaxRailLine); }
