// Automatic shoe placement of a girder span: the basic girder of a radial or
// parallel layout and the girders' offsets from it.
#include "model/BeamArrange.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "platform/alignment/LineInfo.h"

long CKorvaneApp::GetNumberBasicGirderByBangsa(long nJijum) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    JijumAt(nJijum + 1);  // the span must end at a support, girders or not
    const long n = pJ->GetQtyGirderInTable(1);
    if (n == 0)
        return 0;
    const double o0 = pJ->m_dDisGirderFrLine[1][0];
    const double on = pJ->m_dDisGirderFrLine[1][n - 1];
    const double l0 = (GetXyDisOnJijum(nJijum + 1, o0) - GetXyDisOnJijum(nJijum, o0)).GetLength();
    const double ln = (GetXyDisOnJijum(nJijum + 1, on) - GetXyDisOnJijum(nJijum, on)).GetLength();
    return ln > l0 ? 0 : n - 1;
}

long CKorvaneApp::GetNumberBasicGirderParallel(long nJijum) const
{
    const CJijumData* pJ = JijumAt(nJijum);
    const double sta = (pJ->GetSta() + JijumAt(nJijum + 1)->GetSta()) / 2;
    if (LineBaseRef().GetDirectionRotate(sta) == 1)
        return 0;
    const long n = pJ->GetQtyGirderInTable(1);
    return n == 0 ? 0 : n - 1;
}

double CKorvaneApp::GetDisBaseGirderParallel(long nJijum, long nG) const
{
    const long b = GetNumberBasicGirderParallel(nJijum);
    if (nG == b)
        return 0;
    if (m_pBeamArrange->m_bSameDisGirderParallel)
        return (nG - b) * m_pBeamArrange->m_dDisGirderParallel;
    const CJijumData* pJ = JijumAt(nJijum);
    return pJ->m_dDisGirderFrLine[1][GirderAt(nG)] - pJ->m_dDisGirderFrLine[1][b];
}
