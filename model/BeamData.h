// Girder records: one girder (CBeamData) with its support-zone and mid-span
// cross-sections (CBeamSection).
#pragma once

#include "model/ObjArray.h"
#include "platform/afx/afx.h"
#include "util/PointArray.h"

// Properties of one piece of a girder section (GetSectionInfo). Depths are
// measured down from the top of the section.
struct _SEC_PROP {
    double dWidth = 0;
    double dHeight = 0;
    double dArea = 0;
    double dDepth = 0;       // depth of the piece's centroid
    double dAreaDepth = 0;   // area x depth
    double dAreaDepth2 = 0;  // area x depth^2
    double dInertia = 0;     // own moment of inertia about the piece's centroid
};

// One girder cross-section: a type and 16 dimensions in millimetres.
//
// Types: -1 unset; 0 and 1 the flanged shapes of PSC and IPC girders; 2 the
// PF shape; 3 to 5 shapes given by D13..D16; 6 a shape without dimensions.
// Heights stack from the top: H6 top flange, H5 upper haunch, H4 and H3 web,
// H2 lower haunch, H1 bottom flange. U3 is the web width, U1 and U2 the upper
// flange parts on each side of it, L1 the bottom flange part on each side.
class CBeamSection : public CObject {
public:
    // version 0: up to D12; version 1: D13..D16 follow
    static constexpr int nArchiveVersion = 1;
    static constexpr ULONGLONG nMinArchiveBytes = 4 + 4 + 12 * 8;

    CBeamSection();
    ~CBeamSection() override;
    CBeamSection& operator=(const CBeamSection& src);
    BOOL operator==(const CBeamSection& rhs) const;

    double GetWidthUpper() const;
    double GetWidthLower() const;
    double GetHeightBeam() const;

    // Default dimensions for the current type; nPart 0 or 1 picks the
    // mid-span or support-zone shape of types 0 and 1.
    void SetDataDefault(long nPart);

    // Pieces 0..4: top flange, upper haunches, web, lower haunches, bottom
    // flange. Any other piece only recomputes the two products of prop from
    // its area and depth.
    void GetSectionInfo(long nPiece, _SEC_PROP& prop) const;
    // Kinds: 0 A, 1 S, 2 Q, 3 J, 4 yc, 5 yb, 6 I, 7 I/yc, 8 I/yb, 9 I/A; other 0.
    double GetSectionInfo(long nKind) const;

    void Serialize(CArchive& ar) override;

    long m_nType;
    double m_dU1, m_dU2, m_dU3;
    double m_dH1, m_dH2, m_dH3, m_dH4, m_dH5, m_dH6;
    double m_dL1;
    double m_dD11, m_dD12, m_dD13, m_dD14, m_dD15, m_dD16;
};

// One girder: name and note, two owned sections, its length, end, zone and
// cross-beam values and a point list.
class CBeamData : public CObject {
public:
    // version 1 added the two clearances, version 2 the second PSC value
    static constexpr int nArchiveVersion = 2;
    static constexpr int nMaxCrossBeam = 5;
    // A version-0 block with empty texts and no points.
    static constexpr ULONGLONG nMinArchiveBytes =
        4 + 2 * CBeamSection::nMinArchiveBytes + 1 + 1 + 4 + 8 + 4 + 2 * 8 + 8 + 6 * 8 + 5 * 8 + 4;

    CBeamData();
    ~CBeamData() override;
    CBeamData& operator=(const CBeamData& src);
    // Compares the sections and the numeric values; name, note, flag and
    // point list are not compared.
    BOOL operator==(const CBeamData& rhs) const;

    double GetLenBeam() const { return m_dLenBeam; }
    double GetLenBeamShoeToShoe() const;
    // Those of the support-zone section.
    double GetWidthUpper() const;
    double GetWidthLower() const;
    double GetHeightBeam() const;
    BOOL IsValidBeam() const;

    // Default girder values; name, note, flag, sections and points stay.
    void SetDataDefault();

    void Serialize(CArchive& ar) override;

    int m_nVersion;  // version of the last block stored or loaded
    CString m_sName;
    CString m_sNote;
    int m_bFlag;
    CBeamSection* m_pSectionDanbu;
    CBeamSection* m_pSectionMid;
    double m_dLenGirderToShoeStt, m_dLenGirderToShoeEnd;
    double m_dBeamValue1, m_dBeamValue2;  // girder end to slab end, start and end
    double m_dValuePsc1, m_dValuePsc2;
    int m_nQtyCrossBeam;  // spacings in use in m_dDisCrossBeam, at most 5
    double m_dLenBeam;
    double m_dLenDanbuStt, m_dLenTransitionStt;
    double m_dLenDanbuEnd, m_dLenTransitionEnd;
    double m_dWidthCrossBeam, m_dLenHunchCrossBeam;
    double m_dDisCrossBeam[nMaxCrossBeam];
    CDPointArray m_arrPoint;
};

extern template long MakeObjArray<CBeamData>(long n, CObArray& arr);
extern template long CopyObjArray<CBeamData>(CObArray& target, const CObArray& source);
extern template void SerializeObjArray<CBeamData>(CArchive& ar, CObArray& arr);
