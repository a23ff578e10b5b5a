/*
 * Builds two sample bridges in an app object, a fixed three-span one and a viaduct sized by its
 * arguments, and turns a project into bytes and back through an archive in memory. Both builders
 * define the alignment, then the bridge's station and length, then the Jijum records, and leave
 * segments, spans and girders to MakePscSegments; the shoes come last. Each step finds the results
 * of the earlier ones in the app, so the order has to be kept. Lengths and stations are in
 * millimetres, angles in degrees and crossfalls are ratios.
 */
#include "examples/SampleBridge.h"

#include "catalogue/BeamDB.h"
#include "model/BeamData.h"
#include "model/GuardWall.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sample {

namespace {

// The alignment: a tangent from BP, a left-hand curve of R = 300 m with
// clothoids of A = 150 m on either side, and a tangent to EP.
void DefineAlignment(CLineInfoApp& line)
{
    line.SetStationBp(0);
    CLineIpData bp;
    bp.m_xy = CDPoint(0, 0);
    CLineIpData ip;
    ip.m_xy = CDPoint(250000, 0);
    ip.m_dRadius = 300000;
    ip.m_dTransIn = 150000;
    ip.m_dTransOut = 150000;
    CLineIpData ep;
    ep.m_xy = CDPoint(500000, 200000);
    line.AddIp(bp);
    line.AddIp(ip);
    line.AddIp(ep);

    // The heights give a rise of 2 % up to station 150000 (3000 over 150000) and a fall of 0.8 %
    // after it (2000 over 250000).
    line.AddVip(0, 50000);
    line.AddVip(150000, 53000, 80000);
    line.AddVip(400000, 51000);

    // Normal crossfall on the tangent, superelevation on the curve.
    line.AddPyungubae(0, -0.02, -0.02);
    // These two stations are the ends of the first clothoid. Its length is A * A / R = 150 * 150 /
    // 300 = 75 m, and it starts about 143 m before the IP at 250 m, so at 107 m. Moving the IP or
    // changing R or A moves both stations.
    line.AddPyungubae(107000, -0.02, -0.02);
    line.AddPyungubae(182000, 0.04, -0.04);

    CString sMsg;
    line.SetDataIp(sMsg);
}

// Elements of the given widths and types falling 2 % to the edges, each with
// its default guard wall, under 80 mm of pavement on a 240 mm slab.
void DefineElements(CHDanData& hdan, const double* dWidth, const long* nType, int nQty)
{
    hdan.m_nQtyHDan = nQty;
    for (int i = 0; i < nQty; ++i) {
        hdan.m_dLengthHDan[i] = dWidth[i];
        hdan.m_nTypeHDan[i] = nType[i];
        hdan.m_dSlopeHDan[i] = -0.02;
    }
    hdan.m_dThickPave = 80;
    hdan.m_dThickSlab = 240;
    MakeObjArray<CGuardWall>(nQty, hdan.m_arrGuardWall);
    for (int i = 0; i < nQty; ++i) {
        CGuardWall* pGW = static_cast<CGuardWall*>(hdan.m_arrGuardWall[i]);
        pGW->m_nType = nType[i];
        pGW->m_nNumberHDan = i;
        pGW->m_bLeftGuardFence = i == 0;
        pGW->m_dWidthHDan = dWidth[i];
        // The defaults are requested last, once the wall's type, side and width and the deck's
        // pavement thickness are in place.
        pGW->SetDataDefaultGuardWall(hdan.m_dThickPave);
    }
}

}  // namespace

void DefineCrossSection(CHDanData& hdan)
{
    // The two arrays run in parallel, edge element first; the widths add up to a deck of 12000.
    const double dWidth[] = {450, 11100, 450};
    const long nType[] = {1, 0, 1};
    DefineElements(hdan, dWidth, nType, 3);
}

// Returns the girder whose length is nearest to dLen, or NULL for an empty list. The comparison is
// strict, so the earlier of two equally near girders wins. For 29900, a girder of 30000 (100 off)
// beats one of 25000 (4900 off). The slots must not be NULL, and the result belongs to db.
const CBeamData* FindPscRoadGirder(const CBeamDB& db, double dLen)
{
    const CBeamData* pFound = NULL;
    for (INT_PTR i = 0; i < db.m_arrBeamPscRoad.GetSize(); ++i) {
        const CBeamData* pBeam = static_cast<const CBeamData*>(db.m_arrBeamPscRoad[i]);
        if (!pFound || std::fabs(pBeam->m_dLenBeam - dLen) < std::fabs(pFound->m_dLenBeam - dLen))
            pFound = pBeam;
    }
    return pFound;
}

void MakePscSegments(CKorvaneApp& app, long nSpans, long nSpansPerSeg, long nGirders, double dLenSpan,
                     const std::function<void(CHDanData&)>& defineDeck)
{
    // pStd points into this local catalogue, so it has to live until the last girder below has
    // been assigned.
    CBeamDB db;
    const CBeamData* pStd = FindPscRoadGirder(db, dLenSpan - 100);
    // Rounds up, so a remainder gets a segment of its own: 7 spans by 3 make (7 + 2) / 3 = 3
    // segments of 3, 3 and 1 spans. nSpansPerSeg must be above 0.
    const long nSegs = (nSpans + nSpansPerSeg - 1) / nSpansPerSeg;
    app.MakeSegData(nSegs);
    for (long n = 0; n < nSegs; ++n) {
        const long nFirst = n * nSpansPerSeg;
        const long nQty = std::min(nSpansPerSeg, nSpans - nFirst);
        CSegData* pSeg = app.GetSegData(n);
        pSeg->m_sNameSeg.Format("S%ld", n + 1);
        // Neighbouring segments share a Jijum: in the same example they run from 0 to 3, 3 to 6
        // and 6 to 7.
        pSeg->m_nJijumStt = nFirst;
        pSeg->m_nJijumEnd = nFirst + nQty;
        pSeg->m_nQtySpan = nQty;
        pSeg->m_nTypeGirder = 0;
        pSeg->SetDataDefaultCrossDanbu(TRUE);
        pSeg->SetDataDefaultCrossDanbu(FALSE);
        pSeg->SetDataDefaultCrossMid();
        defineDeck(*pSeg->m_pHDanData);
        pSeg->MakeSpan(nQty);
        for (long k = 0; k < nQty; ++k) {
            CSpanData* pSpan = pSeg->GetSpan(k);
            pSpan->MakeBeam(nGirders, pStd ? pStd->m_pSectionDanbu->m_nType : 0);
            // The middle girder, counted from 0: number 2 of 5. With an even number it is the one
            // just after the middle.
            pSpan->m_nNumBeamStandard = nGirders / 2;
            for (long g = 0; g < nGirders; ++g) {
                CBeamData* pBeam = pSpan->GetBeamData(g);
                if (pStd)
                    *pBeam = *pStd;
                // Set after the assignment, which brings the catalogue girder's own length with
                // it. A span of 30000 gives 29900.
                pBeam->m_dLenBeam = dLenSpan - 100;
            }
        }
    }
}

void BuildThreeSpanBridge(CKorvaneApp& app)
{
    DefineAlignment(*app.m_pLineInfoApp);

    app.m_sNameBridge = "샘플 3경간 PSC교";
    // The bridge covers stations 100000 to 190000: the end of the tangent, the whole first
    // clothoid and the start of the circular curve.
    const double dStaStt = 100000;
    const double dLenSpan[] = {30000, 30000, 30000};
    const double dAngle[] = {90, 75, 80, 90};
    app.SetQtyJigan(3);
    app.SetStationBridgeStt(dStaStt);
    app.SetLenBridge(dLenSpan[0] + dLenSpan[1] + dLenSpan[2]);

    app.MakeJijum(4);
    app.SetDataDefaultJijum();
    // Square defaults of a new layout first; the skew below replaces them.
    app.SetDataDefaultAngle();
    double sta = dStaStt;
    for (long j = 0; j < 4; ++j) {
        CJijumData* pJ = app.GetJijum(j);
        pJ->m_dStation = sta;
        pJ->m_dAngle = dAngle[j];
        if (j < 3) {
            pJ->m_dLenJiganDefault = dLenSpan[j];
            sta += dLenSpan[j];
        }
        for (long s = 0; s < 2; ++s) {
            // Side 0 faces the span before the Jijum and side 1 the span after it, so the first
            // Jijum has no side 0 and the last no side 1.
            const bool bHasSpan = (s == 0 && j > 0) || (s == 1 && j < 3);
            if (!bHasSpan)
                continue;
            // The side's defaults go in first, since the values below are meant to replace them.
            pJ->SetDataDefaultJijum(s);
            pJ->m_dLenUgan[s] = 50;
            pJ->m_dLenSlabToGirder[s] = 50;
            pJ->m_dLenGirderToShoe[s] = 350;
            pJ->m_dAngShoeLine[s] = dAngle[j];
        }
    }

    // The girders come from the built-in catalogue: the PSC road girder
    // closest to the span length.
    MakePscSegments(app, 3, 3, 5, dLenSpan[0], DefineCrossSection);
    // Must follow MakePscSegments, which creates the girders with one common length; here each
    // gets the length its own line allows, before the shoes are placed.
    FitGirderLengths(app);
    PlaceShoes(app);
}

// Sets each girder's length from the room between the slab ends, measured along the girder's own
// line. A span that is missing is passed over, and girders beyond the Jijum's table keep their
// length.
void FitGirderLengths(CKorvaneApp& app)
{
    const CLineInfo& line = *app.GetLineBase();
    for (long j = 0; j < app.GetSizeSpan(); ++j) {
        CSpanData* pSpan = app.GetSpanAtSeg(j);
        const CJijumData* pJ = app.GetJijum(j);
        const CJijumData* pJ1 = app.GetJijum(j + 1);
        for (long g = 0; pSpan && g < pSpan->m_arrBeam.GetSize() && g < pJ->GetQtyGirderInTable(1); ++g) {
            CBeamData* pBeam = pSpan->GetBeamData(g);
            // The offset on side 1 of the span's first Jijum is used at both ends, so the length
            // is measured at one constant distance from the line.
            const double o = pJ->m_dDisGirderFrLine[1][g];
            const double s1 = app.GetStaMatchSlabSttEndByGirderLine(j, 1, g, 0);
            const double s2 = app.GetStaMatchSlabSttEndByGirderLine(j + 1, 0, g, 0);
            // Along the slope; the flange corner nearer a skewed slab end
            // needs half the flange width times the skew's cotangent more.
            const double room =
                line.GetLengthByDis(s1, s2, o) *
                app.GetRateJongByXy(line.GetXyLineDis(s1, o), line.GetXyLineDis(s2, o), 1, 1);
            const double half = pBeam->m_pSectionMid->GetWidthUpper() / 2;
            // Both ends add their share. With a flange 1000 wide, a skew of 90 adds 0 and one of
            // 75 adds 500 * 0.268 = 134; fabs makes 105 count like 75. An angle of 0 or 180 would
            // divide by zero.
            double skew = 0;
            for (const CJijumData* pS : {pJ, pJ1})
                skew += half * std::fabs(std::cos(ToRadian(pS->m_dAngle)) / std::sin(ToRadian(pS->m_dAngle)));
            // Rounded down to a multiple of 10, so that rounding never lengthens a girder beyond
            // its room: 29950 less 50, 50 and 134 leaves 29716, and the girder becomes 29710.
            pBeam->m_dLenBeam =
                std::floor((room - pBeam->m_dBeamValue1 - pBeam->m_dBeamValue2 - skew) / 10) * 10;
        }
    }
}

void PlaceShoes(CKorvaneApp& app)
{
    // The placements take the girders' slopes from the shoes already there.
    app.CalculateShoeCoordinateByLine(FALSE, FALSE);
    const long nLast = app.GetSizeSpan() - 1;
    for (long j = 0; j <= nLast; ++j) {
        // The end spans are placed as a whole, the flag telling the first from the last; the spans
        // between are placed girder by girder. A bridge of one span takes this branch once, with
        // the flag true.
        if (j == 0 || j == nLast) {
            app.SetXyShoeAutoBeamOptimizeByJijum(j, j == 0);
            continue;
        }
        for (long g = 0; g < app.GetJijum(j)->GetQtyGirderInTable(1); ++g)
            app.SetXyShoeAutoBeamByParallelOneBeam(j, g);
    }
    app.SetShoeCoordinatesTotalBridge();
}

namespace {

constexpr double kViaductStaStt = 100000;
constexpr double kViaductSpan = 30000;
constexpr double kViaductSpacing = 1500;

void DefineWindingAlignment(CLineInfoApp& line, double dStaEnd, bool bClothoid)
{
    line.SetStationBp(0);
    const double dLeg = 300000;
    // Legs at +-10 degrees to x: a turn of 20 degrees at every IP.
    const double dRise = dLeg / 2 * std::tan(10 * 3.14159265358979323846 / 180);
    // Two legs more than the bridge needs, so that it ends well inside the alignment: an end at
    // 400000 gives 2 + 2 = 4, with points from 0 to 4.
    const long nIp = static_cast<long>(std::ceil(dStaEnd / dLeg)) + 2;
    for (long i = 0; i <= nIp; ++i) {
        CLineIpData ip;
        ip.m_xy = CDPoint(i * dLeg, i % 2 ? dRise : -dRise);
        // The first and last points are the ends of the line and take no curve. At the others the
        // curve with clothoids reaches about 83 m along each leg, less than half a leg, so
        // neighbouring curves do not meet.
        if (i > 0 && i < nIp) {
            ip.m_dRadius = 300000;
            ip.m_dTransIn = bClothoid ? 60000 : 0;
            ip.m_dTransOut = bClothoid ? 60000 : 0;
            ip.m_bTransByLength = TRUE;
        }
        line.AddIp(ip);
    }
    const double dEnd = (nIp + 1) * dLeg;
    line.AddVip(0, 50000);
    // k starts at 1, so the heights alternate from 59000 at the first inner point to 50000 at the
    // next. The loop's bound keeps the last of them more than 700000 from the end.
    long k = 1;
    for (double sta = 700000; sta < dEnd - 700000; sta += 700000, ++k)
        line.AddVip(sta, 50000 + (k % 2 ? 9000 : 0), 250000);
    line.AddVip(dEnd, 50000);
    // Superelevation towards the inside of each curve, normal crossfall
    // between them.
    for (long i = 1; i < nIp; ++i) {
        const double sta = i * dLeg;
        // Odd points lie on the upper side, where the line turns right; the signs are then
        // opposite to those of the left-hand curve in DefineAlignment.
        const double e = i % 2 ? -0.04 : 0.04;
        line.AddPyungubae(sta - 120000, -0.02, -0.02);
        line.AddPyungubae(sta - 40000, e, -e);
        line.AddPyungubae(sta + 40000, e, -e);
        line.AddPyungubae(sta + 120000, -0.02, -0.02);
    }
    CString sMsg;
    line.SetDataIp(sMsg);
}

void DefineViaductSection(CHDanData& hdan, double dWidth)
{
    // The lanes take what the two edges (900) and the middle strip (1000) leave: a width of 8500
    // gives 3300 each. dWidth must be above 1900.
    const double dLane = (dWidth - 900 - 1000) / 2;
    const double dLen[] = {450, dLane, 1000, dLane, 450};
    const long nType[] = {1, 0, 0, 0, 1};
    DefineElements(hdan, dLen, nType, 5);
}

}  // namespace

void BuildViaduct(CKorvaneApp& app, long nSpans, long nGirders, long nSpansPerSeg, bool bClothoid)
{
    const double dStaEnd = kViaductStaStt + nSpans * kViaductSpan;
    DefineWindingAlignment(*app.m_pLineInfoApp, dStaEnd, bClothoid);
    app.m_sNameBridge.Format("고가교 %ld경간", nSpans);
    app.SetQtyJigan(nSpans);
    app.SetStationBridgeStt(kViaductStaStt);
    app.SetLenBridge(nSpans * kViaductSpan);

    // Half the deck: the outermost girder's offset plus 1250. Five girders give 3000 + 1250 =
    // 4250.
    const double dHalf = (nGirders - 1) * kViaductSpacing / 2 + 1250;
    const double dAngles[] = {90, 80, 75, 85, 70, 90, 82};
    app.MakeJijum(nSpans + 1);
    app.SetDataDefaultJijum();
    for (long j = 0; j <= nSpans; ++j) {
        CJijumData* pJ = app.GetJijum(j);
        pJ->m_dStation = kViaductStaStt + j * kViaductSpan;
        pJ->m_dAngle = dAngles[j % 7];
        pJ->m_dLenJiganDefault = kViaductSpan;
        // These must be the Jijums where MakePscSegments ends one segment and starts the next: 3,
        // 6 and 9 for 10 spans by 3. The bridge's two ends are left out.
        if (j > 0 && j < nSpans && j % nSpansPerSeg == 0)
            pJ->m_nTypeJijum = 5;  // a joint between segments
        for (long s = 0; s < 2; ++s) {
            if ((s == 0 && j == 0) || (s == 1 && j == nSpans))
                continue;
            pJ->SetDataDefaultJijum(s);
            pJ->m_nQtyGirder[s] = nGirders;
            pJ->m_dLenUgan[s] = 50;
            pJ->m_dLenSlabToGirder[s] = 50;
            pJ->m_dLenGirderToShoe[s] = 350;
            pJ->m_dAngShoeLine[s] = pJ->m_dAngle;
            pJ->m_dDisSlabLeft[s] = -dHalf;
            pJ->m_dDisSlabRight[s] = dHalf;
            for (long g = 0; g < nGirders; ++g) {
                pJ->m_nNumLine[s][g] = 0;
                // Centres the girders on the line: five stand at -3000, -1500, 0, 1500 and 3000.
                // The 2.0 keeps the half for even numbers, so four start at -2250.
                pJ->m_dDisGirderFrLine[s][g] = (g - (nGirders - 1) / 2.0) * kViaductSpacing;
                pJ->m_nQtyBearing[s][g] = 1;
            }
            // Comes after the loop, which has set the number of bearings for each girder of this
            // side.
            pJ->MakeBearing(s, nGirders);
        }
    }

    // The deck width equals the distance between the slab edges set above. FitGirderLengths is not
    // called for the viaduct, so its girders keep the common length of 29900.
    MakePscSegments(app, nSpans, nSpansPerSeg, nGirders, kViaductSpan,
                    [&](CHDanData& hdan) { DefineViaductSection(hdan, 2 * dHalf); });
    app.CalculateShoeCoordinateByLine(FALSE, FALSE);
    app.SetShoeCoordinatesTotalBridge();
}

std::vector<BYTE> StoreProject(CKorvaneData& project)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        project.Serialize(ar);
        // Closing flushes the archive's buffer into the memory file; the bytes taken below would
        // otherwise lack the end of the project.
        ar.Close();
    }
    return std::vector<BYTE>(f.GetData(), f.GetData() + f.GetLength());
}

void LoadProject(CKorvaneData& project, const std::vector<BYTE>& bytes)
{
    // CMemFile wants a writable pointer, but the archive is opened for loading, so the caller's
    // bytes are read and not changed. An exception raised while loading passes to the caller.
    CMemFile f(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&f, CArchive::load);
    project.Serialize(ar);
}

}  // namespace sample
