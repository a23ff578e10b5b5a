/*
 * Checks how CGuardWall fills in its rebar defaults and how GetTvRebarGuardWall picks a generator,
 * for road and rail elements of type 0 to 9. Each test prepares a record through Element, applies
 * SetDataDefaultRebarGuardWall, builds the outline from the record's current fields and then runs
 * the dispatch or a generator. Generators both append bars and dots and write lengths, spacing or
 * anchorage back into the record, so the tests take a copy before a run and compare records as
 * well as arrays. The later tests feed in NaN, infinity and values near the limits of a double,
 * and check that no non-finite result gets out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RebarExpect.h"
#include "model/GuardWall.h"
#include "util/PointArray.h"

namespace {

// Point size for the dispatched and the direct runs alike. Both sides of a comparison need the
// same value, or their bars could differ for a reason that has nothing to do with the dispatch.
constexpr double kDot = 10;
// Goes both to the defaults call and to Outline, so a generator run made by the defaults and one
// made by a test start from the same placement.
const CDPoint kSquare(0, 1);

// An element of the given kind with its default profile and stale values
// in every field the defaults or a generator run may write.
void Element(CGuardWall& g, BOOL bRail, long nType, BOOL bSoundProof, BOOL bDowel)
{
    g.m_bRail = bRail;
    g.m_nType = nType;
    g.m_bLeftGuardFence = TRUE;
    // The type and the rail flag are set before this call so that the profile belongs to the kind
    // asked for. The two flags below are set after it, so they hold the requested values whatever
    // the call leaves in them.
    g.SetDataDefaultGuardWall(80);
    g.m_bSoundProof = bSoundProof;
    g.m_bDowelCenterGuard = bDowel;
    // 99 and 77 are marks, not plausible input. Where a row of kDefaultCases expects 99 for the
    // first count or 77 for the first spacing, it says that the defaults leave that field alone.
    g.m_dQtyRebar1 = 99;
    g.m_dCtcRebar1 = 77;
    // ByElementType takes any other value in m_dLenRebarCalc1 as proof that a generator ran, so
    // 12345 must stay a length that no default profile yields.
    g.m_dLenRebarCalc1 = g.m_dLenRebarCalc2 = 12345;
    g.m_nQtyRowCtcTop = g.m_nQtyRowCtcSide = 3;
    // Every slot is filled, not just the three rows in use, so that the defaults can be checked to
    // reset the whole table or none of it.
    for (long i = 0; i < CGuardWall::nMaxRowCtc; ++i) {
        g.m_nQtyCtcTop[i] = g.m_nQtyCtcSide[i] = 7;
        g.m_dCtcTop[i] = g.m_dCtcSide[i] = 7;
    }
}

// Reads the fields as they are at the time of the call. A test that changes a dimension has to
// call this afterwards, or the generator would get an outline that no longer matches the record.
CTwinVectorArray Outline(const CGuardWall& g)
{
    CTwinVectorArray arr;
    g.GetTvGuardWall(nullptr, arr, 0, kSquare, TRUE, 0, FALSE);
    return arr;
}

// Builds the trace label that tells which loop pass failed. For example, a road element of type 2
// with both flags set gives "road 2 sound-proof dowel".
std::string Name(BOOL bRail, long nType, BOOL bSoundProof, BOOL bDowel)
{
    return std::string(bRail ? "rail " : "road ") + std::to_string(nType) + (bSoundProof ? " sound-proof" : "") +
           (bDowel ? " dowel" : "");
}

// Only a marker in the expected table: the checks test for it first and then skip the field or
// compare it with a computed length. It lies far from any real dimension, so it can't be mistaken
// for an expected number.
constexpr double kRun = -1e300;  // the value the generator run writes

// One row holds the flags that select an element and the field values expected after the defaults.
// The values are positional, so a new field must be added at the same place in every row.
struct DefaultCase {
    BOOL bRail;
    long nType;
    BOOL bSoundProof, bDowel;
    double dQty1, dQty2, dStepTie, dLenHook, dDia2, dEtc2;
    double dLenAnchor, dLenRebar1, dLenRebar2, dCtc1;  // kRun: left to the run
    bool bRun, bTables;                                 // a generator run; the sound-proof tables
};

// The flags don't act alone. Road type 1 loses its run and gets the tables once sound-proof is
// set, with the tie step going from 2 to 1. Road type 2 with dowel keeps its run and gets no
// tables despite that flag, road type 6 gets the tables without it, and road type 5 gets neither
// with it.
const DefaultCase kDefaultCases[] = {
    // rail type qty1 qty2 tie hook dia2 etc2 anchor len1 len2 ctc1 run tables
    {FALSE, 1, FALSE, FALSE, 6, 0, 2, 200, 16, 250, 190, kRun, kRun, kRun, true, false},
    {FALSE, 1, TRUE, FALSE, 6, 0, 1, 200, 16, 250, 190, -1, -1, 77, false, true},
    {TRUE, 2, FALSE, FALSE, 3, 0, 1, 200, 16, 250, 190, kRun, kRun, kRun, true, false},
    {TRUE, 2, TRUE, FALSE, 3, 0, 1, 200, 16, 250, 190, -1, -1, 77, false, true},
    {FALSE, 2, FALSE, TRUE, 99, 0, 2, 200, 25, 400, 125, 125, -1, 77, true, false},
    {FALSE, 2, TRUE, TRUE, 99, 0, 2, 200, 25, 400, 125, 125, -1, 77, true, false},
    {FALSE, 2, FALSE, FALSE, 6, 0, 2, 200, 16, 250, 190, kRun, kRun, kRun, true, false},
    {FALSE, 2, TRUE, FALSE, 6, 0, 1, 200, 16, 250, 190, kRun, kRun, kRun, true, true},
    {FALSE, 3, FALSE, FALSE, 5, 0, 2, 200, 16, 250, 190, kRun, kRun, kRun, true, false},
    {FALSE, 3, TRUE, FALSE, 5, 0, 1, 200, 16, 250, 190, kRun, kRun, kRun, true, true},
    {FALSE, 8, FALSE, FALSE, 2, 0, 2, 200, 16, 250, 190, kRun, kRun, kRun, true, false},
    {FALSE, 8, TRUE, FALSE, 2, 0, 1, 200, 16, 250, 190, kRun, kRun, kRun, true, true},
    {FALSE, 6, FALSE, FALSE, 99, 0, 1, 200, 16, 250, 190, -1, -1, 77, false, true},
    {FALSE, 7, FALSE, FALSE, 8, 6, 2, 300, 16, 250, kRun, -1, -1, kRun, true, false},
    {FALSE, 7, TRUE, FALSE, 8, 6, 2, 300, 16, 250, kRun, -1, -1, kRun, true, false},
    {TRUE, 1, FALSE, FALSE, 3, 0, 2, 200, 16, 250, 190, 250, -1, 77, false, false},
    {TRUE, 7, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 2, 2, 4, 2, false, false},
    {TRUE, 8, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 1, 4, 2, 77, false, false},
    {TRUE, 9, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 1, 4, 2, 77, false, false},
    {FALSE, 0, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 190, -1, -1, 77, false, false},
    {FALSE, 4, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 190, -1, -1, 77, false, false},
    {FALSE, 5, TRUE, FALSE, 99, 0, 2, 200, 16, 250, 190, -1, -1, 77, false, false},
    {FALSE, 9, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 190, -1, -1, 77, false, false},
    {TRUE, 3, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 190, -1, -1, 77, false, false},
    {TRUE, 6, FALSE, FALSE, 99, 0, 2, 200, 16, 250, 190, -1, -1, 77, false, false},
};

TEST(RebarDefaults, ByElementType)
{
    for (const DefaultCase& c : kDefaultCases) {
        SCOPED_TRACE(Name(c.bRail, c.nType, c.bSoundProof, c.bDowel));
        CGuardWall g;
        Element(g, c.bRail, c.nType, c.bSoundProof, c.bDowel);
        // The lower depth of 300 passed here must come back in m_dDepthDotLower, which is checked
        // below.
        g.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);

        EXPECT_EQ(g.m_dDia1, 13);
        EXPECT_EQ(g.m_dDia2, c.dDia2);
        EXPECT_EQ(g.m_dDia3, 13);
        EXPECT_EQ(g.m_dRebarEtc1, 2);
        EXPECT_EQ(g.m_dRebarEtc2, c.dEtc2);
        EXPECT_EQ(g.m_dCoverTop, 50);
        EXPECT_EQ(g.m_dCoverLeft, 50);
        EXPECT_EQ(g.m_dCoverRight, 50);
        EXPECT_EQ(g.m_dFck, 270);
        EXPECT_EQ(g.m_dFy, 3000);
        EXPECT_EQ(g.m_dDepthDotLower, 300);
        EXPECT_EQ(g.m_dQtyRebar1, c.dQty1);
        EXPECT_EQ(g.m_dQtyRebar2, c.dQty2);
        EXPECT_EQ(g.m_dStepTie, c.dStepTie);
        EXPECT_EQ(g.m_dLenHook, c.dLenHook);
        // A run computes this value from the profile, so no fixed number is expected here.
        // RunWritesWhatTheGeneratorComputes compares it with the generator's own result.
        if (c.dLenAnchor != kRun) {
            EXPECT_EQ(g.m_dLenAnchor, c.dLenAnchor);
        }
        // Where the run sets the bar length, it has to equal the calculated length. Otherwise the
        // table's number holds even if a run took place: road type 7 runs, yet both lengths stay
        // -1 while m_dLenRebarCalc1 changes.
        EXPECT_EQ(g.m_dLenRebar1, c.dLenRebar1 != kRun ? c.dLenRebar1 : g.m_dLenRebarCalc1);
        EXPECT_EQ(g.m_dLenRebar2, c.dLenRebar2 != kRun ? c.dLenRebar2 : g.m_dLenRebarCalc2);
        if (c.dCtc1 != kRun) {
            EXPECT_EQ(g.m_dCtcRebar1, c.dCtc1);
        }
        // A run writes the computed lengths; without one they stay stale.
        EXPECT_EQ(g.m_dLenRebarCalc1 != 12345, c.bRun);

        // With the tables, one row is in use, with 0 top bars at spacing 100 and 1 side bar at
        // spacing 200. Without them the 3 rows and the sevens from Element must survive. The loop
        // covers all nMaxRowCtc slots, so a reset of the first row alone would fail.
        const long nRows = c.bTables ? 1 : 3;
        const long nTop = c.bTables ? 0 : 7, nSide = c.bTables ? 1 : 7;
        const double dTop = c.bTables ? 100 : 7, dSide = c.bTables ? 200 : 7;
        EXPECT_EQ(g.m_nQtyRowCtcTop, nRows);
        EXPECT_EQ(g.m_nQtyRowCtcSide, nRows);
        for (long i = 0; i < CGuardWall::nMaxRowCtc; ++i) {
            EXPECT_EQ(g.m_nQtyCtcTop[i], nTop);
            EXPECT_EQ(g.m_nQtyCtcSide[i], nSide);
            EXPECT_EQ(g.m_dCtcTop[i], dTop);
            EXPECT_EQ(g.m_dCtcSide[i], dSide);
        }
    }
}

// The run of the defaults leaves what the element's own generator computes
// on the outline, whatever the sound-proof flag for the cage types.
TEST(RebarDefaults, RunWritesWhatTheGeneratorComputes)
{
    using Gen = void (CGuardWall::*)(CKorvaneData*, const CTwinVectorArray&, CTwinVectorArray&, CDPointArray&,
                                     double);
    // Pairs an element with the member function its defaults are expected to run. The function is
    // called through the pointer, past the dispatch, so a wrong choice inside the defaults shows
    // up as a different record.
    struct Case {
        BOOL bRail;
        long nType;
        BOOL bSoundProof, bDowel;
        Gen gen;
    };
    const Case cases[] = {
        {FALSE, 1, FALSE, FALSE, &CGuardWall::GetTvRebarGuardFence},
        {TRUE, 2, FALSE, FALSE, &CGuardWall::GetTvRebarGuardFence},
        {FALSE, 2, TRUE, TRUE, &CGuardWall::GetTvRebarCenterGuard},
        {FALSE, 2, TRUE, FALSE, &CGuardWall::GetTvRebarCenterGuard2},
        {FALSE, 3, TRUE, FALSE, &CGuardWall::GetTvRebarCenterGuardHalf},
        {FALSE, 8, TRUE, FALSE, &CGuardWall::GetTvRebarHandRail},
        {FALSE, 7, TRUE, FALSE, &CGuardWall::GetTvRebarRetainingWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.bRail, c.nType, c.bSoundProof, c.bDowel));
        CGuardWall g;
        Element(g, c.bRail, c.nType, c.bSoundProof, c.bDowel);
        g.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);

        // The same record with the defaults in place and the run undone.
        CGuardWall want;
        Element(want, c.bRail, c.nType, c.bSoundProof, c.bDowel);
        want.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);
        // These are the values the defaults put in before their run: 125 for the first length and
        // the anchorage with dowel, otherwise -1 and 190. They must be restored first, because a
        // generator may read a length the earlier run left as if it had been entered.
        want.m_dLenRebar1 = c.bDowel ? 125 : -1;
        want.m_dLenRebar2 = -1;
        want.m_dLenAnchor = c.bDowel ? 125 : 190;
        CTwinVectorArray bars;
        CDPointArray dots;
        (want.*c.gen)(nullptr, Outline(want), bars, dots, 0);
        // Guards the comparisons below: a generator that drew nothing could leave two equal
        // records and prove nothing.
        EXPECT_GT(bars.GetSize(), 0);
        EXPECT_TRUE(g == want);
        // The fields a run writes are compared one by one as well, so that a failure shows which
        // value differs and by how much.
        EXPECT_EQ(g.m_dLenRebarCalc1, want.m_dLenRebarCalc1);
        EXPECT_EQ(g.m_dLenRebarCalc2, want.m_dLenRebarCalc2);
        EXPECT_EQ(g.m_dCtcRebar1, want.m_dCtcRebar1);
        EXPECT_EQ(g.m_dLenAnchor, want.m_dLenAnchor);
    }
}

// Which generator draws an element with the sound-proof flag clear.
enum class Gen { None, GuardFence, CenterGuard, CenterGuard2, CenterGuardHalf, HandRail, SoundProof, RetainingWall,
                 FootwayBlock, RailGuardFence };

// States the expected choice independently of the class. Rail type 2 shares the generator of road
// type 1, and the dowel flag matters for road type 2 alone. The sound-proof flag is missing on
// purpose: the caller lets it override this result.
Gen Expected(BOOL bRail, long nType, BOOL bDowel)
{
    if (!bRail) {
        switch (nType) {
        case 1: return Gen::GuardFence;
        case 2: return bDowel ? Gen::CenterGuard : Gen::CenterGuard2;
        case 3: return Gen::CenterGuardHalf;
        case 6: return Gen::SoundProof;
        case 7: return Gen::RetainingWall;
        case 8: return Gen::HandRail;
        default: return Gen::None;
        }
    }
    switch (nType) {
    case 1: return Gen::RailGuardFence;
    case 2: return Gen::GuardFence;
    case 7: return Gen::FootwayBlock;
    default: return Gen::None;  // ducts 8 and 9 draw nothing either
    }
}

// Calls one generator without the dispatch, to produce the reference result. The option goes to
// the footway block only, and None leaves the arrays and the record as they were.
void RunDirect(CGuardWall& g, Gen gen, const CTwinVectorArray& tvArr, CTwinVectorArray& bars, CDPointArray& dots,
               int nOpt)
{
    switch (gen) {
    case Gen::None: break;
    case Gen::GuardFence: g.GetTvRebarGuardFence(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::CenterGuard: g.GetTvRebarCenterGuard(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::CenterGuard2: g.GetTvRebarCenterGuard2(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::CenterGuardHalf: g.GetTvRebarCenterGuardHalf(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::HandRail: g.GetTvRebarHandRail(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::SoundProof: g.GetTvRebarSoundProof(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::RetainingWall: g.GetTvRebarRetainingWall(nullptr, tvArr, bars, dots, kDot); break;
    case Gen::FootwayBlock: g.GetTvRebarFootwayBlock(nullptr, tvArr, bars, dots, kDot, nOpt); break;
    case Gen::RailGuardFence: g.GetTvRebarRailGuardFence(nullptr, tvArr, bars, dots, kDot); break;
    }
}

// Every type and flag: the dispatch appends behind what the arrays held
// exactly what the chosen generator gives, and writes the same into the
// record. With the sound-proof flag every type gets the sound-proof bars.
TEST(RebarDispatch, ReachesTheGeneratorOfEveryTypeAndFlag)
{
    // The loops make 2 x 10 x 2 x 2 x 2 = 160 combinations, including types without a generator,
    // for which the dispatch must add nothing.
    for (BOOL bRail : {FALSE, TRUE})
        for (long nType = 0; nType <= 9; ++nType)
            for (BOOL bSoundProof : {FALSE, TRUE})
                for (BOOL bDowel : {FALSE, TRUE})
                    for (int nOpt : {0, 1}) {
                        SCOPED_TRACE(Name(bRail, nType, bSoundProof, bDowel) + " option " + std::to_string(nOpt));
                        CGuardWall g, want;
                        Element(g, bRail, nType, bSoundProof, bDowel);
                        g.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);
                        // Copied after the defaults and before either run, so that the dispatch
                        // and the direct call start from the same record. They also share one
                        // outline.
                        want = g;
                        const CTwinVectorArray tvArr = Outline(g);

                        CTwinVectorArray bars;
                        CDPointArray dots;
                        // An entry already in each array shows whether the dispatch appends or
                        // clears. Its negative coordinates make it easy to tell from the generated
                        // items.
                        CTwinVector held;
                        held.m_v1 = CVector(-1, -2, 0);
                        held.m_v2 = CVector(-3, -4, 0);
                        bars.Add(held);
                        dots.Add(CDPoint(-5, -6));
                        g.GetTvRebarGuardWall(nullptr, tvArr, bars, dots, kDot, nOpt);

                        // The sound-proof flag wins over the type, even for types that otherwise
                        // draw nothing, such as road type 4.
                        const Gen gen = bSoundProof ? Gen::SoundProof : Expected(bRail, nType, bDowel);
                        CTwinVectorArray wantBars;
                        CDPointArray wantDots;
                        RunDirect(want, gen, tvArr, wantBars, wantDots, nOpt);
                        // Bars are demanded only when the outline has enough items for a generator
                        // to work on. A shorter outline is still compared, but an empty result is
                        // then accepted.
                        if (gen != Gen::None && tvArr.GetSize() >= CGuardWall::nQtyItemOutlineRebar) {
                            EXPECT_GT(wantBars.GetSize(), 0);
                        }

                        // The expected list is the held piece followed by the generator's bars in
                        // their order, so an entry that was lost, moved or added twice fails the
                        // comparison.
                        std::vector<rebar_expect::Piece> pieces{{CDPoint(-1, -2), CDPoint(-3, -4)}};
                        for (INT_PTR i = 0; i < wantBars.GetSize(); ++i)
                            pieces.push_back({CDPoint(wantBars[i].m_v1.x, wantBars[i].m_v1.y),
                                              CDPoint(wantBars[i].m_v2.x, wantBars[i].m_v2.y)});
                        std::vector<CDPoint> points{CDPoint(-5, -6)};
                        for (INT_PTR i = 0; i < wantDots.GetSize(); ++i)
                            points.push_back(*wantDots.GetAt(static_cast<int>(i)));
                        rebar_expect::ExpectPieces(bars, pieces, 0, 0);
                        rebar_expect::ExpectDots(dots, points, 0, 0);
                        // Equal bars are not enough: the dispatch must also let the generator's
                        // written values reach the caller's record.
                        EXPECT_TRUE(g == want);
                    }
}

// The option reaches the rail curb with footway: its two forms differ.
TEST(RebarDispatch, OptionReachesTheFootwayBlock)
{
    CGuardWall g;
    Element(g, TRUE, 7, FALSE, FALSE);
    g.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);
    const CTwinVectorArray tvArr = Outline(g);
    CTwinVectorArray bars0, bars1;
    CDPointArray dots0, dots1;
    // Both calls use the same record, so the second starts from whatever the first wrote back.
    // Only the option differs between the arguments, and the number of bars is enough to tell the
    // two forms apart.
    g.GetTvRebarGuardWall(nullptr, tvArr, bars0, dots0, kDot, 0);
    g.GetTvRebarGuardWall(nullptr, tvArr, bars1, dots1, kDot, 1);
    EXPECT_GT(bars0.GetSize(), 0);
    EXPECT_NE(bars0.GetSize(), bars1.GetSize());
}

TEST(RebarDispatch, DuctElementsDrawNothing)
{
    for (long nType : {8L, 9L}) {
        CGuardWall g;
        Element(g, TRUE, nType, FALSE, FALSE);
        g.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);
        CGuardWall before;
        before = g;
        CTwinVectorArray bars;
        CDPointArray dots;
        // Calls the duct function directly rather than through GetTvRebarGuardWall, so an empty
        // result here can't come from the dispatch skipping the type.
        g.GetTvRebarTotalHole(nullptr, Outline(g), bars, dots, kDot, 1);
        EXPECT_EQ(bars.GetSize(), 0);
        EXPECT_EQ(dots.GetSize(), 0);
        EXPECT_TRUE(g == before);
    }
}


// The values a generator run may write back.
std::vector<double> WrittenBack(const CGuardWall& g)
{
    // Tests compare these lists with ==, under which infinity equals itself but NaN does not. A
    // record with NaN in one of these fields would therefore differ from its own copy.
    return {g.m_dLenRebar1, g.m_dLenRebar2, g.m_dLenRebarCalc1, g.m_dLenRebarCalc2,
            g.m_dCtcRebar1,  g.m_dCtcRebar2,  g.m_dLenAnchor};
}

// Looks at the x and y of both bar ends, the dots and the written-back fields. The z values are
// left out, so a test that cares about them has to check them itself.
bool AllFinite(const CTwinVectorArray& bars, const CDPointArray& dots, const CGuardWall& g)
{
    for (INT_PTR i = 0; i < bars.GetSize(); ++i)
        for (const double v : {bars[i].m_v1.x, bars[i].m_v1.y, bars[i].m_v2.x, bars[i].m_v2.y})
            if (!std::isfinite(v))
                return false;
    for (int i = 0; i < static_cast<int>(dots.GetSize()); ++i)
        if (!std::isfinite(dots.GetAt(i)->x) || !std::isfinite(dots.GetAt(i)->y))
            return false;
    for (const double v : WrittenBack(g))
        if (!std::isfinite(v))
            return false;
    return true;
}

// Selects an element for the tests that repeat the same bad values over all generators. The
// entries in kKinds leave the sound-proof flag clear, since setting it would send them all to the
// sound-proof bars.
struct Kind {
    BOOL bRail;
    long nType;
    BOOL bSoundProof, bDowel;
};

// One element of every generator.
const Kind kKinds[] = {{FALSE, 1, FALSE, FALSE}, {TRUE, 1, FALSE, FALSE}, {FALSE, 2, FALSE, TRUE},
                       {FALSE, 2, FALSE, FALSE}, {FALSE, 3, FALSE, FALSE}, {FALSE, 8, FALSE, FALSE},
                       {FALSE, 6, FALSE, FALSE}, {FALSE, 7, FALSE, FALSE}, {TRUE, 7, FALSE, FALSE}};

std::string Name(const Kind& k) { return Name(k.bRail, k.nType, k.bSoundProof, k.bDowel); }

// A sound element of the kind with its defaults in place.
void SoundElement(CGuardWall& g, const Kind& k)
{
    Element(g, k.bRail, k.nType, k.bSoundProof, k.bDowel);
    g.SetDataDefaultRebarGuardWall(nullptr, 0, kSquare, 300);
}

// A non-finite dimension, cover, anchorage, hook, depth or point size: a
// generator that reads it appends nothing and writes nothing back, and
// once the host puts the value right the element gets its bars again.
TEST(RebarDispatch, NonFiniteInputsLeaveArraysAndRecordAlone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Poison {
        const char* name;
        double CGuardWall::*field;  // NULL: the point size
        double value;
    };
    // Anchorage is poisoned with infinity rather than NaN because it is among the values
    // WrittenBack compares, and NaN would fail that comparison even when untouched. The other
    // fields here are not in that list.
    const Poison poisons[] = {
        {"H3", &CGuardWall::m_dH3, nan},          {"W5", &CGuardWall::m_dW5, inf},
        {"left cover", &CGuardWall::m_dCoverLeft, nan}, {"top cover", &CGuardWall::m_dCoverTop, -inf},
        {"anchorage", &CGuardWall::m_dLenAnchor, inf}, {"hook", &CGuardWall::m_dLenHook, nan},
        {"depth", &CGuardWall::m_dDepthDotLower, nan}, {"point size", nullptr, nan},
    };
    for (const Kind& k : kKinds) {
        for (const Poison& p : poisons) {
            SCOPED_TRACE(Name(k) + ", " + p.name);
            CGuardWall g, sound;
            SoundElement(g, k);
            sound = g;
            // The retaining wall computes the anchorage field, the rail curb
            // with footway reads it as a count; only the sound-proof bars
            // read the depth.
            const bool bWriter = !k.bRail && k.nType == 7, bCounts = k.bRail && k.nType == 7;
            const bool bSoundProofBars = !k.bRail && k.nType == 6;
            // Assumes the value is read unless a case below says otherwise. A NaN depth, for
            // instance, must stop road type 6, while road type 1 ignores it and still draws.
            bool bRead = true;
            if (p.field == &CGuardWall::m_dLenAnchor)
                bRead = !bWriter && !bCounts;
            if (p.field == &CGuardWall::m_dDepthDotLower)
                bRead = bSoundProofBars;
            double dDot = kDot;
            if (p.field)
                g.*p.field = p.value;
            else
                dDot = p.value;
            // Taken after the bad value is in place, so a poisoned dimension can also reach the
            // generator through the outline's coordinates.
            const CTwinVectorArray tvArr = Outline(g);
            bool bOutlineFinite = true;
            for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
                for (const double v : {tvArr[i].m_v1.x, tvArr[i].m_v1.y, tvArr[i].m_v2.x, tvArr[i].m_v2.y})
                    bOutlineFinite = bOutlineFinite && std::isfinite(v);
            CTwinVectorArray bars;
            CDPointArray dots;
            g.GetTvRebarGuardWall(nullptr, tvArr, bars, dots, dDot, 0);
            // Either cause is enough for an empty result. The dimension, cover, hook and point
            // size cases keep bRead true, so they must be refused even if the outline happens to
            // stay finite.
            if (!bOutlineFinite || bRead) {
                // The reference is the sound record with only the bad value entered. Any other
                // difference in the written-back fields means that the refused run changed the
                // record.
                CGuardWall entered;
                entered = sound;
                if (p.field)
                    entered.*p.field = p.value;
                EXPECT_EQ(bars.GetSize(), 0);
                EXPECT_EQ(dots.GetSize(), 0);
                EXPECT_EQ(WrittenBack(g), WrittenBack(entered));
            } else {
                // What the run wrote is finite; the entered value aside.
                CGuardWall written;
                // An infinite anchorage is still in the record when the generator doesn't read it,
                // as for the rail curb with footway. It is replaced in a copy so that AllFinite
                // judges the results and not the test's own input.
                written = g;
                if (p.field)
                    written.*p.field = sound.*p.field;
                EXPECT_GT(bars.GetSize(), 0);
                EXPECT_TRUE(AllFinite(bars, dots, written));
            }

            // Put right, the element draws as the sound one does.
            if (p.field)
                g.*p.field = sound.*p.field;
            // Only the poisoned field is put back, so matching the sound element also shows that
            // the first run left nothing behind that alters a later one.
            CTwinVectorArray bars2, wantBars;
            CDPointArray dots2, wantDots;
            g.GetTvRebarGuardWall(nullptr, Outline(g), bars2, dots2, kDot, 0);
            sound.GetTvRebarGuardWall(nullptr, Outline(sound), wantBars, wantDots, kDot, 0);
            // Stops here on unequal sizes, because the loop below indexes both arrays by the size
            // of the first.
            ASSERT_EQ(bars2.GetSize(), wantBars.GetSize());
            ASSERT_EQ(dots2.GetSize(), wantDots.GetSize());
            for (INT_PTR i = 0; i < bars2.GetSize(); ++i) {
                EXPECT_EQ(bars2[i].m_v1.y, wantBars[i].m_v1.y) << "bar " << i;
                EXPECT_EQ(bars2[i].m_v2.x, wantBars[i].m_v2.x) << "bar " << i;
            }
            EXPECT_EQ(WrittenBack(g), WrittenBack(sound));
        }
    }
}

// Finite but extreme values: a count near 0 (whose spacing overflows) and a
// spacing near the largest double. Nothing that is not finite reaches the
// arrays or the record.
TEST(RebarDispatch, ExtremeFiniteInputsGiveFiniteBars)
{
    // Uses a function instead of a field pointer because some cases must set a count and a spacing
    // together, and those are array elements.
    struct Extreme {
        Kind kind;
        const char* name;
        std::function<void(CGuardWall&)> set;
    };
    // The largest double is about 1.8e308. A length of 300 divided by 1e-310 would be 3e312, and
    // just two spacings of 1e308 add up to 2e308, so both overflow to infinity although each input
    // is finite.
    const Extreme cases[] = {
        {{TRUE, 7, FALSE, FALSE}, "spaces 1e-310", [](CGuardWall& g) { g.m_dCtcRebar1 = 1e-310; }},
        {{TRUE, 7, FALSE, FALSE}, "anchorage spaces 1e-310", [](CGuardWall& g) { g.m_dLenAnchor = 1e-310; }},
        {{FALSE, 6, FALSE, FALSE}, "top spacing 1e308",
         [](CGuardWall& g) {
             g.m_nQtyCtcTop[0] = 5;
             g.m_dCtcTop[0] = 1e308;
         }},
        {{FALSE, 6, FALSE, FALSE}, "side spacing 1e308",
         [](CGuardWall& g) {
             g.m_nQtyCtcSide[0] = 5;
             g.m_dCtcSide[0] = 1e308;
         }},
    };
    for (const Extreme& c : cases) {
        SCOPED_TRACE(Name(c.kind) + ", " + c.name);
        CGuardWall g;
        SoundElement(g, c.kind);
        c.set(g);
        CTwinVectorArray bars;
        CDPointArray dots;
        g.GetTvRebarGuardWall(nullptr, Outline(g), bars, dots, kDot, 0);
        // Unlike a non-finite input, these values must not silence the generator: the bars that
        // can be computed are still expected.
        EXPECT_GT(bars.GetSize(), 0);
        EXPECT_TRUE(AllFinite(bars, dots, g));
    }
}

// Finite values near the largest double whose bar geometry overflows: a run
// that would append bars or bar points that are not finite is undone. The
// arrays keep what they held and get only finite items, and the record's
// fields stay finite; a run that appends nothing writes nothing back.
TEST(RebarDispatch, OverflowingRunsLeaveArraysAndRecordAlone)
{
    struct Extreme {
        const char* name;
        double CGuardWall::*field;  // NULL: the outline scaled instead
        double value;
    };
    // Each value is finite, so a check of the inputs alone would let it through, and the overflow
    // comes only in the arithmetic. At x 1e297 a coordinate of 1000 becomes 1e300, still finite,
    // but its square is beyond a double. At x 1e305 it becomes 1e308, where even a sum may
    // overflow.
    const Extreme extremes[] = {
        {"left cover 1e308", &CGuardWall::m_dCoverLeft, 1e308},
        {"right cover -1e308", &CGuardWall::m_dCoverRight, -1e308},
        {"top cover 1e308", &CGuardWall::m_dCoverTop, 1e308},
        {"top cover -1e308", &CGuardWall::m_dCoverTop, -1e308},
        {"H1 1e308", &CGuardWall::m_dH1, 1e308},
        {"W1 1e308", &CGuardWall::m_dW1, 1e308},
        {"anchorage 1e308", &CGuardWall::m_dLenAnchor, 1e308},
        {"hook -1e308", &CGuardWall::m_dLenHook, -1e308},
        {"outline x 1e297", nullptr, 1e297},
        {"outline x 1e305", nullptr, 1e305},
    };
    const CTwinVector held(CVector(-1, -2, 0), CVector(-3, -4, 0));
    const CDPoint heldDot(-5, -6);
    for (const Kind& k : kKinds) {
        for (const Extreme& x : extremes) {
            SCOPED_TRACE(Name(k) + ", " + x.name);
            CGuardWall g;
            SoundElement(g, k);
            if (x.field)
                g.*x.field = x.value;
            CTwinVectorArray tvArr = Outline(g);
            if (!x.field) {
                // Coordinates near 1e300 and 1e308; an arc's radius with them.
                for (INT_PTR i = 0; i < tvArr.GetSize(); ++i) {
                    CTwinVector& tv = tvArr[i];
                    tv.m_v1.x *= x.value;
                    tv.m_v1.y *= x.value;
                    tv.m_v2.x *= x.value;
                    tv.m_v2.y *= x.value;
                    // The -1 is a marker and must not be scaled itself, or the item would no
                    // longer be recognized as an arc. For other items z stays as it is.
                    if (tv.m_v1.z == -1)
                        tv.m_v2.z *= x.value;
                }
            }
            // Taken after the extreme value is set and before the run, so it is the state a run
            // without results must leave.
            CGuardWall entered;
            entered = g;

            CTwinVectorArray bars;
            CDPointArray dots;
            // Two bars and one dot are already held, which gives the start index 2 and the counts
            // 2 and 1 used in the checks below.
            bars.Add(held);
            bars.Add(held);
            dots.Add(heldDot);
            g.GetTvRebarGuardWall(nullptr, tvArr, bars, dots, kDot, 0);

            // Ends the test if held items were removed, since the checks that follow read them by
            // index.
            ASSERT_GE(bars.GetSize(), 2);
            ASSERT_GE(dots.GetSize(), 1);
            for (INT_PTR i = 0; i < 2; ++i) {
                EXPECT_EQ(bars[i].m_v1.x, -1);
                EXPECT_EQ(bars[i].m_v1.y, -2);
                EXPECT_EQ(bars[i].m_v2.x, -3);
                EXPECT_EQ(bars[i].m_v2.y, -4);
            }
            EXPECT_EQ(dots.GetAt(0)->x, heldDot.x);
            EXPECT_EQ(dots.GetAt(0)->y, heldDot.y);
            // Starts behind the two held bars and includes z, which AllFinite does not look at.
            for (INT_PTR i = 2; i < bars.GetSize(); ++i)
                for (const CVector& v : {bars[i].m_v1, bars[i].m_v2})
                    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << "bar " << i;
            EXPECT_TRUE(AllFinite(bars, dots, g));
            // Unchanged counts mean that the run was undone or drew nothing, and then the record
            // must match the copy exactly. When something was appended, new values in the record
            // are allowed as long as they are finite.
            if (bars.GetSize() == 2 && dots.GetSize() == 1) {
                EXPECT_EQ(WrittenBack(g), WrittenBack(entered));
            }
        }
    }
}

}  // namespace
