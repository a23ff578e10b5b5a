// CSpanData: one span of a segment: one girder record per girder, the
// standard girder, the cross beams per girder and 40 cross-beam lists, one per
// girder position.
#pragma once

#include "model/BeamData.h"
#include "model/ObjArray.h"
#include "platform/afx/afx.h"
#include "util/PointArray.h"

class CSpanData : public CObject {
public:
    static constexpr int nVersion = 1;
    static constexpr long nMaxCrossBeamList = 40;  // girder positions
    // Fewest bytes of a block: version 0 (30 lists) without girders.
    static constexpr ULONGLONG nMinArchiveBytes = 4 + 3 * 4 + 4 + 30 * 4;

    CSpanData();
    ~CSpanData() override;
    CSpanData& operator=(const CSpanData& src);

    void Serialize(CArchive& ar) override;

    // Resizes the girder list, then gives both sections of every girder the
    // type nType.
    long MakeBeam(long n, long nType);
    CBeamData* GetBeamData(long i) const;
    void ClearCrossBeamArrange();
    // Distance of cross beam i of girder position nGirder from the girder start.
    double GetDistFromBeamStt(long nGirder, long i) const;
    // The largest cross-beam count of the span's girder records; 0 without
    // girders.
    long GetMaxCountCrossBeam() const;

    CObArray m_arrBeam;  // CBeamData*, owned
    long m_nNumBeamStandard;
    long m_nQtyCrossBeam;
    long m_nReservedSpan;
    // Per cross beam: x the distance from the previous one (the first from the
    // girder start), y its angle in degrees.
    CDPointArray m_arrCrossBeam[nMaxCrossBeamList];
};

extern template long MakeObjArray<CSpanData>(long n, CObArray& arr);
extern template long CopyObjArray<CSpanData>(CObArray& target, const CObArray& source);
extern template void SerializeObjArray<CSpanData>(CArchive& ar, CObArray& arr);
