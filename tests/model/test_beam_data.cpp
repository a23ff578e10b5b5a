/*
 * Checks beam sections and beam records at three levels: geometry computed from the dimensions,
 * copy and comparison, and the stored byte format. FillSection and FillBeam give the fields known
 * values, while SectionBlock and BeamBlock build the matching bytes independently of the
 * serializer. Storing is compared with those bytes, and loading starts from them, also for older
 * versions and damaged input. A change to the archive order therefore has to be made in the fill
 * helpers, the block builders and the expected offsets together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/BeamData.h"
#include "support/Bytes.h"

namespace {

// The 16 dimensions in archive order.
double CBeamSection::* const kDims[] = {
    &CBeamSection::m_dU1,  &CBeamSection::m_dU2,  &CBeamSection::m_dU3,  &CBeamSection::m_dH1,
    &CBeamSection::m_dH2,  &CBeamSection::m_dH3,  &CBeamSection::m_dH4,  &CBeamSection::m_dH5,
    &CBeamSection::m_dH6,  &CBeamSection::m_dL1,  &CBeamSection::m_dD11, &CBeamSection::m_dD12,
    &CBeamSection::m_dD13, &CBeamSection::m_dD14, &CBeamSection::m_dD15, &CBeamSection::m_dD16};

// Every dimension distinct, so that a swapped field shows.
void FillSection(CBeamSection& s, long type, double base)
{
    s.m_nType = type;
    for (auto dim : kDims)
        s.*dim = base++;
}

// The section block as stored: U1 U2 U3 H1..H6 L1 D11 D12, then D13..D16.
ByteBuilder& SectionBlock(ByteBuilder& b, int version, long type, double base)
{
    b.i32(version).i32(type);
    // Version 0 has 12 dimensions, giving 8 + 12 * 8 = 104 bytes; version 1 has 16, giving 136.
    for (int i = 0; i < (version >= 1 ? 16 : 12); ++i)
        b.f64(base + i);
    return b;
}

// Gives the record the values that BeamBlock writes out by hand, so the two must be changed
// together. The two sections differ in type and base, which exposes a mix-up between them.
void FillBeam(CBeamData& g)
{
    FillSection(*g.m_pSectionDanbu, 0, 100);
    FillSection(*g.m_pSectionMid, 1, 200);
    g.m_sName = "도로교";
    g.m_sNote = "note";
    g.m_bFlag = 7;
    g.m_dLenBeam = 24900;
    g.m_nQtyCrossBeam = 3;
    g.m_dLenGirderToShoeStt = 401;
    g.m_dLenGirderToShoeEnd = 402;
    g.m_dBeamValue1 = 51;
    g.m_dBeamValue2 = 52;
    g.m_dValuePsc1 = 1.5;
    g.m_dValuePsc2 = 2.5;
    g.m_dLenDanbuStt = 601;
    g.m_dLenTransitionStt = 3401;
    g.m_dLenDanbuEnd = 602;
    g.m_dLenTransitionEnd = 3402;
    g.m_dWidthCrossBeam = 301;
    g.m_dLenHunchCrossBeam = 201;
    for (int i = 0; i < 5; ++i)
        g.m_dDisCrossBeam[i] = 1000.0 * (i + 1);
    g.m_arrPoint.Add(CDPoint(1, 2));
    g.m_arrPoint.Add(CDPoint(3, 4));
}

// The girder block of FillBeam's record at a given version.
Bytes BeamBlock(int version)
{
    ByteBuilder b;
    b.i32(version);
    SectionBlock(b, 1, 0, 100);
    SectionBlock(b, 1, 1, 200);
    // These six bytes are the archive form of the Korean name set in FillBeam, two bytes per
    // character, so the text is not stored as UTF-8.
    b.str("\xB5\xB5\xB7\xCE\xB1\xB3").str("note").i32(7).f64(24900).i32(3).f64(401).f64(402);
    // Both version gates sit in the middle of the block. Reading one wrongly would shift the
    // fields behind it by 8 or 16 bytes.
    if (version >= 1)
        b.f64(51).f64(52);
    b.f64(1.5);
    if (version >= 2)
        b.f64(2.5);
    b.f64(601).f64(3401).f64(602).f64(3402).f64(301).f64(201);
    for (int i = 0; i < 5; ++i)
        b.f64(1000.0 * (i + 1));
    // The point count and two x, y pairs close the block and take 4 + 4 * 8 = 36 bytes, a size
    // that the point count test below relies on.
    b.i32(2).f64(1).f64(2).f64(3).f64(4);
    return b;
}

// Sets the type before asking for defaults, because SetDataDefault chooses its values by type and
// leaves a section of type -1 unchanged. Doing this in a constructor lets the tests declare the
// section const.
struct DefaultPscSection : CBeamSection {
    DefaultPscSection()
    {
        m_nType = 0;
        SetDataDefault(0);
    }
};

}  // namespace

// --- CBeamSection -------------------------------------------------------------------

TEST(BeamSection, NewSectionIsUnsetAndZero)
{
    CBeamSection s;
    EXPECT_EQ(s.m_nType, -1);
    for (auto dim : kDims)
        EXPECT_EQ(s.*dim, 0);
}

TEST(BeamSection, BlockOrderAndVersionGate)
{
    CBeamSection s;
    FillSection(s, 3, 10);
    ByteBuilder v1;
    SectionBlock(v1, 1, 3, 10);
    Bytes stored = StoreObject(s);
    EXPECT_EQ(stored.size(), 136u);
    EXPECT_EQ(stored, v1.bytes());

    CBeamSection back;
    EXPECT_EQ(LoadObject(back, stored), 0u);
    EXPECT_TRUE(back == s);

    // A version-0 block ends after D12; D13..D16 keep what they held.
    CBeamSection old;
    // Dimensions count up from 500 in archive order, so D13, the thirteenth, holds 512 before
    // loading. The block counts up from 10, so L1, the tenth, must become 19.
    FillSection(old, 0, 500);
    ByteBuilder v0;
    SectionBlock(v0, 0, 2, 10);
    EXPECT_EQ(v0.size(), 104u);
    EXPECT_EQ(LoadObject(old, v0), 0u);
    EXPECT_EQ(old.m_nType, 2);
    EXPECT_EQ(old.m_dU1, 10);
    EXPECT_EQ(old.m_dL1, 19);
    EXPECT_EQ(old.m_dD12, 21);
    EXPECT_EQ(old.m_dD13, 512);
    EXPECT_EQ(old.m_dD16, 515);
}

TEST(BeamSection, CopyAndCompareCoverEveryDimension)
{
    CBeamSection a, b;
    FillSection(a, 4, 1);
    b = a;
    EXPECT_TRUE(b == a);
    for (auto dim : kDims) {
        CBeamSection c;
        c = a;
        // A difference this small must still count, so the comparison has to be exact, without a
        // tolerance.
        c.*dim += 1e-9;
        EXPECT_FALSE(c == a);
    }
    b.m_nType = 5;
    EXPECT_FALSE(b == a);
}

TEST(BeamSection, WidthsAndHeightByType)
{
    struct Case {
        long type;
        double upper, lower, height;
    };
    // U1 1 U2 2 U3 3 H1..H6 4..9 L1 10 D11..D16 11..16
    const Case cases[] = {
        {-1, 2 * (1 + 2) + 3, 2 * 10 + 3, 4 + 5 + 6 + 7 + 8 + 9},
        {0, 9, 23, 39},
        {1, 9, 23, 39},
        {2, 9, 23, 39},
        {3, 2 * 14 + 13, 2 * 14 + 13, 15 + 16},
        {4, 13, 13, 31},
        {5, 41, 13, 31},
        {6, 0, 0, 0},
        {7, 9, 23, 39},
    };
    // With these fill values, types 0, 1 and 2 give an upper width of 2 * (U1 + U2) + U3 = 9, a
    // lower width of 2 * L1 + U3 = 23 and a height of H1 + .. + H6 = 39. Types -1 and 7 give the
    // same results. Types 3 to 5 work from D13..D16 instead, and type 6 yields zero throughout.
    for (const Case& c : cases) {
        CBeamSection s;
        FillSection(s, c.type, 1);
        EXPECT_EQ(s.GetWidthUpper(), c.upper) << "type " << c.type;
        EXPECT_EQ(s.GetWidthLower(), c.lower) << "type " << c.type;
        EXPECT_EQ(s.GetHeightBeam(), c.height) << "type " << c.type;
    }
}

TEST(BeamSection, DefaultsByTypeAndPart)
{
    struct Case {
        long type, part;
        double U1, U2, U3, H1, H2, H3, H4, H5, H6, L1, D11, D12, D13, D14, D15, D16;
    };
    // Starting values: FillSection(.., 1): U1 1 .. D16 16; unset values keep them.
    const Case cases[] = {
        {0, 0, 220, 0, 200, 200, 200, 1100, 0, 90, 160, 200, 0, 0, 13, 14, 15, 16},
        {1, 1, 20, 0, 600, 0, 0, 1582, 0, 8, 160, 0, 0, 0, 13, 14, 15, 16},
        {0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 13, 14, 15, 16},
        {2, 1, 300, 0, 300, 350, 0, 300, 0, 200, 250, 350, 20, 20, 13, 14, 15, 16},
        {3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2400, 150, 2500, 24},
        {4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 800, 0, 1500, 24},
        {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
        {5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
        {6, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    };
    // Comparing whole sections also catches a default written to a field that should keep its fill
    // value. For example, type 0 with part 2 clears only D11 and D12, and type 3 sets only
    // D13..D16.
    for (const Case& c : cases) {
        CBeamSection s, want;
        FillSection(s, c.type, 1);
        s.SetDataDefault(c.part);
        want.m_nType = c.type;
        want.m_dU1 = c.U1, want.m_dU2 = c.U2, want.m_dU3 = c.U3;
        want.m_dH1 = c.H1, want.m_dH2 = c.H2, want.m_dH3 = c.H3, want.m_dH4 = c.H4, want.m_dH5 = c.H5;
        want.m_dH6 = c.H6, want.m_dL1 = c.L1;
        want.m_dD11 = c.D11, want.m_dD12 = c.D12, want.m_dD13 = c.D13, want.m_dD14 = c.D14;
        want.m_dD15 = c.D15, want.m_dD16 = c.D16;
        EXPECT_TRUE(s == want) << "type " << c.type << " part " << c.part;
    }
}

TEST(BeamSection, PiecesOfTheDefaultPscSection)
{
    const DefaultPscSection s;
    struct Piece {
        double width, height, depth, inertia;
    };
    // Pieces run from top to bottom, with depth measured from the top edge to each centroid. The
    // pair of triangles in the second row has a joint area of 220 * 90, its centroid at 160 + 90 /
    // 3 = 190, and an inertia of b * h^3 / 18, twice that of one triangle. The fourth row widens
    // downwards, so its centroid lies two thirds of the way down.
    const Piece pieces[] = {
        {640, 160, 80, 640.0 * 160 * 160 * 160 / 12},
        {220, 90, 190, 220.0 * 90 * 90 * 90 / 18},  // two haunch triangles
        {200, 1390, 855, 200.0 * 1390 * 1390 * 1390 / 12},
        {200, 200, 1350 + 200.0 * 2 / 3, 200.0 * 200 * 200 * 200 / 18},
        {600, 200, 1650, 600.0 * 200 * 200 * 200 / 12},
    };
    for (long n = 0; n < 5; ++n) {
        _SEC_PROP p;
        s.GetSectionInfo(n, p);
        const Piece& w = pieces[n];
        EXPECT_EQ(p.dWidth, w.width) << n;
        EXPECT_EQ(p.dHeight, w.height) << n;
        EXPECT_DOUBLE_EQ(p.dArea, w.width * w.height) << n;
        EXPECT_DOUBLE_EQ(p.dDepth, w.depth) << n;
        EXPECT_DOUBLE_EQ(p.dAreaDepth, p.dArea * w.depth) << n;
        EXPECT_DOUBLE_EQ(p.dAreaDepth2, p.dArea * w.depth * w.depth) << n;
        EXPECT_DOUBLE_EQ(p.dInertia, w.inertia) << n;
    }

    // Outside 0..4 only the two products are recomputed from what prop holds.
    for (long n : {-1L, 5L}) {
        // The products follow from the preset area and depth: 3 * 4 = 12 and 3 * 4 * 4 = 48.
        _SEC_PROP p;
        p.dWidth = 1, p.dHeight = 2, p.dArea = 3, p.dDepth = 4, p.dInertia = 5;
        s.GetSectionInfo(n, p);
        EXPECT_EQ(p.dWidth, 1);
        EXPECT_EQ(p.dHeight, 2);
        EXPECT_EQ(p.dArea, 3);
        EXPECT_EQ(p.dDepth, 4);
        EXPECT_EQ(p.dAreaDepth, 12);
        EXPECT_EQ(p.dAreaDepth2, 48);
        EXPECT_EQ(p.dInertia, 5);
    }
}

TEST(BeamSection, PropertiesOfTheDefaultPscSection)
{
    const DefaultPscSection s;
    ASSERT_EQ(s.GetHeightBeam(), 1750);
    // The first four values are sums over the five pieces: area, area * depth, area * depth
    // squared and own inertia. Next come the centroid depth from the top, 506977333.3 / 560200 =
    // 904.99, and its distance from the bottom. The seventh is the inertia about the centroid: the
    // third sum plus the fourth, minus area * 904.99 squared. The rest divide that inertia by the
    // top distance, the bottom distance and the area.
    const double want[] = {560200, 506977333.3333333, 619306201111.1111, 45476568888.888885, 904.9934547185528,
                           845.0065452814472, 205971601642.66736, 227594576.03671092, 243751486.65157875,
                           367675.1189622766};
    // The tolerance scales with the value, since the results range from hundreds to hundreds of
    // billions.
    for (long k = 0; k < 10; ++k)
        EXPECT_NEAR(s.GetSectionInfo(k), want[k], std::fabs(want[k]) * 1e-12) << "kind " << k;
    EXPECT_DOUBLE_EQ(s.GetSectionInfo(5L), 1750 - s.GetSectionInfo(4L));
    EXPECT_EQ(s.GetSectionInfo(10L), 0);
    EXPECT_EQ(s.GetSectionInfo(-1L), 0);
}

// --- CBeamData ------------------------------------------------------------------------

TEST(BeamData, NewRecord)
{
    CBeamData g;
    EXPECT_EQ(g.m_pSectionDanbu->m_nType, -1);
    EXPECT_EQ(g.m_pSectionMid->m_nType, -1);
    // The two sections must be separate objects, or filling one would overwrite the other.
    EXPECT_NE(g.m_pSectionDanbu, g.m_pSectionMid);
    EXPECT_TRUE(g.m_sName.IsEmpty());
    EXPECT_EQ(g.m_nQtyCrossBeam, 0);
    EXPECT_EQ(g.m_dLenBeam, 0);
    EXPECT_EQ(g.m_dDisCrossBeam[4], 0);
    EXPECT_EQ(g.m_arrPoint.GetSize(), 0);
    EXPECT_FALSE(g.IsValidBeam());
}

TEST(BeamData, DefaultsAndValidity)
{
    CBeamData g;
    g.m_sName = "kept";
    g.m_pSectionDanbu->m_nType = 0;
    // The section gets its own defaults here because the record's SetDataDefault leaves both
    // sections alone.
    g.m_pSectionDanbu->SetDataDefault(1);
    g.SetDataDefault();
    EXPECT_EQ(g.m_sName, CString("kept"));
    EXPECT_EQ(g.m_dLenGirderToShoeStt, 400);
    EXPECT_EQ(g.m_dLenGirderToShoeEnd, 400);
    EXPECT_EQ(g.m_dBeamValue1, 50);
    EXPECT_EQ(g.m_dBeamValue2, 50);
    EXPECT_EQ(g.m_dValuePsc1, 22.82);
    EXPECT_EQ(g.m_dValuePsc2, 57.05);
    EXPECT_EQ(g.m_dLenBeam, 24900);
    EXPECT_EQ(g.m_dLenDanbuStt, 600);
    EXPECT_EQ(g.m_dLenDanbuEnd, 600);
    EXPECT_EQ(g.m_dLenTransitionStt, 3400);
    EXPECT_EQ(g.m_dLenTransitionEnd, 3400);
    EXPECT_EQ(g.m_dWidthCrossBeam, 300);
    EXPECT_EQ(g.m_dLenHunchCrossBeam, 300);
    EXPECT_EQ(g.m_nQtyCrossBeam, 1);
    EXPECT_EQ(g.m_dDisCrossBeam[0], 12450);
    EXPECT_EQ(g.m_dDisCrossBeam[1], 0);
    EXPECT_EQ(g.m_pSectionMid->m_nType, -1);  // sections stay

    EXPECT_EQ(g.GetLenBeam(), 24900);
    // The shoe distances at both ends come off the beam length: 24900 - 400 - 400 = 24100.
    EXPECT_EQ(g.GetLenBeamShoeToShoe(), 24100);
    // The mid section is still unset with zero dimensions, so the height and widths must come from
    // m_pSectionDanbu.
    EXPECT_EQ(g.GetHeightBeam(), 1750);
    EXPECT_EQ(g.GetWidthUpper(), 640);
    EXPECT_EQ(g.GetWidthLower(), 600);
    EXPECT_EQ(g.IsValidBeam(), 1);

    // Each of the four limits on its own, with 100 itself allowed.
    struct Case {
        double len, h3, u3;
        long type;
        BOOL valid;
    };
    // Replacing the H3 of 1582 with -68.1 brings the height from 1750 to 99.9, just under the
    // limit. A U3 of 99 leaves a lower width of 99 while the upper width is still 139. Type 6
    // reports zero for the widths and the height.
    const Case cases[] = {
        {100, 1582, 600, 0, 1}, {99.9, 1582, 600, 0, 0}, {24900, -68.1, 600, 0, 0},
        {24900, 1582, 99, 0, 0}, {24900, 1582, 600, 6, 0},
    };
    for (const Case& c : cases) {
        g.m_dLenBeam = c.len;
        g.m_pSectionDanbu->m_dH3 = c.h3;
        g.m_pSectionDanbu->m_dU3 = c.u3;
        g.m_pSectionDanbu->m_nType = c.type;
        EXPECT_EQ(g.IsValidBeam(), c.valid) << c.len << " " << c.h3 << " " << c.u3 << " " << c.type;
    }
}

TEST(BeamData, BlockFormAndVersion)
{
    CBeamData g;
    FillBeam(g);
    // Storing writes the current layout whatever version the record held before, and updates
    // m_nVersion to 2 as it does so.
    g.m_nVersion = 0;
    Bytes stored = StoreObject(g);
    EXPECT_EQ(stored, BeamBlock(2));
    EXPECT_EQ(g.m_nVersion, 2);

    CBeamData back;
    EXPECT_EQ(LoadObject(back, stored), 0u);
    EXPECT_TRUE(back == g);
    EXPECT_EQ(back.m_sName, g.m_sName);
    EXPECT_EQ(back.m_sNote, g.m_sNote);
    EXPECT_EQ(back.m_bFlag, 7);
    ASSERT_EQ(back.m_arrPoint.GetSize(), 2);
    EXPECT_EQ(back.m_arrPoint.GetAt(1)->y, 4);
    // Storing again covers the fields that operator== skips, such as the texts and points.
    EXPECT_EQ(StoreObject(back), stored);

    // The smallest block the record can take: version 0, old sections, empty texts, no points.
    ByteBuilder smallest;
    smallest.i32(0);
    SectionBlock(smallest, 0, 0, 0);
    SectionBlock(smallest, 0, 0, 0);
    smallest.str("").str("").i32(0).f64(0).i32(0).f64(0).f64(0).f64(0).zeros(11 * 8).i32(0);
    // This pins the constant to the real layout, 346 bytes here. If it were larger, a list loader
    // using it as a lower bound would refuse valid data.
    EXPECT_EQ(smallest.size(), CBeamData::nMinArchiveBytes);
    EXPECT_EQ(LoadObject(back, smallest), 0u);
}

TEST(BeamData, OlderBlocks)
{
    struct Case {
        int version;
        double value1, value2, psc2;
    };
    // Before loading: clearances 7/8 and second PSC value 9.
    const Case cases[] = {{0, 50, 50, 9}, {1, 51, 52, 9}, {2, 51, 52, 2.5}};
    for (const Case& c : cases) {
        CBeamData g;
        g.m_dBeamValue1 = 7;
        g.m_dBeamValue2 = 8;
        g.m_dValuePsc2 = 9;
        // Fields absent from an old block are treated in two ways. The missing clearances are set
        // to 50, replacing 7 and 8, while the missing second PSC value keeps the 9 it held.
        EXPECT_EQ(LoadObject(g, BeamBlock(c.version)), 0u) << c.version;
        EXPECT_EQ(g.m_nVersion, c.version);
        EXPECT_EQ(g.m_dBeamValue1, c.value1) << c.version;
        EXPECT_EQ(g.m_dBeamValue2, c.value2) << c.version;
        EXPECT_EQ(g.m_dValuePsc2, c.psc2) << c.version;
        EXPECT_EQ(g.m_dValuePsc1, 1.5);
        EXPECT_EQ(g.m_dLenDanbuStt, 601);
        EXPECT_EQ(g.m_dDisCrossBeam[4], 5000);
        EXPECT_EQ(g.m_arrPoint.GetSize(), 2);
    }
}

TEST(BeamData, AssignmentCopiesDataButNotVersion)
{
    CBeamData src, dst;
    FillBeam(src);
    // This point must disappear, since assignment replaces the target's points and does not append
    // to them.
    dst.m_arrPoint.Add(CDPoint(9, 9));
    dst.m_nVersion = 0;
    CBeamSection* danbu = dst.m_pSectionDanbu;
    dst = src;
    EXPECT_EQ(dst.m_nVersion, 0);
    EXPECT_EQ(dst.m_pSectionDanbu, danbu);  // sections are assigned, not shared
    dst.m_nVersion = 2;
    EXPECT_EQ(StoreObject(dst), StoreObject(src));

    // Assigning an object to itself must keep its points; clearing the target's array before
    // copying would empty the source as well.
    CBeamData& self = dst;
    dst = self;
    EXPECT_EQ(dst.m_arrPoint.GetSize(), 2);
    EXPECT_EQ(dst.m_arrPoint.GetAt(0)->x, 1);
}

TEST(BeamData, ComparisonIgnoresTextsFlagAndPoints)
{
    CBeamData a, b;
    FillBeam(a);
    b = a;
    b.m_sName = "other";
    b.m_sNote = "other";
    b.m_bFlag = 0;
    b.m_arrPoint.RemoveAll();
    EXPECT_TRUE(a == b);

    double CBeamData::*values[] = {
        &CBeamData::m_dLenBeam,          &CBeamData::m_dLenGirderToShoeStt, &CBeamData::m_dLenGirderToShoeEnd,
        &CBeamData::m_dBeamValue1,       &CBeamData::m_dBeamValue2,         &CBeamData::m_dValuePsc1,
        &CBeamData::m_dValuePsc2,        &CBeamData::m_dLenDanbuStt,        &CBeamData::m_dLenTransitionStt,
        &CBeamData::m_dLenDanbuEnd,      &CBeamData::m_dLenTransitionEnd,   &CBeamData::m_dWidthCrossBeam,
        &CBeamData::m_dLenHunchCrossBeam};
    // Each pass changes a single field on a fresh copy, so a field left out of the comparison
    // cannot hide behind another.
    for (auto v : values) {
        CBeamData c;
        c = a;
        c.*v += 0.5;
        EXPECT_FALSE(c == a);
    }
    // FillBeam sets a quantity of 3, yet all five distances take part in the comparison, including
    // the two beyond that quantity.
    for (int i = 0; i < 5; ++i) {
        CBeamData c;
        c = a;
        c.m_dDisCrossBeam[i] = -1;
        EXPECT_FALSE(c == a) << i;
    }
    CBeamData c;
    c = a;
    c.m_nQtyCrossBeam = 4;
    EXPECT_FALSE(c == a);
    c = a;
    // One changed dimension in either section must make the records unequal, so the comparison has
    // to look at section contents and not just at the record's own fields.
    c.m_pSectionDanbu->m_dH6 = 0;
    EXPECT_FALSE(c == a);
    c = a;
    c.m_pSectionMid->m_dD16 = 0;
    EXPECT_FALSE(c == a);
}

TEST(BeamData, TruncatedBlockRaisesArchiveException)
{
    const Bytes full = BeamBlock(2);
    // Tries each possible cut, from an empty block to one byte short. A fresh record per pass
    // keeps an earlier partial load from affecting the next.
    for (size_t n = 0; n < full.size(); ++n) {
        CBeamData g;
        Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
        EXPECT_THROW(LoadObject(g, cut), CArchiveException) << n;
    }
}

TEST(BeamData, HostileCountsInTheBlock)
{
    // A huge name length and a huge point count are refused before allocating.
    Bytes block = BeamBlock(2);
    // The name's length prefix follows the 4-byte version and two 136-byte sections.
    const size_t nameAt = 4 + 2 * 136;
    Bytes name = block;
    // In the CArchive string format, 0xFF followed by 0xFFFF announces a 32-bit length. The four
    // name bytes left over are then read as that length, about three billion.
    name[nameAt] = 0xFF;
    name[nameAt + 1] = 0xFF;
    name[nameAt + 2] = 0xFF;
    CBeamData g;
    EXPECT_THROW(LoadObject(g, name), CArchiveException);

    // Dropping the last 36 bytes removes the count and both points, so the count appended next
    // stands exactly where the loader expects it.
    Bytes points(block.begin(), block.end() - 36);
    ByteBuilder b;
    b.raw(points).i32(0x7FFFFFFF);
    EXPECT_THROW(LoadObject(g, b), CArchiveException);
    b = ByteBuilder();
    // A negative count must be refused too, not taken as an empty list or converted to a huge
    // unsigned size.
    b.raw(points).i32(-1);
    EXPECT_THROW(LoadObject(g, b), CArchiveException);
}

TEST(BeamData, OwnedListOfGirders)
{
    CObArray list, copy;
    EXPECT_EQ(MakeObjArray<CBeamData>(3, list), 3);
    FillBeam(*static_cast<CBeamData*>(list[1]));
    EXPECT_EQ(CopyObjArray<CBeamData>(copy, list), 3);
    EXPECT_TRUE(*static_cast<CBeamData*>(copy[1]) == *static_cast<CBeamData*>(list[1]));

    Bytes stored = StoreWith([&](CArchive& ar) { SerializeObjArray<CBeamData>(ar, list); });
    CObArray back;
    EXPECT_EQ(LoadWith(stored, [&](CArchive& ar) { SerializeObjArray<CBeamData>(ar, back); }), 0u);
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(static_cast<CBeamData*>(back[1])->m_sName, CString("도로교"));

    // Two girders cannot fit in fewer bytes than two of the smallest blocks.
    ByteBuilder hostile;
    // One byte short of two smallest records, so the count of 2 can be refused by size alone,
    // before any girder is read.
    hostile.i32(2).zeros(2 * CBeamData::nMinArchiveBytes - 1);
    EXPECT_THROW(LoadWith(hostile, [&](CArchive& ar) { SerializeObjArray<CBeamData>(ar, back); }),
                 CArchiveException);
    // The failed load must leave the three girders from the earlier load in place, so the count
    // has to be checked before the array is resized.
    EXPECT_EQ(back.GetSize(), 3);

    // CObArray does not delete the objects it points to, so the lists are brought down to zero
    // elements before they go out of scope.
    MakeObjArray<CBeamData>(0, list);
    MakeObjArray<CBeamData>(0, copy);
    MakeObjArray<CBeamData>(0, back);
}
