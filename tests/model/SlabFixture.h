// Test helpers for the slab geometry: a small bridge project built through
// the public API, and a closed-form model of its alignment to check against.
//
// Alignment (the set itself, alignment 0): station 0 at (0, 0), a tangent
// along +x to station kTc, a left circular curve of radius kR turning kTurn,
// then a tangent. Profile: 10000 at station 0 rising 2 %; crossfall -2 % on
// the left and -3 % on the right. Supports at kSta0 + 30000 j with their own
// skew; one segment over all spans; slab edges at -6000 and +5000 from the
// base alignment; the layout 450 | 4800 | 1000 | 4300 | 450 from the left
// edge, so the base alignment cuts element 2.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/BeamData.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"
#include "util/PlaneGeometry.h"
#include "util/Rounding.h"

namespace slab {

constexpr double kTc = 300000;     // end of the first tangent
constexpr double kR = 400000;      // radius of the curve
const double kTurn = ToRadian(40);  // its turn
constexpr double kGrade = 0.02;
constexpr double kEl0 = 10000;
constexpr double kFallLeft = -0.02;
constexpr double kFallRight = -0.03;
constexpr double kLeft = -6000;
constexpr double kRight = 5000;
constexpr double kPave = 80;

// Stations of the two sample bridges: on the tangent and on the curve.
constexpr double kOnTangent = 100000;
constexpr double kOnCurve = 330000;

inline CDPoint Dir(double deg) { return CDPoint(std::cos(ToRadian(deg)), std::sin(ToRadian(deg))); }

// ---- the alignment in closed form ----

inline CDPoint Centre() { return CDPoint(kTc, kR); }
inline double StaCt() { return kTc + kR * kTurn; }

inline CDPoint Tangent(double sta)
{
    if (sta <= kTc)
        return CDPoint(1, 0);
    const double th = std::min(sta, StaCt()) - kTc;
    return Dir(th / kR * 180 / 3.14159265358979323846);
}

inline CDPoint Point(double sta, double off = 0)
{
    if (sta <= kTc)
        return CDPoint(sta, -off);
    if (sta <= StaCt()) {
        const double th = (sta - kTc) / kR;
        return Centre() + CDPoint(std::sin(th), -std::cos(th)) * (kR + off);
    }
    const CDPoint t = Tangent(sta);
    return Point(StaCt()) + t * (sta - StaCt()) + CDPoint(t.y, -t.x) * off;
}

inline double Elevation(double sta) { return kEl0 + kGrade * sta; }

// Where the line from p along the unit direction d meets the parallel at
// offset off, the crossing nearest p: the distance t along d (tangent part
// below kTc, curve part otherwise, as the test chooses).
inline double MeetTangent(CDPoint p, CDPoint d, double off) { return (-off - p.y) / d.y; }
inline double MeetCurve(CDPoint p, CDPoint d, double off)
{
    const CDPoint w = p - Centre();
    const double b = d.x * w.x + d.y * w.y;
    const double rho = kR + off;
    const double disc = std::sqrt(b * b - (w.x * w.x + w.y * w.y - rho * rho));
    const double t1 = -b + disc, t2 = -b - disc;
    return std::fabs(t1) < std::fabs(t2) ? t1 : t2;
}
// Station of a point on the curve part.
inline double StationOnCurve(CDPoint x)
{
    const CDPoint w = x - Centre();
    return kTc + kR * std::atan2(w.x, -w.y);
}

// Pavement height of the default deck at offset x relative to the base
// alignment.
inline double PaveHeight(double x) { return x < 0 ? -kFallLeft * x : kFallRight * x; }

// ---- the project ----

class SlabBridge {
public:
    // nSpans spans of 30000 from sta0, every support at the skew angle.
    explicit SlabBridge(double sta0 = kOnTangent, long nSpans = 3, double angle = 90)
    {
        CLineInfoApp& set = *p.m_pLineInfoApp;
        set.SetStationBp(0);
        CLineIpData ip;
        ip.m_xy = CDPoint(0, 0);
        set.AddIp(ip);
        const double t = kR * std::tan(kTurn / 2);
        ip.m_xy = CDPoint(kTc + t, 0);
        ip.m_dRadius = kR;
        set.AddIp(ip);
        ip.m_xy = CDPoint(kTc + t, 0) + Dir(40) * 600000;
        ip.m_dRadius = 0;
        set.AddIp(ip);
        set.AddVip(0, kEl0);
        set.AddVip(1000000, kEl0 + kGrade * 1000000);
        set.AddPyungubae(0, kFallLeft, kFallRight);
        CString msg;
        EXPECT_TRUE(set.SetDataIp(msg)) << msg.GetString();

        p.MakeJijum(nSpans + 1);
        p.SetQtyJigan(nSpans);
        for (long j = 0; j <= nSpans; ++j) {
            CJijumData* pJ = p.GetJijum(j);
            pJ->m_dStation = sta0 + 30000.0 * j;
            pJ->m_dAngle = angle;
        }
        p.SetDataDefaultJijum();
        SetSlabEdges(kLeft, kRight);
        p.SetStationBridgeStt(sta0);
        p.SetLenBridge(30000.0 * nSpans);

        p.MakeSegData(1);
        CSegData* pSeg = p.GetSegData(0);
        pSeg->m_nJijumStt = 0;
        pSeg->m_nJijumEnd = nSpans;
        pSeg->m_nQtySpan = nSpans;
        pSeg->MakeSpan(nSpans);
        pSeg->m_nTypeGirder = 0;
        HDan().m_dThickPave = kPave;
        HDan().m_dThickSlab = 250;
        SetElements({450, 4800, 1000, 4300, 450});
    }

    void SetSlabEdges(double left, double right)
    {
        for (long j = 0; j < p.GetQtyJijum(); ++j) {
            for (int s = 0; s < 2; ++s) {
                p.GetJijum(j)->m_dDisSlabLeft[s] = left;
                p.GetJijum(j)->m_dDisSlabRight[s] = right;
            }
        }
    }
    void SetElements(std::initializer_list<double> widths)
    {
        p.SetQtyHDan(0, static_cast<long>(widths.size()));
        long i = 0;
        for (double w : widths)
            p.SetLengthHDan(0, i++, w);
    }
    CHDanData& HDan() { return *p.GetSegData(0)->m_pHDanData; }
    // A straight alignment along +x at dOff to the right of the first
    // tangent, stationed from 0 at x = 0.
    CLineInfo* AddParallelLine(double dOff)
    {
        CLineInfo* pLine = p.m_pLineInfoApp->AddLine();
        pLine->SetStationBp(0);
        CLineIpData ip;
        ip.m_xy = CDPoint(0, -dOff);
        pLine->AddIp(ip);
        ip.m_xy = CDPoint(1000000, -dOff);
        pLine->AddIp(ip);
        CString msg;
        EXPECT_TRUE(pLine->SetDataIp(msg)) << msg.GetString();
        return pLine;
    }
    // Girders of every span at the given offsets from the base alignment
    // (girder records of height H and flange width W in both sections,
    // girder-end-to-shoe lengths ls and le), their shoes dShoe inside each
    // support on their offset. offs[g] may hold one offset per support.
    void SetGirders(const std::vector<std::vector<double>>& offs, double dShoe, double H = 1800, double W = 600,
                    double ls = 400, double le = 500)
    {
        const long nQty = static_cast<long>(offs.size());
        auto offAt = [&](long g, long j) {
            const std::vector<double>& o = offs[g];
            return o.size() == 1 ? o[0] : o[j];
        };
        for (long j = 0; j < p.GetQtyJijum(); ++j) {
            CJijumData* pJ = p.GetJijum(j);
            for (int s = 0; s < 2; ++s) {
                pJ->m_nQtyGirder[s] = nQty;
                pJ->m_nTypeBeam[s] = 0;
                for (long g = 0; g < nQty; ++g) {
                    pJ->m_nNumLine[s][g] = 0;
                    pJ->m_dDisGirderFrLine[s][g] = offAt(g, j);
                    pJ->m_xyShoe[s][g] = Point(Sta(j) + (s ? dShoe : -dShoe), offAt(g, j));
                }
            }
        }
        CSegData* pSeg = p.GetSegData(0);
        for (long n = 0; n < pSeg->GetSizeSpan(); ++n) {
            CSpanData* pSpan = pSeg->GetSpan(n);
            pSpan->MakeBeam(nQty, 4);
            for (long g = 0; g < nQty; ++g) {
                CBeamData* pBeam = pSpan->GetBeamData(g);
                for (CBeamSection* pSec : {pBeam->m_pSectionDanbu, pBeam->m_pSectionMid}) {
                    pSec->m_nType = 4;
                    pSec->m_dD13 = W;
                    pSec->m_dD15 = H;
                    pSec->m_dD16 = 0;
                }
                pBeam->m_dLenGirderToShoeStt = ls;
                pBeam->m_dLenGirderToShoeEnd = le;
                pBeam->m_dLenBeam = 30000 - 2 * dShoe + ls + le;
            }
        }
    }
    double Sta(long j) { return p.GetStaOnJijum(j); }
    // Middle of span 1.
    double Mid() { return (Sta(1) + Sta(2)) / 2; }

    CKorvaneApp p;
};

// Surface height of the fixture's default deck at offset x of a square
// section: planned elevation less the pavement, falling by the crossfall of
// each side from the base alignment.
inline double SurfaceY(double sta, double x)
{
    return Elevation(sta) - kPave + (x < 0 ? -kFallLeft * x : kFallRight * x);
}

}  // namespace slab
