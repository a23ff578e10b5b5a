/*
 * Stores CBeamArrange objects to memory and compares the bytes with a hand-built block, so field
 * order and starting values are checked together. It then loads those bytes into a second object.
 * Finally it cuts and relabels them as a version-0 block to check that older data leaves the later
 * options alone.
 */
#include <gtest/gtest.h>

#include "model/BeamArrange.h"
#include "support/Bytes.h"

namespace {

Bytes StoreArrange(CBeamArrange& a)
{
    return StoreWith([&](CArchive& ar) { a.Serialize(ar); });
}

}  // namespace

TEST(CBeamArrange, BlockOrderAndDefaults)
{
    CBeamArrange a;
    a.m_nArrangeOption6 = 66;
    a.m_nArrangeOption7 = 77;
    Bytes want = ByteBuilder()
                     .i32(1)
                     .i32(1).i32(0).i32(1).i32(0).i32(0)   // abutment low/high, slab end, pier low/high
                     .i32(1).i32(1)                        // profile, crossfall
                     .i32(1).i32(1).i32(1).i32(1).i32(1)   // options 1..5
                     .i32(77).i32(66)                      // option 7 before option 6
                     .i32(0).f64(1000.0)
                     .i32(0).i32(0).f64(1000.0)
                     .i32(1).i32(1).i32(1).i32(0).i32(1).i32(0).i32(0);
    EXPECT_EQ(StoreArrange(a), want);
}

TEST(CBeamArrange, VersionZeroKeepsTheLaterOptions)
{
    CBeamArrange src;
    src.m_nArrangeOption8 = 8;
    src.m_dArrangeOption10 = 10.5;
    src.m_nArrangeOption17 = 17;
    src.m_bShoeAutoBySlabEnd = 0;
    Bytes v1 = StoreArrange(src);

    CBeamArrange dst;
    EXPECT_EQ(LoadWith(v1, [&](CArchive& ar) { dst.Serialize(ar); }), 0u);
    EXPECT_EQ(dst.m_nArrangeOption8, 8);
    EXPECT_EQ(dst.m_dArrangeOption10, 10.5);
    EXPECT_EQ(dst.m_bShoeAutoBySlabEnd, 0);

    // A version-0 block ends after the parallel spacing.
    Bytes v0(v1.begin(), v1.begin() + 4 + 15 * 4 + 8);
    // The version is a little-endian 32-bit value, so clearing its low byte turns 1 into 0. The
    // slice kept above is 4 + 60 + 8 = 72 bytes.
    v0[0] = 0;
    CBeamArrange old;
    // Set before loading, so that an untouched field can be told from one that was reset.
    old.m_nArrangeOption8 = 5;
    EXPECT_EQ(LoadWith(v0, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nArrangeOption8, 5);
    EXPECT_EQ(old.m_dArrangeOption10, 1000.0);
    EXPECT_EQ(old.m_bShoeAutoBySlabEnd, 0);
}
