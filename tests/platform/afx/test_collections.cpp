/*
 * Checks the index arithmetic of the array classes, that an array of object pointers does not own
 * what it points to, and the archived form of a string array.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"

TEST(Collections, ArraySemantics)
{
    CDWordArray a;
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetUpperBound(), -1);
    a.SetSize(3, 8);
    EXPECT_EQ(a.GetGrowBy(), 8);
    EXPECT_EQ(a[0], 0ul);
    // Add returns the index of the new element, 3. Storing at index 6 then grows the array to 7
    // and zero-fills the gap at 4 and 5.
    EXPECT_EQ(a.Add(9), 3);
    a.SetAtGrow(6, 4);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a[5], 0ul);
    a.InsertAt(1, 77, 2);
    EXPECT_EQ(a.GetSize(), 9);
    EXPECT_EQ(a[1], 77ul);
    EXPECT_EQ(a[2], 77ul);
    a.RemoveAt(1, 2);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a[3], 9ul);
    a.ElementAt(0) = 5;
    EXPECT_EQ(a.GetAt(0), 5ul);
    CDWordArray b;
    b.Copy(a);
    EXPECT_EQ(b.Append(a), 7);
    EXPECT_EQ(b.GetSize(), 14);
    // The size is 7, so 6 is the last valid index. Removing three elements from 5 would reach
    // index 7 and is refused too.
    EXPECT_THROW(a.GetAt(7), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(5, 3), CInvalidArgException);
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(Collections, RemovingAPointerSlotDoesNotDeleteTheObject)
{
    struct Counted : CObject {
        explicit Counted(int* c) : count(c) {}
        ~Counted() override { ++*count; }
        int* count;
    };
    int deleted = 0;
    Counted obj(&deleted);
    CObArray arr;
    arr.Add(&obj);
    arr.RemoveAt(0);
    arr.Add(&obj);
    arr.RemoveAll();
    // Checked while obj is still alive. Its own destructor raises the counter later, at the end of
    // the test.
    EXPECT_EQ(deleted, 0);
}

TEST(Collections, StringArrayArchive)
{
    CStringArray a;
    a.Add("하나");
    a.Add("");
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        a.Serialize(ar);
    }
    // A 16-bit count, then a one-byte prefix with four bytes of text, then the lone prefix of the
    // empty string. The storing archive is scoped so that it has flushed before this check.
    EXPECT_EQ(f.GetLength(), 2u + 1u + 4u + 1u);
    f.SeekToBegin();
    CStringArray b;
    CArchive ar(&f, CArchive::load);
    b.Serialize(ar);
    ASSERT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b[0], "하나");
}
