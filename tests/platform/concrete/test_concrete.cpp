/*
 * Exercises the plan measures of twin vectors, the array that owns copies of them, an area shape
 * holding such an array, the angle test of rebar placing and the byte form of a rebar. Array items
 * go in through Add, are read by index and leave through RemoveAt, while bad indexes must throw.
 * The rebar tests match StoreObject's output with a block built by hand, then feed such blocks to
 * LoadObject.
 */
#include <gtest/gtest.h>

#include "platform/concrete/Rebar.h"
#include "platform/concrete/RebarPlacing.h"
#include "platform/concrete/TwinVector.h"
#include "platform/concrete/TwinVectorAreaShape.h"
#include "support/Bytes.h"

TEST(TwinVector, MeasuresOfAnItem)
{
    // The ends differ by (3, -4, -1). A length of 5 shows that z is left out, as it would
    // otherwise be sqrt(26), and the vertical length is the size of the y difference.
    CTwinVector tv(CVector(1, 5, 0), CVector(4, 1, -1));
    EXPECT_DOUBLE_EQ(tv.GetLength(), 5.0);
    EXPECT_DOUBLE_EQ(tv.GetVerLength(), 4.0);
    EXPECT_DOUBLE_EQ(tv.GetXyMid().x, 2.5);
    EXPECT_DOUBLE_EQ(tv.GetXyMid().y, 3.0);
    EXPECT_DOUBLE_EQ(tv.GetXyDir().x, 0.6);
    EXPECT_DOUBLE_EQ(tv.GetXyDir().y, -0.8);
    EXPECT_DOUBLE_EQ(tv.GetXyDir(TRUE).x, -0.6);

    CTwinVector zero;
    EXPECT_EQ(zero.GetLength(), 0.0);
    // With both ends equal there is no direction, so a zero vector is expected instead of a
    // division by zero.
    EXPECT_EQ(zero.GetXyDir().GetLength(), 0.0);
}

TEST(TwinVectorArray, OwnsCopiesAndCopiesDeeply)
{
    CTwinVectorArray arr;
    CTwinVector tv(CVector(0, 0, 0), CVector(1, 0, 0));
    tv.m_sInfo = "face";
    EXPECT_EQ(arr.Add(tv), 0);
    tv.m_v2.x = 7;  // the array holds its own copy
    EXPECT_EQ(arr.Add(tv), 1);
    EXPECT_EQ(arr.GetSize(), 2);
    EXPECT_EQ(arr[0].m_v2.x, 1.0);
    EXPECT_EQ(arr.GetAt(1).m_v2.x, 7.0);
    EXPECT_EQ(arr[0].m_sInfo, "face");

    arr.GetAt(0).m_v1.y = 3;  // items are modifiable in place
    EXPECT_EQ(arr[0].m_v1.y, 3.0);

    CTwinVectorArray copy(arr);
    copy[1].m_v2.x = 9;
    EXPECT_EQ(arr[1].m_v2.x, 7.0);
    // Self-assignment must keep the items; clearing the target before copying would lose them.
    copy = copy;
    EXPECT_EQ(copy.GetSize(), 2);

    EXPECT_THROW(arr.GetAt(2), CInvalidArgException);
    EXPECT_THROW(arr[-1], CInvalidArgException);

    arr.RemoveAll();
    EXPECT_EQ(arr.GetSize(), 0);
    EXPECT_EQ(copy.GetSize(), 2);
}

TEST(TwinVectorArray, RemoveAtClosesTheGap)
{
    CTwinVectorArray arr;
    for (int i = 0; i < 5; ++i)
        arr.Add(CTwinVector(CVector(i, 0, 0), CVector(i, 1, 0)));
    // The second argument is a count: items 1 and 2 go, and 3 and 4 move down.
    arr.RemoveAt(1, 2);
    ASSERT_EQ(arr.GetSize(), 3);
    EXPECT_EQ(arr[0].m_v1.x, 0.0);
    EXPECT_EQ(arr[1].m_v1.x, 3.0);
    EXPECT_EQ(arr[2].m_v1.x, 4.0);
    arr.RemoveAt(2);
    arr.RemoveAt(0, 0);
    ASSERT_EQ(arr.GetSize(), 2);
    EXPECT_EQ(arr[1].m_v1.x, 3.0);

    // Removing two from index 1 would need three items and only two are left; a refused call must
    // leave the array unchanged.
    EXPECT_THROW(arr.RemoveAt(1, 2), CInvalidArgException);
    EXPECT_THROW(arr.RemoveAt(-1), CInvalidArgException);
    EXPECT_THROW(arr.RemoveAt(0, -1), CInvalidArgException);
    EXPECT_EQ(arr.GetSize(), 2);
    arr.RemoveAt(0, 2);
    EXPECT_EQ(arr.GetSize(), 0);
}

TEST(TwinVectorAreaShape, AssignmentCopiesTheBoundary)
{
    CTwinVectorAreaShape a, b;
    a.m_nNum = 3;
    a.m_tvArr.Add(CTwinVector(CVector(0, 0, 0), CVector(0, 1, 0)));
    // The target starts with two items, so a size of 1 afterwards proves replacement, not
    // appending.
    b.m_tvArr.Add(CTwinVector());
    b.m_tvArr.Add(CTwinVector());
    b = a;
    EXPECT_EQ(b.m_nNum, 3);
    ASSERT_EQ(b.m_tvArr.GetSize(), 1);
    EXPECT_EQ(b.m_tvArr[0].m_v2.y, 1.0);
}

TEST(RebarPlacing, IsIncludeAngle)
{
    // Both ends count as inside, and angles are compared by full turns: 405 acts as 45, -30 as
    // 330. A range may cross zero, as 350..10 does, and equal ends hold just that one angle.
    struct Case {
        double ang, stt, end;
        int expected;
    } cases[] = {
        {45, 0, 90, 1},     {0, 0, 90, 1},       {90, 0, 90, 1},     {90.0001, 0, 90, 0},
        {180, 0, 90, 0},    {5, 350, 10, 1},     {355, 350, 10, 1},  {20, 350, 10, 0},
        {300, 270, 450, 1}, {45, 270, 450, 1},   {91, 270, 450, 0},  {405, 0, 90, 1},
        {-30, 300, 340, 1}, {10, 10, 10, 1},     {11, 10, 10, 0},    {123, 0, 360, 1},
        {200, 20, 200, 1},  {200, 200, 380, 1},  {21, 200, 380, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRebarPlacing::IsIncludeAngle(c.ang, c.stt, c.end), c.expected)
            << c.ang << " in " << c.stt << ".." << c.end;
}

TEST(Rebar, BlockAndAssignment)
{
    CRebar bar;
    bar.m_sName = "F1";
    bar.m_dDia = 16;
    bar.m_dLength = 1250.5;
    bar.m_nQty = 12;
    Bytes expected = ByteBuilder().i32(1).str("F1").f64(16).f64(1250.5).i32(12);
    EXPECT_EQ(StoreObject(bar), expected);

    CRebar loaded;
    EXPECT_EQ(LoadObject(loaded, expected), 0u);
    EXPECT_EQ(loaded.m_sName, "F1");
    EXPECT_EQ(loaded.m_dLength, 1250.5);
    EXPECT_EQ(loaded.m_nQty, 12);

    CRebar copy;
    copy = bar;
    EXPECT_EQ(StoreObject(copy), expected);
    CRebar fresh;
    EXPECT_EQ(StoreObject(fresh).size(), CRebar::nMinArchiveBytes);
}

TEST(Rebar, RefusesBadBlocks)
{
    CRebar bar;
    // This block is complete and differs from a good one in its version, so the refusal must come
    // from the version check.
    Bytes other = ByteBuilder().i32(2).str("").f64(0).f64(0).i32(0);
    try {
        LoadObject(bar, other);
        FAIL() << "an unknown version was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    Bytes truncated = ByteBuilder().i32(1).str("F1").f64(16);
    EXPECT_THROW(LoadObject(bar, truncated), CArchiveException);
}
