#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SlabFixture.h"
#include "model/GuardWall.h"

using namespace slab;

namespace {

constexpr double kShoe = 600, kTs = 250;
// PF haunch dimensions of the support-zone section.
constexpr double kU3 = 400, kH3 = 30, kH5 = 100, kH6 = 50;
const CDPoint kSquare(0, 1);

// Three square spans on the first tangent with two girders.
struct LowerBridge : SlabBridge {
    explicit LowerBridge(std::vector<std::vector<double>> offs = {{-1500}, {1500}}) : SlabBridge(kOnTangent, 3)
    {
        SetGirders(offs, kShoe);
        for (long n = 0; n < 3; ++n)
            for (long g = 0; g < static_cast<long>(offs.size()); ++g) {
                CBeamSection& s = *p.GetSegData(0)->GetSpan(n)->GetBeamData(g)->m_pSectionDanbu;
                s.m_dU3 = kU3;
                s.m_dH3 = kH3;
                s.m_dH5 = kH5;
                s.m_dH6 = kH6;
            }
    }
    CSegData& Seg() { return *p.GetSegData(0); }
};

std::vector<CDPoint> Points(const CDPointArray& a)
{
    std::vector<CDPoint> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(*a.GetAt(i));
    return v;
}

void ExpectPoints(const std::vector<CDPoint>& got, const std::vector<CDPoint>& want, double tol = 1e-6)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
    }
}

// Node offsets of the fixture's square section (the base alignment splits
// element 2).
const std::vector<double> kNodes = {-6000, -5550, -750, 0, 250, 4550, 5000};

// The six points round PF girder at offset off of the square section: the
// haunch line from the lower point runs up and out along (U3, H5) to the
// surface, whose slope is s on that side.
std::vector<CDPoint> HaunchPoints(double sta, double off)
{
    std::vector<CDPoint> pts;
    CDPoint low[2], up[2];
    for (int left = 1; left >= 0; --left) {
        const double sgn = left ? -1 : 1;
        const double x0 = off + sgn * kU3 / 2;
        const double slope = off < 0 ? -kFallLeft : kFallRight;
        const CDPoint l(x0, SurfaceY(sta, off) - kH5 - kH6);
        // (x0 + sgn U3 t, l.y + H6 + H5 t) on y = SurfaceY(sta, 0) + slope x.
        const double y0 = l.y + kH6;
        const double t = (SurfaceY(sta, 0) + slope * x0 - y0) / (kH5 - slope * sgn * kU3);
        low[left] = l;
        up[left] = CDPoint(x0 + sgn * kU3 * t, y0 + kH5 * t - kH6);
    }
    return {up[1], low[1], CDPoint(low[1].x, low[1].y - kH3), CDPoint(low[0].x, low[0].y - kH3), low[0], up[0]};
}

CDPoint Lowered(double sta, double x) { return CDPoint(x, SurfaceY(sta, x) - kTs); }

}  // namespace

TEST(SlabLower, FollowsTheUpperSurfaceOrLiesLevel)
{
    LowerBridge b;
    const double sta = b.Mid();
    std::vector<CDPoint> want;
    for (double x : kNodes)
        want.push_back(Lowered(sta, x));
    CDPointArray arr;
    arr.Add(CDPoint(1, 1));  // emptied first
    b.p.GetXySlabLowerAct(sta, kSquare, arr);
    ExpectPoints(Points(arr), want);

    // Level underside at the girder-top elevation, the slab thickness lower
    // for PF, and no haunches even then.
    b.HDan().m_bLevelSlabLower = TRUE;
    for (long type : {0L, 2L}) {
        b.Seg().m_nTypeGirder = type;
        const double el = b.p.GetElevationGirderTop(0, 1, sta, 0);
        want.clear();
        for (double x : kNodes)
            want.push_back(CDPoint(x, type == 2 ? el - kTs : el));
        b.p.GetXySlabLowerAct(sta, kSquare, arr);
        ExpectPoints(Points(arr), want);
    }
}

TEST(SlabLower, PFGirdersDipRoundTheirHaunches)
{
    struct Case {
        double g0;
        std::vector<double> before, between, after;
    } cases[] = {
        // Node -750 lies right of girder 0's haunch; nodes 0 and 250 between.
        {-1500, {-6000, -5550}, {-750, 0, 250}, {4550, 5000}},
        // Node -750 falls inside girder 0's haunch and is dropped.
        {-1000, {-6000, -5550}, {0, 250}, {4550, 5000}},
    };
    for (const Case& c : cases) {
        LowerBridge b({{c.g0}, {1500}});
        b.Seg().m_nTypeGirder = 2;
        const double sta = b.Mid();
        std::vector<CDPoint> want;
        for (double x : c.before)
            want.push_back(Lowered(sta, x));
        for (const CDPoint& q : HaunchPoints(sta, c.g0))
            want.push_back(q);
        for (double x : c.between)
            want.push_back(Lowered(sta, x));
        for (const CDPoint& q : HaunchPoints(sta, 1500))
            want.push_back(q);
        for (double x : c.after)
            want.push_back(Lowered(sta, x));
        CDPointArray arr;
        b.p.GetXySlabLowerAct(sta, kSquare, arr);
        ExpectPoints(Points(arr), want, 1e-4);
    }
}

TEST(SlabLower, NoSegmentGivesNoUnderside)
{
    LowerBridge b;
    b.p.MakeSegData(0);
    CDPointArray arr;
    arr.Add(CDPoint(1, 1));
    b.p.GetXySlabLowerAct(b.Mid(), kSquare, arr);
    EXPECT_EQ(arr.GetSize(), 0);
    b.p.GetXySlabCantDanbuHDan(b.Mid(), kSquare, arr, TRUE);
    EXPECT_EQ(arr.GetSize(), 0);
}

TEST(SlabCantDanbu, LongitudinalSectionMirrorsAtTheEnd)
{
    LowerBridge b;
    double* m = b.Seg().m_dCrossMid;
    m[4] = 300, m[5] = 350, m[6] = 400, m[7] = 450, m[8] = 200, m[9] = 1.5;
    const double ts = kTs, tp = kPave;
    struct Case {
        BOOL bStt, bLeft;
        double s, e;
    } cases[] = {{1, 1, 1, 300}, {1, 0, 1, 350}, {0, 1, -1, 400}, {0, 0, -1, 450}};
    for (const Case& c : cases) {
        CDPointArray arr;
        arr.Add(CDPoint(9, 9));
        b.p.GetXySlabCantDanbuJDan(0, c.bStt, c.bLeft, arr);
        const double h = c.e + 300;  // e + f g
        ExpectPoints(Points(arr), {{c.s * (h + 1000), tp},
                                   {0, tp},
                                   {0, -(200 + ts)},
                                   {c.s * c.e, -(200 + ts)},
                                   {c.s * h, -ts},
                                   {c.s * (h + 1000), -ts}});
    }
}

TEST(SlabCantDanbu, CrossSectionAppendsFourPointsEachCall)
{
    LowerBridge b;
    b.Seg().m_dCrossMid[8] = 200;
    const double sta = b.Mid();
    const double wU = 600;  // flange width of both sections
    CDPointArray arr;
    b.p.GetXySlabCantDanbuHDan(sta, kSquare, arr, TRUE);
    // Left girder at -1500: the block bottom under its outer flange edge,
    // 200 below the lower of the two edge surface points less the slab.
    const double yr = std::min(SurfaceY(sta, -1800), SurfaceY(sta, -1200)) - kTs;
    const CDPoint e = Lowered(sta, -6000);
    std::vector<CDPoint> left = {e, {e.x, e.y - 200}, {-1500 - wU / 2, yr - 200}, Lowered(sta, -1800)};
    ExpectPoints(Points(arr), left, 1e-4);

    b.p.GetXySlabCantDanbuHDan(sta, kSquare, arr, FALSE);
    const double yr2 = std::min(SurfaceY(sta, 1200), SurfaceY(sta, 1800)) - kTs;
    const CDPoint e2 = Lowered(sta, 5000);
    // The right girder's underside point lies on the slab underside above
    // the block's outer edge; the block depth carries to the edge.
    const double dep = Lowered(sta, 1800).y - (yr2 - 200);
    std::vector<CDPoint> both = left;
    for (const CDPoint& q : std::vector<CDPoint>{e2, {e2.x, e2.y - dep}, {1500 + wU / 2, yr2 - 200}, Lowered(sta, 1800)})
        both.push_back(q);
    ExpectPoints(Points(arr), both, 1e-4);
}

TEST(SlabCantDanbu, PlanHaunchMeetsTheGirderEdgeChord)
{
    LowerBridge b;
    double* m = b.Seg().m_dCrossMid;
    m[4] = 300, m[5] = 350, m[6] = 400, m[7] = 450, m[8] = 200, m[9] = 1.5;
    struct Case {
        BOOL bLeft, bStt;
        double e, k, yEdge, yGirder;
    } cases[] = {
        {1, 1, 300, 1, 6000, 1800},
        {0, 1, 350, 1, -5000, -1800},
        {1, 0, -400, -1, 6000, 1800},
        {0, 0, -450, -1, -5000, -1800},
    };
    for (const Case& c : cases) {
        const double sta0 = b.p.GetStaSlabEdgeSlabLineBySeg(0, c.bStt, c.bLeft);
        const double xa = sta0 + c.e, xb = sta0 + c.e + c.k * 300;
        const CDPointArray arr = b.p.GetXyPlanCantDanbuHunchPoint(0, c.bLeft, c.bStt);
        ExpectPoints(Points(arr), {{xa, c.yEdge}, {xa, c.yGirder}, {xb, c.yGirder}, {xb, c.yEdge}}, 1e-4);
    }
}

TEST(SlabCantDanbu, SameEndDimensions)
{
    LowerBridge b;
    CSegData& seg = b.Seg();
    for (auto& d : seg.m_dCrossDanbu)
        d[0] = d[1] = 100;
    EXPECT_TRUE(b.p.IsSameDanbuJewon(0));
    seg.m_dCrossDanbu[6][1] = 200;  // not compared
    EXPECT_TRUE(b.p.IsSameDanbuJewon(0));
    for (int i : {0, 1, 2, 3, 4, 5}) {
        seg.m_dCrossDanbu[i][1] = 150;
        EXPECT_FALSE(b.p.IsSameDanbuJewon(0)) << i;
        seg.m_dCrossDanbu[i][1] = 100;
    }
    b.p.GetJijum(0)->m_dWidBlockOut[1] = 700;
    b.p.GetJijum(3)->m_dWidBlockOut[0] = 600;
    EXPECT_FALSE(b.p.IsSameDanbuJewon(0));
    b.p.GetJijum(3)->m_dWidBlockOut[0] = 700;
    EXPECT_TRUE(b.p.IsSameDanbuJewon(0));
    b.p.GetJijum(3)->m_dHeightBlockOut[0] = b.p.GetJijum(0)->m_dHeightBlockOut[1] + 1;
    EXPECT_FALSE(b.p.IsSameDanbuJewon(0));
}

TEST(SlabEdgeLength, GirderEndToSlabEnd)
{
    // Square supports and square slab ends on the tangent: both lengths are
    // the gap in x between the girder's end corner and the slab end.
    LowerBridge b({{-1500}, {1500}, {5500}});
    const double xs = b.p.GetXySlabLeftRight(0, 1, TRUE).x;
    const double xe = b.p.GetXySlabLeftRight(3, 0, TRUE).x;
    for (BOOL bLeft : {TRUE, FALSE}) {
        const double gs = b.p.GetXyBeamSttEndLeftRightByInputOption(0, 0, 1, bLeft).x;
        const double ge = b.p.GetXyBeamSttEndLeftRightByInputOption(2, 1, 0, bLeft).x;
        ASSERT_GT(gs - xs, 50);
        ASSERT_GT(xe - ge, 50);
        EXPECT_NEAR(b.p.GetLengthBeamEndToSlabEnd(0, 0, 1, bLeft), gs - xs, 1e-6);
        EXPECT_NEAR(b.p.GetLengthBeamEndToSlabEnd(0, 1, 0, bLeft), xe - ge, 1e-6);
        EXPECT_NEAR(b.p.GetLengthFrGirEndToSlabPerpen(0, 0, 0, 1, bLeft), gs - xs, 1e-6);
        EXPECT_NEAR(b.p.GetLengthFrGirEndToSlabPerpen(0, 2, 1, 0, bLeft), xe - ge, 1e-6);
        // Girder 2 lies beyond the right slab edge: it misses the slab end,
        // while its distance square to the slab-end line still counts.
        const double g2 = b.p.GetXyBeamSttEndLeftRightByInputOption(0, 2, 1, bLeft).x;
        EXPECT_EQ(b.p.GetLengthBeamEndToSlabEnd(0, 2, 1, bLeft), 0);
        EXPECT_NEAR(b.p.GetLengthFrGirEndToSlabPerpen(0, 0, 2, 1, bLeft), g2 - xs, 1e-6);
    }
}

TEST(SlabEdgeLength, LargestAndSmallestCantilever)
{
    LowerBridge b;
    // Left slab edge per support: span u measures to support u's edge.
    const double lefts[] = {-6000, -6500, -5500, -6000};
    for (long j = 0; j < 4; ++j)
        for (int s = 0; s < 2; ++s)
            b.p.GetJijum(j)->m_dDisSlabLeft[s] = lefts[j];
    struct Case {
        BOOL bLeft, bMax, bShoe;
        double want;
    } cases[] = {
        {1, 1, 1, 5000}, {1, 0, 1, 4000},  // from the girder axis at the shoes
        {1, 1, 0, 4700}, {1, 0, 0, 3700},  // from the flange edge
        {0, 1, 1, 3500}, {0, 0, 0, 3200},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(b.p.GetLengthMaxMinCantileverAtHDan(0, c.bLeft, c.bMax, c.bShoe), c.want, 1e-4)
            << c.bLeft << c.bMax << c.bShoe;

    b.Seg().m_nJijumEnd = b.Seg().m_nJijumStt;  // no spans to visit
    EXPECT_EQ(b.p.GetLengthMaxMinCantileverAtHDan(0, 1, 1, 1), 0);
    EXPECT_EQ(b.p.GetLengthMaxMinCantileverAtHDan(0, 1, 0, 1), 100000000);
}

TEST(SlabEdgeLength, SpansWithoutGirdersOrSlabLineAreSkipped)
{
    LowerBridge b;
    b.Seg().GetSpan(1)->MakeBeam(0, 4);
    b.p.GetJijum(2)->m_nNumLineSlabLeft[1] = 7;  // no such alignment
    b.p.GetJijum(2)->m_nNumLineSlabLeft[0] = 7;
    EXPECT_NEAR(b.p.GetLengthMaxMinCantileverAtHDan(0, 1, 1, 1), 4500, 1e-4);
    EXPECT_NEAR(b.p.GetLengthMaxMinCantileverAtHDan(0, 1, 0, 1), 4500, 1e-4);
}

TEST(GuardWallLength, MeasuresOverTheBridge)
{
    SlabBridge b(kOnCurve, 3);
    b.p.MakeGuardWall(0, 5);
    for (long i = 0; i < 5; ++i)
        b.p.GetGuardWallByHDan(0, i)->m_nNumberHDan = i;
    CGuardWall wall;
    struct Case {
        long nNumber, nType, want;
    } cases[] = {{0, 0, 90000}, {4, 2, 90000}, {2, 0, 90000}, {9, 0, 90000}, {0, 1, 0}, {2, 3, 0}};
    for (const Case& c : cases) {
        wall.m_nNumberHDan = c.nNumber;
        EXPECT_EQ(b.p.GetGuardWallTotalLength(&wall, 0, c.nType), c.want) << c.nNumber << " " << c.nType;
    }
    EXPECT_EQ(b.p.GetGuardWallTotalLength(NULL, 0, 0), 90000);
    // A slab-edge alignment outside the set gives no length.
    b.p.GetJijum(0)->m_nNumLineSlabLeft[1] = 5;
    wall.m_nNumberHDan = 0;
    EXPECT_EQ(b.p.GetGuardWallTotalLength(&wall, 0, 0), 0);
}

TEST(SlabLower, MissingGirderOrSlabLineIsRefusedOrEmpty)
{
    LowerBridge b;
    b.Seg().m_nTypeGirder = 2;
    // A girder that the span does not hold is refused, not read.
    EXPECT_THROW(b.p.GetXyHunchLowerPFSlabLower(b.Mid(), kSquare, 2, TRUE), CInvalidArgException);
    EXPECT_THROW(b.p.GetXyHunchUpperPFSlabLower(b.Mid(), kSquare, 45, FALSE), CInvalidArgException);
    // The plan haunch needs the slab-edge alignment of the first support.
    b.p.GetJijum(0)->m_nNumLineSlabLeft[1] = 7;
    EXPECT_EQ(b.p.GetXyPlanCantDanbuHunchPoint(0, TRUE, TRUE).GetSize(), 0);
    EXPECT_EQ(b.p.GetXyPlanCantDanbuHunchPoint(0, FALSE, TRUE).GetSize(), 4);
}

// A section line along the tangent crosses no element and meets no girder:
// the members that scale by the section direction give their stated values,
// never NaN or infinity.
TEST(SlabLower, SectionAlongTheTangentStaysFinite)
{
    LowerBridge b;
    CKorvaneApp& p = b.p;
    b.Seg().m_nTypeGirder = 2;
    b.SetElements({450, 0, 4800, 1000, 4300, 450});
    const double sta = b.Mid();
    for (const CDPoint v : {CDPoint(1, 0), CDPoint(-1, 0)}) {
        for (long n = 0; n < 6; ++n) {
            CDPoint vRate(9, 9);
            EXPECT_EQ(p.GetLenHDanAct(sta, v, n, 0, vRate), 0) << v.x << " element " << n;
            EXPECT_EQ(vRate.x, v.x);
            EXPECT_EQ(vRate.y, 0);
        }
        EXPECT_EQ(p.GetDisSlabRightLevelAct(sta, v), 0);
        for (const BOOL bLeft : {TRUE, FALSE}) {
            for (const CDPoint q : {p.GetXyHunchLowerPFSlabLower(sta, v, 0, bLeft),
                                    p.GetXyHunchUpperPFSlabLower(sta, v, 1, bLeft)}) {
                EXPECT_EQ(q.x, 0);
                EXPECT_EQ(q.y, 0);
            }
        }
        CDPoint nodes[CKorvaneData::nMaxSlabNode];
        p.GetXySlabUpperAct(sta, v, nodes);
        CDPointArray arr;
        p.GetXySlabLowerAct(sta, v, arr);
        ASSERT_EQ(arr.GetSize(), p.GetQtyHDanAct(sta) + 1);
        for (int i = 0; i < arr.GetSize(); ++i) {
            EXPECT_TRUE(std::isfinite(nodes[i].x) && std::isfinite(nodes[i].y)) << "node " << i;
            EXPECT_EQ(arr.GetAt(i)->x, nodes[i].x) << "point " << i;
            EXPECT_EQ(arr.GetAt(i)->y, nodes[i].y - kTs) << "point " << i;
        }
    }
}
