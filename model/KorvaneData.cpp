/*
 * Builds, copies, stores and loads a bridge project, and edits the header values that its supports
 * depend on. The project holds the alignment set and the beam arrangement through pointers it
 * allocates itself, and the segments and supports in object arrays. Bridge start, bridge length
 * and the base alignment number together decide the station window that the base alignment
 * searches, so loading and the setters for start and length finish by resetting it. Storing and
 * loading must keep one field order, with later fields read only from archives new enough to hold
 * them.
 */
#include "model/KorvaneData.h"

#include "model/BeamArrange.h"
#include "model/JijumData.h"
#include "model/ObjArray.h"
#include "model/SegData.h"
#include "platform/alignment/LineInfo.h"

// A span count of -1 means no layout yet: GetQtyJijum adds 1 and so reports 0 supports.
CKorvaneData::CKorvaneData()
    : m_pLineInfoApp(new CLineInfoApp),
      m_nReserved(-1),
      m_nQtyJigan(-1),
      m_bFixXyBearing(0),
      m_nReserved2(0),
      m_nTypeAngShoe(0),
      m_bTypeAngShoeByJijum(0),
      m_bTypeAngShoeFixJijum(0),
      m_bApplyHeightJongPscSeat(0),
      m_bApplyHeightSeatOffset(0),
      m_nNumJijumBase(0),
      m_nReserved3(0),
      m_bRailDesign(0),
      m_nNumLineBase(0),
      m_nReserved4(0),
      m_dReserved1(0),
      m_dReserved2(0),
      m_dReserved3(0),
      m_dDisLevelLeft(0),
      m_dDisLevelRight(0),
      m_pBeamArrange(new CBeamArrange),
      m_dStationBridgeStt(0),
      m_dLenBridge(0)
{
}

CKorvaneData::~CKorvaneData()
{
    delete m_pLineInfoApp;
    delete m_pBeamArrange;
    // CObArray::RemoveAll drops the pointers without deleting what they point to, so the elements
    // are handled first, by a resize to 0.
    MakeObjArray<CSegData>(0, m_arrSeg);
    m_arrSeg.RemoveAll();
    MakeObjArray<CJijumData>(0, m_arrJijum);
    m_arrJijum.RemoveAll();
}

// The alignment set and beam arrangement are assigned through their pointers, so each project
// keeps its own objects and the destructor deletes them once.
CKorvaneData& CKorvaneData::operator=(const CKorvaneData& obj)
{
    // Without this test, self-assignment would empty m_arrTypeAngShoe before the loop below reads
    // from it.
    if (this == &obj)
        return *this;
    *m_pBeamArrange = *obj.m_pBeamArrange;
    *m_pLineInfoApp = *obj.m_pLineInfoApp;
    m_sNameBridge = obj.m_sNameBridge;
    m_nQtyJigan = obj.m_nQtyJigan;
    m_nReserved = obj.m_nReserved;
    m_dStationBridgeStt = obj.m_dStationBridgeStt;
    m_dLenBridge = obj.m_dLenBridge;
    m_bFixXyBearing = obj.m_bFixXyBearing;
    m_nReserved2 = obj.m_nReserved2;
    CopyObjArray<CSegData>(m_arrSeg, obj.m_arrSeg);
    CopyObjArray<CJijumData>(m_arrJijum, obj.m_arrJijum);
    m_nNumJijumBase = obj.m_nNumJijumBase;
    m_nReserved3 = obj.m_nReserved3;
    m_bRailDesign = obj.m_bRailDesign;
    m_nNumLineBase = obj.m_nNumLineBase;
    m_nTypeAngShoe = obj.m_nTypeAngShoe;
    m_bTypeAngShoeByJijum = obj.m_bTypeAngShoeByJijum;
    m_bTypeAngShoeFixJijum = obj.m_bTypeAngShoeFixJijum;
    m_bApplyHeightJongPscSeat = obj.m_bApplyHeightJongPscSeat;
    m_bApplyHeightSeatOffset = obj.m_bApplyHeightSeatOffset;
    m_arrTypeAngShoe.RemoveAll();
    for (INT_PTR i = 0; i < obj.m_arrTypeAngShoe.GetSize(); ++i)
        m_arrTypeAngShoe.Add(obj.m_arrTypeAngShoe[i]);
    m_nReserved4 = obj.m_nReserved4;
    m_dReserved1 = obj.m_dReserved1;
    m_dReserved2 = obj.m_dReserved2;
    m_dReserved3 = obj.m_dReserved3;
    m_dDisLevelLeft = obj.m_dDisLevelLeft;
    m_dDisLevelRight = obj.m_dDisLevelRight;
    return *this;
}

void CKorvaneData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << nArchiveVersion;
        m_pLineInfoApp->Serialize(ar);
        ar << m_sNameBridge;
        ar << m_nQtyJigan << m_nReserved << m_dStationBridgeStt << m_dLenBridge << m_bFixXyBearing;
        ar << m_nReserved2 << m_nNumJijumBase << m_nReserved3 << m_bRailDesign << m_nNumLineBase;
        ar << m_nTypeAngShoe << m_bTypeAngShoeByJijum << m_bTypeAngShoeFixJijum;
        ar << m_bApplyHeightJongPscSeat << m_bApplyHeightSeatOffset;
        m_arrTypeAngShoe.Serialize(ar);
        ar << m_nReserved4 << m_dReserved1 << m_dReserved2 << m_dReserved3;
        ar << m_dDisLevelLeft << m_dDisLevelRight;
        m_pBeamArrange->Serialize(ar);
        SerializeObjArray<CSegData>(ar, m_arrSeg);
        SerializeObjArray<CJijumData>(ar, m_arrJijum);
        return;
    }

    // A field newer than the archive is skipped and keeps the value it had before loading. A
    // version 4 archive, for example, lacks m_bTypeAngShoeFixJijum (6), the two height flags (5)
    // and the level distances (7).
    int nVersion;
    ar >> nVersion;
    // Loading the set computes each of its alignments as SetDataIp does, once;
    // invalid data stays as loaded, without geometry.
    m_pLineInfoApp->Serialize(ar);

    ar >> m_sNameBridge;
    ar >> m_nQtyJigan >> m_nReserved >> m_dStationBridgeStt >> m_dLenBridge >> m_bFixXyBearing;
    if (nVersion >= 2)
        ar >> m_nReserved2;
    ar >> m_nNumJijumBase;
    if (nVersion >= 1)
        ar >> m_nReserved3;
    ar >> m_bRailDesign >> m_nNumLineBase >> m_nTypeAngShoe;
    if (nVersion >= 4)
        ar >> m_bTypeAngShoeByJijum;
    if (nVersion >= 6)
        ar >> m_bTypeAngShoeFixJijum;
    if (nVersion >= 5)
        ar >> m_bApplyHeightJongPscSeat >> m_bApplyHeightSeatOffset;
    // The reads follow the order of writing, not of version: this version 4 array comes after
    // flags added in 5 and 6.
    if (nVersion >= 4)
        m_arrTypeAngShoe.Serialize(ar);
    if (nVersion >= 3)
        ar >> m_nReserved4 >> m_dReserved1 >> m_dReserved2 >> m_dReserved3;
    if (nVersion >= 7)
        ar >> m_dDisLevelLeft >> m_dDisLevelRight;
    m_pBeamArrange->Serialize(ar);
    SerializeObjArray<CSegData>(ar, m_arrSeg);
    SerializeObjArray<CJijumData>(ar, m_arrJijum);

    // Needs the alignments, the base number, the start station and the length, so it runs after
    // they are all read.
    ResetSearchWindow();
}

long CKorvaneData::MakeSegData(long n)
{
    MakeObjArray<CSegData>(n, m_arrSeg);
    for (INT_PTR i = 0; i < m_arrSeg.GetSize(); ++i)
        if (CSegData* pSeg = static_cast<CSegData*>(m_arrSeg[i]))
            pSeg->m_nNumSeg = static_cast<long>(i);
    return 1;
}

CLineInfo* CKorvaneData::GetLineByNumber(long n) const { return m_pLineInfoApp->GetLine(n); }

CLineInfo* CKorvaneData::GetLineBase() const { return m_pLineInfoApp->GetLine(m_nNumLineBase); }

// Widens the bridge range by 20000 mm at both ends: a start of 100000 and a length of 50000 give
// 80000 to 170000.
void CKorvaneData::ResetSearchWindow()
{
    // The base alignment number comes from the host or the archive: an
    // alignment that does not exist has no window to reset.
    if (CLineInfo* pLine = GetLineBase())
        pLine->SetSearchIpBySta(GetStationBridgeStt() - 20000.0, GetStationBridgeEnd() + 20000.0, FALSE);
}

void CKorvaneData::SetStationBridgeStt(double sta)
{
    m_dStationBridgeStt = sta;
    ResetSearchWindow();
}

void CKorvaneData::SetLenBridge(double len)
{
    m_dLenBridge = len;
    ResetSearchWindow();
}

// Moves all supports by the same distance, so span lengths stay as they are. With supports at 1000
// and 41000, a new start of 1500 gives 1500 and 41500. Without a first support only the start
// station changes.
void CKorvaneData::SetStaOnJijumByStaBridgeSttChange(double sta)
{
    m_dStationBridgeStt = sta;
    CJijumData* pFirst = GetJijum(0);
    if (!pFirst)
        return;
    // Taken before the loop, which changes the first support's own station.
    const double dMove = sta - pFirst->m_dStation;
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j)
        if (CJijumData* pJ = GetJijum(j))
            pJ->m_dStation += dMove;
}

void CKorvaneData::SetDataDefaultAngle()
{
    // The bound is inclusive because n spans have n + 1 supports.
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j) {
        CJijumData* pJ = GetJijum(j);
        if (!pJ)
            continue;
        pJ->m_dAngle = 90;
        // The first support has no span ending at it and the last none starting there, so each
        // gets only its inner side. With 3 spans, support 0 sets index 1, support 3 sets index 0,
        // and supports 1 and 2 set both.
        if (j == 0)
            pJ->m_dAngShoeLine[1] = 90;
        if (j == m_nQtyJigan)
            pJ->m_dAngShoeLine[0] = 90;
        // An inner support of a type other than 0 keeps its shoe line angles; only m_dAngle
        // becomes 90.
        if (j > 0 && j < m_nQtyJigan && pJ->m_nTypeJijum == 0) {
            pJ->m_dAngShoeLine[0] = 90;
            pJ->m_dAngShoeLine[1] = 90;
        }
    }
}
