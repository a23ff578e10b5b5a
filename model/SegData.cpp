/*
 * Keeps the data of one segment: it owns a CHDanData and a list of spans, copies both by value and
 * exchanges them with an archive in a fixed order. The first beam of the first span supplies the
 * beam height and some of the default dimensions, so spans and beams must be in place before the
 * defaults are set.
 */
#include "model/SegData.h"

#include "model/RecordFields.h"

CSegData::CSegData()
    : m_pHDanData(new CHDanData), m_nReservedSeg(0), m_nReservedSeg2(-1), m_nNumSeg(-1), m_nQtySpan(0),
      m_nJijumStt(-1), m_nJijumEnd(-1), m_nTypeGirder(-1), m_nReservedSeg3(0), m_nReservedSeg4(1),
      m_dCrossDanbu{}, m_dCrossMid{}, m_nTypeHunchPlan(0)
{
}

CSegData::~CSegData()
{
    delete m_pHDanData;
    MakeObjArray<CSpanData>(0, m_arrSpan);
}

const CHDanData& CSegData::GetHDanData() const
{
    // Stands in for a missing record, so that readers and the assignment need no null test.
    static const CHDanData kEmpty;
    return m_pHDanData ? *m_pHDanData : kEmpty;
}

CSegData& CSegData::operator=(const CSegData& src)
{
    if (this == &src)
        return *this;
    // The contents are copied into this segment's own object; sharing the pointer would make two
    // destructors delete it.
    if (!m_pHDanData)
        m_pHDanData = new CHDanData;
    *m_pHDanData = src.GetHDanData();
    CopyObjArray<CSpanData>(m_arrSpan, src.m_arrSpan);
    m_nReservedSeg = src.m_nReservedSeg;
    m_sNameSeg = src.m_sNameSeg;
    m_nReservedSeg2 = src.m_nReservedSeg2;
    m_nNumSeg = src.m_nNumSeg;
    m_nQtySpan = src.m_nQtySpan;
    m_nJijumStt = src.m_nJijumStt;
    m_nJijumEnd = src.m_nJijumEnd;
    m_nTypeGirder = src.m_nTypeGirder;
    m_nReservedSeg3 = src.m_nReservedSeg3;
    m_nReservedSeg4 = src.m_nReservedSeg4;
    CopyArray(m_dCrossDanbu, src.m_dCrossDanbu);
    CopyArray(m_dCrossMid, src.m_dCrossMid);
    m_nTypeHunchPlan = src.m_nTypeHunchPlan;
    return *this;
}

void CSegData::Serialize(CArchive& ar)
{
    const BOOL bStoring = ar.IsStoring();
    // A segment without its record stores an empty one and gets one back
    // when it is loaded.
    if (bStoring && !m_pHDanData) {
        CHDanData empty;
        empty.Serialize(ar);
    } else {
        if (!m_pHDanData)
            m_pHDanData = new CHDanData;
        m_pHDanData->Serialize(ar);
    }
    // Loading replaces this with the stored number, which decides whether the fields tested below
    // are in the block. Fields that an older block lacks keep their present values.
    int version = nVersion;
    ArchiveFields(ar, version);
    ArchiveFields(ar, m_nReservedSeg2, m_nNumSeg, m_nQtySpan);
    if (bStoring || version >= 1)
        ArchiveFields(ar, m_nReservedSeg);
    ArchiveFields(ar, m_sNameSeg);
    ArchiveFields(ar, m_nJijumStt, m_nJijumEnd, m_nTypeGirder);
    if (bStoring || version >= 2)
        ArchiveFields(ar, m_nReservedSeg3, m_nReservedSeg4);
    // The end is the outer loop, so the archive holds all dimensions of end 0 before those of end
    // 1, unlike the array in memory.
    for (int nEnd = 0; nEnd < 2; ++nEnd)
        for (auto& dims : m_dCrossDanbu)
            ArchiveFields(ar, dims[nEnd]);
    for (double& d : m_dCrossMid)
        ArchiveFields(ar, d);
    ArchiveFields(ar, m_nTypeHunchPlan);
    SerializeObjArray<CSpanData>(ar, m_arrSpan);
}

// A smaller n deletes spans from the end, a negative one changes nothing; the result is 1 in
// either case.
long CSegData::MakeSpan(long n)
{
    MakeObjArray<CSpanData>(n, m_arrSpan);
    return 1;
}

CSpanData* CSegData::GetSpan(long i) const
{
    if (i < 0 || i >= GetSizeSpan())
        return NULL;
    return static_cast<CSpanData*>(m_arrSpan.GetAt(i));
}

CBeamData* CSegData::GetFirstBeam() const
{
    const CSpanData* pSpan = GetSpan(0);
    if (!pSpan || pSpan->m_arrBeam.GetSize() == 0)
        return NULL;
    return pSpan->GetBeamData(0);
}

double CSegData::GetHeightBeam() const
{
    const CBeamData* pBeam = GetFirstBeam();
    return pBeam ? pBeam->GetHeightBeam() : 0;
}

void CSegData::SetDataDefaultCrossDanbu(int bStt)
{
    const int nEnd = bStt ? 0 : 1;
    const CBeamData* pBeam = GetFirstBeam();
    // Only this exact name gives 300 instead of 200 in the fifth entry; a missing beam counts as
    // any other name.
    const bool bLong = pBeam && pBeam->m_sName == "도로교 PSC L = 35m";
    const double dimsPF[7] = {360, 300, 300, 300, 300, 300, 150};
    const double dimsOther[7] = {440, 500, 0, 0, bLong ? 300.0 : 200.0, 400, 0};
    const double* dims = IsPF() ? dimsPF : dimsOther;
    for (int i = 0; i < 7; ++i)
        m_dCrossDanbu[i][nEnd] = dims[i];
}

void CSegData::SetDataDefaultCrossMid()
{
    if (IsPF()) {
        m_dCrossMid[0] = 200;
        m_dCrossMid[1] = 300;
        m_dCrossMid[2] = 300;
        m_dCrossMid[3] = 300;
        return;
    }
    m_dCrossMid[0] = 0;
    m_dCrossMid[1] = 0;
    // Without a beam, entry 2 keeps its earlier value while the other three are set.
    if (const CBeamData* pBeam = GetFirstBeam())
        m_dCrossMid[2] = pBeam->m_pSectionMid->GetHeightBeam() - pBeam->m_pSectionMid->m_dH1;
    m_dCrossMid[3] = 400;
}
