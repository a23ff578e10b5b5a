/*
 * Checks the CGuardWall record: its archive block in three versions, assignment, comparison, type
 * predicates, default profiles, texts and self-weight. The archive tests work from a second
 * description of the format: FillDistinct gives the fields recognisable values, Block writes them
 * out by hand in the expected order, and the result is held against what StoreObject and
 * LoadObject do. The tests of defaults go through Element, because SetDataDefaultGuardWall chooses
 * a profile from the type, the rail flag, the side and, for rail, the width, so these must be set
 * before it is called. The tests share no state.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "model/GuardWall.h"
#include "model/ObjArray.h"
#include "platform/concrete/Rebar.h"
#include "platform/concrete/TwinVectorAreaShape.h"
#include "support/Bytes.h"
#include "RecordTest.h"

namespace {

// Gives every archived field a value of its own, so that a field written in
// the wrong place shows in the bytes.
void FillDistinct(CGuardWall& g)
{
    // Reals run 1.25, 2.25, 3.25 and so on, while whole numbers run 100, 101, 102. A real
    // therefore never equals a whole number from the other counter, and the quarter is exact in
    // binary, so values can be compared without a tolerance.
    double v = 1;
    auto d = [&]() { return v++ + 0.25; };
    long n = 100;
    auto l = [&]() { return n++; };
    g.m_nType = 3;
    g.m_nNumberHDan = l();
    g.m_bRail = 1;
    g.m_bLeftGuardFence = 0;
    g.m_dWidthHDan = d();
    // The order in which the two arguments are evaluated is unspecified, so x and y may receive
    // their values either way round. This does no harm, because Block reads the expected values
    // back from the fields.
    g.m_xyOrg = CDPoint(d(), d());
    g.m_bSoundProof = 1;
    g.m_dD = d();
    for (double* p : {&g.m_dW1, &g.m_dW2, &g.m_dW3, &g.m_dW4, &g.m_dW5, &g.m_dH1, &g.m_dH2, &g.m_dH3,
                      &g.m_dR1, &g.m_dR2, &g.m_dR, &g.m_dC, &g.m_dW6, &g.m_dW7, &g.m_dH4, &g.m_dH5})
        *p = d();
    for (double* p : {&g.m_dDia1, &g.m_dDia2, &g.m_dDia3, &g.m_dRebarEtc1, &g.m_dCoverTop, &g.m_dCoverLeft,
                      &g.m_dCoverRight, &g.m_dLenAnchor, &g.m_dLenRebar1, &g.m_dLenRebar2, &g.m_dQtyRebar1,
                      &g.m_dQtyRebar2, &g.m_dCtcRebar1, &g.m_dCtcRebar2, &g.m_dLenHook, &g.m_dRebarEtc2,
                      &g.m_dStepTie, &g.m_dLenRebarCalc1, &g.m_dLenRebarCalc2, &g.m_dRebarEtc3})
        *p = d();
    g.m_nQtyRowCtcTop = l();
    g.m_nQtyRowCtcSide = l();
    for (int i = 0; i < 5; ++i) {
        g.m_nQtyCtcTop[i] = l();
        g.m_nQtyCtcSide[i] = l();
        g.m_dCtcTop[i] = d();
        g.m_dCtcSide[i] = d();
    }
    g.m_nTypePave = l();
    g.m_nTypeInnerFill = l();
    g.m_dWeightPave = d();
    g.m_dWeightInnerFill = d();
    g.m_dThickPave = d();
    g.m_dSlopePave = d();
    g.m_dFck = d();
    g.m_dFy = d();
    g.m_bDowelCenterGuard = 1;
    g.m_dDepthDotLower = d();
    // Two records instead of the 13 of a new object, so that a reader has to take the count from
    // the block. Only the second is named, which makes a swap of the two visible.
    MakeObjArray<CRebar>(2, g.m_arrRebar);
    static_cast<CRebar*>(g.m_arrRebar[1])->m_sName = "S2";
}

// A bar record nested in the element block opens with a version number of its own, here 1,
// independent of the version of the element around it.
Bytes RebarBlock(const CRebar& r)
{
    return ByteBuilder().i32(1).str(r.m_sName.str()).f64(r.m_dDia).f64(r.m_dLength).i32(r.m_nQty);
}

// The element block as a reader of the given version expects it.
Bytes Block(const CGuardWall& g, int version)
{
    ByteBuilder b;
    b.i32(version).i32(g.m_nType).i32(g.m_nNumberHDan).i32(g.m_bRail).i32(g.m_bLeftGuardFence);
    // The two flags added in version 1 sit in the middle of the block, ahead of the reals. A
    // reader that misjudges the version is therefore 8 bytes off for everything that follows.
    if (version >= 1)
        b.i32(g.m_bSoundProof).i32(g.m_bDowelCenterGuard);
    b.f64(g.m_dD).f64(g.m_xyOrg.x).f64(g.m_xyOrg.y);
    for (double x : {g.m_dW1, g.m_dW2, g.m_dW3, g.m_dW4, g.m_dW5, g.m_dH1, g.m_dH2, g.m_dH3, g.m_dR1, g.m_dR2,
                     g.m_dR, g.m_dC, g.m_dW6, g.m_dW7, g.m_dH4, g.m_dH5})
        b.f64(x);
    for (double x : {g.m_dDia1, g.m_dDia2, g.m_dDia3, g.m_dRebarEtc1, g.m_dCoverTop, g.m_dCoverLeft,
                     g.m_dCoverRight, g.m_dLenAnchor, g.m_dLenRebar1, g.m_dLenRebar2, g.m_dQtyRebar1,
                     g.m_dQtyRebar2, g.m_dCtcRebar1, g.m_dCtcRebar2, g.m_dLenHook, g.m_dRebarEtc2, g.m_dStepTie})
        b.f64(x);
    // These four stand apart from the groups they resemble: the element width follows the bar
    // data, and the calculated lengths come after it, not next to m_dLenRebar1 and m_dLenRebar2.
    // Sorting them by meaning would change the format.
    b.f64(g.m_dWidthHDan).f64(g.m_dLenRebarCalc1).f64(g.m_dLenRebarCalc2).f64(g.m_dRebarEtc3);
    b.i32(g.m_nTypePave).i32(g.m_nTypeInnerFill);
    b.f64(g.m_dWeightPave).f64(g.m_dWeightInnerFill).f64(g.m_dThickPave).f64(g.m_dSlopePave);
    // The row counts are written as stored, and five rows follow whatever they say. Each row
    // interleaves the top and side tables as two whole numbers and two reals, 24 bytes, so the
    // tables always take 120 bytes.
    b.i32(g.m_nQtyRowCtcTop).i32(g.m_nQtyRowCtcSide);
    for (int i = 0; i < 5; ++i)
        b.i32(g.m_nQtyCtcTop[i]).i32(g.m_nQtyCtcSide[i]).f64(g.m_dCtcTop[i]).f64(g.m_dCtcSide[i]);
    // The number of bar records precedes them, since this is the one part of the block whose
    // length varies. The area shapes, the pavement and fill name lists and the self-weight results
    // are not archived.
    b.i32(g.m_arrRebar.GetSize());
    for (INT_PTR i = 0; i < g.m_arrRebar.GetSize(); ++i)
        b.raw(RebarBlock(*static_cast<const CRebar*>(g.m_arrRebar[i])));
    b.f64(g.m_dFck).f64(g.m_dFy);
    // Version 2 appends its field at the very end, behind the two strengths, so an older block is
    // simply 8 bytes shorter here.
    if (version >= 2)
        b.f64(g.m_dDepthDotLower);
    return b;
}

// Sets the four inputs that the default profiles depend on and returns the same object, so that a
// call can be chained onto it. Leaving out the width resets it to 0, which suits the road types,
// whose expected profiles do not use it.
CGuardWall& Element(CGuardWall& g, long type, BOOL rail, BOOL left, double width = 0)
{
    g.m_nType = type;
    g.m_bRail = rail;
    g.m_bLeftGuardFence = left;
    g.m_dWidthHDan = width;
    return g;
}

// The pavement that the footway default (code 4) gives on either side.
void ExpectFootwayPave(BOOL rail, long fill, double thick)
{
    // The sign of the slope follows the side. A new record already holds -0.02, so it is the right
    // side, with its 0.02, that proves the slope is written.
    for (BOOL left : {1, 0}) {
        CGuardWall g;
        Element(g, 4, rail, left, 1500).SetDataDefaultGuardWall(80);
        EXPECT_EQ(g.m_nTypePave, 0);
        EXPECT_EQ(g.m_nTypeInnerFill, fill);
        EXPECT_EQ(g.m_dWeightPave, 2300);
        EXPECT_EQ(g.m_dWeightInnerFill, 2000);
        EXPECT_EQ(g.m_dThickPave, thick);
        EXPECT_EQ(g.m_dSlopePave, left ? -0.02 : 0.02) << "rail " << rail << " left " << left;
    }
}

}  // namespace

TEST(GuardWall, NewRecordDefaults)
{
    CGuardWall g;
    EXPECT_EQ(g.m_dH3, 72);
    EXPECT_EQ(g.m_dThickPave, 20);
    EXPECT_EQ(g.m_dSlopePave, -0.02);
    EXPECT_EQ(g.m_dWeightPave, 1000);
    EXPECT_EQ(g.m_dWeightInnerFill, 1000);
    EXPECT_EQ(g.m_bLeftGuardFence, 1);
    EXPECT_EQ(g.m_arrRebar.GetSize(), 13);
    EXPECT_EQ(g.m_arrAreaShape.GetSize(), 0);
    ASSERT_EQ(g.m_sArrPave.GetSize(), 2);
    EXPECT_EQ(g.m_sArrPave[0], "투수콘");
    EXPECT_EQ(g.m_sArrPave[1], "콘크리트");
    ASSERT_EQ(g.m_sArrInnerFill.GetSize(), 3);
    EXPECT_EQ(g.m_sArrInnerFill[2], "모래");

    // Every other archived number is 0.
    ByteBuilder b;
    // The version and six whole numbers, of which only the left-side flag is 1, then m_dD and the
    // two origin coordinates.
    b.i32(2).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).zeros(3 * 8);
    // Seven zeros cover W1 to W5, H1 and H2, then H3 is 72. The next 29 are the 8 remaining
    // profile values, 17 bar values, and the width with the three calculated or extra values.
    b.zeros(7 * 8).f64(72).zeros((8 + 17 + 4) * 8);
    b.i32(0).i32(0).f64(1000).f64(1000).f64(20).f64(-0.02);
    b.i32(0).i32(0).zeros(5 * 24);
    b.i32(13);
    for (int i = 0; i < 13; ++i)
        b.raw(RebarBlock(CRebar()));
    b.zeros(3 * 8);
    EXPECT_EQ(StoreObject(g), b.bytes());
    // The minimum is a version 0 block without bar records. By the sizes in Block that is 528
    // bytes: 44 up to the origin, 128 for the profile, 168 for bars and width, 40 for pavement,
    // 128 for spacings, 4 for the bar count and 16 for the strengths.
    EXPECT_EQ(Block(g, 0).size() - 13 * RebarBlock(CRebar()).size(), CGuardWall::nMinArchiveBytes);
}

TEST(GuardWall, BlockOrderAndRoundTrip)
{
    CGuardWall g;
    FillDistinct(g);
    ExpectBlockRoundTrip(g, Block(g, 2));
}

TEST(GuardWall, OlderBlocksKeepTheFieldsTheyLack)
{
    CGuardWall src;
    FillDistinct(src);
    struct {
        int version;
        bool soundAndDowelRead;
        bool depthRead;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        CGuardWall g;
        // The values 7, 8 and 9.5 occur neither in the source nor in a new record. A field that
        // still holds its value after loading was left alone, not reset to a default.
        g.m_bSoundProof = 7;
        g.m_bDowelCenterGuard = 8;
        g.m_dDepthDotLower = 9.5;
        EXPECT_EQ(LoadObject(g, Block(src, c.version)), 0u) << c.version;
        EXPECT_EQ(g.m_bSoundProof, c.soundAndDowelRead ? src.m_bSoundProof : 7) << c.version;
        EXPECT_EQ(g.m_bDowelCenterGuard, c.soundAndDowelRead ? src.m_bDowelCenterGuard : 8) << c.version;
        EXPECT_EQ(g.m_dDepthDotLower, c.depthRead ? src.m_dDepthDotLower : 9.5) << c.version;
        // m_dFy lies behind the version 1 flags and the bar records, so a match shows that the
        // reader was still aligned after skipping or reading them.
        EXPECT_EQ(g.m_dFy, src.m_dFy) << c.version;
    }
}

TEST(GuardWall, TruncatedAndHostileBlocksRaise)
{
    CGuardWall src;
    FillDistinct(src);
    ExpectCutsRaise<CGuardWall>(Block(src, 2), 1);

    // A bar-record count far beyond the bytes left is refused before any
    // record is made.
    CGuardWall zero;
    // With no bar records the count is directly followed by the fixed tail, which makes its
    // position easy to find from the end of the block.
    MakeObjArray<CRebar>(0, zero.m_arrRebar);
    Bytes hostile = Block(zero, 2);
    // Counted back from the end: 8 bytes for m_dDepthDotLower, 16 for m_dFck and m_dFy, and 4 for
    // the count itself.
    const size_t countAt = hostile.size() - 4 - 16 - 8;
    // The four bytes, lowest first, give 0x7FFFFFFF, the largest positive 32-bit count. A negative
    // count would be a different case.
    hostile[countAt] = 0xFF;
    hostile[countAt + 1] = 0xFF;
    hostile[countAt + 2] = 0xFF;
    hostile[countAt + 3] = 0x7F;
    CGuardWall g;
    EXPECT_THROW(LoadObject(g, hostile), CArchiveException);
    // The 13 records from the constructor are still there, so the refusal came before the list was
    // resized.
    EXPECT_EQ(g.m_arrRebar.GetSize(), 13);
}

TEST(GuardWall, AssignmentCopiesArchivedDataAndLists)
{
    CGuardWall src;
    FillDistinct(src);
    MakeObjArray<CTwinVectorAreaShape>(2, src.m_arrAreaShape);
    static_cast<CTwinVectorAreaShape*>(src.m_arrAreaShape[1])->m_nNum = 5;
    // Gives the source self-weight results of its own. Without them the checks at the end could
    // not tell a target that keeps its results from one that copies an empty set.
    src.InitCalculate(2.5);

    CGuardWall g;  // 13 bar records, no area shapes
    g.InitCalculate(1.0);
    const size_t ownPieces = g.m_arrTextPiece.size();
    const double ownArea0 = g.m_dAreaPiece[0];
    g = src;
    EXPECT_EQ(StoreObject(g), Block(src, 2));
    EXPECT_EQ(g.m_arrRebar.GetSize(), 2);
    // The pointers must differ: each record owns its bar objects, and assignment copies their
    // contents instead of sharing them.
    EXPECT_NE(g.m_arrRebar[1], src.m_arrRebar[1]);
    ASSERT_EQ(g.m_arrAreaShape.GetSize(), 2);
    EXPECT_EQ(static_cast<CTwinVectorAreaShape*>(g.m_arrAreaShape[1])->m_nNum, 5);
    // The self-weight results stay those of the target.
    EXPECT_EQ(g.m_arrTextPiece.size(), ownPieces);
    EXPECT_EQ(g.m_dAreaPiece[0], ownArea0);

    // Back to a longer bar list.
    CGuardWall fresh;
    // The first assignment shrank the bar list from 13 to 2. This one has to grow it again and
    // empty the list of area shapes.
    g = fresh;
    EXPECT_EQ(g.m_arrRebar.GetSize(), 13);
    EXPECT_EQ(g.m_arrAreaShape.GetSize(), 0);
    // Assigning a record to itself must not clear the lists before they are read, so the block has
    // to come out unchanged.
    g = g;
    EXPECT_EQ(StoreObject(g), StoreObject(fresh));
}

TEST(GuardWall, ComparisonMirrorsAndIsOneSided)
{
    CGuardWall left, right;
    // The left barrier has widths W1 to W5 of 0, 0, 230, 70, 120 and the right one 120, 70, 230,
    // 0, 0. Read backwards, one is the other, and that counts as equal.
    Element(left, 1, 0, 1).SetDataDefaultGuardWall(80);
    Element(right, 1, 0, 0).SetDataDefaultGuardWall(80);
    EXPECT_TRUE(left == right);  // mirrored widths; D is not compared
    EXPECT_TRUE(right == left);

    CGuardWall a, b;
    Element(a, 7, 1, 1, 1500).SetDataDefaultGuardWall(0);  // a recess at 550
    b = a;
    EXPECT_TRUE(a == b);
    // The recess mirrored: 1500 - 550 - 300 = 650 from the other side.
    b.m_dW6 = 650;
    EXPECT_TRUE(a == b);
    // 600 is neither the 550 of the other record nor its mirrored 650.
    b.m_dW6 = 600;
    EXPECT_FALSE(a == b);
    // A record without a recess does not look at the other's recess.
    CGuardWall noRecess;
    noRecess = a;
    // Zero in m_dW6 means that there is no recess. The left operand decides whether recesses are
    // looked at, so the result depends on the order of the operands. Code that searches for equal
    // elements must keep this in mind.
    noRecess.m_dW6 = 0;
    EXPECT_TRUE(noRecess == a);
    EXPECT_FALSE(a == noRecess);

    struct Case {
        const char* what;
        // Alters the right-hand record after it was copied from the base. The lambdas capture
        // nothing, which lets them convert to this plain function pointer.
        void (*change)(CGuardWall&);
        bool equal;
    } cases[] = {
        {"kind, flags and width", [](CGuardWall& g) { g.m_nType = 5; g.m_bRail = 1; g.m_dWidthHDan = 9; }, true},
        {"heights split otherwise", [](CGuardWall& g) { g.m_dH1 += 10; g.m_dH3 -= 10; }, true},
        {"height sum", [](CGuardWall& g) { g.m_dH1 += 10; }, false},
        {"widths neither equal nor mirrored", [](CGuardWall& g) { g.m_dW3 += 1; }, false},
        {"diameter within the same whole number", [](CGuardWall& g) { g.m_dDia2 = 13.9; }, true},
        {"diameter", [](CGuardWall& g) { g.m_dDia2 = 14; }, false},
        {"anchorage below 5 decimals", [](CGuardWall& g) { g.m_dLenAnchor += 1e-7; }, true},
        {"anchorage", [](CGuardWall& g) { g.m_dLenAnchor += 1e-4; }, false},
        {"tie step", [](CGuardWall& g) { g.m_dStepTie += 1; }, false},
        {"covers and computed lengths", [](CGuardWall& g) { g.m_dCoverTop = 1; g.m_dLenRebarCalc1 = 2; }, true},
        {"fy", [](CGuardWall& g) { g.m_dFy = 4000; }, false},
        {"footway data", [](CGuardWall& g) { g.m_dThickPave = 99; g.m_nTypePave = 1; }, true},
        {"spacings of the other only", [](CGuardWall& g) { g.m_nQtyRowCtcTop = 2; g.m_dCtcTop[0] = 100; }, true},
    };
    for (const Case& c : cases) {
        CGuardWall base;
        Element(base, 1, 0, 1).SetDataDefaultGuardWall(80);
        // Diameters are compared by their whole part. 13.2 and 13.9 both give 13 and match,
        // whereas 14 does not; rounding to the nearest number would have told 13.2 and 13.9 apart.
        base.m_dDia2 = 13.2;
        base.m_dFy = 3000;
        CGuardWall other;
        other = base;
        c.change(other);
        EXPECT_EQ(base == other, c.equal ? TRUE : FALSE) << c.what;
    }
}

TEST(GuardWall, ComparisonOfSpacingTablesStaysInsideTheTables)
{
    CGuardWall a, b;
    // The row count decides how much of a table is compared. Here the top table has two rows in
    // use and the side table one, so index 1 matters in the first and not in the second.
    a.m_nQtyRowCtcTop = b.m_nQtyRowCtcTop = 2;
    a.m_nQtyRowCtcSide = b.m_nQtyRowCtcSide = 1;
    a.m_dCtcTop[1] = b.m_dCtcTop[1] = 150;
    EXPECT_TRUE(a == b);
    b.m_dCtcTop[1] = 125;
    EXPECT_FALSE(a == b);
    b.m_dCtcTop[1] = 150;
    b.m_dCtcSide[1] = 125;  // beyond the side table's one row
    EXPECT_TRUE(a == b);
    // One row against two is unequal. Compare the case above where the left record has no rows at
    // all: there the rows of the other are ignored.
    b.m_nQtyRowCtcSide = 2;
    EXPECT_FALSE(a == b);

    // Row counts beyond the tables compare the five rows that exist.
    CGuardWall c, d;
    // Counts like these can arrive from an archive, because loading does not limit them. Loops
    // must take their bound from the InTable functions, which hold it within 0 to 5.
    c.m_nQtyRowCtcTop = d.m_nQtyRowCtcTop = INT_MAX;
    c.m_nQtyRowCtcSide = d.m_nQtyRowCtcSide = 1000;
    EXPECT_EQ(c.GetQtyRowCtcTopInTable(), 5);
    EXPECT_EQ(c.GetQtyRowCtcSideInTable(), 5);
    EXPECT_TRUE(c == d);
    // Index 4 is the last row that exists, so this shows that the limited comparison still reaches
    // the end of the table.
    d.m_dCtcSide[4] = 1;
    EXPECT_FALSE(c == d);
    d.m_nQtyRowCtcTop = -3;
    EXPECT_EQ(d.GetQtyRowCtcTopInTable(), 0);
    // The stored counts are kept as they were.
    CGuardWall e;
    LoadObject(e, StoreObject(c));
    EXPECT_EQ(e.m_nQtyRowCtcTop, INT_MAX);
}

TEST(GuardWall, TypePredicates)
{
    using Pred = BOOL (CGuardWall::*)() const;
    // Each predicate is paired with its name, so that one loop can call them through member
    // pointers and a failure lists the names that hold. A new predicate needs an entry here and
    // its name in the cases where it is true.
    const std::vector<std::pair<const char*, Pred>> preds = {
        {"OnlyNone", &CGuardWall::IsTypeHDanOnlyNone},
        {"RoadGuardFence", &CGuardWall::IsTypeHDanRoadGuardFence},
        {"RoadCentralWallFull", &CGuardWall::IsTypeHDanRoadCentralWallFull},
        {"RoadCentralWallHalf", &CGuardWall::IsTypeHDanRoadCentralWallHalf},
        {"RoadFootway", &CGuardWall::IsTypeHDanRoadFootway},
        {"RoadFootwayBlock", &CGuardWall::IsTypeHDanRoadFootwayBlock},
        {"RoadSoundProof", &CGuardWall::IsTypeHDanRoadSoundProof},
        {"RoadRetainingWall", &CGuardWall::IsTypeHDanRoadRetainingWall},
        {"RoadHandRail", &CGuardWall::IsTypeHDanRoadHandRail},
        {"RoadRailDike", &CGuardWall::IsTypeHDanRoadRailDike},
        {"RailGuardFence", &CGuardWall::IsTypeHDanRailGuardFence},
        {"RailDetectGravel", &CGuardWall::IsTypeHDanRailDetectGravel},
        {"RailDetectGravel2", &CGuardWall::IsTypeHDanRailDetectGravel2},
        {"RailFootway", &CGuardWall::IsTypeHDanRailFootway},
        {"RailDosangVer", &CGuardWall::IsTypeHDanRailDosangVer},
        {"RailDosangGravel", &CGuardWall::IsTypeHDanRailDosangGravel},
        {"RailFootwayBlock", &CGuardWall::IsTypeHDanRailFootwayBlock},
        {"RailHole", &CGuardWall::IsTypeHDanRailHole},
        {"RailHoleFootway", &CGuardWall::IsTypeHDanRailHoleFootway},
        {"RailTotalHole", &CGuardWall::IsTypeHDanRailTotalHole},
        {"RailTotalDosang", &CGuardWall::IsTypeHDanRailTotalDosang},
        {"RoadTotalCentralWall", &CGuardWall::IsTypeHDanRoadTotalCentralWall},
        {"RoadTotalGuardFenceAndCentralWall", &CGuardWall::IsTypeHDanRoadTotalGuardFenceAndCentralWall},
        {"RoadTotalGuardFence", &CGuardWall::IsTypeHDanRoadTotalGuardFence},
        {"RoadTotalGuardWall", &CGuardWall::IsTypeHDanRoadTotalGuardWall},
        {"PaveOnHDan", &CGuardWall::IsPaveOnHDan},
    };
    // These two hold for nearly every code but 0. The road footway, code 4, is the exception: it
    // counts as a guard wall but not as a guard fence.
    const std::string all = "RoadTotalGuardFence RoadTotalGuardWall";
    // The same code means different things on road and rail, so a case needs both values. Road
    // code 10 has no kind of its own but still falls under the two general predicates, and rail
    // code 9 also answers to RoadRailDike.
    struct {
        long type;
        BOOL rail;
        std::string holds;
    } cases[] = {
        {0, 0, "OnlyNone PaveOnHDan"},
        {1, 0, "RoadGuardFence RoadTotalGuardFenceAndCentralWall " + all},
        {2, 0, "RoadCentralWallFull RoadTotalCentralWall RoadTotalGuardFenceAndCentralWall " + all},
        {3, 0, "RoadCentralWallHalf RoadTotalCentralWall RoadTotalGuardFenceAndCentralWall " + all},
        {4, 0, "RoadFootway RoadTotalGuardWall"},
        {5, 0, "RoadFootwayBlock " + all},
        {6, 0, "RoadSoundProof " + all},
        {7, 0, "RoadRetainingWall " + all},
        {8, 0, "RoadHandRail " + all},
        {9, 0, "RoadRailDike " + all},
        {10, 0, all},
        {0, 1, "OnlyNone PaveOnHDan"},
        {1, 1, "RailGuardFence " + all},
        {2, 1, "RailDetectGravel " + all},
        {3, 1, "RailDetectGravel2 " + all},
        {4, 1, "RailFootway " + all},
        {5, 1, "RailDosangVer RailTotalDosang " + all + " PaveOnHDan"},
        {6, 1, "RailDosangGravel RailTotalDosang " + all + " PaveOnHDan"},
        {7, 1, "RailFootwayBlock " + all},
        {8, 1, "RailHole RailTotalHole " + all},
        {9, 1, "RoadRailDike RailHoleFootway RailTotalHole " + all},
    };
    for (const auto& c : cases) {
        CGuardWall g;
        Element(g, c.type, c.rail, 1);
        std::string holds;
        for (const auto& [name, pred] : preds) {
            BOOL r = (g.*pred)();
            // BOOL is an int, so a predicate could return another nonzero value that fails a
            // comparison with TRUE. Exactly 0 or 1 is required.
            EXPECT_TRUE(r == 0 || r == 1) << name;
            if (r)
                holds += (holds.empty() ? "" : " ") + std::string(name);
        }
        // Compare as sets of names, in the order of the list above.
        std::string want;
        // The spaces around both strings make whole names match. Without them RailHole would be
        // found inside RailHoleFootway, and RoadTotalGuardFence inside
        // RoadTotalGuardFenceAndCentralWall.
        for (const auto& [name, pred] : preds)
            if ((" " + c.holds + " ").find(" " + std::string(name) + " ") != std::string::npos)
                want += (want.empty() ? "" : " ") + std::string(name);
        EXPECT_EQ(holds, want) << "type " << c.type << " rail " << c.rail;
    }
}

TEST(GuardWall, RoadDefaultProfiles)
{
    // D, W1 .. W5, H1 .. H3, R1, R2, R, C, m_dRebarEtc3
    using Profile = std::array<double, 14>;
    const double T = 80;
    // The right side reverses W1 to W5, and where m_dD is 30 on the left it is 0 on the right. T
    // goes into H1 for codes 1, 2, 3, 7 and 8, giving 205 for code 1 at T = 80, and into H3 for
    // codes 5, 6 and 9. The footway, code 4, does not use it.
    struct {
        long type;
        BOOL left;
        Profile p;
    } cases[] = {
        {1, 1, {30, 0, 0, 230, 70, 120, T + 125, 175, 970, 0, 0, 0, 0, 0}},
        {1, 0, {0, 120, 70, 230, 0, 0, T + 125, 175, 970, 0, 0, 0, 0, 0}},
        {2, 1, {0, 125, 105, 150, 105, 125, T + 75, 175, 1020, 100, 260, 26, 30, 0}},
        {2, 0, {0, 125, 105, 150, 105, 125, T + 75, 175, 1020, 100, 260, 26, 30, 0}},
        {3, 1, {0, 0, 0, 110, 85, 125, T + 75, 175, 1020, 0, 0, 0, 0, 0}},
        {3, 0, {0, 125, 85, 110, 0, 0, T + 75, 175, 1020, 0, 0, 0, 0, 0}},
        {5, 1, {0, 0, 0, 180, 0, 0, 0, 0, T + 12, 0, 0, 0, 0, 0}},
        {4, 0, {0, 0, 0, 300, 0, 0, 0, 0, 77, 0, 0, 0, 0, 0}},
        {6, 1, {30, 0, 0, 400, 0, 0, 0, 0, T + 720, 0, 0, 0, 0, 0.1}},
        {6, 0, {0, 0, 0, 400, 0, 0, 0, 0, T + 720, 0, 0, 0, 0, 0.1}},
        {7, 1, {30, 0, 0, 400, 0, 1100, T + 220, 0, 1700, 0, 0, 0, 0, 0}},
        {7, 0, {0, 1200, 0, 400, 0, 0, T + 220, 0, 1700, 0, 0, 0, 0, 0}},
        {8, 1, {30, 0, 0, 300, 0, 120, T + 125, 175, 270, 0, 0, 0, 0, 0.1}},
        {8, 0, {0, 120, 0, 300, 0, 0, T + 125, 175, 270, 0, 0, 0, 0, 0.1}},
        {9, 1, {0, 0, 0, 115, 135, 0, 0, 0, T + 550, 0, 0, 20, 0, 0.1}},
        {9, 0, {0, 0, 135, 115, 0, 0, 0, 0, T + 550, 0, 0, 20, 0, 0.1}},
    };
    for (const auto& c : cases) {
        CGuardWall g;
        // No default is -1, so an expected 0 proves that the zero was written and not just left
        // over from the constructor.
        for (double* f : {&g.m_dD, &g.m_dW1, &g.m_dW2, &g.m_dW3, &g.m_dW4, &g.m_dW5, &g.m_dH1, &g.m_dH2,
                          &g.m_dH3, &g.m_dR1, &g.m_dR2, &g.m_dR, &g.m_dC, &g.m_dRebarEtc3})
            *f = -1;
        g.m_dW6 = 5;  // not part of a road profile
        Element(g, c.type, 0, c.left).SetDataDefaultGuardWall(T);
        const Profile got = {g.m_dD,  g.m_dW1, g.m_dW2, g.m_dW3, g.m_dW4, g.m_dW5, g.m_dH1,
                             g.m_dH2, g.m_dH3, g.m_dR1, g.m_dR2, g.m_dR,  g.m_dC,  g.m_dRebarEtc3};
        EXPECT_EQ(got, c.p) << "type " << c.type << " left " << c.left;
        EXPECT_EQ(g.m_dW6, 5);
    }

    // The footway also gets its pavement, sloping towards the outside.
    ExpectFootwayPave(FALSE, 2, 20);

    // A roadway keeps its values.
    CGuardWall roadway, before;
    // Code 0 has no profile. The odd width would be lost if the call fell through to another type.
    roadway.m_dW3 = 3;
    before = roadway;
    roadway.SetDataDefaultGuardWall(T);
    EXPECT_EQ(StoreObject(roadway), StoreObject(before));
}

TEST(GuardWall, RailDefaultProfiles)
{
    // D, W1 .. W5, H1 .. H3, W6, W7, H4, H5
    using Profile = std::array<double, 13>;
    const double Wd = 1500;
    // The widths add up to Wd: 1450 + 50 for code 1, 900 + 600 for code 7. The recess of code 7
    // starts at 550 on the left and at 1500 - 850 = 650 on the right, the same place seen from the
    // other side. For codes 8 and 9 it is 1200 wide with 150 left on either side. The footway,
    // code 4, leaves the four recess fields alone.
    struct {
        long type;
        BOOL left;
        Profile p;
    } cases[] = {
        {1, 1, {0, 0, 0, Wd - 50, 0, 50, 600, 0, 300, 0, 0, 0, 0}},
        {1, 0, {0, 50, 0, Wd - 50, 0, 0, 600, 0, 300, 0, 0, 0, 0}},
        {2, 1, {0, 0, 0, Wd, 0, 0, 0, 0, 300, 0, 0, 0, 0}},
        {4, 1, {0, 0, 0, Wd, 0, 0, 0, 0, 300, -1, -1, -1, -1}},
        {7, 1, {0, 0, 0, Wd - 600, 0, 600, 350, 0, 300, 550, 300, 70, 200}},
        {7, 0, {0, 600, 0, Wd - 600, 0, 0, 350, 0, 300, Wd - 850, 300, 70, 200}},
        {8, 1, {0, 0, 0, Wd, 0, 0, 0, 0, 350, 150, Wd - 300, 70, 200}},
        {9, 0, {0, 0, 0, Wd, 0, 0, 0, 0, 350, 150, Wd - 300, 70, 200}},
    };
    for (const auto& c : cases) {
        CGuardWall g;
        for (double* f : {&g.m_dD, &g.m_dW1, &g.m_dW2, &g.m_dW3, &g.m_dW4, &g.m_dW5, &g.m_dH1, &g.m_dH2,
                          &g.m_dH3, &g.m_dW6, &g.m_dW7, &g.m_dH4, &g.m_dH5, &g.m_dR1, &g.m_dR2, &g.m_dR, &g.m_dC,
                          &g.m_dRebarEtc3})
            *f = -1;
        // The argument 999 appears in no expected value: rail profiles do not depend on it, unlike
        // most road profiles.
        Element(g, c.type, 1, c.left, Wd).SetDataDefaultGuardWall(999);
        const Profile got = {g.m_dD,  g.m_dW1, g.m_dW2, g.m_dW3, g.m_dW4, g.m_dW5, g.m_dH1,
                             g.m_dH2, g.m_dH3, g.m_dW6, g.m_dW7, g.m_dH4, g.m_dH5};
        EXPECT_EQ(got, c.p) << "type " << c.type << " left " << c.left;
        for (double f : {g.m_dR1, g.m_dR2, g.m_dR, g.m_dC, g.m_dRebarEtc3})
            EXPECT_EQ(f, 0) << "type " << c.type;
    }

    ExpectFootwayPave(TRUE, 0, 50);

    // The plain retainer, both track beds and code 0 keep their values.
    for (long type : {0, 3, 5, 6}) {
        CGuardWall g, before;
        Element(g, type, 1, 1, Wd);
        // A width that differs from a new record, so that a default written by mistake would show
        // in the bytes.
        g.m_dW3 = 7;
        before = g;
        g.SetDataDefaultGuardWall(80);
        EXPECT_EQ(StoreObject(g), StoreObject(before)) << type;
    }
}

TEST(GuardWall, NamesAndBarTexts)
{
    const char* road[] = {"차도",       "방호벽",   "중분대",   "중분대1/2", "보도",
                          "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초",  "다이크"};
    const char* rail[] = {"없음",     "연석",      "자갈막이(철근)", "자갈막이(무근)", "보도",
                          "직결식도상", "자갈도상", "연석+보도",     "통신구",         "통신구+보도"};
    for (long type = 0; type < 10; ++type) {
        CGuardWall g;
        EXPECT_EQ(Element(g, type, 0, 1).GetStringNameGuardWall(), road[type]) << type;
        EXPECT_EQ(Element(g, type, 1, 0).GetStringNameGuardWall(), rail[type]) << type;
    }
    CGuardWall other;
    EXPECT_EQ(Element(other, 10, 0, 1).GetStringNameGuardWall(), "");
    EXPECT_EQ(Element(other, -1, 1, 1).GetStringNameGuardWall(), "");

    CGuardWall g;
    // The pavement and fill lists number the same word differently: it is 1 in the first and 0 in
    // the second. A name that is not in the list gives -1, and a number outside the list gives an
    // empty text.
    EXPECT_EQ(g.GetNumPave("콘크리트"), 1);
    EXPECT_EQ(g.GetNumInnerFill("콘크리트"), 0);
    EXPECT_EQ(g.GetNumInnerFill("모래"), 2);
    EXPECT_EQ(g.GetNumPave("모래"), -1);
    EXPECT_EQ(g.GetStringPave(0), "투수콘");
    EXPECT_EQ(g.GetStringInnerFill(1), "몰탈");
    EXPECT_EQ(g.GetStringPave(2), "");
    EXPECT_EQ(g.GetStringInnerFill(-1), "");

    // The letter before the diameter depends on the steel strength: D at 3000, H at 4000. So m_dFy
    // has to be set before the text is asked for.
    g.m_dFy = 3000;
    EXPECT_EQ(g.GetStringDia(13), "D13");
    EXPECT_EQ(g.GetStringDia(12.5), "D12.5");
    g.m_dFy = 4000;
    EXPECT_EQ(g.GetStringDia(13), "H13");
    EXPECT_EQ(g.GetStringDia(0), "");
}

TEST(GuardWall, SelfWeightOfTheDefaultBarrier)
{
    CGuardWall g;
    Element(g, 1, 0, 1).SetDataDefaultGuardWall(80);
    ASSERT_EQ(g.m_dH1, 205);
    // Five pieces: the upright 223100, the triangle beside it 33950, the middle block 52500 with
    // its triangle 10500, and the base 86100. The lower widths are 230 + 70 = 300 and 300 + 120 =
    // 420.
    EXPECT_EQ(g.GetArea(), 970 * 230 + 70 * 970 / 2 + 300 * 175 + 175 * 120 / 2 + 420 * 205);
    EXPECT_EQ(g.GetArea(), 406150);
    // Pieces 1 and 4 have no area and get no text.
    ASSERT_EQ(g.m_arrTextPiece.size(), 5u);
    ASSERT_EQ(g.m_arrXyPiece.size(), 5u);
    // m_dAreaPiece keeps a slot for each piece, empty or not, while the text and position lists
    // skip the empty ones. The same index can therefore mean different pieces in the two.
    EXPECT_EQ(g.m_dAreaPiece[1], 0);
    // Height, width and unit weight, with lengths turned from millimetres into metres; triangles
    // get an extra factor of 1/2.
    EXPECT_EQ(g.m_arrTextPiece[0].m_sText, "0.970 x 0.230 x 2.500");
    EXPECT_EQ(g.m_arrTextPiece[1].m_sText, "0.970 x 0.070 x 2.500 x 1/2");
    EXPECT_EQ(g.m_arrTextPiece[2].m_sText, "0.175 x 0.300 x 2.500");
    EXPECT_EQ(g.m_arrTextPiece[3].m_sText, "0.175 x 0.120 x 2.500 x 1/2");
    EXPECT_EQ(g.m_arrTextPiece[4].m_sText, "0.205 x 0.420 x 2.500");
    EXPECT_EQ(g.m_arrTextPiece[4].m_dArea, 86100);
    EXPECT_EQ(g.m_arrTextPiece[4].m_dDis, 210);
    EXPECT_DOUBLE_EQ(g.m_arrXyPiece[0].x, 115);
    EXPECT_DOUBLE_EQ(g.m_arrXyPiece[0].y, 205 + 175 + 485);
    // The text position is the middle of the piece's width, 230 + 70 / 2, even for a triangle. It
    // is not the centroid used for the moment below.
    EXPECT_DOUBLE_EQ(g.m_arrXyPiece[1].x, 265);
    EXPECT_DOUBLE_EQ(g.m_arrXyPiece[3].x, 360);
    EXPECT_DOUBLE_EQ(g.m_arrXyPiece[3].y, 205 + 87.5);

    // Areas times the distance of their centroids from the face at x = 0. A triangle's centroid
    // lies a third along from its upright side, so the arms are 230 + 70 / 3 and 300 + 120 / 3 =
    // 340. The quotient is about 157.04.
    const double moment = 223100.0 * 115 + 33950.0 * (230 + 70.0 / 3) + 52500.0 * 150 + 10500.0 * 340 +
                          86100.0 * 210;
    EXPECT_DOUBLE_EQ(g.GetDistCentroid(), moment / 406150);

    // The unit weight only shows in the texts; GetArea recomputes with 2.5.
    g.InitCalculate(24.5);
    EXPECT_EQ(g.m_arrTextPiece[0].m_sText, "0.970 x 0.230 x 24.500");
    g.GetArea();
    EXPECT_EQ(g.m_arrTextPiece[0].m_sText, "0.970 x 0.230 x 2.500");

    CGuardWall empty;
    // The widths of a new record are 0 as well, so the total area is 0. The centroid then has to
    // come back as 0 and not as the result of 0 / 0.
    empty.m_dH3 = 0;
    EXPECT_EQ(empty.GetDistCentroid(), 0);
    EXPECT_TRUE(empty.m_arrTextPiece.empty());
}
