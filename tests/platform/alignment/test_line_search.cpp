/*
 * Checks the searches that turn points, lines, lengths and chords back into stations. Most tests
 * build a point from a known station and offset and expect the search to return that station;
 * others compare the result with dense samples of the road. Offsets are positive to the right, and
 * directions are unit vectors that turn counterclockwise. The skew-line calls take them relative
 * to the tangent, whereas GetStationMatchByXyAndAngle takes a direction in the plan. A search that
 * fails leaves its output station alone, and the search window limits where a search may look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "support/AlignmentSample.h"

using namespace sample;

namespace {

const double kPi = 3.14159265358979323846;
// Far below the stations used here, so an output that still equals it was not written.
const double kUnset = -1.0e7;

CDPoint Dir(double degrees) { return CDPoint(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)); }

}  // namespace

TEST_F(SampleRoad, PerpendicularFootRoundTripOnEveryElement)
{
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        // The fractions near 0 and 1 put the foot close to a joint, where the neighbouring element
        // competes. The offsets stay well below the smallest radius, 250000, because beyond the
        // centre of a curve the foot at s need no longer be the nearest point.
        for (double f : {0.02, 0.5, 0.98}) {
            const double s = At(n, f);
            for (double d : {-30000.0, -3500.0, 0.0, 3500.0, 30000.0}) {
                const CDPoint x = line.GetXyLineDis(s, d);
                double sta = kUnset;
                ASSERT_TRUE(line.GetStationMatchVerticalByXy(x, sta)) << n << " " << d;
                EXPECT_NEAR(sta, s, 1e-6) << n << " " << d;
                EXPECT_NEAR(line.GetDisMatchVerticalByXy(x), d, 1e-6) << n << " " << d;
            }
        }
    }
}

TEST_F(SampleRoad, PerpendicularFootIsTheNearestPointAnywhere)
{
    // Dense samples of the road and its extensions give the nearest point
    // to within the sample spacing.
    const double reach = 600000;
    // Without the wider window, points whose foot falls on an extended end tangent would not be
    // found. The samples below cover the same range.
    line.SetSearchIpBySta(line.GetStationBpLine() - reach, line.GetStationEpLine() + reach);
    std::vector<CDPoint> pts;
    for (double s = line.GetStationBpLine() - reach; s <= line.GetStationEpLine() + reach; s += 250)
        pts.push_back(line.GetXyLine(s));
    // The fixed seed repeats the same points on every run, so a failing index can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> ux(-100000, 1400000), uy(-300000, 600000);
    for (int i = 0; i < 150; ++i) {
        const CDPoint x(ux(rng), uy(rng));
        double best = 1e300;
        for (const CDPoint& p : pts)
            best = std::min(best, Dist(p, x));
        double sta = kUnset;
        ASSERT_TRUE(line.GetStationMatchVerticalByXy(x, sta)) << x.x << " " << x.y;
        const CDPoint foot = line.GetXyLine(sta);
        // No sample may be nearer than the foot. In the other direction, samples 250 apart put one
        // within 125 of the nearest point, so best exceeds the true distance by at most 125,
        // inside the 200 allowed.
        EXPECT_LE(Dist(foot, x), best + 1e-6);
        EXPECT_GE(Dist(foot, x), best - 200);
        // The nearest point is also a true perpendicular foot, since the extended road has no
        // corner or end within reach.
        EXPECT_NEAR(Dot(x - foot, line.GetAngleAzimuth(sta)), 0, 1e-6);
        EXPECT_NEAR(std::fabs(line.GetDisMatchVerticalByXy(x)), Dist(foot, x), 1e-6);
    }
}

TEST_F(SampleRoad, SearchWindowIsReadableAndBoundsTheSearches)
{
    const double bp = line.GetStationBpLine(), ep = line.GetStationEpLine();
    EXPECT_EQ(line.GetStationSearchStt(), bp);
    EXPECT_EQ(line.GetStationSearchEnd(), ep);

    // A point whose foot lies before the start.
    const CDPoint x = line.GetXyLineDis(bp - 5000, 1000);
    double sta = kUnset;
    EXPECT_FALSE(line.GetStationMatchVerticalByXy(x, sta));
    EXPECT_EQ(sta, kUnset);
    EXPECT_NEAR(line.GetDisMatchVerticalByXy(x), 1000, 1e-9);  // offset still measured
    // Stations passed with the call replace the stored window for that call, so the foot before
    // the start is now found.
    EXPECT_TRUE(line.GetStationMatchVerticalByXy(x, sta, bp - 10000, bp));
    EXPECT_NEAR(sta, bp - 5000, 1e-9);

    // The limits may come in either order and are stored sorted. FALSE lets the window reach past
    // the ends of the line, while TRUE below cuts it back to them.
    line.SetSearchIpBySta(ep + 20000, bp - 20000, FALSE);
    EXPECT_EQ(line.GetStationSearchStt(), bp - 20000);
    EXPECT_EQ(line.GetStationSearchEnd(), ep + 20000);
    sta = kUnset;
    EXPECT_TRUE(line.GetStationMatchVerticalByXy(x, sta));
    EXPECT_NEAR(sta, bp - 5000, 1e-9);

    line.SetSearchIpBySta(bp - 20000, ep + 20000, TRUE);
    EXPECT_EQ(line.GetStationSearchStt(), bp);
    EXPECT_EQ(line.GetStationSearchEnd(), ep);
    sta = kUnset;
    EXPECT_FALSE(line.GetStationMatchVerticalByXy(x, sta));
    EXPECT_EQ(sta, kUnset);

    // A window holding only the second curve misses a point by the first.
    line.SetSearchIpBySta(At(5, 0), At(5, 1));
    const CDPoint y = line.GetXyLineDis(At(2, 0.5), 500);
    EXPECT_FALSE(line.GetStationMatchVerticalByXy(y, sta));
    EXPECT_EQ(sta, kUnset);
    double seg = kUnset;
    // This segment crosses the centre line at the middle of element 2, but that station lies
    // outside the window, so the crossing does not count.
    EXPECT_FALSE(line.GetStationMatchSegment(line.GetXyLineDis(At(2, 0.5), -500), y, seg, 0));
    EXPECT_EQ(seg, kUnset);

    line.ResetSearchIp();
    EXPECT_EQ(line.GetStationSearchStt(), bp);
    EXPECT_TRUE(line.GetStationMatchVerticalByXy(y, sta));
}

TEST_F(SampleRoad, SkewLineStationAndPointAgree)
{
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const double s = At(n, 0.5);
        const CDPoint p = line.GetXyLine(s);
        for (double a : {45.0, 60.0, 90.0, 120.0}) {
            const CDPoint dir = Dir(a);
            // Rotate turns the tangent by the angle dir stands for, which gives the skew line's
            // direction in the plan.
            const CDPoint d = line.GetAngleAzimuth(s).Rotate(dir);
            for (double dis : {-12000.0, 8000.0}) {
                // Two routes to one point: s2 is the station whose square offset dis lands on the
                // skew line through p, and GetXyLineDisByAng gives that landing point directly. On
                // a curve s2 depends on the element's shape and not just on the angle.
                const double s2 = line.GetStationByScInLine(s, dis, dir);
                const CDPoint x = line.GetXyLineDisByAng(s, dis, dir);
                EXPECT_LT(Dist(line.GetXyLineDis(s2, dis), x), 1e-9) << n << " " << a;
                EXPECT_NEAR(Cross(d, x - p), 0, 1e-6) << n << " " << a;  // on the skew line
                EXPECT_NEAR(line.GetDisMatchVerticalByXy(x), dis, 1e-6) << n << " " << a;
            }
        }
    }
    // On a tangent the station moves by -dis * cot(a), from the offset the
    // line starts at.
    const double s = At(0, 0.5);
    // With dis = 8000 and 60 degrees the station moves back by 8000 / 1.732 = 4619, because the
    // line leans forward to the left and so reaches the right side further back. Starting at
    // offset 2000 leaves 6000 to cover, a move of 3464.
    EXPECT_NEAR(line.GetStationByScInLine(s, 8000, Dir(60)), s - 8000 / std::tan(kPi / 3), 1e-9);
    EXPECT_NEAR(line.GetStationByScInLine(s, 8000, Dir(60), 2000), s - 6000 / std::tan(kPi / 3), 1e-9);
    // cos 90 degrees comes out near 6e-17 instead of 0, but the resulting shift of about 5e-13 is
    // lost in rounding at a station above 1000000, so exact equality holds.
    EXPECT_EQ(line.GetStationByScInLine(s, 8000, Dir(90)), s);
    EXPECT_EQ(line.GetStationByScInLine(At(2, 0.5), 0, Dir(30)), At(2, 0.5));
    // A line along the first tangent reaches the right parallel only where
    // the road has turned away to the left.
    const double far = line.GetStationByScInLine(s, 500, CDPoint(1, 0));
    EXPECT_GT(far, At(1, 0));
    EXPECT_NEAR(line.GetXyLineDis(far, 500).y, 0, 1e-6);
    // On a straight alignment it never does.
    CLineInfo straight;
    DefineStraight(straight, CDPoint(0, 0), CDPoint(100000, 0));
    CString msg;
    ASSERT_TRUE(straight.SetDataIp(msg));
    // When the line never reaches the parallel the starting station comes back unchanged, and the
    // point is then the square offset at that station.
    EXPECT_EQ(straight.GetStationByScInLine(500, 500, CDPoint(1, 0)), 500);
    EXPECT_LT(Dist(straight.GetXyLineDisByAng(500, 500, CDPoint(1, 0)), CDPoint(500, -500)), 1e-12);
}

TEST_F(SampleRoad, PointByLengthAndAngle)
{
    // One tangent, one arc and one clothoid.
    for (long n : {0L, 2L, 3L}) {
        const double s = At(n, 0.3);
        const CDPoint q = line.GetXyLineByLengthAndAngle(s, 5000, CDPoint(0, 1));
        EXPECT_LT(Dist(q, line.GetXyLineDis(s, 5000)), 1e-9);
        const CDPoint r = line.GetXyLineByLengthAndAngle(s, -5000, CDPoint(0, 1));
        EXPECT_LT(Dist(r, line.GetXyLineDis(s, -5000)), 1e-9);
        const CDPoint d = line.GetAngleAzimuth(s).Rotate(Dir(70));
        // A positive length runs against the turned direction. At (0, 1) that direction points
        // left, so its opposite leads right and the sign agrees with that of an offset.
        EXPECT_LT(Dist(line.GetXyLineByLengthAndAngle(s, 3000, Dir(70)), line.GetXyLine(s) - d * 3000), 1e-9);
    }
}

TEST_F(SampleRoad, LineThroughPointMeetsOffset)
{
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const double s = At(n, 0.6);
        for (double dis : {-6000.0, 0.0, 4500.0}) {
            const CDPoint x0 = line.GetXyLineDis(s, dis);
            const CDPoint d = line.GetAngleAzimuth(s).Rotate(Dir(65));
            double sta = kUnset;
            ASSERT_TRUE(line.GetStationMatchByXyAndAngle(x0 - d * 7000, d, sta, dis)) << n;
            // The start lies 7000 before the crossing on the line, so the station can only come
            // from following d to the parallel at dis and not from the foot of the start point.
            EXPECT_NEAR(sta, s, 1e-6) << n;
        }
    }
    double sta = kUnset;
    // Parallel to a straight alignment at another offset, and a line far off.
    CLineInfo straight;
    DefineStraight(straight, CDPoint(0, 0), CDPoint(100000, 0));
    CString msg;
    ASSERT_TRUE(straight.SetDataIp(msg));
    // The parallel at 300 is y = -300 and the line is y = -100, so they never meet in either
    // direction. A zero direction, tried last, defines no line and is refused too.
    EXPECT_FALSE(straight.GetStationMatchByXyAndAngle(CDPoint(500, -100), CDPoint(1, 0), sta, 300));
    EXPECT_FALSE(straight.GetStationMatchByXyAndAngle(CDPoint(500, -100), CDPoint(-1, 0), sta, 300));
    EXPECT_FALSE(line.GetStationMatchByXyAndAngle(CDPoint(0, -1.0e7), CDPoint(1, 0), sta));
    EXPECT_FALSE(line.GetStationMatchByXyAndAngle(CDPoint(5, 5), CDPoint(0, 0), sta));
    EXPECT_EQ(sta, kUnset);
}

TEST_F(SampleRoad, LineCrossingsAgreeWithDenseSampling)
{
    // Sign changes of D x (Q(s) - xy) over dense samples of each parallel
    // bracket every crossing; the one nearest xy must be the one returned.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> ux(0, 1300000), uy(-100000, 400000), ua(0, 2 * kPi);
    const double bp = line.GetStationBpLine(), ep = line.GetStationEpLine();
    int met = 0;
    for (int i = 0; i < 120; ++i) {
        const CDPoint xy(ux(rng), uy(rng));
        const double a = ua(rng);
        const CDPoint d(std::cos(a), std::sin(a));
        // Cycles through -20000, 0 and 20000, so both sides and the centre line are covered.
        const double dis = (i % 3 - 1) * 20000.0;
        double bestT = 1e300, prevF = 0, prevS = 0;
        for (double s = bp; s <= ep; s += 200) {
            const CDPoint q = line.GetXyLineDis(s, dis);
            // f is zero where the parallel's point lies on the line, so a change of sign between
            // two samples brackets a crossing.
            const double f = Cross(d, q - xy);
            if (s > bp && (f < 0) != (prevF < 0)) {
                // The distance along the line is compared without its sign, because the search
                // looks both ahead of xy and behind it.
                const double t = Dot(line.GetXyLineDis(0.5 * (s + prevS), dis) - xy, d);
                bestT = std::min(bestT, std::fabs(t));
            }
            prevF = f;
            prevS = s;
        }
        double sta = kUnset;
        const BOOL found = line.GetStationMatchByXyAndAngle(xy, d, sta, dis);
        if (bestT > 1e299) {
            // The sampling may stop up to 200 short of the end and so miss a crossing there. One
            // reported that close to an end is therefore not counted as an error.
            EXPECT_FALSE(found && sta > bp + 200 && sta < ep - 200) << i;
            continue;
        }
        ASSERT_TRUE(found) << i;
        ++met;
        const CDPoint q = line.GetXyLineDis(sta, dis);
        EXPECT_NEAR(Cross(d, q - xy), 0, 1e-6) << i;
        // bestT is taken at the middle of a 200 long bracket, about 110 from the crossing at most
        // on these parallels, so 300 leaves room to spare.
        EXPECT_NEAR(std::fabs(Dot(q - xy, d)), bestT, 300) << i;
    }
    // Guards against a run in which most lines miss the road and the checks above are skipped.
    EXPECT_GT(met, 60);
}

TEST_F(SampleRoad, LineThroughPointTakesTheCrossingNearestIt)
{
    // y = 180000 crosses the road three times, on elements 5, 7 and 8.
    std::vector<double> cross;
    for (long n : {5L, 6L, 7L, 8L}) {
        double s;
        // The last two arguments limit each search to one element, which collects the crossings
        // one by one in station order.
        if (line.GetStationMatchByXyAndAngle(CDPoint(0, 180000), CDPoint(1, 0), s, 0, At(n, 0), At(n, 1)))
            cross.push_back(s);
    }
    ASSERT_EQ(cross.size(), 3u);
    for (double s : cross)
        EXPECT_NEAR(line.GetXyLine(s).y, 180000, 1e-6);
    for (double s : cross) {
        // The start is 300 to the left of the crossing and the direction also points left, so the
        // wanted crossing lies behind the start. It must still win over those farther away.
        const CDPoint from = line.GetXyLine(s) + CDPoint(-300, 0);
        double sta = kUnset;
        ASSERT_TRUE(line.GetStationMatchByXyAndAngle(from, CDPoint(-1, 0), sta));
        EXPECT_NEAR(sta, s, 1e-6);
    }
}

TEST_F(SampleRoad, SegmentCrossingOffset)
{
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const double s = At(n, 0.4);
        // The segment crosses the road squarely from 5000 left to 5000 right, so each offset
        // between those limits is met at station s. The end point still counts, 6000 lies past it,
        // and a segment of no length is refused even though its point lies on the parallel asked
        // for.
        const CDPoint p1 = line.GetXyLineDis(s, -5000), p2 = line.GetXyLineDis(s, 5000);
        double sta = kUnset;
        ASSERT_TRUE(line.GetStationMatchSegment(p1, p2, sta, 2000)) << n;
        EXPECT_NEAR(sta, s, 1e-6) << n;
        sta = kUnset;
        ASSERT_TRUE(line.GetStationMatchSegment(p1, p2, sta, 5000)) << n;  // at the end point
        EXPECT_NEAR(sta, s, 1e-6) << n;
        sta = kUnset;
        EXPECT_FALSE(line.GetStationMatchSegment(p1, p2, sta, 6000)) << n;
        EXPECT_FALSE(line.GetStationMatchSegment(p1, p1, sta, -5000)) << n;
        EXPECT_EQ(sta, kUnset);
    }
    // A chord between outer points of the R 600 m arc crosses the centre line
    // twice: the crossing nearer p1 is taken.
    const double s1 = At(8, 0.2), s2 = At(8, 0.8);
    const CDPoint p1 = line.GetXyLineDis(s1, 1000), p2 = line.GetXyLineDis(s2, 1000);
    double a = kUnset, b = kUnset;
    ASSERT_TRUE(line.GetStationMatchSegment(p1, p2, a, 0));
    ASSERT_TRUE(line.GetStationMatchSegment(p2, p1, b, 0));
    EXPECT_GT(a, s1);
    EXPECT_LT(a, 0.5 * (s1 + s2));
    EXPECT_GT(b, 0.5 * (s1 + s2));
    EXPECT_LT(b, s2);
    EXPECT_NEAR(line.GetDisMatchVerticalByXy(line.GetXyLine(a)), 0, 1e-9);
}

TEST_F(SampleRoad, MeetingOtherAlignments)
{
    // A straight alignment 30 m left of the first tangent.
    CLineInfo other;
    DefineStraight(other, CDPoint(-50000, 30000), CDPoint(200000, 30000));
    CString msg;
    ASSERT_TRUE(other.SetDataIp(msg));
    const double s = 1050000;  // x = 50000
    CDPoint x = line.GetXyMatchLineDis(s, CDPoint(0, 1), &other, 0);
    EXPECT_NEAR(x.x, 50000, 1e-9);
    EXPECT_NEAR(x.y, 30000, 1e-9);
    // The last argument is an offset from the target, not from this road: 2000 to the right of a
    // line heading +x at y = 30000 is y = 28000.
    x = line.GetXyMatchLineDis(s, CDPoint(0, 1), &other, 2000);
    EXPECT_NEAR(x.y, 28000, 1e-9);
    x = line.GetXyMatchLineDis(s, Dir(45), &other, 0);
    EXPECT_NEAR(x.x, 80000, 1e-9);  // 45 degrees up from (50000, 0)
    // The result is the meeting point's offset from this road, negative because the target lies to
    // the left.
    EXPECT_NEAR(line.GetDisMatchAngByTargetLine(&other, s, CDPoint(0, 1)), -30000, 1e-9);
    // Parallel lines and missing alignments.
    x = line.GetXyMatchLineDis(s, CDPoint(1, 0), &other, 0);
    // With no meeting point the result is (0, 0), or 0 for the offset.
    EXPECT_EQ(x.x, 0);
    EXPECT_EQ(x.y, 0);
    EXPECT_EQ(line.GetDisMatchAngByTargetLine(&other, s, CDPoint(1, 0)), 0);
    EXPECT_EQ(line.GetXyMatchLineDis(s, CDPoint(0, 1), nullptr, 0).x, 0);
    EXPECT_EQ(line.GetDisMatchAngByTargetLine(nullptr, s, CDPoint(0, 1)), 0);

    // A copy of the road: square lines meet its parallels at this road's
    // own offset points, on every element type.
    CLineInfo same;
    // The copy is used without another SetDataIp, so assignment has to carry the computed elements
    // along with the input.
    same = line;
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const double t = At(n, 0.5);
        EXPECT_LT(Dist(line.GetXyMatchLineDis(t, CDPoint(0, 1), &same, -4000), line.GetXyLineDis(t, -4000)), 1e-6);
        // A straight target beside the curve: the offset it reports leads
        // back to the meeting point.
        CLineInfo target;
        const CDPoint q = line.GetXyLineDis(t, -6000), dt = line.GetAngleAzimuth(t);
        // The target is parallel to the tangent at t and 6000 to the left.
        DefineStraight(target, q - dt * 100000, q + dt * 100000);
        ASSERT_TRUE(target.SetDataIp(msg));
        const CDPoint meet = line.GetXyMatchLineDis(t, Dir(70), &target, 0);
        const double dis = line.GetDisMatchAngByTargetLine(&target, t, Dir(70));
        EXPECT_LT(Dist(line.GetXyLineDisByAng(t, dis, Dir(70)), meet), 1e-6) << n;
        // On a curve the road bends away from or towards the straight target, so the offset is not
        // exactly -6000 and only a bound is checked.
        EXPECT_LT(dis, -5000);
    }
}

TEST_F(SampleRoad, DirectionCarriedToAnotherStation)
{
    const CDPoint dir = Dir(75);
    // Along a tangent the relative direction stays.
    EXPECT_LT(Dist(line.GetAngleByOffset(At(0, 0.1), At(0, 0.9), dir), dir), 1e-12);
    // On the right-turning arc the tangent turns clockwise by the arc angle,
    // so a fixed plan direction turns the other way relative to it.
    const double s1 = At(5, 0.2), s2 = s1 + 10000;
    const CDPoint r = line.GetAngleByOffset(s1, s2, dir);
    // 10000 along a radius of 250000 turns the tangent by 0.04 rad, so the relative angle grows
    // from 75 degrees by 0.04 rad while the direction in the plan stays the same.
    EXPECT_NEAR(std::atan2(r.y, r.x), 75 * kPi / 180 + 10000.0 / 250000, 1e-12);
    EXPECT_LT(Dist(line.GetAngleAzimuth(s2).Rotate(r), line.GetAngleAzimuth(s1).Rotate(dir)), 1e-12);
    // This variant takes the distance to the second station instead of the station itself.
    EXPECT_LT(Dist(line.GetAngleByOffsetWidth(s1, 10000, dir), r), 1e-15);
    EXPECT_NEAR(r.GetLength(), 1, 1e-15);
    // Across a clothoid and back.
    const CDPoint b = line.GetAngleByOffset(At(3, 0.9), At(1, 0.1), line.GetAngleByOffset(At(1, 0.1), At(3, 0.9), dir));
    EXPECT_LT(Dist(b, dir), 1e-12);
}

TEST_F(SampleRoad, LengthsAlongOffsetLines)
{
    // Arc, right of a left turn: (1 + d / R) per unit station.
    const double a = At(2, 0.2), b = At(2, 0.7);
    // 3000 / 400000 = 0.0075, so the right parallel is 1.0075 times as long as the centre line and
    // the left one 0.9925 times. Giving the stations in reverse order makes the length negative.
    EXPECT_NEAR(line.GetLengthByDis(a, b, 3000), (b - a) * (1 + 3000.0 / 400000), 1e-6);
    EXPECT_NEAR(line.GetLengthByDis(a, b, -3000), (b - a) * (1 - 3000.0 / 400000), 1e-6);
    EXPECT_NEAR(line.GetLengthByDis(b, a, -3000), -(b - a) * (1 - 3000.0 / 400000), 1e-6);
    // Beyond the centre of the R 250 m right curve the parallel runs back
    // over itself: its length counts positive.
    const double c = At(5, 0.2), e = At(5, 0.4);
    // The factor is 1 - 260000 / 250000 = -0.04, and its absolute value is what counts.
    EXPECT_NEAR(line.GetLengthByDis(c, e, 260000), (e - c) * 0.04, 1e-6);
    // Clothoid: u + d u^2 / (2 A^2) for a left turn.
    const CLineElement* k = line.GetElement(1);
    const double u1 = 20000, u2 = 70000;
    // The term after the offset is the angle turned between u1 and u2. With A^2 = 4e10 it is 4.5e9
    // / 8e10 = 0.05625 rad, which adds 140.625 to the 50000.
    EXPECT_NEAR(line.GetLengthByDis(k->dSta + u1, k->dSta + u2, 2500), (u2 - u1) + 2500 * (u2 * u2 - u1 * u1) / (2 * k->dA2),
                1e-6);
    // Against a polyline of offset points.
    double poly = 0;
    // Each 100 long chord is shorter than its arc by less than 3e-7, so 1000 of them lose under
    // 3e-4, within the tolerance of 1e-3.
    for (double s = k->dSta; s < k->dSta + k->dLen; s += 100)
        poly += Dist(line.GetXyLineDis(s, -7000), line.GetXyLineDis(s + 100, -7000));
    EXPECT_NEAR(line.GetLengthByDis(k->dSta, k->dSta + k->dLen, -7000), poly, 1e-3);
    // The extension before the start is straight, so the offset does not change the length.
    EXPECT_NEAR(line.GetLengthByDis(line.GetStationBpLine() - 3000, line.GetStationBpLine(), 900), 3000, 1e-9);
}

TEST_F(SampleRoad, StationByLengthInvertsTheLength)
{
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const double s = At(n, 0.7);
        // The longer lengths run through several elements and, from those near the ends, out onto
        // the extended tangents, so the inverse must also work across joints.
        for (double len : {-250000.0, -5000.0, 1234.5, 60000.0, 400000.0}) {
            for (double dis : {-9000.0, 0.0, 9000.0}) {
                const double s2 = line.GetStationByDisLength(s, len, dis);
                EXPECT_NEAR(line.GetLengthByDis(s, s2, dis), len, 1e-6) << n << " " << len << " " << dis;
            }
        }
    }
    const double bp = line.GetStationBpLine(), ep = line.GetStationEpLine();
    EXPECT_NEAR(line.GetStationByDisLength(bp, -5000, 300), bp - 5000, 1e-9);
    EXPECT_NEAR(line.GetStationByDisLength(ep + 100, 5000, 300), ep + 5100, 1e-9);
    // Starts beyond the end and comes back over it: 100 on the extension, then 100 on the last
    // element.
    EXPECT_NEAR(line.GetStationByDisLength(ep + 100, -200, 300), ep - 100, 1e-9);
    EXPECT_EQ(line.GetStationByDisLength(At(3, 0.5), 0, 300), At(3, 0.5));
    EXPECT_NEAR(line.GetStationByDisLength(At(0, 0.2), 1000, 5000), At(0, 0.2) + 1000, 1e-9);
}

TEST_F(SampleRoad, StationByChord)
{
    for (long n = 0; n < line.GetQtyElement(); ++n) {
        const double s = At(n, 0.5);
        for (double len : {20000.0, -20000.0, 150000.0}) {
            for (double dis : {0.0, 5000.0}) {
                // len is the straight distance between the two offset points, and its sign only
                // chooses whether to go forward or back along the road.
                const double s2 = line.GetStationBySegment(s, len, dis);
                EXPECT_NEAR(Dist(line.GetXyLineDis(s2, dis), line.GetXyLineDis(s, dis)), std::fabs(len), 1e-6);
                EXPECT_EQ(s2 > s, len > 0);
                // A chord is never longer than its arc.
                EXPECT_GE(std::fabs(line.GetLengthByDis(s, s2, dis)), std::fabs(len) - 1e-6);
            }
        }
    }
    EXPECT_NEAR(line.GetStationBySegment(At(0, 0.1), 3000, 800), At(0, 0.1) + 3000, 1e-6);
}

TEST(LineSearch, WithoutGeometryNothingIsFoundAndNothingIsNaN)
{
    // Each query must still give a usable result here: stations come back as they went in, values
    // and coordinates are 0, and the tangent is (1, 0), which keeps its unit length.
    CLineInfo line;  // never computed
    double sta = kUnset;
    EXPECT_FALSE(line.GetStationMatchVerticalByXy(CDPoint(1, 2), sta));
    EXPECT_FALSE(line.GetStationMatchByXyAndAngle(CDPoint(1, 2), CDPoint(0, 1), sta, 5));
    EXPECT_FALSE(line.GetStationMatchSegment(CDPoint(1, 2), CDPoint(5, 9), sta, 0));
    EXPECT_EQ(sta, kUnset);
    EXPECT_EQ(line.GetDisMatchVerticalByXy(CDPoint(1, 2)), 0);
    EXPECT_EQ(line.GetXyLineDis(100, 5).x, 0);
    EXPECT_EQ(line.GetAngleAzimuth(100).x, 1);
    EXPECT_EQ(line.GetStationByScInLine(100, 5, CDPoint(0, 1)), 100);
    EXPECT_EQ(line.GetStationByDisLength(100, 50, 5), 100);
    EXPECT_EQ(line.GetStationBySegment(100, 50, 5), 100);
    EXPECT_EQ(line.GetLengthByDis(100, 500, 5), 0);
    EXPECT_EQ(line.GetRadiusMin(0, 1000), 0);
    EXPECT_EQ(line.GetDirectionRotate(10), 0);
    EXPECT_EQ(line.GetElevationPlanEl(10), 0);
    EXPECT_EQ(line.GetPyungubae(10, 1), 0);
    EXPECT_EQ(line.GetGiulCant(10, 1), 0);
    EXPECT_EQ(line.GetStationEpLine(), 0);
}

TEST(LineSearch, LongWindingRoadFindsFeetAndCrossingsThroughTheWholeChain)
{
    // 40 alternating curves: 161 elements, so the searches have to rule out
    // most of the chain without missing the right element.
    CLineInfo line;
    line.AddIp(SampleIp(0, 0));
    for (int i = 1; i <= 40; ++i)
        line.AddIp(SampleIp(600000.0 * i, (i % 2) * 150000.0, 400000, 200000, 200000));
    line.AddIp(SampleIp(600000.0 * 41, 150000.0));
    CString msg;
    ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
    // One opening tangent, then a clothoid, an arc, a clothoid and a tangent for each curve: 1 +
    // 40 * 4 = 161.
    ASSERT_EQ(line.GetQtyElement(), 161);
    // The element types repeat every 4, so steps of 3 reach all of them. The offset n % 5 - 2 runs
    // from -8000 to 8000.
    for (long n = 0; n < line.GetQtyElement(); n += 3) {
        const double s = StationInElement(line, n, 0.37);
        const CDPoint x = line.GetXyLineDis(s, (n % 5 - 2) * 4000.0);
        double sta = kUnset;
        ASSERT_TRUE(line.GetStationMatchVerticalByXy(x, sta)) << n;
        EXPECT_NEAR(sta, s, 1e-6) << n;
        const CDPoint d = line.GetAngleAzimuth(s).Rotate(Dir(80));
        sta = kUnset;
        // The start is 3000 past the crossing along d, so the crossing is found by looking
        // backwards.
        ASSERT_TRUE(line.GetStationMatchByXyAndAngle(x + d * 3000, d, sta, (n % 5 - 2) * 4000.0)) << n;
        EXPECT_NEAR(sta, s, 1e-6) << n;
    }
    std::vector<CDPoint> pts;
    for (double s = 0; s <= line.GetStationEpLine(); s += 500)
        pts.push_back(line.GetXyLine(s));
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> ux(0, 600000.0 * 41), uy(-200000, 350000);
    for (int i = 0; i < 25; ++i) {
        const CDPoint x(ux(rng), uy(rng));
        double best = 1e300;
        for (const CDPoint& p : pts)
            best = std::min(best, Dist(p, x));
        double sta;
        if (!line.GetStationMatchVerticalByXy(x, sta))
            continue;  // the nearest foot may lie beyond an end
        EXPECT_LE(Dist(line.GetXyLine(sta), x), best + 1e-6);
        // Samples 500 apart leave one within 250 of the nearest point, hence the 300.
        EXPECT_GE(Dist(line.GetXyLine(sta), x), best - 300);
    }
}
