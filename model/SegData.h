// CSegData: one segment, a run of spans with a continuous slab between two
// joints: its first and last support numbers, girder type, end and middle
// cross-beam dimensions, its cross-section layout and its spans.
#pragma once

#include "model/HDanData.h"
#include "model/SpanData.h"
#include "platform/afx/afx.h"

class CSegData : public CObject {
public:
    static constexpr int nVersion = 2;
    // Fewest bytes of a block: a version-0 cross-section record and segment
    // block without spans.
    static constexpr ULONGLONG nMinArchiveBytes =
        CHDanData::nMinArchiveBytes + 4 + 3 * 4 + 1 + 3 * 4 + 14 * 8 + 10 * 8 + 4 + 4;

    CSegData();
    ~CSegData() override;
    CSegData& operator=(const CSegData& src);

    // The cross-section record's block first, then the segment's own.
    void Serialize(CArchive& ar) override;

    long MakeSpan(long n);
    CSpanData* GetSpan(long i) const;
    long GetSizeSpan() const { return static_cast<long>(m_arrSpan.GetSize()); }

    long GetTypeGirder() const { return m_nTypeGirder; }
    BOOL IsPSC() const { return m_nTypeGirder == 0 || m_nTypeGirder == 1; }
    BOOL IsPF() const { return m_nTypeGirder == 2; }
    BOOL IsBeamBridge() const { return IsPSC() || IsPF(); }
    // Height of girder 0 of span 0; 0 without it.
    double GetHeightBeam() const;

    // Defaults of the end cross beam at the start (bStt nonzero) or the end.
    void SetDataDefaultCrossDanbu(int bStt);
    void SetDataDefaultCrossMid();

    // The cross-section record for reading. A host may delete the record and
    // leave m_pHDanData NULL: such a segment reads as one without elements.
    const CHDanData& GetHDanData() const;

    CHDanData* m_pHDanData;  // owned, may be NULL
    CObArray m_arrSpan;      // CSpanData*, owned
    long m_nReservedSeg;
    CString m_sNameSeg;
    long m_nReservedSeg2;
    long m_nNumSeg;
    long m_nQtySpan;
    long m_nJijumStt;
    long m_nJijumEnd;
    long m_nTypeGirder;  // 0 PSC, 1 IPC, 2 PF
    long m_nReservedSeg3;
    long m_nReservedSeg4;
    double m_dCrossDanbu[7][2];  // [dimension][0 start, 1 end]
    double m_dCrossMid[10];
    long m_nTypeHunchPlan;

private:
    // Girder 0 of span 0, or NULL.
    CBeamData* GetFirstBeam() const;
};
