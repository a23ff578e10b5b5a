/*
 * Sets up, stores and frees the lists of standard girders. The constructor runs the five list
 * initialisers, of which the PF one does nothing. SetBeamDB spreads one flat row of numbers over a
 * girder's two sections, its lengths and its cross-beam spacings. The archive order of the lists
 * is fixed and differs from the order of construction.
 */
#include "catalogue/BeamDB.h"

#include <algorithm>

namespace {

// Dimensions in the order U1 U2 U3 L1 H1 .. H6.
void SetSection(CBeamSection& s, long nType, const double* pDim)
{
    s.m_nType = nType;
    s.m_dU1 = pDim[0];
    s.m_dU2 = pDim[1];
    s.m_dU3 = pDim[2];
    s.m_dL1 = pDim[3];
    s.m_dH1 = pDim[4];
    s.m_dH2 = pDim[5];
    s.m_dH3 = pDim[6];
    s.m_dH4 = pDim[7];
    s.m_dH5 = pDim[8];
    s.m_dH6 = pDim[9];
}

}  // namespace

CBeamDB::CBeamDB()
{
    InitBeamDB_PSC_Road();
    InitBeamDB_PSC_Rail();
    InitBeamDB_IPC_Road();
    InitBeamDB_IPC_Rail();
    InitBeamDB_PF();
}

CBeamDB::~CBeamDB()
{
    // A CObArray frees just its pointers, so each list is cut to length 0 to delete the girders it
    // owns.
    for (CObArray* list : {&m_arrBeamPscRoad, &m_arrBeamPscRail, &m_arrBeamIpcRoad, &m_arrBeamIpcRail, &m_arrBeamPf})
        MakeObjArray<CBeamData>(0, *list);
}

void CBeamDB::Serialize(CArchive& ar)
{
    int nVersion = nArchiveVersion;
    if (ar.IsStoring())
        ar << nVersion;
    else
        ar >> nVersion;
    SerializeObjArray<CBeamData>(ar, m_arrBeamPscRoad);
    SerializeObjArray<CBeamData>(ar, m_arrBeamIpcRail);
    SerializeObjArray<CBeamData>(ar, m_arrBeamIpcRoad);
    SerializeObjArray<CBeamData>(ar, m_arrBeamPf);
    // A version 0 archive ends before this list, which then keeps the girders it had before
    // loading. Storing writes version 1 and so includes it.
    if (nVersion > 0)
        SerializeObjArray<CBeamData>(ar, m_arrBeamPscRail);
}

void CBeamDB::InitBeamDB_PF() {}

void CBeamDB::SetBeamDB(long nType, CBeamData* pBeam, const double* pDim, CDoubleArray arrSpacing)
{
    SetSection(*pBeam->m_pSectionMid, nType, pDim);
    SetSection(*pBeam->m_pSectionDanbu, nType, pDim + 10);
    pBeam->m_dLenBeam = pDim[20];
    pBeam->m_dLenDanbuStt = pDim[21];
    pBeam->m_dLenTransitionStt = pDim[22];
    pBeam->m_dLenDanbuEnd = pDim[23];
    pBeam->m_dLenTransitionEnd = pDim[24];
    pBeam->m_dWidthCrossBeam = pDim[25];
    pBeam->m_dLenHunchCrossBeam = pDim[26];
    pBeam->m_dLenGirderToShoeStt = pDim[27];
    pBeam->m_dLenGirderToShoeEnd = pDim[28];
    pBeam->m_dBeamValue1 = pDim[29];
    pBeam->m_dBeamValue2 = pDim[30];

    // Limits the count to the array in the girder: 7 spacings give 5 cross beams, an empty list
    // gives 0.
    const int nQty = static_cast<int>(std::min<INT_PTR>(arrSpacing.GetSize(), CBeamData::nMaxCrossBeam));
    pBeam->m_nQtyCrossBeam = nQty;
    for (int i = 0; i < nQty; ++i)
        pBeam->m_dDisCrossBeam[i] = *static_cast<const double*>(arrSpacing.GetAt(i));
}
