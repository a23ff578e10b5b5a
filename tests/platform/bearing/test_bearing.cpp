/*
 * Pins down the archive block of a bearing byte for byte, and what is refused on loading. The
 * block is a version, the fix type, the name and two doubles, and an assigned copy must store the
 * same bytes.
 */
#include <gtest/gtest.h>

#include "platform/bearing/BearingData.h"
#include "support/Bytes.h"

TEST(BearingData, DefaultsBlockAndAssignment)
{
    CBearingData b;
    EXPECT_NE(b.m_nTypeFix, CBearingData::TYPE_FIX);  // a new bearing is not fixed
    Bytes fresh = StoreObject(b);
    // Ties the constant to the writer: a field added to the block has to raise it too.
    EXPECT_EQ(fresh.size(), CBearingData::nMinArchiveBytes);

    b.m_nTypeFix = CBearingData::TYPE_FIX;
    b.m_sName = "POT-2500";
    b.m_dCapacity = 2500;
    b.m_dMovement = 50;
    Bytes expected = ByteBuilder().i32(1).i32(0).str("POT-2500").f64(2500).f64(50);
    EXPECT_EQ(StoreObject(b), expected);

    CBearingData loaded;
    EXPECT_EQ(LoadObject(loaded, expected), 0u);
    EXPECT_EQ(loaded.m_nTypeFix, 0);
    EXPECT_EQ(loaded.m_sName, "POT-2500");

    CBearingData copy;
    copy = b;
    EXPECT_EQ(StoreObject(copy), expected);
}

TEST(BearingData, RefusesBadBlocks)
{
    CBearingData b;
    try {
        LoadObject(b, ByteBuilder().i32(0).i32(0).str("").f64(0).f64(0));
        FAIL() << "an unknown version was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    EXPECT_THROW(LoadObject(b, ByteBuilder().i32(1).i32(0).str("POT")), CArchiveException);
}
