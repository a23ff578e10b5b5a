// CHDanData: the cross-section layout of a segment: up to 30 elements from the
// left slab edge, each with width, cross slope, level flag, type code and
// variable-width flag and one barrier element record, a second element list
// kept for the host, up to 30 rail lines, and the track-bed and pavement
// values.
#pragma once

#include "model/GuardWall.h"
#include "platform/afx/afx.h"

class CHDanData : public CObject {
public:
    static constexpr int nVersion = 3;
    static constexpr long nMaxHDan = 30;      // elements of a cross-section
    static constexpr long nMaxRailLine = 30;  // rail lines
    // Fewest bytes of a block: version 0 without element records.
    static constexpr ULONGLONG nMinArchiveBytes = 2140;

    CHDanData();
    ~CHDanData() override;
    CHDanData& operator=(const CHDanData& src);

    void Serialize(CArchive& ar) override;

    // Name of an element type code; an empty text for any other code.
    static CString GetNameTypeHDan(long nType, BOOL bRail);
    // The first code from 0 to 9 with that name, else -1.
    static long GetTypeHDanByName(const CString& sName, BOOL bRail);

    // Elements and rail lines that exist, whatever the stored counts say.
    long GetQtyHDanInTable() const;
    long GetQtyHDanRoadInTable() const;
    long GetQtyRailNodeInTable() const;

    CObArray m_arrGuardWall;  // CGuardWall*, owned
    double m_dThickPave;
    double m_dThickSlab;
    double m_dReservedHDan1;
    double m_dWidthBesideFlange;
    double m_dReservedHDan3, m_dReservedHDan4, m_dReservedHDan5, m_dReservedHDan6, m_dReservedHDan7;
    double m_dLenRailByLine[nMaxRailLine];
    long m_nNumRailLine[nMaxRailLine];
    BOOL m_bLevelFrRoadCenterToEdge;
    BOOL m_bLevelSlabLower;
    long m_nQtyRailNode;
    double m_dDisBaseElevation, m_dDisBaseElevationRL;
    double m_dHeightRail;
    double m_dHeightDosangUnderTie;
    double m_dSlopeDosang;
    double m_dReservedHDan8;
    long m_nReservedHDan1, m_nReservedHDan2;
    BOOL m_bApplyLineSlope;
    double m_dReservedHDan9, m_dReservedHDan10, m_dReservedHDan11, m_dReservedHDan12;
    long m_nReservedHDan3, m_nReservedHDan4;
    double m_dReservedHDan13[5];
    long m_nQtyHDan;
    double m_dLengthHDan[nMaxHDan];
    BOOL m_bLevelHDan[nMaxHDan];
    double m_dSlopeHDan[nMaxHDan];
    long m_nTypeHDan[nMaxHDan];
    BOOL m_bVariableLenHDan[nMaxHDan];
    long m_nQtyHDanRoad;
    double m_dLengthHDanRoad[nMaxHDan];
    BOOL m_bLevelHDanRoad[nMaxHDan];
    double m_dSlopeHDanRoad[nMaxHDan];
    long m_nTypeHDanRoad[nMaxHDan];
};
