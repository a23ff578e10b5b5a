/*
 * Checks how the point, double and vector arrays are stored, loaded and copied. StoreObject turns
 * an array into bytes, compared with a ByteBuilder sequence: a 32-bit count, then the values as
 * 64-bit doubles. LoadObject goes the other way, and the tests look at what the target holds after
 * success or after a CArchiveException.
 */
#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "util/PointArray.h"

TEST(CDPointArray, ArchiveForms)
{
    CDPointArray empty;
    EXPECT_EQ(StoreObject(empty), ByteBuilder().i32(0).bytes());

    CDPointArray one;
    EXPECT_EQ(one.Add(CDPoint(1, 2)), 0);
    EXPECT_EQ(one.Add(CDPoint(3, 4)), 1);
    // Shrinking drops (3, 4), so only the count 1 and (1, 2) are stored.
    one.SetSize(1);
    EXPECT_EQ(StoreObject(one), ByteBuilder().i32(1).f64(1).f64(2).bytes());

    CDPointArray three;
    three.SetSize(3);
    // 4 count bytes plus 3 points of 16 bytes: slots made by SetSize are stored too.
    EXPECT_EQ(StoreObject(three).size(), 52u);
    CVectorArray v3;
    for (int i = 0; i < 3; ++i)
        v3.Add(CVector(i, 2, 3));
    EXPECT_EQ(StoreObject(v3), ByteBuilder().i32(3).f64(0).f64(2).f64(3).f64(1).f64(2).f64(3).f64(2).f64(2).f64(3).bytes());
    CDoubleArray d3;
    d3.Add(1); d3.Add(2); d3.Add(3);
    EXPECT_EQ(StoreObject(d3).size(), 28u);
}

TEST(CDPointArray, LoadKeepsTheElementObjectsItReuses)
{
    CDPointArray src;
    src.Add(CDPoint(7, 8));
    src.Add(CDPoint(9, 10));
    Bytes bytes = StoreObject(src);

    CDPointArray dst;
    dst.SetSize(5);
    // Addresses are taken before the load, to show that shrinking from 5 to 2 keeps these two
    // objects.
    CDPoint* first = dst.GetAt(0);
    CDPoint* second = dst.GetAt(1);
    EXPECT_EQ(LoadObject(dst, bytes), 0u);
    ASSERT_EQ(dst.GetSize(), 2);
    EXPECT_EQ(dst.GetAt(0), first);
    EXPECT_EQ(dst.GetAt(1), second);
    EXPECT_EQ(dst.GetAt(1)->y, 10);
    EXPECT_EQ(dst.GetGrowBy(), 16);

    CDPointArray three;
    three.SetSize(3);
    LoadObject(three, ByteBuilder().i32(0));
    EXPECT_EQ(three.GetSize(), 0);
}

TEST(CDPointArray, HostileCountsFailAtOnce)
{
    CDPointArray p;
    p.Add(CDPoint(1, 1));
    EXPECT_THROW(LoadObject(p, ByteBuilder().i32(0x7FFFFFFF)), CArchiveException);
    EXPECT_THROW(LoadObject(p, ByteBuilder().i32(-1)), CArchiveException);
    EXPECT_EQ(p.GetSize(), 1);
    CDoubleArray d;
    EXPECT_THROW(LoadObject(d, ByteBuilder().i32(0x7FFFFFFF)), CArchiveException);
    // A small count fails too when the data ends early: 2 doubles need 16 bytes, 8 follow.
    EXPECT_THROW(LoadObject(d, ByteBuilder().i32(2).f64(1)), CArchiveException);
    CVectorArray v;
    EXPECT_THROW(LoadObject(v, ByteBuilder().i32(0x7FFFFFFF)), CArchiveException);
    EXPECT_EQ(v.GetSize(), 0);
}

TEST(CDoubleArray, LoadedValuesAndCopies)
{
    CDoubleArray d;
    LoadObject(d, ByteBuilder().i32(2).f64(1.5).f64(-2));
    ASSERT_EQ(d.GetSize(), 2);
    EXPECT_EQ(*static_cast<double*>(d[1]), -2);
    CDoubleArray copy(d);
    // Indexing yields element addresses, so this proves separate storage, not different values.
    EXPECT_NE(copy[0], d[0]);
    EXPECT_EQ(*static_cast<double*>(copy[0]), 1.5);
    copy = copy;
    EXPECT_EQ(copy.GetSize(), 2);
    CDoubleArray empty;
    copy = empty;
    EXPECT_EQ(copy.GetSize(), 0);
}

TEST(CVectorArray, RemoveAtAndCopies)
{
    CVectorArray v;
    for (int i = 0; i < 5; ++i)
        v.Add(CVector(i, 0, 0));
    // Removes two elements from index 1 on: x values 0, 3, 4 remain.
    v.RemoveAt(1, 2);
    ASSERT_EQ(v.GetSize(), 3);
    EXPECT_EQ(v.GetAt(1).x, 3);
    CVectorArray w(v);
    EXPECT_EQ(w.GetAt(2).x, 4);
    EXPECT_NE(w[0], v[0]);
    CDPointArray a;
    a.Add(CDPoint(1, 1));
    CDPointArray b(a);
    CDPointArray moved(std::move(b));
    EXPECT_EQ(moved.GetSize(), 1);
    EXPECT_EQ(b.GetSize(), 0);
    a = a;
    EXPECT_EQ(a.GetSize(), 1);
}
