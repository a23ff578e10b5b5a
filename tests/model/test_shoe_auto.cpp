#include <gtest/gtest.h>

#include "SlabFixture.h"
#include "model/BeamArrange.h"

using namespace slab;

namespace {

// Girders on side 1 of every support at the given offsets.
void SetOffsets(SlabBridge& b, std::initializer_list<double> offs)
{
    for (long j = 0; j < b.p.GetQtyJijum(); ++j) {
        CJijumData* pJ = b.p.GetJijum(j);
        pJ->m_nQtyGirder[1] = static_cast<long>(offs.size());
        long k = 0;
        for (double o : offs)
            pJ->m_dDisGirderFrLine[1][k++] = o;
    }
}

}  // namespace

TEST(ShoeAutoBasicGirder, RadialTakesTheShorterOuterGirder)
{
    // On the left-turning curve a girder left of the alignment (negative
    // offset) is shorter between square supports: l = 30000 (R + o) / R.
    SlabBridge curve(kOnCurve);
    SetOffsets(curve, {-3000, 0, 3000});
    EXPECT_EQ(curve.p.GetNumberBasicGirderByBangsa(1), 0);
    SetOffsets(curve, {3000, 0, -3000});
    EXPECT_EQ(curve.p.GetNumberBasicGirderByBangsa(1), 2);
    // Equal lengths on the tangent: the last girder.
    SlabBridge tangent(kOnTangent);
    SetOffsets(tangent, {-3000, 0, 3000});
    EXPECT_EQ(tangent.p.GetNumberBasicGirderByBangsa(1), 2);
    // No girders.
    SlabBridge skew(kOnTangent, 3, 70);
    SetOffsets(skew, {});
    EXPECT_EQ(skew.p.GetNumberBasicGirderByBangsa(0), 0);
    EXPECT_EQ(skew.p.GetNumberBasicGirderParallel(0), 0);
    EXPECT_THROW(skew.p.GetNumberBasicGirderByBangsa(3), CInvalidArgException);
}

TEST(ShoeAutoBasicGirder, ParallelOffsets)
{
    SlabBridge curve(kOnCurve);
    SetOffsets(curve, {-3000, -500, 2500});
    EXPECT_EQ(curve.p.GetNumberBasicGirderParallel(1), 0);
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 0), 0);
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 2), 5500);
    curve.p.GetBeamArrange()->m_bSameDisGirderParallel = 1;
    curve.p.GetBeamArrange()->m_dDisGirderParallel = 2000;
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 0), 0);
    EXPECT_EQ(curve.p.GetDisBaseGirderParallel(1, 2), 4000);

    SlabBridge tangent(kOnTangent);
    SetOffsets(tangent, {-3000, -500, 2500});
    EXPECT_EQ(tangent.p.GetNumberBasicGirderParallel(1), 2);
    EXPECT_EQ(tangent.p.GetDisBaseGirderParallel(1, 2), 0);
    EXPECT_EQ(tangent.p.GetDisBaseGirderParallel(1, 0), -5500);
    EXPECT_THROW(tangent.p.GetDisBaseGirderParallel(1, 40), CInvalidArgException);
}
