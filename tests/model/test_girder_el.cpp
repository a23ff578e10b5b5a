#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SlabFixture.h"
#include "model/BeamArrange.h"
#include "util/Rounding.h"

using namespace slab;

namespace {

constexpr double kShoe = 600, kH = 1800, kW = 600;

// Three spans on the first tangent, girder 0 at offset -1500 and girder 1
// at +1500, one bearing under each girder.
struct ElBridge : SlabBridge {
    explicit ElBridge(std::vector<std::vector<double>> offs = {{-1500}, {1500}}) : SlabBridge(kOnTangent, 3)
    {
        SetGirders(offs, kShoe, kH, kW);
        for (long j = 0; j < p.GetQtyJijum(); ++j)
            for (int s = 0; s < 2; ++s)
                for (size_t g = 0; g < offs.size(); ++g)
                    p.GetJijum(j)->m_nQtyBearing[s][g] = 1;
    }
    // A vertical curve of length L centred on station xv: grades g1 to g2.
    void SetCurve(double xv, double L, double g1, double g2)
    {
        CLineInfoApp& set = *p.m_pLineInfoApp;
        set.RemoveAllVip();
        const double ev = kEl0 + g1 * xv;
        set.AddVip(0, kEl0);
        set.AddVip(xv, ev, L);
        set.AddVip(1000000, ev + g2 * (1000000 - xv));
        CString msg;
        EXPECT_TRUE(set.SetDataIp(msg)) << msg.GetString();
        crest = {xv, L, g1, g2, ev};
    }
    double CrestEl(double x) const
    {
        const double xb = crest.xv - crest.L / 2;
        return crest.ev - crest.g1 * crest.L / 2 + crest.g1 * (x - xb) +
               (crest.g2 - crest.g1) / (2 * crest.L) * (x - xb) * (x - xb);
    }
    struct {
        double xv, L, g1, g2, ev;
    } crest{};
};

}  // namespace

TEST(GirderEl, PavementOverTheFlangesAndTheSlabAbove)
{
    ElBridge b;
    CKorvaneApp& p = b.p;
    b.HDan().m_dWidthBesideFlange = 100;
    const double sta = b.Mid();
    // Half flange 300 plus 100 beside it on either side.
    struct Case {
        double dis;
        long nType;
        BOOL bLevel;
        double want;
    } cases[] = {
        {1000, 0, 0, PaveHeight(1900)},
        {-1000, 0, 0, PaveHeight(-1900)},
        {0, 0, 0, PaveHeight(-1900)},  // a tie keeps the first girder
        {1000, 2, 0, PaveHeight(1600)},  // PF: the girder line widened alone
        {-1000, 0, 1, PaveHeight(1900)},  // level underside: all girders
    };
    for (const Case& t : cases) {
        p.GetSegData(0)->m_nTypeGirder = t.nType;
        b.HDan().m_bLevelSlabLower = t.bLevel;
        EXPECT_NEAR(p.GetElevationAsconFlangeUpperLeftOrRigh(1, 1, sta, t.dis), t.want, 1e-9) << t.dis << t.nType;
        EXPECT_NEAR(p.GetThickSlabAsconOnJijum(1, 1, sta, t.dis), PaveHeight(t.dis) - t.want, 1e-9) << t.dis;
    }
    // The last support names the last span.
    b.HDan().m_bLevelSlabLower = 0;
    p.GetSegData(0)->m_nTypeGirder = 0;
    EXPECT_NEAR(p.GetElevationAsconFlangeUpperLeftOrRigh(3, 0, b.Sta(3) - 5000, 1000), PaveHeight(1900), 1e-9);

    // One girder ignores the level underside.
    ElBridge one(std::vector<std::vector<double>>{{1500.0}});
    one.HDan().m_bLevelSlabLower = 1;
    EXPECT_NEAR(one.p.GetElevationAsconFlangeUpperLeftOrRigh(1, 1, sta, -3000), PaveHeight(1800), 1e-9);
    // A span without girders.
    one.p.GetSegData(0)->GetSpan(1)->MakeBeam(0, 4);
    EXPECT_EQ(one.p.GetElevationAsconFlangeUpperLeftOrRigh(1, 1, sta, 0), 20000000);
}

TEST(GirderEl, GirderTopUnderAnOffset)
{
    ElBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid() + 0.0004, dis = 1300;
    // The flange edges of girder 1 (at 1200 and 1800); a PF girder's line alone.
    const double thick = PaveHeight(dis) - PaveHeight(1800), thickPf = PaveHeight(dis) - PaveHeight(1500);
    struct Case {
        long nType;
        double T;
    } cases[] = {{0, thick + 250}, {2, thickPf}, {6, 250}};
    for (const Case& t : cases) {
        p.GetSegData(0)->m_nTypeGirder = t.nType;
        const double E = Elevation(sta) + PaveHeight(dis);
        EXPECT_NEAR(p.GetElevationGirderTop(1, 1, sta, dis), Round(E, 3) - kPave - Round(t.T, 3), 1e-9) << t.nType;
    }
}

TEST(GirderEl, GirderHeightAlongItsSlope)
{
    ElBridge b;
    CKorvaneApp& p = b.p;
    CBeamData* pBeam = p.GetSegData(0)->GetSpan(1)->GetBeamData(1);
    pBeam->m_pSectionDanbu->m_dD15 = 2000;  // support zone 2000, mid-span 1800
    struct Case {
        long nType, nJijum;
        double want;
    } cases[] = {{0, 1, 2000 * std::sqrt(1 + kGrade * kGrade)}, {2, 1, 2000}, {3, 1, 1800}};
    for (const Case& t : cases) {
        p.GetSegData(0)->m_nTypeGirder = t.nType;
        EXPECT_NEAR(p.GetHeightGirder(t.nJijum, 1, 1), t.want, 1e-9) << t.nType;
    }
    // Outside a beam bridge the segment's last support takes the support-zone
    // section of the last span.
    p.GetSegData(0)->GetSpan(2)->GetBeamData(1)->m_pSectionDanbu->m_dD15 = 2200;
    EXPECT_NEAR(p.GetHeightGirder(3, 0, 1), 2200, 1e-9);
    EXPECT_THROW(p.GetHeightGirder(1, 1, 2), CInvalidArgException);
}

TEST(GirderEl, RoadSurfaceOverTheStraightGirderTop)
{
    ElBridge b;
    CKorvaneApp& p = b.p;
    // A constant grade follows the girder: no offset anywhere.
    EXPECT_EQ(p.GetHeightJongGeoPscBeamMax(0, 1, 1), 0);

    // A crest over span 1: the surface rises over the chord of the girder's
    // top ends by c (x - x1)(x - x2).
    b.SetCurve(b.Mid(), 80000, 0.03, -0.01);
    const CDPoint tS = p.GetXyBeamSttEnd(1, 1, 1, 1), tE = p.GetXyBeamSttEnd(1, 1, 0, 1);
    const double x1 = tS.x, x2 = tE.x;
    const double tanA = (b.CrestEl(x2) - b.CrestEl(x1)) / (x2 - x1);
    const double cosA = 1 / std::sqrt(1 + tanA * tanA);
    const double c = (b.crest.g2 - b.crest.g1) / (2 * b.crest.L);
    auto offset = [&](double dist) {
        const double x = x1 + dist * cosA;
        return c * (x - x1) * (x - x2);
    };
    for (double dist : {0.0, 7000.0, 14500.0, 29000.0})
        EXPECT_NEAR(p.GetHeightJongGeoPscBeam(0, 1, 1, dist, 1, NULL), Round(offset(dist), 3), 1.5e-3) << dist;

    const double len = p.GetSegData(0)->GetSpan(1)->GetBeamData(1)->m_dLenBeam;
    double want = 0;
    for (int i = 0; i <= 50; ++i)
        if (std::fabs(offset(i * 0.02 * len)) > std::fabs(want))
            want = offset(i * 0.02 * len);
    EXPECT_GT(want, 30);
    EXPECT_NEAR(p.GetHeightJongGeoPscBeamMax(0, 1, 1), want, 1.5e-3);

    // Shoes that coincide put both top ends on one point: a level chord
    // through it, not a slope divided by zero.
    p.GetJijum(2)->m_xyShoe[0][0] = p.GetJijum(1)->m_xyShoe[1][0];
    EXPECT_NEAR(p.GetHeightJongGeoPscBeam(0, 1, 0, 0, 1, NULL), 0, 1e-9);
    EXPECT_TRUE(std::isfinite(p.GetHeightJongGeoPscBeamMax(0, 1, 0)));
}

TEST(GirderEl, OffsetReport)
{
    ElBridge b;
    CKorvaneApp& p = b.p;
    char path[] = "/tmp/korvane_girder_el_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        p.GetHeightJongGeoPscBeam(0, 1, 0, 0, 1, &file);
        p.GetHeightJongGeoPscBeam(0, 1, 0, 1000, 1, &file);
        file.Close();
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(ss, line))
        lines.push_back(line);
    // Six header lines (three followed by an empty one), then a row each.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "SEG 1, SPAN 2, BEAM 1");
    EXPECT_EQ(lines[1], "");
    const CDPoint s1 = p.GetXyShoe(1, 1, 0), s2 = p.GetXyShoe(2, 0, 0);
    CString shoes;
    shoes.Format("받침 좌표 : 시점(%.5f,%.5f), 종점(%.5f,%.5f)", s1.y, s1.x, s2.y, s2.x);
    EXPECT_EQ(lines[2], shoes.GetString());
    EXPECT_EQ(lines[4], std::string("빔상단의 끝단 좌표"));
    EXPECT_EQ(lines[6].rfind("  평면각도 0.000, 종단각도 1.146", 0), 0u) << lines[6];
    EXPECT_EQ(lines[8].rfind("끝단거리  X좌표", 0), 0u);
    // Rows: dist, then the plan point y first.
    const CDPoint H = p.GetXyBeamSttEnd(1, 0, 1, 1) + CDPoint(1000 / std::sqrt(1 + kGrade * kGrade), 0);
    double v[8];
    ASSERT_EQ(std::sscanf(lines[10].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                          &v[5], &v[6], &v[7]),
              8);
    EXPECT_EQ(v[0], 1000);
    EXPECT_NEAR(v[1], H.y, 1e-6);
    EXPECT_NEAR(v[2], H.x, 1e-6);
    EXPECT_NEAR(v[4], -1500, 1e-3);
    EXPECT_EQ(lines[9].substr(0, 8), "    0.00");
}

TEST(GirderEl, BridgeSeatUnderABearing)
{
    ElBridge b;
    CKorvaneApp& p = b.p;
    // Shoe row 1 is girder 1's shoe: offset 1500, station Sta(1) + 600.
    const double s = b.Sta(1) + kShoe;
    const double top = Round(Elevation(s) + PaveHeight(1500), 3) - kPave -
                       Round(PaveHeight(1500) - PaveHeight(1800) + 250, 3);
    const double h = Round(kH * std::sqrt(1 + kGrade * kGrade), 3);
    EXPECT_NEAR(p.GetElevationOnBridgeSeatTop(1, 1, 1, 20), top - h - 20, 1e-6);
    p.m_bApplyHeightSeatOffset = 1;
    p.GetJijum(1)->m_dHeightSeatOffset[1] = 35;
    EXPECT_NEAR(p.GetElevationOnBridgeSeatTop(1, 1, 1, 20), top - h - 20 - 35, 1e-6);
    p.m_bApplyHeightSeatOffset = 0;

    // Over a sag the largest offset is negative: added only with the
    // project option.
    b.SetCurve(b.Mid(), 80000, -0.01, 0.03);
    const double plain = p.GetElevationOnBridgeSeatTop(1, 1, 1, 0);
    const double m = p.GetHeightJongGeoPscBeamMax(0, 1, 1);
    ASSERT_LT(m, 0);
    p.m_bApplyHeightJongPscSeat = 1;
    EXPECT_NEAR(p.GetElevationOnBridgeSeatTop(1, 1, 1, 0), plain + m, 1e-9);
    // On side 0 of support 2 the girder of span 1, not that of span 2.
    const double m2 = p.GetHeightJongGeoPscBeamMax(0, 2, 1);
    ASSERT_GT(std::fabs(m2 - m), 1);
    p.m_bApplyHeightJongPscSeat = 0;
    const double plain2 = p.GetElevationOnBridgeSeatTop(1, 2, 0, 0);
    p.m_bApplyHeightJongPscSeat = 1;
    EXPECT_NEAR(p.GetElevationOnBridgeSeatTop(1, 2, 0, 0), plain2 + m, 1e-9);

    // The girder top at length x stands on that seat and follows the slope.
    const CDPoint jong = p.GetDirBeamJong(0, 1, 1);
    const double ls = p.GetSegData(0)->GetSpan(1)->GetBeamData(1)->m_dLenGirderToShoeStt;
    EXPECT_NEAR(p.GetElevationGirderTop(0L, 1L, 1L, 5000.0),
                p.GetElevationOnBridgeSeatTop(1, 1, 1, 0) + kH * jong.x + (5000 - ls) * jong.y, 1e-9);

    // A shoe row without a bearing names no girder.
    EXPECT_THROW(p.GetElevationOnBridgeSeatTop(2, 1, 1, 0), CInvalidArgException);
}

TEST(GirderEl, BridgeSeatOfASlabGirderUnderEachOfItsBearings)
{
    // Girder type 6 with 16 girders of two bearings each: shoe rows count the
    // bearings over the whole side (row 2g + b is bearing b of girder g), up
    // to row 31.
    constexpr long kQty = 16;
    std::vector<std::vector<double>> offs;
    for (long g = 0; g < kQty; ++g)
        offs.push_back({-4200.0 + 560.0 * g});
    ElBridge b(offs);
    CKorvaneApp& p = b.p;
    p.GetSegData(0)->m_nTypeGirder = 6;
    const double s = b.Sta(1) + kShoe;
    CJijumData* pJ = p.GetJijum(1);
    for (long g = 0; g < kQty; ++g) {
        pJ->m_nQtyBearing[1][g] = 2;
        pJ->m_xyBearing[1][g][0] = Point(s, offs[g][0] - 150);
        pJ->m_xyBearing[1][g][1] = Point(s, offs[g][0] + 150);
    }
    for (long nRow = 0; nRow < 2 * kQty; ++nRow) {
        const double d = offs[nRow / 2][0] + (nRow % 2 ? 150 : -150);
        const double seat = Round(Elevation(s) + PaveHeight(d), 3) - kPave - 250 - kH - 20;
        EXPECT_NEAR(p.GetElevationOnBridgeSeatTop(nRow, 1, 1, 20), seat, 1e-6) << "row " << nRow;
    }
    EXPECT_THROW(p.GetElevationOnBridgeSeatTop(2 * kQty, 1, 1, 0), CInvalidArgException);
}
