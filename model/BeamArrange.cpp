/*
 * Gives the girder-arrangement options their defaults and moves them to and from the project
 * archive. The block starts with a version number, followed by values without any tags, so loading
 * must read them in exactly the order in which storing wrote them. That order is not the order of
 * the members in the class.
 */
#include "model/BeamArrange.h"

CBeamArrange::CBeamArrange()
    : m_nArrangeOption1(1),
      m_nArrangeOption2(1),
      m_nArrangeOption3(1),
      m_nArrangeOption4(1),
      m_nArrangeOption5(1),
      m_nArrangeOption6(0),
      m_nArrangeOption7(0),
      m_bSameDisGirderParallel(0),
      m_dDisGirderParallel(1000.0),
      m_bApplyJongPscLen(1),
      m_bApplyPyungubaePscLen(1),
      m_bGirToShoeDevAbutLow(1),
      m_bGirToShoeDevAbutHigh(0),
      m_bShoeAutoBySlabEnd(1),
      m_bGirToShoeDevPierLow(0),
      m_bGirToShoeDevPierHigh(0),
      m_nArrangeOption8(0),
      m_nArrangeOption9(0),
      m_dArrangeOption10(1000.0),
      m_nArrangeOption11(1),
      m_nArrangeOption12(1),
      m_nArrangeOption13(1),
      m_nArrangeOption14(0),
      m_nArrangeOption15(1),
      m_nArrangeOption16(0),
      m_nArrangeOption17(0)
{
}

CBeamArrange::~CBeamArrange() = default;

void CBeamArrange::Serialize(CArchive& ar)
{
    // New values go at the end of the block, with a higher number here and a matching version test
    // in the loading part.
    const int nVersion = 1;
    if (ar.IsStoring()) {
        ar << nVersion;
        ar << m_bGirToShoeDevAbutLow << m_bGirToShoeDevAbutHigh << m_bShoeAutoBySlabEnd << m_bGirToShoeDevPierLow
           << m_bGirToShoeDevPierHigh << m_bApplyJongPscLen << m_bApplyPyungubaePscLen;
        ar << m_nArrangeOption1 << m_nArrangeOption2 << m_nArrangeOption3 << m_nArrangeOption4 << m_nArrangeOption5;
        ar << m_nArrangeOption7 << m_nArrangeOption6;  // 7 before 6, as the block has always been
        ar << m_bSameDisGirderParallel << m_dDisGirderParallel;
        ar << m_nArrangeOption8 << m_nArrangeOption9 << m_dArrangeOption10;
        ar << m_nArrangeOption11 << m_nArrangeOption12 << m_nArrangeOption13 << m_nArrangeOption14
           << m_nArrangeOption15 << m_nArrangeOption16 << m_nArrangeOption17;
        return;
    }
    int nStored;
    ar >> nStored;
    ar >> m_bGirToShoeDevAbutLow >> m_bGirToShoeDevAbutHigh >> m_bShoeAutoBySlabEnd >> m_bGirToShoeDevPierLow
       >> m_bGirToShoeDevPierHigh >> m_bApplyJongPscLen >> m_bApplyPyungubaePscLen;
    ar >> m_nArrangeOption1 >> m_nArrangeOption2 >> m_nArrangeOption3 >> m_nArrangeOption4 >> m_nArrangeOption5;
    ar >> m_nArrangeOption7 >> m_nArrangeOption6;
    ar >> m_bSameDisGirderParallel >> m_dDisGirderParallel;
    // A version 0 block ends with m_dDisGirderParallel. Reading on would take bytes that belong to
    // whatever follows in the archive, so options 8 to 17 keep what the object held, which in a
    // new object is the constructor's defaults.
    if (nStored >= 1) {
        ar >> m_nArrangeOption8 >> m_nArrangeOption9 >> m_dArrangeOption10;
        ar >> m_nArrangeOption11 >> m_nArrangeOption12 >> m_nArrangeOption13 >> m_nArrangeOption14
           >> m_nArrangeOption15 >> m_nArrangeOption16 >> m_nArrangeOption17;
    }
}
