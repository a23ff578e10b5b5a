/*
 * Tests the templates that resize, copy and archive a CObArray of heap records. Each record logs
 * its id in a shared list when it is destroyed, which is how the tests see the order of deletion
 * and whether loading reuses objects. The array holds plain pointers, so the fixture or the test
 * has to delete what is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/ObjArray.h"
#include "support/Bytes.h"

namespace {

std::vector<int> g_deleted;

class CTestRecord : public CObject {
public:
    CTestRecord() : m_nId(s_nextId++) {}
    ~CTestRecord() override { g_deleted.push_back(m_nId); }
    // The id is not copied, so it keeps naming the same object after an assignment.
    CTestRecord& operator=(const CTestRecord& r)
    {
        m_nValue = r.m_nValue;
        return *this;
    }
    void Serialize(CArchive& ar) override
    {
        // A record takes eight bytes: the version 1, then the value.
        if (ar.IsStoring())
            ar << 1 << m_nValue;
        else {
            int version;
            ar >> version >> m_nValue;
        }
    }
    static inline int s_nextId = 0;
    int m_nId;
    int m_nValue = 0;
};

class CBigRecord : public CTestRecord {
public:
    // Records of this type still serialize to eight bytes; only the declared minimum is larger,
    // which isolates its effect on the count check.
    static constexpr ULONGLONG nMinArchiveBytes = 1000;
};

struct ObjArrayTest : ::testing::Test {
    void SetUp() override { g_deleted.clear(); }
    void TearDown() override
    {
        for (INT_PTR i = 0; i < arr.GetSize(); ++i)
            delete static_cast<CTestRecord*>(arr[i]);
    }
    int Id(INT_PTR i) { return static_cast<CTestRecord*>(arr[i])->m_nId; }
    CObArray arr;
};

}  // namespace

TEST_F(ObjArrayTest, MakeDeletesFromTheEndAndReturnsTheDifference)
{
    EXPECT_EQ(MakeObjArray<CTestRecord>(4, arr), 4);
    // The ids are read before shrinking, as the objects are gone afterwards.
    int last = Id(3), third = Id(2);
    EXPECT_EQ(MakeObjArray<CTestRecord>(2, arr), -2);
    EXPECT_EQ(g_deleted, (std::vector<int>{last, third}));
    // A negative size changes nothing and returns 0, whereas 0 empties the list.
    EXPECT_EQ(MakeObjArray<CTestRecord>(-1, arr), 0);
    EXPECT_EQ(arr.GetSize(), 2);
    EXPECT_EQ(MakeObjArray<CTestRecord>(0, arr), -2);
    EXPECT_EQ(arr.GetSize(), 0);
}

TEST_F(ObjArrayTest, CopyDeletesSurplusInAscendingOrder)
{
    CObArray src;
    MakeObjArray<CTestRecord>(2, src);
    static_cast<CTestRecord*>(src[1])->m_nValue = 42;
    MakeObjArray<CTestRecord>(5, arr);
    std::vector<int> surplus = {Id(2), Id(3), Id(4)};
    g_deleted.clear();
    // The copy returns the resulting size, not the difference that MakeObjArray returns.
    EXPECT_EQ(CopyObjArray<CTestRecord>(arr, src), 2);
    EXPECT_EQ(g_deleted, surplus);
    EXPECT_EQ(static_cast<CTestRecord*>(arr[1])->m_nValue, 42);
    EXPECT_EQ(CopyObjArray<CTestRecord>(arr, arr), 2);
    EXPECT_EQ(arr.GetSize(), 2);

    CObArray empty;
    EXPECT_EQ(CopyObjArray<CTestRecord>(empty, src), 2);
    EXPECT_EQ(static_cast<CTestRecord*>(empty[1])->m_nValue, 42);
    // TearDown only covers arr, so the local arrays are emptied here.
    MakeObjArray<CTestRecord>(0, empty);
    MakeObjArray<CTestRecord>(0, src);
}

TEST_F(ObjArrayTest, ArchiveFormAndInPlaceLoading)
{
    CObArray none;
    EXPECT_EQ(StoreWith([&](CArchive& ar) { SerializeObjArray<CTestRecord>(ar, none); }), ByteBuilder().i32(0).bytes());

    MakeObjArray<CTestRecord>(3, arr);
    std::vector<CObject*> before = {arr[0], arr[1], arr[2]};
    Bytes three = ByteBuilder().i32(3).i32(1).i32(10).i32(1).i32(20).i32(1).i32(30);
    g_deleted.clear();
    LoadWith(three, [&](CArchive& ar) { SerializeObjArray<CTestRecord>(ar, arr); });
    EXPECT_TRUE(g_deleted.empty());
    // The stored count equals the current size, so the same objects are refilled and pointers to
    // them stay valid.
    EXPECT_EQ((std::vector<CObject*>{arr[0], arr[1], arr[2]}), before);
    EXPECT_EQ(static_cast<CTestRecord*>(arr[2])->m_nValue, 30);
    EXPECT_EQ(StoreWith([&](CArchive& ar) { SerializeObjArray<CTestRecord>(ar, arr); }), three);

    // A negative count reads no element and keeps the list.
    size_t left = LoadWith(ByteBuilder().i32(-5).i32(99), [&](CArchive& ar) { SerializeObjArray<CTestRecord>(ar, arr); });
    // The four bytes left are the 99 after the count.
    EXPECT_EQ(left, 4u);
    EXPECT_EQ(arr.GetSize(), 3);

    LoadWith(ByteBuilder().i32(0), [&](CArchive& ar) { SerializeObjArray<CTestRecord>(ar, arr); });
    EXPECT_EQ(arr.GetSize(), 0);
}

TEST_F(ObjArrayTest, HostileCountIsRefusedBeforeCreatingElements)
{
    EXPECT_THROW(LoadWith(ByteBuilder().i32(0x7FFFFFFF), [&](CArchive& ar) { SerializeObjArray<CTestRecord>(ar, arr); }),
                 CArchiveException);
    EXPECT_EQ(arr.GetSize(), 0);
    // The record's own minimum size counts: 3 records of 1000 bytes cannot be in 24.
    EXPECT_THROW(LoadWith(ByteBuilder().i32(3).zeros(24), [&](CArchive& ar) { SerializeObjArray<CBigRecord>(ar, arr); }),
                 CArchiveException);
    // At eight bytes each, three records would just fit in 24, so only the declared 1000 causes
    // the refusal.
    EXPECT_EQ(arr.GetSize(), 0);
}
