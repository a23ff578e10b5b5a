/*
 * Checks the pavement heights across the slab and the track beds standing on it, at a section
 * halfway along the fixture bridge. Expected values are worked out by hand from the crossfalls,
 * the cant and the track bed settings, then compared with what the model returns. The pavement
 * tests come first because the bed tests rest on the same surface: Y0, the profile elevation less
 * kPave, plus PaveHeight(x) gives the slab under a bed. Bed tests first turn layout elements into
 * track beds; adding rail settings switches them from the road form to the rail form. Each test
 * builds its own bridge, so settings do not carry over between tests.
 */
#include <gtest/gtest.h>

#include "support/PlanePoints.h"

#include <cmath>

#include "SlabFixture.h"

using namespace slab;

namespace {

// Slope of the track plane for a cant c over the default base of 1500.
double CantSlope(double c) { return c / std::sqrt(1500.0 * 1500.0 - c * c); }

void SetCant(CKorvaneApp& p, double left, double right)
{
    p.m_pLineInfoApp->AddCant(0, left, right);
    CString msg;
    // A fatal assertion returns from this helper only; the calling test runs on and reports the
    // failure together with its own.
    ASSERT_TRUE(p.m_pLineInfoApp->SetDataIp(msg)) << msg.GetString();
}

// Elements n of the fixture's layout made track beds (rail type 5), H = 300.
void MakeDosang(SlabBridge& b, std::initializer_list<long> elements, double dSlope)
{
    CKorvaneApp& p = b.p;
    // Five elements match the seven node positions in kNodeX: 0 is where the base alignment splits
    // element 2, which runs from -750 to 250. Element 1 is then -5550 to -750 and element 3 is 250
    // to 4550.
    p.MakeGuardWall(0, 5);
    for (long n : elements) {
        CGuardWall* pWall = p.GetGuardWallByHDan(0, n);
        pWall->m_bRail = TRUE;
        pWall->m_nType = 5;
    }
    p.SetHeightDosang(0, 300);
    // The slope is the horizontal run per unit of height: 2 lowers a side by 0.5 per unit of
    // offset, while 0 stands for vertical sides.
    p.SetSlopeDosang(0, dSlope);
}

// The rail form: rail level 600 over the slab at the base alignment, rails
// 200 high, the rail lines at the offsets given.
void SetRailTrack(CKorvaneApp& p, std::initializer_list<double> offsets)
{
    p.SetDisBaseElevationRL(0, 600);
    p.SetHeightRail(0, 200);
    // The count is set before the offsets are filled in by index. An empty list leaves the rail
    // form without a rail line, a case tested below.
    p.SetQtyRailNode(0, static_cast<long>(offsets.size()));
    long k = 0;
    for (double d : offsets)
        p.SetLengthRailByLine(0, k++, d);
}

// Node x of the fixture's layout at a square section.
const double kNodeX[] = {-6000, -5550, -750, 0, 250, 4550, 5000};

}  // namespace

TEST(Pavement, NodesFollowTheCrossfall)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    CDPoint xy[CKorvaneData::nMaxSlabNode];
    EXPECT_EQ(p.GetXyAsconActByStation(xy, sta), 0);
    for (int i = 0; i < 7; ++i)
        ExpectXy(xy[i], CDPoint(kNodeX[i], PaveHeight(kNodeX[i])), 1e-9, "node");
    ExpectXy(xy[7], CDPoint(0, 0), 0, "after the list");

    struct Case {
        // Offsets beyond the slab take the height of the nearer edge: -7000 reads as -6000, and
        // 6000 as 5000.
        double dis, want;
    } cases[] = {{-7000, PaveHeight(-6000)}, {-6000, PaveHeight(-6000)}, {-3000, PaveHeight(-3000)}, {-100, PaveHeight(-100)},
                 {0, 0},           {2000, PaveHeight(2000)},   {5000, PaveHeight(5000)},   {6000, PaveHeight(5000)}};
    for (const Case& c : cases) {
        EXPECT_NEAR(p.GetElAsconActByStationWithoutEL(sta, c.dis), c.want, 1e-9) << c.dis;
        EXPECT_NEAR(p.GetElAsconActByStation(sta, c.dis), c.want + Elevation(sta), 1e-9) << c.dis;
    }
    // Skewed: at the station where the 60-degree line reaches the offset.
    const double dis = -3000;
    // Going left along the 60-degree line also moves ahead: offset -3000 is reached 3000 / tan 60
    // = 1732 further on. The crossfall part depends on the offset alone, the profile elevation on
    // the station reached.
    const double staS = sta - dis / std::tan(ToRadian(60));
    EXPECT_NEAR(p.GetElAsconActByStation(sta, dis, Dir(60)), PaveHeight(dis) + Elevation(staS), 1e-6);
}

TEST(Pavement, BaseElevationOffsetAndRailDesign)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    p.SetDisBaseElevation(0, 2000);
    CDPoint xy[CKorvaneData::nMaxSlabNode];
    // Heights are taken from the point at offset 2000.
    EXPECT_NEAR(p.GetXyAsconActByStation(xy, sta), -PaveHeight(2000), 1e-9);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(xy[i].y, PaveHeight(kNodeX[i]) - PaveHeight(2000), 1e-9) << i;
    EXPECT_EQ(p.GetElAsconActByStationWithoutEL(sta, 2000), 0);
    EXPECT_NEAR(p.GetElAsconActByStationWithoutEL(sta, 0), -PaveHeight(2000), 1e-9);
    EXPECT_NEAR(p.GetElAsconActByStationWithoutEL(sta, -3000), PaveHeight(-3000) - PaveHeight(2000), 1e-9);

    // A rail deck carries the left slope across the element the base
    // alignment splits.
    p.SetDisBaseElevation(0, 0);
    p.m_bRailDesign = TRUE;
    p.GetXyAsconActByStationWithoutRail(xy, sta);
    ExpectXy(xy[3], CDPoint(0, 0), 1e-9, "base");
    ExpectXy(xy[4], CDPoint(250, kFallLeft * 250), 1e-9, "split element end");
    // Heights accumulate from the base outwards: 250 at the left slope gives -5, then 4300 at the
    // right slope adds -129, ending at -134.
    ExpectXy(xy[5], CDPoint(4550, kFallLeft * 250 + kFallRight * 4300), 1e-9, "next element");
}

TEST(Pavement, SlabWhollyRightOfTheBaseAlignment)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    b.SetSlabEdges(1000, 12000);
    const double sta = b.Mid();
    struct Case {
        double dLevelRight;
        BOOL bLevelToEdge;
        // The first node lies at 1000, and only the part of that distance beyond the level width
        // falls. A level width of 400 leaves 600 x 0.03 = 18 of fall, 2000 covers the whole
        // distance, and a negative width counts as 0. Levelling to the edge removes the fall
        // whatever the width.
        double want;
    } cases[] = {{2000, FALSE, 0}, {400, FALSE, 600 * kFallRight}, {0, FALSE, 1000 * kFallRight},
                 {-5, FALSE, 1000 * kFallRight}, {0, TRUE, 0}};
    for (const Case& c : cases) {
        p.m_dDisLevelRight = c.dLevelRight;
        p.SetLevelFrRoadCenterToEdge(0, c.bLevelToEdge);
        CDPoint xy[CKorvaneData::nMaxSlabNode];
        p.GetXyAsconActByStationWithoutRail(xy, sta);
        ExpectXy(xy[0], CDPoint(1000, c.want), 1e-9, "node 0");
        ExpectXy(xy[1], CDPoint(1450, c.want + 450 * kFallRight), 1e-9, "node 1");
        // The call must leave the stored level width as it was, including the negative one.
        EXPECT_EQ(p.m_dDisLevelRight, c.dLevelRight);
    }
}

TEST(Pavement, NothingWithoutALayout)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    delete p.GetSegData(0)->m_pHDanData;
    // The calls below read this pointer, so it must be null and not left pointing at the deleted
    // layout.
    p.GetSegData(0)->m_pHDanData = nullptr;
    CDPoint xy[CKorvaneData::nMaxSlabNode];
    // A marker value shows that the node list is left untouched, not filled with zeros.
    xy[0] = CDPoint(7, 7);
    p.GetXyAsconActByStationWithoutRail(xy, b.Mid());
    ExpectXy(xy[0], CDPoint(7, 7), 0);
    EXPECT_EQ(p.GetXyAsconActByStation(xy, b.Mid()), 0);
    EXPECT_EQ(p.GetElAsconActByStationWithoutEL(b.Mid(), 300), 0);
    EXPECT_EQ(p.GetHeightDosang(b.Mid(), CDPoint(0, 1), 1), 0);
    EXPECT_EQ(p.GetHeightDosangAvg(b.Mid(), CDPoint(0, 1), 1), 0);
    CDPoint six[6];
    p.GetXyDosang(b.Mid(), CDPoint(0, 1), 1, six);
    ExpectXy(six[2], CDPoint(0, 0), 0);
    EXPECT_EQ(p.IsMatchDosangByDis(b.Mid(), CDPoint(0, 1), 0, six[0]), 0);
}

TEST(Dosang, RoadFormOnTheSlab)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double Y0 = Elevation(sta) - kPave;
    MakeDosang(b, {3}, 0);
    // Corners run from left to right: [0] and [5] are the feet, [2] and [3] the top. [1] and [4]
    // differ from the feet only where a neighbouring bed cuts the slope, so here they coincide
    // with them.
    CDPoint six[6];
    // No cant: a level top 300 over the higher end; vertical sides.
    p.GetXyDosangBase(sta, CDPoint(0, 1), 3, six);
    const double top = Y0 + PaveHeight(250) + 300;
    ExpectXy(six[2], CDPoint(250, top), 1e-9, "[2]");
    ExpectXy(six[3], CDPoint(4550, top), 1e-9, "[3]");
    ExpectXy(six[0], CDPoint(250, Y0 + PaveHeight(250)), 1e-9, "[0]");
    ExpectXy(six[1], six[0], 0, "[1]");
    ExpectXy(six[4], CDPoint(4550, Y0 + PaveHeight(4550)), 1e-9, "[4]");
    ExpectXy(six[5], six[4], 0, "[5]");
    EXPECT_EQ(p.GetHeightDosang(sta, CDPoint(0, 1), 3), 300);
    // The slab falls 129 from 250 to 4550 under a level top, so the height grows from 300 to 429
    // and the average is 364.5. The plain height is the smaller one. Element 2 is no track bed and
    // gives 0.
    EXPECT_NEAR(p.GetHeightDosangAvg(sta, CDPoint(0, 1), 3), 300 + (PaveHeight(250) - PaveHeight(4550)) / 2, 1e-9);
    EXPECT_EQ(p.GetHeightDosangAvg(sta, CDPoint(0, 1), 2), 0);

    // Sloped sides 1 : 2: the left foot meets the slab left of the base
    // alignment, the right one beyond the slab edge on the last element's line.
    p.SetSlopeDosang(0, 2);
    p.GetXyDosangBase(sta, CDPoint(0, 1), 3, six);
    // The side line, top - 0.5 * (250 - x), is set equal to the left slab line, 0.02 * x, which
    // gives x = -349. That is past the base alignment, so the crossfall on the far side counts.
    const double xLeft = (top - Y0 - 0.5 * 250) / (-kFallLeft - 0.5);
    ExpectXy(six[0], CDPoint(xLeft, Y0 + PaveHeight(xLeft)), 1e-6, "left foot");
    // The same on the right gives x = 2567.5 / 0.47 = 5463, outside the slab edge at 5000, hence
    // the extended line in place of PaveHeight.
    const double xRight = (top - Y0 + 0.5 * 4550) / (0.5 + kFallRight);
    ExpectXy(six[5], CDPoint(xRight, Y0 + kFallRight * xRight), 1e-6, "right foot beyond the edge");
}

TEST(Dosang, RoadFormTopFollowsTheCant)
{
    // Element 1 rises 96 to the right, element 3 falls 129; with a cant
    // smaller than that the top still takes the cant's slope.
    struct Case {
        long n;
        double cLeft, cRight, xL, xR;
    } cases[] = {{1, 15, 0, -5550, -750}, {3, 0, -15, 250, 4550}, {3, 0, 150, 250, 4550}};
    for (const Case& c : cases) {
        SlabBridge b;
        CKorvaneApp& p = b.p;
        SetCant(p, c.cLeft, c.cRight);
        const double sta = b.Mid();
        const double Y0 = Elevation(sta) - kPave;
        MakeDosang(b, {c.n}, 0);
        CDPoint six[6];
        p.GetXyDosangBase(sta, CDPoint(0, 1), c.n, six);
        const double dh = CantSlope(c.xL < 0 ? c.cLeft : c.cRight) * (c.xR - c.xL);
        EXPECT_NEAR(six[3].y - six[2].y, dh, 1e-9) << c.n << " " << c.cRight;
        const double hL = six[2].y - (Y0 + PaveHeight(c.xL)), hR = six[3].y - (Y0 + PaveHeight(c.xR));
        // The smaller of the two end heights must be 300, whichever end that is. In the first case
        // the slab rises 96 and the top only 48, so the right end governs; in the other two it is
        // the left end.
        EXPECT_NEAR(std::min(hL, hR), 300, 1e-9) << c.n << " " << c.cRight;
    }
}

TEST(Dosang, RailFormByTheRailLine)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double Y0 = Elevation(sta) - kPave;
    MakeDosang(b, {1, 3}, 0);
    SetRailTrack(p, {});
    CDPoint six[6];
    p.GetXyDosangBase(sta, CDPoint(0, 1), 3, six);
    for (int i = 0; i < 6; ++i)
        ExpectXy(six[i], CDPoint(0, 0), 0, "no rail line");

    SetRailTrack(p, {1500, 3500});
    SetCant(p, 100, 150);
    const double g = p.m_pLineInfoApp->GetGauge();
    const double dR = CantSlope(150);
    // The rail height is measured square to the tilted track, so only 200 * cos of the tilt comes
    // off the vertical 600.
    const double y0 = Y0 + 600 - 200 * std::cos(std::atan(dR));
    // Element 3 holds the first rail line.
    p.GetXyDosangBase(sta, CDPoint(0, 1), 3, six);
    // With a rising cant the top plane turns about the left rail, half a gauge left of the rail
    // line. Both rail lines, 1500 and 3500, lie within element 3, and the first is used.
    const double y2 = y0 + dR * (250 - (1500 - g / 2));
    EXPECT_NEAR(six[2].y, y2, 1e-9);
    EXPECT_NEAR(six[3].y, y2 + dR * 4300, 1e-9);
    // Vertical heights over the slab at the corners.
    const double h2 = y2 - (Y0 + PaveHeight(250)), h3 = y2 + dR * 4300 - (Y0 + PaveHeight(4550));
    EXPECT_NEAR(p.GetHeightDosang(sta, CDPoint(0, 1), 3), std::min(h2, h3), 1e-9);
    EXPECT_NEAR(p.GetHeightDosangAvg(sta, CDPoint(0, 1), 3), (h2 + h3) / 2, 1e-9);
    EXPECT_EQ(p.GetHeightDosang(sta, CDPoint(0, 1), 2), 0);
    // Element 1 holds none: the last rail line places it.
    p.GetXyDosangBase(sta, CDPoint(0, 1), 1, six);
    EXPECT_NEAR(six[2].y, y0 + dR * (-5550 - (3500 - g / 2)), 1e-9);

    // A falling cant takes the line through the right rail.
    SlabBridge b2;
    CKorvaneApp& p2 = b2.p;
    MakeDosang(b2, {3}, 0);
    SetRailTrack(p2, {1500});
    SetCant(p2, 0, -150);
    const double dF = CantSlope(-150);
    // The station and Y0 of the first bridge hold here too, as both bridges use the fixture's
    // default layout.
    p2.GetXyDosangBase(sta, CDPoint(0, 1), 3, six);
    const double y0F = Y0 + 600 - 200 * std::cos(std::atan(dF));
    const double y3 = y0F + dF * (4550 - (1500 + g / 2));
    EXPECT_NEAR(six[3].y, y3, 1e-9);
    EXPECT_NEAR(six[2].y, y3 - dF * 4300, 1e-9);
}

TEST(Dosang, OverlappingSlopesAreCut)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    const double sta = b.Mid();
    const double Y0 = Elevation(sta) - kPave;
    MakeDosang(b, {1, 3}, 2);
    // Tops: element 1 at Y0 + 285, element 3 at Y0 + 292.5; slopes 1 : 2
    // cross at x = -257.5 over element 2.
    const CDPoint cut(-257.5, Y0 + 38.75);
    const CDPoint foot(-257.5, Y0 + PaveHeight(-257.5));
    CDPoint six[6];
    // GetXyDosang differs from GetXyDosangBase in cutting slopes against neighbouring beds. The
    // sides meet where 285 - 0.5 * (x + 750) = 292.5 - 0.5 * (250 - x); the foot then drops
    // vertically from that point to the slab.
    p.GetXyDosang(sta, CDPoint(0, 1), 3, six);
    ExpectXy(six[1], cut, 1e-6, "element 3, cut");
    ExpectXy(six[0], foot, 1e-6, "element 3, foot");
    ExpectXy(six[2], CDPoint(250, Y0 + 292.5), 1e-9, "element 3, top kept");
    p.GetXyDosang(sta, CDPoint(0, 1), 1, six);
    ExpectXy(six[4], cut, 1e-6, "element 1, cut");
    ExpectXy(six[5], foot, 1e-6, "element 1, foot");
    ExpectXy(six[3], CDPoint(-750, Y0 + 285), 1e-9, "element 1, top kept");

    struct Case {
        double dis;
        int found;
        double y;
    } cases[] = {{-3000, 1, Y0 + 285}, {1000, 1, Y0 + 292.5}, {5300, 1, Y0 + 292.5 - 0.5 * 750}, {-5900, 0, 0}};
    for (const Case& c : cases) {
        // The preset point tells a missed match from a written result.
        CDPoint at(1, 1);
        EXPECT_EQ(p.IsMatchDosangByDis(sta, CDPoint(0, 1), c.dis, at), c.found) << c.dis;
        if (c.found)
            ExpectXy(at, CDPoint(c.dis, c.y), 1e-6, "vertical meets a track bed");
        else
            ExpectXy(at, CDPoint(1, 1), 0, "untouched");
    }
}

TEST(Dosang, RailLineOnItsOwnAlignment)
{
    SlabBridge b;
    CKorvaneApp& p = b.p;
    b.AddParallelLine(1000);
    p.SetLengthRailByLine(0, 0, 200);
    EXPECT_EQ(p.GetLenRailByLineByCenLine(b.Mid(), Dir(60), 0), 200);
    p.SetRailLineNumber(0, 0, 1);
    for (double a : {90.0, 60.0})
        EXPECT_NEAR(p.GetLenRailByLineByCenLine(b.Mid(), Dir(a), 0), 1200, 1e-6) << a;
    p.SetRailLineNumber(0, 0, 5);
    // An alignment number without an alignment must throw and not fall back to the base.
    EXPECT_THROW(p.GetLenRailByLineByCenLine(b.Mid(), Dir(60), 0), CInvalidArgException);
}
