// Section properties of a PSC I-girder, alone and with its share of the slab.
#include <algorithm>
#include <cmath>

#include "model/BeamData.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "util/Rounding.h"
#include "util/Units.h"

namespace {

// The girder a section query names, with the values it is computed from.
struct PscGirder {
    const CBeamSection* pSection = NULL;
    double dThickSlab = 0;       // mm
    double dWidthEffective = 0;  // mm, without the modulus ratio
};

// Effective slab width of girder nG of nQty on a support side with girder
// offsets dis[], for web width bw, girder length len and slab thickness t.
double GetWidthEffective(long nG, long nQty, const double* dis, double dSlabLeft, double dSlabRight, double bw,
                         double len, double t)
{
    // The lone-girder test comes first because that girder is also the last one, and dis[nG - 1]
    // would then read before the array.
    double s;  // spacing to the neighbouring girder
    if (nQty == 1)
        s = 2 * (dSlabRight - dis[0]);  // a lone girder reaches the far slab edge
    else if (nG == nQty - 1)
        s = dis[nG] - dis[nG - 1];
    else
        s = dis[nG + 1] - dis[nG];

    // An outer girder takes its overhang plus half the web, then the smallest of three inner
    // shares. With overhang 1000, bw 200, s 2500, len 30000 and t 240, e is 1100 and the
    // candidates are 2250, 3600 and 2540, so 2250 is returned.
    if (nG == 0 || nG == nQty - 1) {
        const double v = nG == 0 ? dis[0] - dSlabLeft : dSlabRight - dis[nQty - 1];
        const double e = v + bw / 2;
        return std::min({e + (s - bw) / 2, e + len / 12, e + 6 * t});
    }
    // An inner girder with len 30000, s 2500, bw 200 and t 240 compares 7500, 2500 and 3080, and
    // the spacing decides.
    return std::min({len / 4, s, bw + 12 * t});
}

// Resolves the indices step by step and writes g after the last check, so a false return leaves g
// as the caller had it. nSpan counts within the segment; adding m_nJijumStt turns it into a
// support index.
bool FindPscGirder(const CKorvaneApp& app, long nSeg, long nSpan, long nG, BOOL bDanbu, PscGirder& g)
{
    if (nSeg < 0 || nSeg >= app.GetQtySeg())
        return false;
    const CSegData* pSeg = app.GetSegData(nSeg);
    const CSpanData* pSpan = pSeg ? pSeg->GetSpan(nSpan) : NULL;
    const CJijumData* pJ = pSpan ? app.GetJijum(pSeg->m_nJijumStt + nSpan) : NULL;
    if (!pJ || !pSeg->m_pHDanData)
        return false;
    const long nQty = pJ->GetQtyGirderInTable(1);
    // The girder count comes from the support's table and the beams from the span's array, so nG
    // must fit both.
    if (nG < 0 || nG >= nQty || nG >= pSpan->m_arrBeam.GetSize())
        return false;
    const CBeamData* pBeam = pSpan->GetBeamData(nG);
    const CBeamSection* pSec = pBeam ? (bDanbu ? pBeam->m_pSectionDanbu : pBeam->m_pSectionMid) : NULL;
    if (!pSec)
        return false;
    g.pSection = pSec;
    g.dThickSlab = pSeg->GetHDanData().m_dThickSlab;
    g.dWidthEffective = GetWidthEffective(nG, nQty, pJ->m_dDisGirderFrLine[1], pJ->m_dDisSlabLeft[1],
                                          pJ->m_dDisSlabRight[1], pSec->m_dU3, pBeam->m_dLenBeam, g.dThickSlab);
    return true;
}

// Unit weight in tf/m^3 from kgf/m^3; 0 or less stands for 2.35.
double GetUnitWeight(double wc) { return wc > 0 ? wc * 0.001 : 2.35; }

double GetEc(double fck, double wc) { return GetValueEc(fck, GetUnitWeight(wc), 0, 0); }

// One piece of the section: area, centroid height above the girder bottom,
// centroid offset from the vertical axis, own second moments about its
// horizontal (Icy) and vertical (Icx) centroidal axes.
struct Piece {
    double A, y, x, Icy, Icx;
};

// Also the highest number in the map's per-piece keys, A1 to A11.
const long nPiece = 11;

// Stores one quantity under numbered keys plus a slab key. Name "Ay" with suffix "_2" gives Ay1_2
// to Ay11_2, sum_Ay_2 and slab_Ay_2; a null sum leaves out the total.
void SetEntries(CMap<CString, LPCTSTR, double, double>& map, const char* name, const char* suffix,
                const double* values, const double* sum, double slab)
{
    CString key;
    for (long i = 0; i < nPiece; ++i) {
        key.Format("%s%ld%s", name, i + 1, suffix);
        map[key] = values[i];
    }
    if (sum) {
        key.Format("sum_%s%s", name, suffix);
        map[key] = *sum;
    }
    key.Format("slab_%s%s", name, suffix);
    map[key] = slab;
}

// Keeps the caller's value when a division has produced NaN or infinity, for example the centroid
// of a section with zero area.
void SetIfFinite(double& ref, double value)
{
    if (std::isfinite(value))
        ref = value;
}

}  // namespace

// Slab width in mm expressed in girder concrete, with fck1 for the girder and fck2 for the slab.
// Moduli of 28000 for the slab and 35000 for the girder turn 2500 into 2000. Returns 0 when the
// girder is not found or the ratio is not finite.
double CKorvaneApp::GetSlabEffectiveWidth(long nSeg, long nSpan, long nG, double wc, double fck1, double fck2,
                                          BOOL bDanbu) const
{
    PscGirder g;
    if (!FindPscGirder(*this, nSeg, nSpan, nG, bDanbu, g))
        return 0;
    const double r = GetEc(fck2, wc) / GetEc(fck1, wc);
    if (!std::isfinite(r))
        return 0;
    return r * g.dWidthEffective;
}

// Works in metres. When the girder is not found, the map and the four outputs stay untouched.
// bComposite selects what goes into the outputs; the map receives both sets either way.
void CKorvaneApp::GetPscBeamSectionProperty(CMap<CString, LPCTSTR, double, double>* pMap, long nSeg, long nSpan,
                                            long nG, double wc, double fck1, double fck2, double& dA, double& dI22,
                                            double& dI33, double& dK, BOOL bDanbu, long bComposite) const
{
    PscGirder g;
    if (!FindPscGirder(*this, nSeg, nSpan, nG, bDanbu, g))
        return;
    const CBeamSection& sec = *g.pSection;
    const double U1 = sec.m_dU1 * 0.001, U2 = sec.m_dU2 * 0.001, U3 = sec.m_dU3 * 0.001;
    const double H1 = sec.m_dH1 * 0.001, H2 = sec.m_dH2 * 0.001, H3 = sec.m_dH3 * 0.001;
    const double H4 = sec.m_dH4 * 0.001, H5 = sec.m_dH5 * 0.001, H6 = sec.m_dH6 * 0.001;
    const double L1 = sec.m_dL1 * 0.001;
    const double t = g.dThickSlab * 0.001;
    const double b = g.dWidthEffective * 0.001;
    const double H = H1 + H2 + H3 + H4 + H5 + H6;
    // The web piece runs between the two flanges, so the haunches and tapers must lie beside it
    // and not overlap it.
    const double hw = H2 + H3 + H4 + H5;
    const double Bl = 2 * L1 + U3;
    const double Bu = 2 * (U1 + U2) + U3;
    // Girder modulus over slab modulus, the inverse of the ratio in GetSlabEffectiveWidth, which
    // is not rounded.
    const double n = Round(GetEc(fck1, wc) / GetEc(fck2, wc), 3);

    // A triangle's centroid lies a third of its height from its wide side. The lower haunch is
    // widest at the bottom, hence H2 / 3; the taper and upper haunch are widest at the top, hence
    // two thirds.
    const double yHaunchLow = H1 + H2 / 3;
    const double yTaper = H1 + H2 + H3 + H4 + 2 * H5 / 3;
    const double yInner = H1 + H2 + H3 + H4 + H5 / 2;
    const double yHaunchUp = H1 + H2 + H3 + 2 * H4 / 3;
    const double xHaunchLow = U3 / 2 + L1 / 3;
    const double xTaper = U3 / 2 + U2 + U1 / 3;
    const double xInner = (U3 + U2) / 2;
    const double xHaunchUp = U3 / 2 + U2 / 3;
    // Triangles use b*h^3/36 about their own centroid, rectangles b*h^3/12.
    const Piece haunchLow = {L1 * H2 / 2, yHaunchLow, 0, L1 * H2 * H2 * H2 / 36, H2 * L1 * L1 * L1 / 36};
    const Piece taper = {U1 * H5 / 2, yTaper, 0, U1 * H5 * H5 * H5 / 36, H5 * U1 * U1 * U1 / 36};
    const Piece inner = {U2 * H5, yInner, 0, U2 * H5 * H5 * H5 / 12, H5 * U2 * U2 * U2 / 12};
    const Piece haunchUp = {U2 * H4 / 2, yHaunchUp, 0, U2 * H4 * H4 * H4 / 36, H4 * U2 * U2 * U2 / 36};
    // Takes the piece by value, so one definition serves both the left and right side.
    auto at = [](Piece p, double x) {
        p.x = x;
        return p;
    };
    // The order fixes the numbers in the map keys: 1 is the bottom flange, 4 the web, 11 the top
    // flange. Reordering changes what a key means.
    const Piece pieces[nPiece] = {
        {Bl * H1, H1 / 2, 0, Bl * H1 * H1 * H1 / 12, H1 * Bl * Bl * Bl / 12},
        at(haunchLow, -xHaunchLow),
        at(haunchLow, xHaunchLow),
        {U3 * hw, H1 + hw / 2, 0, U3 * hw * hw * hw / 12, hw * U3 * U3 * U3 / 12},
        at(taper, -xTaper),
        at(inner, -xInner),
        at(haunchUp, -xHaunchUp),
        at(inner, xInner),
        at(haunchUp, xHaunchUp),
        at(taper, xTaper),
        {Bu * H6, H1 + H2 + H3 + H4 + H5 + H6 / 2, 0, Bu * H6 * H6 * H6 / 12, H6 * Bu * Bu * Bu / 12},
    };
    // Full slab concrete, not yet divided by n.
    const Piece slab = {t * b, H + t / 2, 0, b * t * t * t / 12, t * b * b * b / 12};

    // Per piece: A, y, x, A*y, A*x, A*y^2, A*x^2, Icy, Icx.
    enum { kA, kY, kX, kAy, kAx, kAy2, kAx2, kIcy, kIcx, kQty };
    auto values = [](const Piece& p, double v[kQty]) {
        v[kA] = p.A;
        v[kY] = p.y;
        v[kX] = p.x;
        v[kAy] = p.A * p.y;
        v[kAx] = p.A * p.x;
        v[kAy2] = p.A * p.y * p.y;
        v[kAx2] = p.A * p.x * p.x;
        v[kIcy] = p.Icy;
        v[kIcx] = p.Icx;
    };
    double table[kQty][nPiece];
    double sum[kQty] = {};
    for (long i = 0; i < nPiece; ++i) {
        double v[kQty];
        values(pieces[i], v);
        // The totals of y and x have no meaning and are kept out of the map by bSum.
        for (int k = 0; k < kQty; ++k) {
            table[k][i] = v[k];
            sum[k] += v[k];
        }
    }
    double slabValues[kQty];
    values(slab, slabValues);

    // Girder alone.
    const double sumA = sum[kA];
    const double yb = sum[kAy] / sumA;
    // Parallel axis theorem: moments about the girder bottom, moved to the centroid. Two unit
    // areas at heights 0 and 2 give 4 - 1 * 1 * 2 = 2.
    const double I33 = sum[kIcy] + sum[kAy2] - yb * yb * sumA;
    // No shift is needed, as the mirrored pieces put the centroid on the vertical axis.
    const double I22 = sum[kIcx] + sum[kAx2];
    // Torsion constant as the sum of b*t^3/3 over flanges and web; haunches and tapers are not
    // counted.
    const double K = (Bl * H1 * H1 * H1 + hw * U3 * U3 * U3 + Bu * H6 * H6 * H6) / 3;

    // Composite: the slab turned into girder concrete by the ratio n.
    const double As = t * b;
    const double AsN = As / n;
    const double Atot = sumA + AsN;
    const double dY = H - yb + t / 2;     // girder centroid to slab centroid
    const double es = dY * sumA / Atot;   // slab centroid to composite centroid
    const double slabI33 = b * t * t * t / 12;
    const double slabI22 = t * b * b * b / 12;
    const double Iv33 = I33 + (dY - es) * (dY - es) * sumA + es * es * AsN + slabI33 / n;
    // Slab and girder share the vertical axis, so no distance term appears.
    const double Iv22 = I22 + slabI22 / n;
    const double Kv = K + (b * t * t * t / 3) / n;
    // Distances from the composite centroid to the girder and slab centroids, equal to dY - es and
    // es. With sumA 0.6, As 0.6, n 1.25 and dY 1, they are 0.444 and 0.556.
    const double beamYY = As * dY / (n * sumA + As);
    const double slabYY = n * dY * sumA / (n * sumA + As);

    if (bComposite) {
        SetIfFinite(dA, Atot);
        SetIfFinite(dI33, Iv33);
        SetIfFinite(dI22, Iv22);
        SetIfFinite(dK, Kv);
    } else {
        SetIfFinite(dA, sumA);
        SetIfFinite(dI33, I33);
        SetIfFinite(dI22, I22);
        SetIfFinite(dK, K);
    }

    if (!pMap)
        return;
    // The map is not cleared: matching keys are overwritten and others remain.
    CMap<CString, LPCTSTR, double, double>& map = *pMap;
    struct Name {
        int k;
        const char* name;
        const char* suffix;
        bool bSum;
    };
    const Name names[] = {
        {kA, "A", "", true},       {kY, "y", "", false},      {kX, "x", "", false},
        {kAy, "Ay", "", true},     {kAx, "Ax", "", true},     {kAy2, "Ay", "_2", true},
        {kAx2, "Ax", "_2", true},  {kIcy, "Icy", "", true},   {kIcx, "Icx", "", true},
    };
    for (const Name& nm : names)
        SetEntries(map, nm.name, nm.suffix, table[nm.k], nm.bSum ? &sum[nm.k] : NULL, slabValues[nm.k]);
    map["I33"] = I33;
    map["I22"] = I22;
    map["K"] = K;
    map["Iv33"] = Iv33;
    map["Iv22"] = Iv22;
    map["Kv"] = Kv;
    map["dRatio_n"] = n;
    map["dSlabLength"] = b;
    map["dBeam_A"] = sumA;
    map["dBeam_I33"] = I33;
    map["dBeam_I22"] = I22;
    map["dBeam_K"] = K;
    // The dSlab_ values are in slab concrete; divide by dRatio_n before adding them to girder
    // values.
    map["dSlab_A"] = As;
    map["dSlab_I33"] = slabI33;
    map["dSlab_I22"] = slabI22;
    map["dYDist_Centers"] = dY;
    map["beam_yy"] = beamYY;
    map["slab_yy"] = slabYY;
}
