/*
 * Checks one support record, CJijumData: its archive block in versions 0 to 5, the signed
 * distances per side, the type predicates, the girder searches, the bearing lists and the
 * defaults. FillDistinct gives a record with telling values, and Block writes by hand the bytes
 * that a given version should have; the archive tests load or compare those bytes, so a change of
 * the stored layout must be made in Block too. Most data is held twice, index 0 and 1 being the
 * two sides of the support. The tests share no state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/JijumData.h"
#include "platform/bearing/BearingData.h"
#include "support/Bytes.h"
#include "RecordTest.h"

namespace {

void FillDistinct(CJijumData& j)
{
    // Doubles count up from 1.125 and longs from 10, so two fields swapped in the archive cannot
    // go unnoticed. The fraction .125 is exact in binary, which lets the tests compare with plain
    // equality.
    double v = 1;
    auto d = [&]() { return v++ + 0.125; };
    long n = 10;
    auto l = [&]() { return n++; };
    j.m_nTypeJijum = 0;
    j.m_sNameJijum = "P1";
    j.m_nKindJijum = 1;
    for (double* p : {&j.m_dReservedJijum1, &j.m_dReservedJijum2, &j.m_dReservedJijum3, &j.m_dReservedJijum4,
                      &j.m_dLenJiganDefault, &j.m_dStation, &j.m_dAngle, &j.m_dDisExtLineLeft, &j.m_dDisExtLineRight})
        *p = d();
    for (int s = 0; s < 2; ++s) {
        j.m_nTypeBeam[s] = l();
        for (double* p : {&j.m_dLenUgan[s], &j.m_dReservedJijum5[s], &j.m_dLenSlabToGirder[s],
                          &j.m_dLenGirderToShoe[s], &j.m_dWidBlockOut[s], &j.m_dHeightBlockOut[s],
                          &j.m_dAngShoeLine[s], &j.m_dHeightSeatOffset[s], &j.m_dDisSlabLeft[s],
                          &j.m_dDisSlabRight[s], &j.m_dReservedJijum6[s], &j.m_dReservedJijum7[s],
                          &j.m_dReservedJijum8[s], &j.m_dReservedJijum9[s], &j.m_dReservedJijum10[s],
                          &j.m_dReservedJijum11[s]})
            *p = d();
        j.m_bOffsetGirderShoeLine[s] = l();
        j.m_nQtyGirder[s] = l();
        j.m_nNumLineSlabLeft[s] = l();
        j.m_nNumLineSlabRight[s] = l();
        j.m_nReservedJijum1[s] = l();
        for (int k = 0; k < 40; ++k) {
            // C++ leaves open which of the two calls runs first. That does no harm, as x and y
            // differ either way and the expected values are read back from the record.
            j.m_xyShoe[s][k] = CDPoint(d(), d());
            j.m_nQtyBearing[s][k] = l();
            j.m_nNumLine[s][k] = l();
            j.m_dDisGirderFrLine[s][k] = d();
            for (int b = 0; b < 30; ++b) {
                j.m_xyBearing[s][k][b] = CDPoint(d(), d());
                j.m_dDisBearing[s][k][b] = d();
            }
        }
        // Side 0 gets one bearing and side 1 gets two, so lists written in the wrong order or with
        // the wrong count change the bytes.
        j.MakeBearing(s, s + 1);
        j.GetBearing(s, 0)->m_sName = s ? "B1" : "B0";
    }
}

Bytes Block(const CJijumData& j, int version)
{
    ByteBuilder b;
    b.i32(version).i32(j.m_nTypeJijum).str(j.m_sNameJijum.str());
    b.f64(j.m_dLenJiganDefault).f64(j.m_dStation).f64(j.m_dAngle).i32(j.m_nKindJijum);
    b.f64(j.m_dReservedJijum1).f64(j.m_dReservedJijum2).f64(j.m_dReservedJijum3).f64(j.m_dReservedJijum4);
    b.f64(j.m_dDisExtLineLeft).f64(j.m_dDisExtLineRight);
    // The tables grew with the version: 30 girders with 5 bearings each in version 2, 40 with 5 in
    // version 3, and 40 with 30 from version 4 on. Versions 0 and 1 have 30 girders and no bearing
    // points at all.
    const int nGirder = version <= 2 ? 30 : 40;
    const int nBearing = version <= 3 ? 5 : 30;
    for (int s = 0; s < 2; ++s) {
        b.i32(j.m_nTypeBeam[s]).f64(j.m_dWidBlockOut[s]).f64(j.m_dHeightBlockOut[s]).f64(j.m_dAngShoeLine[s]);
        // This row sits in the middle of the side's data, not at the end, so a reader that gets
        // the version wrong shifts everything behind it.
        if (version >= 5)
            b.f64(j.m_dHeightSeatOffset[s]);
        b.f64(j.m_dLenUgan[s]);
        if (version >= 1)
            b.f64(j.m_dReservedJijum5[s]);
        b.f64(j.m_dLenSlabToGirder[s]).f64(j.m_dLenGirderToShoe[s]);
        b.i32(j.m_bOffsetGirderShoeLine[s]).i32(j.m_nQtyGirder[s]).i32(j.m_nNumLineSlabLeft[s]);
        b.i32(j.m_nNumLineSlabRight[s]).f64(j.m_dDisSlabLeft[s]).f64(j.m_dDisSlabRight[s]);
        b.i32(j.m_nReservedJijum1[s]);
        for (double x : {j.m_dReservedJijum6[s], j.m_dReservedJijum7[s], j.m_dReservedJijum8[s],
                         j.m_dReservedJijum9[s], j.m_dReservedJijum10[s], j.m_dReservedJijum11[s]})
            b.f64(x);
        for (int k = 0; k < nGirder; ++k) {
            b.i32(j.m_nNumLine[s][k]).f64(j.m_dDisGirderFrLine[s][k]);
            b.f64(j.m_xyShoe[s][k].x).f64(j.m_xyShoe[s][k].y);
            if (version < 2)
                continue;
            b.i32(j.m_nQtyBearing[s][k]);
            for (int n = 0; n < nBearing; ++n)
                b.f64(j.m_xyBearing[s][k][n].x).f64(j.m_xyBearing[s][k][n].y).f64(j.m_dDisBearing[s][k][n]);
        }
        // The bearing list closes each side: its count, then each bearing's own block. Side 1's
        // count is therefore the last number of the block when that list is empty.
        b.i32(j.GetSizeBearing(s));
        for (long i = 0; i < j.GetSizeBearing(s); ++i)
            b.raw(StoreObject(*j.GetBearing(s, i)));
    }
    return b;
}

void Offsets(CJijumData& j, long nSide, std::initializer_list<double> dis, long nLine = 0)
{
    // Sets the count along with the entries; table entries past the count keep what an earlier
    // call left there.
    j.m_nQtyGirder[nSide] = static_cast<long>(dis.size());
    long k = 0;
    for (double x : dis) {
        j.m_nNumLine[nSide][k] = nLine;
        j.m_dDisGirderFrLine[nSide][k++] = x;
    }
}

}  // namespace

TEST(JijumData, NewSupport)
{
    CJijumData j;
    EXPECT_EQ(j.m_dAngle, 90);
    EXPECT_EQ(j.m_dAngShoeLine[0], 90);
    EXPECT_EQ(j.m_dAngShoeLine[1], 90);
    EXPECT_EQ(j.m_bOffsetGirderShoeLine[0], 1);
    EXPECT_EQ(j.m_bOffsetGirderShoeLine[1], 1);
    EXPECT_EQ(j.m_nTypeJijum, -1);
    EXPECT_EQ(j.GetQtyGirder(0), 0);
    EXPECT_EQ(j.GetQtyGirder(1), 0);
    EXPECT_EQ(j.GetSizeBearing(0) + j.GetSizeBearing(1), 0);
    // The square angle is not special-cased.
    EXPECT_EQ(j.GetAng().x, std::cos(90 * 0.017453292519943295));
    EXPECT_NE(j.GetAng().x, 0.0);
    EXPECT_NEAR(j.GetAng().x, 6.1e-17, 1e-18);
    EXPECT_EQ(j.GetAng().y, 1.0);
    // Version 0 has the fewest rows, so a new support in that layout gives the smallest block the
    // constant has to allow for.
    EXPECT_EQ(Block(j, 0).size(), CJijumData::nMinArchiveBytes);
}

TEST(JijumData, BlockOrderAndRoundTrip)
{
    CJijumData src;
    FillDistinct(src);
    ExpectBlockRoundTrip(src, Block(src, 5));
}

TEST(JijumData, OlderBlocksByVersion)
{
    CJijumData src;
    FillDistinct(src);
    for (int version = 0; version <= 5; ++version) {
        CJijumData j;
        for (int s = 0; s < 2; ++s) {
            // The negative marks can't come from FillDistinct, whose numbers are zero or above. A
            // mark still there after loading shows that the version did not touch the field.
            j.m_dHeightSeatOffset[s] = -1;
            j.m_dReservedJijum5[s] = -2;
            for (int k = 0; k < 40; ++k) {
                j.m_nQtyBearing[s][k] = -3;
                j.m_nNumLine[s][k] = -4;
                for (int b = 0; b < 30; ++b)
                    j.m_dDisBearing[s][k][b] = -5;
            }
        }
        ASSERT_EQ(LoadObject(j, Block(src, version)), 0u) << version;
        const int nGirder = version <= 2 ? 30 : 40;
        // Unlike in Block, this is 0 below version 2, where no bearing points are stored. Those
        // versions fill in bearing 0 themselves, so the checks on it are skipped here.
        const int nBearing = version < 2 ? 0 : (version <= 3 ? 5 : 30);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(j.m_dHeightSeatOffset[s], version >= 5 ? src.m_dHeightSeatOffset[s] : -1) << version;
            EXPECT_EQ(j.m_dReservedJijum5[s], version >= 1 ? src.m_dReservedJijum5[s] : -2) << version;
            EXPECT_EQ(j.m_nNumLine[s][29], src.m_nNumLine[s][29]);
            EXPECT_EQ(j.m_nNumLine[s][30], nGirder == 40 ? src.m_nNumLine[s][30] : -4) << version;
            if (version >= 2) {
                EXPECT_EQ(j.m_nQtyBearing[s][0], src.m_nQtyBearing[s][0]);
                // Looks at both sides of the limit: for version 3, entry 4 comes from the block
                // and entry 5 still holds -5.
                EXPECT_EQ(j.m_dDisBearing[s][0][nBearing - 1], src.m_dDisBearing[s][0][nBearing - 1]) << version;
                if (nBearing < 30) {
                    EXPECT_EQ(j.m_dDisBearing[s][0][nBearing], -5) << version;
                }
            }
            EXPECT_EQ(j.m_nQtyBearing[s][39], nGirder == 40 ? src.m_nQtyBearing[s][39] : -3) << version;
        }
    }
}

TEST(JijumData, BlocksWithoutBearingPointsGetOneBearingAtEachShoe)
{
    CJijumData src;
    FillDistinct(src);
    for (int version : {0, 1}) {
        CJijumData j;
        // Marks in places that the fill-in must not reach: girder 35 lies past the 30 stored
        // girders, and entry 1 of girder 2 lies past the single bearing made there.
        j.m_nQtyBearing[1][35] = 7;
        j.m_xyBearing[1][35][0] = CDPoint(3, 4);
        j.m_dDisBearing[0][2][1] = 9;
        LoadObject(j, Block(src, version));
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 30; ++k) {
                EXPECT_EQ(j.m_nQtyBearing[s][k], 1);
                EXPECT_EQ(j.m_xyBearing[s][k][0].x, src.m_xyShoe[s][k].x);
                EXPECT_EQ(j.m_xyBearing[s][k][0].y, src.m_xyShoe[s][k].y);
                EXPECT_EQ(j.m_dDisBearing[s][k][0], 0);
            }
        }
        // Girders 30 to 39 and the other bearings keep their values.
        EXPECT_EQ(j.m_nQtyBearing[1][35], 7);
        EXPECT_EQ(j.m_xyBearing[1][35][0].x, 3);
        EXPECT_EQ(j.m_dDisBearing[0][2][1], 9);
    }
    // Version 2 stores its own bearing counts, so the fill-in must not run: the count here is 16
    // in the source and would turn into 1.
    CJijumData j;
    LoadObject(j, Block(src, 2));
    EXPECT_EQ(j.m_nQtyBearing[0][0], src.m_nQtyBearing[0][0]);
}

TEST(JijumData, TruncatedAndHostileBlocksRaise)
{
    CJijumData src;
    FillDistinct(src);
    ExpectCutsRaise<CJijumData>(Block(src, 5), 97);

    // A bearing count far beyond the bytes left: side 1's list at the very end.
    CJijumData zero;
    Bytes hostile = Block(zero, 5);
    // With no bearings the block ends in side 1's count, and its last byte is the highest one, so
    // the count becomes 0x7F000000. The load has to throw with the list still empty.
    hostile[hostile.size() - 1] = 0x7F;
    CJijumData j;
    EXPECT_THROW(LoadObject(j, hostile), CArchiveException);
    EXPECT_EQ(j.GetSizeBearing(1), 0);
}

TEST(JijumData, SideDistances)
{
    CJijumData j;
    j.m_dLenUgan[0] = 100;
    j.m_dLenUgan[1] = 120;
    j.m_dLenSlabToGirder[0] = 300;
    j.m_dLenSlabToGirder[1] = 310;
    j.m_dLenGirderToShoe[0] = 400;
    j.m_dLenGirderToShoe[1] = 410;
    j.m_dWidBlockOut[0] = 50;
    j.m_dWidBlockOut[1] = 60;
    j.m_dHeightBlockOut[0] = 70;
    // Lengths are stored without a sign and the getters turn side 0 negative; heights stay
    // positive. GetLenToShoe adds the plain lengths, 100 + 300 + 400 = 800, so it is positive on
    // both sides.
    EXPECT_EQ(j.GetLenUgan(0), -100);
    EXPECT_EQ(j.GetLenUgan(1), 120);
    EXPECT_EQ(j.GetLenSlabToGirder(0), -300);
    EXPECT_EQ(j.GetLenSlabToGirder(1), 310);
    EXPECT_EQ(j.GetLenGirderToShoe(0), -400);
    EXPECT_EQ(j.GetWidBlockOut(0), -50);
    EXPECT_EQ(j.GetWidBlockOut(1), 60);
    EXPECT_EQ(j.GetHeightBlockOut(0), 70);
    EXPECT_EQ(j.GetLenToShoe(0), 800);
    EXPECT_EQ(j.GetLenToShoe(1), 840);

    j.m_dDisSlabLeft[1] = -5;
    j.m_dDisSlabRight[1] = 6;
    j.m_dDisExtLineLeft = -7;
    j.m_dDisExtLineRight = 8;
    // These offsets carry their own sign in the record and are returned as stored.
    EXPECT_EQ(j.GetDisSlabFrLine(1, TRUE), -5);
    EXPECT_EQ(j.GetDisSlabFrLine(1, FALSE), 6);
    EXPECT_EQ(j.GetDisExtLine(TRUE), -7);
    EXPECT_EQ(j.GetDisExtLine(FALSE), 8);
}

TEST(JijumData, TypePredicates)
{
    // Only types 1 and 4 are no break; the unset type -1 counts as one. The isBreak column serves
    // twice more below, because the girder and two-shoe checks can only hold at a break.
    struct {
        long type;
        int breakTwo, breakOne, singleStt, singleEnd, slabBreak, isBreak, expJoint;
    } cases[] = {
        {-1, 0, 0, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0, 1, 0}, {1, 0, 1, 0, 0, 0, 0, 0}, {2, 0, 0, 1, 0, 0, 1, 1},
        {3, 0, 0, 0, 1, 0, 1, 1},  {4, 0, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        CJijumData j;
        j.m_nTypeJijum = c.type;
        EXPECT_EQ(j.IsTypeJijumBeamBreakTwo(), c.breakTwo) << c.type;
        EXPECT_EQ(j.IsTypeJijumBeamBreakOne(), c.breakOne) << c.type;
        EXPECT_EQ(j.IsTypeJijumBeamSingleStt(), c.singleStt) << c.type;
        EXPECT_EQ(j.IsTypeJijumBeamSingleEnd(), c.singleEnd) << c.type;
        EXPECT_EQ(j.IsTypeJijumSlabBreakTwo(), c.slabBreak) << c.type;
        EXPECT_EQ(j.IsTypeJijumBreak(), c.isBreak) << c.type;
        EXPECT_EQ(j.IsExpJoint(), c.expJoint) << c.type;

        j.m_nTypeBeam[1] = 2;
        EXPECT_EQ(j.IsBeamTypeGirder(1), c.isBreak) << c.type;
        j.m_nTypeBeam[1] = 3;
        EXPECT_EQ(j.IsBeamTypeGirder(1), 0) << c.type;
        j.m_nTypeBeam[1] = -1;
        EXPECT_EQ(j.IsBeamTypeGirder(1), 0) << c.type;

        // Bearings on one side are not enough: the answer stays 0 until both lists are filled, and
        // then depends on the type.
        EXPECT_EQ(j.IsTypeTwoShoeJong(), 0);
        j.MakeBearing(0, 1);
        EXPECT_EQ(j.IsTypeTwoShoeJong(), 0);
        j.MakeBearing(1, 2);
        EXPECT_EQ(j.IsTypeTwoShoeJong(), c.isBreak) << c.type;
    }
    CJijumData j;
    EXPECT_TRUE(j.IsAbut());
    j.m_nKindJijum = 1;
    EXPECT_TRUE(j.IsPier());
    EXPECT_FALSE(j.IsAbut());
}

TEST(JijumData, SameGirderSpacing)
{
    // Each spacing is compared with the one before it, so fewer than three girders leave nothing
    // to compare and count as equal. Two girders at the same place fail, as the spacing falls from
    // 1000 to 0.
    struct {
        std::initializer_list<double> dis;
        int same;
    } cases[] = {
        {{}, 1},
        {{-100, 900}, 1},
        {{-4600, -2300, 0, 2300, 4600}, 1},
        {{-4600, -2300, 0, 2300.1}, 0},
        {{0, 1000, 2000.000008, 3000.000016}, 1},  // within 1e-5 of the spacing before
        {{0, 1000, 2000.00002}, 0},
        {{0, 1000, 1000}, 0},
    };
    for (const auto& c : cases) {
        CJijumData j;
        Offsets(j, 1, c.dis);
        EXPECT_EQ(j.IsSameDisGirder(1), c.same) << c.dis.size();
    }
    // A chain: spacings drifting by less than the tolerance each step pass.
    CJijumData drift;
    drift.m_nQtyGirder[0] = 40;
    double x = 0;
    for (int k = 0; k < 40; ++k) {
        drift.m_dDisGirderFrLine[0][k] = x;
        // Neighbouring spacings differ by 0.000009, below the limit of 0.00001, while the last of
        // the 39 is 0.000342 wider than the first. Comparing with the first spacing would fail
        // here.
        x += 1000 + k * 0.000009;
    }
    EXPECT_EQ(drift.IsSameDisGirder(0), 1);
}

TEST(JijumData, GirderNearestToTheRoadCentre)
{
    CJijumData j;
    Offsets(j, 0, {-100, 50, 300}, 1);
    // With no girder on alignment 0 the answer is 0, the same as for girder 0, so a caller can't
    // tell the two apart. Once girder 2 is on it, it wins at 300 although girder 1 is closer at
    // 50.
    EXPECT_EQ(j.GetNumberGirderNearestToRoadCenter(0), 0);  // none on alignment 0
    j.m_nNumLine[0][2] = 0;
    EXPECT_EQ(j.GetNumberGirderNearestToRoadCenter(0), 2);
    Offsets(j, 0, {-2000, 500, -500, 800});
    EXPECT_EQ(j.GetNumberGirderNearestToRoadCenter(0), 1);  // the first on a tie
    j.m_nNumLine[0][1] = 2;
    EXPECT_EQ(j.GetNumberGirderNearestToRoadCenter(0), 2);
}

TEST(JijumData, CountsBeyondTheTablesAreClamped)
{
    CJijumData j;
    for (int k = 0; k < 40; ++k)
        j.m_dDisGirderFrLine[1][k] = k * 100.0;
    // These two entries show how far the loops read: girder 0 breaks the even spacing, and girder
    // 39, at 1, is the nearest only if the whole table is searched.
    j.m_dDisGirderFrLine[1][0] = 5000;
    j.m_dDisGirderFrLine[1][39] = 1;
    struct {
        long stored, used;
    } cases[] = {{41, 40}, {INT_MAX, 40}, {-1, 0}, {40, 40}, {3, 3}};
    for (const auto& c : cases) {
        j.m_nQtyGirder[1] = c.stored;
        j.m_nQtyBearing[1][39] = c.stored;
        EXPECT_EQ(j.GetQtyGirderInTable(1), c.used);
        EXPECT_EQ(j.GetQtyBearingInTable(1, 39), c.used < 30 ? c.used : 30);
        // The results don't matter here; the calls have to come back for counts such as INT_MAX
        // and -1 without leaving the tables.
        j.IsSameDisGirder(1);
        j.GetNumberGirderNearestToRoadCenter(1);
        CJijumData loaded;
        LoadObject(loaded, StoreObject(j));
        EXPECT_EQ(loaded.m_nQtyGirder[1], c.stored);  // kept as stored
    }
    j.m_nQtyGirder[1] = 1000;
    EXPECT_EQ(j.IsSameDisGirder(1), 0);  // girder 0 breaks the chain
    EXPECT_EQ(j.GetNumberGirderNearestToRoadCenter(1), 39);
}

TEST(JijumData, BearingLists)
{
    CJijumData j;
    EXPECT_EQ(j.MakeBearing(0, 5), 1);
    EXPECT_EQ(j.MakeBearing(1, 3), 1);
    EXPECT_EQ(j.GetSizeBearing(0), 5);
    // The single index runs through side 0 and then side 1: with 5 and 3 bearings, 7 is entry 7 -
    // 5 = 2 of side 1, and 8 is past the end.
    EXPECT_EQ(j.GetBearing(7), j.GetBearing(1, 2));
    EXPECT_NE(j.GetBearing(7), nullptr);
    EXPECT_EQ(j.GetBearing(4), j.GetBearing(0, 4));
    EXPECT_EQ(j.GetBearing(5), j.GetBearing(1, 0));
    EXPECT_EQ(j.GetBearing(8), nullptr);
    EXPECT_EQ(j.GetBearing(-1), nullptr);
    EXPECT_EQ(j.GetBearing(0, 5), nullptr);
    EXPECT_EQ(j.GetBearing(1, -1), nullptr);
    // A negative size still returns 1 but leaves the list at its three bearings.
    EXPECT_EQ(j.MakeBearing(1, -1), 1);
    EXPECT_EQ(j.GetSizeBearing(1), 3);
}

TEST(JijumData, SideDefaults)
{
    CJijumData j;
    j.m_dLenUgan[1] = 80;
    j.SetDataDefaultJijum(1);
    EXPECT_EQ(j.m_nQtyGirder[1], 5);
    // The road default is five girders 2300 apart and the rail default six girders 1600 apart,
    // both centred on 0, with one bearing made for each girder. Fields outside the default, such
    // as m_dLenUgan, and the other side keep their values.
    const double road[] = {-4600, -2300, 0, 2300, 4600};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(j.m_dDisGirderFrLine[1][k], road[k]);
        EXPECT_EQ(j.m_nNumLine[1][k], 0);
    }
    EXPECT_EQ(j.m_dDisSlabLeft[1], -6000);
    EXPECT_EQ(j.m_dDisSlabRight[1], 6000);
    EXPECT_EQ(j.GetSizeBearing(1), 5);
    EXPECT_EQ(j.m_dLenUgan[1], 80);
    EXPECT_EQ(j.m_nQtyGirder[0], 0);
    EXPECT_EQ(j.GetSizeBearing(0), 0);

    j.m_nNumLine[0][2] = 3;
    j.m_nNumLineSlabLeft[0] = 2;
    j.SetDataDefaultJijumForRail(0);
    EXPECT_EQ(j.m_nQtyGirder[0], 6);
    const double rail[] = {-4000, -2400, -800, 800, 2400, 4000};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(j.m_dDisGirderFrLine[0][k], rail[k]);
    EXPECT_EQ(j.m_nNumLine[0][2], 0);
    EXPECT_EQ(j.m_nNumLineSlabLeft[0], 0);
    EXPECT_EQ(j.m_dDisSlabLeft[0], -5450);
    EXPECT_EQ(j.m_dDisSlabRight[0], 5450);
    EXPECT_EQ(j.GetSizeBearing(0), 6);
    EXPECT_TRUE(j.IsSameDisGirder(0));
}

TEST(JijumData, AssignmentCopiesEverything)
{
    CJijumData src;
    FillDistinct(src);
    CJijumData j;
    // The target starts with more bearings than the source, so the assignment has to shorten the
    // list. It must also make its own bearings rather than share the source's pointers.
    j.MakeBearing(0, 4);
    j = src;
    EXPECT_EQ(StoreObject(j), StoreObject(src));
    EXPECT_EQ(j.GetSizeBearing(0), 1);
    EXPECT_NE(j.GetBearing(0, 0), src.GetBearing(0, 0));
    // A copy that emptied its lists before reading the source would lose the bearings here.
    j = j;
    EXPECT_EQ(StoreObject(j), StoreObject(src));
}
