/*
 * Keeps a span's girders and a fixed set of cross-beam point lists, with their copying, archiving
 * and position queries. The girders are heap objects owned by the span, while the point lists are
 * plain members. Both go into the span's archive block, girders first.
 */
#include "model/SpanData.h"

#include <algorithm>

#include "model/RecordFields.h"

template long MakeObjArray<CSpanData>(long n, CObArray& arr);
template long CopyObjArray<CSpanData>(CObArray& target, const CObArray& source);
template void SerializeObjArray<CSpanData>(CArchive& ar, CObArray& arr);

CSpanData::CSpanData() : m_nNumBeamStandard(0), m_nQtyCrossBeam(5), m_nReservedSpan(0) {}

// Resizing to 0 deletes the girders that the array only points to.
CSpanData::~CSpanData() { MakeObjArray<CBeamData>(0, m_arrBeam); }

CSpanData& CSpanData::operator=(const CSpanData& src)
{
    CopyObjArray<CBeamData>(m_arrBeam, src.m_arrBeam);
    m_nNumBeamStandard = src.m_nNumBeamStandard;
    m_nQtyCrossBeam = src.m_nQtyCrossBeam;
    m_nReservedSpan = src.m_nReservedSpan;
    if (this != &src)
        CopyArray(m_arrCrossBeam, src.m_arrCrossBeam);
    return *this;
}

void CSpanData::Serialize(CArchive& ar)
{
    int version = nVersion;
    ArchiveFields(ar, version);
    ArchiveFields(ar, m_nNumBeamStandard, m_nQtyCrossBeam, m_nReservedSpan);
    SerializeObjArray<CBeamData>(ar, m_arrBeam);
    // Old blocks hold 30 lists; the others keep their points.
    const long nList = (ar.IsStoring() || version > 0) ? nMaxCrossBeamList : 30;
    for (long i = 0; i < nList; ++i)
        m_arrCrossBeam[i].Serialize(ar);
}

long CSpanData::MakeBeam(long n, long nType)
{
    // The type is then set on every girder, so those that existed before the resize change too.
    MakeObjArray<CBeamData>(n, m_arrBeam);
    for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i) {
        if (CBeamData* pBeam = static_cast<CBeamData*>(m_arrBeam[i])) {
            pBeam->m_pSectionDanbu->m_nType = nType;
            pBeam->m_pSectionMid->m_nType = nType;
        }
    }
    return 1;
}

CBeamData* CSpanData::GetBeamData(long i) const { return static_cast<CBeamData*>(m_arrBeam.GetAt(i)); }

void CSpanData::ClearCrossBeamArrange()
{
    for (CDPointArray& arr : m_arrCrossBeam)
        arr.RemoveAll();
}

double CSpanData::GetDistFromBeamStt(long nGirder, long i) const
{
    const CDPointArray& arr = m_arrCrossBeam[nGirder];
    // The x values are spacings, so a position is their running sum. With 5, 5 and 8, i = 1 gives
    // 10 and any i from 2 up gives 18; an empty list or a negative i gives 0. nGirder is not
    // checked and must be a valid list index.
    const long nLast = std::min<long>(i, static_cast<long>(arr.GetSize()) - 1);
    double dDist = 0;
    for (long k = 0; k <= nLast; ++k)
        dDist += arr.GetAt(k)->x;
    return dDist;
}

long CSpanData::GetMaxCountCrossBeam() const
{
    // Stays 0 when the span has no girders.
    long nMax = 0;
    for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i)
        if (const CBeamData* pBeam = static_cast<const CBeamData*>(m_arrBeam[i]))
            nMax = std::max<long>(nMax, pBeam->m_nQtyCrossBeam);
    return nMax;
}
