#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/BeamData.h"
#include "model/HDanData.h"
#include "model/JijumData.h"
#include "model/KorvaneApp.h"
#include "model/SegData.h"
#include "model/SpanData.h"

namespace {

using CMapStringToDouble = CMap<CString, LPCTSTR, double, double>;

struct Dims {
    double U1, U2, U3, H1, H2, H3, H4, H5, H6, L1;
};
// A PSC I-girder, in mm.
const Dims kIShape = {300, 150, 200, 250, 150, 1200, 100, 80, 120, 250};

void SetSection(CBeamSection& s, const Dims& d)
{
    s.m_dU1 = d.U1;
    s.m_dU2 = d.U2;
    s.m_dU3 = d.U3;
    s.m_dH1 = d.H1;
    s.m_dH2 = d.H2;
    s.m_dH3 = d.H3;
    s.m_dH4 = d.H4;
    s.m_dH5 = d.H5;
    s.m_dH6 = d.H6;
    s.m_dL1 = d.L1;
}

void SetSide1(CJijumData& j, const std::vector<double>& offsets, double slabLeft, double slabRight)
{
    j.m_nQtyGirder[1] = static_cast<long>(offsets.size());
    for (size_t k = 0; k < offsets.size(); ++k)
        j.m_dDisGirderFrLine[1][k] = offsets[k];
    j.m_dDisSlabLeft[1] = slabLeft;
    j.m_dDisSlabRight[1] = slabRight;
}

// One segment of two spans over supports 0..2. Span 0: four girders at
// -3500, -1200, 1100, 3500 under a slab from -4600 to 4500; span 1: three at
// -3000, 0, 3000 under a slab from -4000 to 4000. Every girder 30000 long with
// the I-shape, its support-zone section with a 400 web; slab 250 thick.
struct PscBridge {
    PscBridge()
    {
        p.MakeJijum(3);
        p.SetQtyJigan(2);
        p.MakeSegData(1);
        seg = p.GetSegData(0);
        seg->m_nJijumStt = 0;
        seg->m_nJijumEnd = 2;
        seg->m_nQtySpan = 2;
        seg->MakeSpan(2);
        seg->m_pHDanData->m_dThickSlab = 250;
        SetSide1(*p.GetJijum(0), {-3500, -1200, 1100, 3500}, -4600, 4500);
        SetSide1(*p.GetJijum(1), {-3000, 0, 3000}, -4000, 4000);
        MakeGirders(0, 4);
        MakeGirders(1, 3);
    }
    void MakeGirders(long nSpan, long n)
    {
        CSpanData* span = seg->GetSpan(nSpan);
        span->MakeBeam(n, 0);
        for (long i = 0; i < n; ++i)
            SetLenAndSection(*span->GetBeamData(i), 30000, kIShape);
    }
    static void SetLenAndSection(CBeamData& beam, double len, const Dims& d)
    {
        beam.m_dLenBeam = len;
        SetSection(*beam.m_pSectionMid, d);
        Dims danbu = d;
        danbu.U3 = 400;
        SetSection(*beam.m_pSectionDanbu, danbu);
    }
    CBeamData& Beam(long nSpan, long nG) { return *seg->GetSpan(nSpan)->GetBeamData(nG); }
    double Width(long nSpan, long nG, BOOL bDanbu = 0) const
    {
        return p.GetSlabEffectiveWidth(0, nSpan, nG, 2500, 400, 400, bDanbu);
    }

    CKorvaneApp p;
    CSegData* seg = nullptr;
};

void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected) + 1e-15) << "expected " << expected;
}

// The four results of one call; NaN where the call left them alone.
struct Props {
    double A, I22, I33, K;
};
const double kUnset = std::numeric_limits<double>::quiet_NaN();

Props Section(const CKorvaneApp& p, long nSpan, long nG, BOOL bDanbu, long bComposite, double fck2 = 400,
              double wc = 2500, CMapStringToDouble* pMap = NULL)
{
    Props r = {kUnset, kUnset, kUnset, kUnset};
    p.GetPscBeamSectionProperty(pMap, 0, nSpan, nG, wc, 400, fck2, r.A, r.I22, r.I33, r.K, bDanbu, bComposite);
    return r;
}

double At(const CMapStringToDouble& map, const char* key)
{
    double v = kUnset;
    EXPECT_TRUE(map.Lookup(key, v)) << key;
    return v;
}

}  // namespace

TEST(PscSection, EffectiveWidthByGirderPosition)
{
    PscBridge b;
    struct Case {
        long nSpan, nG;
        BOOL bDanbu;
        double expected;
    } cases[] = {
        // outer girders: overhang + half web + the least of half the clear
        // spacing, L/12 and 6t; the first looks towards the second, the last
        // towards the one before it
        {0, 0, 0, 1100 + 100 + 1050},
        {0, 3, 0, 1000 + 100 + 1100},
        {1, 0, 0, 1000 + 100 + 1400},
        {1, 2, 0, 1000 + 100 + 1400},
        // inner girders: the least of L/4, the spacing and bw + 12t
        {0, 1, 0, 2300},
        {0, 2, 0, 2400},
        {1, 1, 0, 3000},
        {1, 1, 1, 3000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(b.Width(c.nSpan, c.nG, c.bDanbu), c.expected) << c.nSpan << " " << c.nG;

    // A thin slab: 6t and bw + 12t govern; the support-zone section has its
    // own web.
    b.seg->m_pHDanData->m_dThickSlab = 100;
    EXPECT_DOUBLE_EQ(b.Width(0, 0), 1100 + 100 + 600);
    EXPECT_DOUBLE_EQ(b.Width(0, 1), 200 + 1200);
    EXPECT_DOUBLE_EQ(b.Width(0, 1, 1), 400 + 1200);
    EXPECT_DOUBLE_EQ(b.Width(0, 0, 1), 1100 + 200 + 600);

    // A short girder: L/12 and L/4 govern.
    b.seg->m_pHDanData->m_dThickSlab = 250;
    b.Beam(0, 0).m_dLenBeam = 6000;
    b.Beam(0, 1).m_dLenBeam = 6000;
    EXPECT_DOUBLE_EQ(b.Width(0, 0), 1100 + 100 + 500);
    EXPECT_DOUBLE_EQ(b.Width(0, 1), 1500);
}

TEST(PscSection, EffectiveWidthCarriesTheModulusRatio)
{
    PscBridge b;
    // Ec(270) / Ec(400) by the metric formulas, worked by hand.
    const double r2500 = 0.90290031939724202;
    const double r2350 = 0.88332283802573097;
    const double r2300 = 0.88026839599044548;  // the formula for 2.3 tf/m^3
    ExpectClose(b.p.GetSlabEffectiveWidth(0, 0, 1, 2500, 400, 270, 0), 2300 * r2500);
    ExpectClose(b.p.GetSlabEffectiveWidth(0, 0, 1, 2350, 400, 270, 0), 2300 * r2350);
    ExpectClose(b.p.GetSlabEffectiveWidth(0, 0, 1, 0, 400, 270, 0), 2300 * r2350);
    ExpectClose(b.p.GetSlabEffectiveWidth(0, 0, 1, -10, 400, 270, 0), 2300 * r2350);
    ExpectClose(b.p.GetSlabEffectiveWidth(0, 0, 1, 2300, 400, 270, 0), 2300 * r2300);
    // A girder concrete of no strength gives no ratio.
    EXPECT_EQ(b.p.GetSlabEffectiveWidth(0, 0, 1, 2500, 0, 270, 0), 0);
    EXPECT_EQ(b.p.GetSlabEffectiveWidth(0, 0, 1, 2500, 0, 0, 0), 0);
    EXPECT_EQ(b.p.GetSlabEffectiveWidth(0, 0, 1, 2500, 400, 0, 0), 0);
}

TEST(PscSection, EffectiveWidthOfAMissingGirderIsZero)
{
    PscBridge b;
    const struct {
        long nSeg, nSpan, nG;
    } missing[] = {{1, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 4}, {0, 1, 3}};
    for (const auto& m : missing)
        EXPECT_EQ(b.p.GetSlabEffectiveWidth(m.nSeg, m.nSpan, m.nG, 2500, 400, 400, 0), 0)
            << m.nSeg << " " << m.nSpan << " " << m.nG;

    // More girders on the support than in the span.
    b.p.GetJijum(0)->m_nQtyGirder[1] = 5;
    EXPECT_EQ(b.Width(0, 4), 0);
    // Fewer: girder 1 becomes the last one, overhanging to the right edge.
    b.p.GetJijum(0)->m_nQtyGirder[1] = 2;
    EXPECT_EQ(b.Width(0, 2), 0);
    EXPECT_DOUBLE_EQ(b.Width(0, 1), 5700 + 100 + 1050);
    // The support of span 1 would be support 3, which does not exist.
    b.seg->m_nJijumStt = 2;
    EXPECT_EQ(b.Width(1, 0), 0);
}

TEST(PscSection, EffectiveWidthOfALoneGirderReachesTheFarSlabEdge)
{
    PscBridge b;
    SetSide1(*b.p.GetJijum(0), {500}, -2000, 3000);
    b.Beam(0, 0).m_dLenBeam = 90000;
    b.seg->m_pHDanData->m_dThickSlab = 600;
    EXPECT_DOUBLE_EQ(b.Width(0, 0), 5000);  // the whole slab
    b.seg->m_pHDanData->m_dThickSlab = 250;
    EXPECT_DOUBLE_EQ(b.Width(0, 0), 2500 + 100 + 1500);
}

TEST(PscSection, GirderCountsBeyondTheTableAreClamped)
{
    PscBridge b;
    std::vector<double> offsets;
    for (int k = 0; k < CJijumData::nMaxGirder; ++k)
        offsets.push_back(1000.0 * k);
    SetSide1(*b.p.GetJijum(0), offsets, -1000, 40000);
    b.p.GetJijum(0)->m_nQtyGirder[1] = 45;  // kept, but only 40 offsets exist
    b.MakeGirders(0, 45);
    EXPECT_DOUBLE_EQ(b.Width(0, 38), 1000);
    EXPECT_DOUBLE_EQ(b.Width(0, 39), 1000 + 100 + 400);  // the last girder of the table
    EXPECT_EQ(b.Width(0, 40), 0);
    EXPECT_EQ(b.p.GetJijum(0)->m_nQtyGirder[1], 45);
}

TEST(PscSection, RectangleAloneAndWithItsSlab)
{
    PscBridge b;
    SetSection(*b.Beam(0, 1).m_pSectionMid, {0, 0, 400, 1000, 0, 0, 0, 0, 0, 0});
    const double w = 0.4, h = 1.0, t = 0.25, s = 2.3;  // slab 2300 wide

    Props g = Section(b.p, 0, 1, 0, 0);
    ExpectClose(g.A, w * h);
    ExpectClose(g.I33, w * h * h * h / 12);
    ExpectClose(g.I22, h * w * w * w / 12);
    ExpectClose(g.K, w * h * h * h / 3);

    // Two stacked rectangles of one concrete.
    Props c = Section(b.p, 0, 1, 0, 1);
    const double A1 = w * h, A2 = s * t, y1 = h / 2, y2 = h + t / 2;
    const double yc = (A1 * y1 + A2 * y2) / (A1 + A2);
    ExpectClose(c.A, A1 + A2);
    ExpectClose(c.I33, w * h * h * h / 12 + A1 * (y1 - yc) * (y1 - yc) + s * t * t * t / 12 + A2 * (y2 - yc) * (y2 - yc));
    ExpectClose(c.I22, h * w * w * w / 12 + t * s * s * s / 12);
    ExpectClose(c.K, w * h * h * h / 3 + s * t * t * t / 3);
}

TEST(PscSection, IShapeAgainstItsOutline)
{
    PscBridge b;
    // From the outline polygon of the shape, integrated edge by edge.
    const double A = 0.71350000000000058, I33 = 0.33937872329479102, I22 = 0.027062708333333362;
    const double K = 0.0083594333333333343;
    Props g = Section(b.p, 0, 1, 0, 0);
    ExpectClose(g.A, A);
    ExpectClose(g.I33, I33);
    ExpectClose(g.I22, I22);
    ExpectClose(g.K, K);

    // With its slab 2300 x 250, as a transformed section: slab area, second
    // moments and torsion term divided by n = Ec(girder) / Ec(slab) at three
    // decimals.
    struct Case {
        double fck2, wc, A, I33, I22, K;
    } cases[] = {
        {400, 2500, 1.2885000000000004, 0.69362625396779221, 0.280541875, 0.020338599999999998},
        {270, 2500, 1.2324530685920583, 0.67351326345276263, 0.25583451940433211, 0.019170955595667869},
        {270, 2300, 1.2196619718309865, 0.66866774048312227, 0.25019577758215966, 0.018904474413145543},
    };
    for (const Case& c : cases) {
        Props v = Section(b.p, 0, 1, 0, 1, c.fck2, c.wc);
        ExpectClose(v.A, c.A);
        ExpectClose(v.I33, c.I33);
        ExpectClose(v.I22, c.I22);
        ExpectClose(v.K, c.K);
    }

    // The support-zone section: web, bottom and top flange 200 wider.
    Props d = Section(b.p, 0, 1, 1, 0);
    ExpectClose(d.A, A + 0.2 * (0.15 + 1.2 + 0.1 + 0.08) + 0.2 * 0.25 + 0.2 * 0.12);
}

namespace {

std::vector<std::string> MapKeys()
{
    std::vector<std::string> keys;
    const char* rows[][2] = {{"A", ""}, {"y", ""}, {"x", ""}, {"Ay", ""}, {"Ax", ""},
                             {"Ay", "_2"}, {"Ax", "_2"}, {"Icy", ""}, {"Icx", ""}};
    for (auto& row : rows) {
        for (int i = 1; i <= 11; ++i)
            keys.push_back(row[0] + std::to_string(i) + row[1]);
        if (std::string(row[0]) != "y" && std::string(row[0]) != "x")
            keys.push_back(std::string("sum_") + row[0] + row[1]);
        keys.push_back(std::string("slab_") + row[0] + row[1]);
    }
    for (const char* k : {"I33", "I22", "K", "Iv33", "Iv22", "Kv", "dRatio_n", "dSlabLength", "dBeam_A",
                          "dBeam_I33", "dBeam_I22", "dBeam_K", "dSlab_A", "dSlab_I33", "dSlab_I22",
                          "dYDist_Centers", "beam_yy", "slab_yy"})
        keys.push_back(k);
    return keys;
}

}  // namespace

TEST(PscSection, MapHoldsEveryIntermediateValue)
{
    PscBridge b;
    CMapStringToDouble map;
    map["host"] = 7;  // entries of the host stay
    Props g = Section(b.p, 0, 1, 0, 0, 270, 2500, &map);

    const std::vector<std::string> keys = MapKeys();
    ASSERT_EQ(keys.size(), 133u);
    for (const std::string& k : keys)
        EXPECT_TRUE(std::isfinite(At(map, k.c_str()))) << k;
    EXPECT_EQ(map.GetCount(), 134);
    EXPECT_EQ(At(map, "host"), 7);

    const double n = 1.108;  // Ec(400) / Ec(270) at three decimals
    const double H = 1.9, t = 0.25, bw = 2.3;
    ExpectClose(At(map, "dRatio_n"), n);
    // The plain effective width: the ratio enters once, through n.
    ExpectClose(At(map, "dSlabLength"), bw);
    ExpectClose(At(map, "A1"), 0.7 * 0.25);
    ExpectClose(At(map, "A2"), 0.25 * 0.15 / 2);
    ExpectClose(At(map, "x2"), -(0.1 + 0.25 / 3));
    ExpectClose(At(map, "x10"), 0.1 + 0.15 + 0.1);
    ExpectClose(At(map, "y5"), 0.25 + 0.15 + 1.2 + 0.1 + 2 * 0.08 / 3);
    ExpectClose(At(map, "y7"), 0.25 + 0.15 + 1.2 + 2 * 0.1 / 3);
    ExpectClose(At(map, "Icx11"), 0.12 * 1.1 * 1.1 * 1.1 / 12);
    EXPECT_EQ(At(map, "x1"), 0);
    EXPECT_EQ(At(map, "slab_x"), 0);
    EXPECT_NEAR(At(map, "sum_Ax"), 0, 1e-15);
    EXPECT_GT(At(map, "sum_Ax_2"), 0);
    ExpectClose(At(map, "slab_A"), t * bw);
    ExpectClose(At(map, "dSlab_A"), t * bw);
    ExpectClose(At(map, "slab_y"), H + t / 2);
    ExpectClose(At(map, "dSlab_I33"), bw * t * t * t / 12);
    ExpectClose(At(map, "dSlab_I22"), t * bw * bw * bw / 12);
    ExpectClose(At(map, "sum_A"), 0.71350000000000058);
    const double yb = 0.97468114926419092;
    ExpectClose(At(map, "sum_Ay"), 0.71350000000000058 * yb);
    ExpectClose(At(map, "dYDist_Centers"), H - yb + t / 2);
    // Distances of the composite centroid from girder and slab centroids.
    ExpectClose(At(map, "beam_yy"), 0.44226121422384868);
    ExpectClose(At(map, "slab_yy"), 0.60805763651196076);
    ExpectClose(At(map, "Iv33"), 0.67351326345276263);
    EXPECT_EQ(At(map, "I33"), g.I33);
    EXPECT_EQ(At(map, "dBeam_I33"), g.I33);
    EXPECT_EQ(At(map, "dBeam_A"), g.A);
    ExpectClose(At(map, "sum_Icy") + At(map, "sum_Ay_2") - yb * yb * g.A, g.I33);

    // The composite call fills the map alike; only the references differ.
    CMapStringToDouble composite;
    Props c = Section(b.p, 0, 1, 0, 1, 270, 2500, &composite);
    EXPECT_EQ(composite.GetCount(), 133);
    for (const std::string& k : keys)
        EXPECT_EQ(At(composite, k.c_str()), At(map, k.c_str())) << k;
    EXPECT_EQ(c.A, At(map, "dBeam_A") + At(map, "dSlab_A") / n);
    EXPECT_EQ(c.I33, At(map, "Iv33"));
    EXPECT_EQ(c.I22, At(map, "Iv22"));
    EXPECT_EQ(c.K, At(map, "Kv"));

    // Without a map the references come out the same.
    Props plain = Section(b.p, 0, 1, 0, 1, 270, 2500, NULL);
    EXPECT_EQ(plain.A, c.A);
    EXPECT_EQ(plain.I33, c.I33);
}

TEST(PscSection, MissingGirderLeavesEverythingAlone)
{
    PscBridge b;
    const struct {
        long nSpan, nG;
    } missing[] = {{2, 0}, {-1, 0}, {0, 4}, {0, -1}};
    for (const auto& m : missing) {
        CMapStringToDouble map;
        map["A1"] = 5;
        Props r = Section(b.p, m.nSpan, m.nG, 0, 1, 400, 2500, &map);
        EXPECT_TRUE(std::isnan(r.A) && std::isnan(r.I22) && std::isnan(r.I33) && std::isnan(r.K));
        EXPECT_EQ(map.GetCount(), 1);
        EXPECT_EQ(At(map, "A1"), 5);
    }
    double dA = 1, dI22 = 2, dI33 = 3, dK = 4;
    b.p.GetPscBeamSectionProperty(NULL, 1, 0, 0, 2500, 400, 400, dA, dI22, dI33, dK, 0, 0);
    EXPECT_EQ(dA + dI22 + dI33 + dK, 10);
}

TEST(PscSection, NonFiniteValuesReachTheMapButNotTheReferences)
{
    PscBridge b;
    SetSection(*b.Beam(0, 1).m_pSectionMid, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    CMapStringToDouble map;
    Props g = Section(b.p, 0, 1, 0, 0, 400, 2500, &map);
    EXPECT_EQ(g.A, 0);  // finite values are written
    EXPECT_EQ(g.I22, 0);
    EXPECT_EQ(g.K, 0);
    EXPECT_TRUE(std::isnan(g.I33));  // the centroid of no area is not
    EXPECT_TRUE(std::isnan(At(map, "I33")));
    EXPECT_TRUE(std::isnan(At(map, "dYDist_Centers")));
    Props c = Section(b.p, 0, 1, 0, 1);
    EXPECT_TRUE(std::isnan(c.I33));
    ExpectClose(c.A, 0.25 * 2.3);

    // A girder concrete of no strength: the slab cannot be turned into it.
    SetSection(*b.Beam(0, 1).m_pSectionMid, kIShape);
    double dA = -1, dI22 = -1, dI33 = -1, dK = -1;
    b.p.GetPscBeamSectionProperty(NULL, 0, 0, 1, 2500, 0, 400, dA, dI22, dI33, dK, 0, 1);
    EXPECT_EQ(dA, -1);
    EXPECT_EQ(dI33, -1);
    b.p.GetPscBeamSectionProperty(NULL, 0, 0, 1, 2500, 0, 400, dA, dI22, dI33, dK, 0, 0);
    ExpectClose(dA, 0.71350000000000058);  // the girder alone needs no ratio
}
