#include <gtest/gtest.h>

#include <string>

#include "catalogue/BeamDB.h"
#include "catalogue/BeamSectionFile.h"
#include "support/Bytes.h"

namespace {

CBeamData& Beam(CObArray& list, INT_PTR i) { return *static_cast<CBeamData*>(list[i]); }

std::string Name(const CBeamData& g) { return std::string(g.m_sName.GetString()); }

Bytes Export(CObArray& list, INT_PTR nFirst, INT_PTR nLast)
{
    return StoreWith([&](CArchive& ar) { StoreBeamSectionFile(ar, list, nFirst, nLast); });
}

// Imports bytes into list; the number appended, or -1 when the archive
// exception left the import.
INT_PTR Import(CObArray& list, const Bytes& bytes)
{
    INT_PTR n = -1;
    try {
        LoadWith(bytes, [&](CArchive& ar) { n = LoadBeamSectionFile(ar, list); });
    } catch (const CArchiveException&) {
        return -1;
    }
    return n;
}

void ExpectSameGirders(CObArray& a, INT_PTR nFirstA, CObArray& b, INT_PTR nFirstB, INT_PTR n)
{
    ASSERT_GE(a.GetSize(), nFirstA + n);
    ASSERT_GE(b.GetSize(), nFirstB + n);
    for (INT_PTR i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Beam(a, nFirstA + i) == Beam(b, nFirstB + i));
        EXPECT_EQ(Name(Beam(a, nFirstA + i)), Name(Beam(b, nFirstB + i)));
        EXPECT_EQ(Beam(a, nFirstA + i).m_sNote, Beam(b, nFirstB + i).m_sNote);
        EXPECT_EQ(Beam(a, nFirstA + i).m_bFlag, Beam(b, nFirstB + i).m_bFlag);
    }
}

}  // namespace

TEST(BeamSectionFile, ACountThenEachGirderAsItStoresItself)
{
    CBeamDB db;
    CObArray& road = db.m_arrBeamIpcRoad;

    // One girder.
    EXPECT_EQ(Export(road, 4, 4), ByteBuilder().i32(1).raw(StoreObject(Beam(road, 4))).bytes());

    // A range, in list order, nothing after the last girder.
    ByteBuilder all;
    all.i32(road.GetSize());
    for (INT_PTR i = 0; i < road.GetSize(); ++i)
        all.raw(StoreObject(Beam(road, i)));
    EXPECT_EQ(Export(road, 0, road.GetSize() - 1), all.bytes());

    // A slot a host left empty stores a default girder.
    CObArray holes;
    holes.Add(nullptr);
    CBeamData fresh;
    EXPECT_EQ(Export(holes, 0, 0), ByteBuilder().i32(1).raw(StoreObject(fresh)).bytes());
    holes.RemoveAll();
}

TEST(BeamSectionFile, ARangeOutsideTheListWritesNothing)
{
    CBeamDB db;
    const struct {
        INT_PTR first, last;
    } ranges[] = {{0, 3}, {-1, 0}, {2, 0}, {3, 3}, {0, -2}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.first);
        CMemFile f;
        {
            CArchive ar(&f, CArchive::store);
            EXPECT_THROW(StoreBeamSectionFile(ar, db.m_arrBeamPscRoad, r.first, r.last), CInvalidArgException);
            ar.Close();
        }
        EXPECT_EQ(f.GetLength(), 0u);
    }
    // The empty fifth list has no girder 0 to write; none of it is a count of 0.
    {
        CMemFile f;
        CArchive ar(&f, CArchive::store);
        EXPECT_THROW(StoreBeamSectionFile(ar, db.m_arrBeamPf, 0, 0), CInvalidArgException);
    }
    EXPECT_EQ(Export(db.m_arrBeamPf, 0, -1), ByteBuilder().i32(0).bytes());
    EXPECT_EQ(Export(db.m_arrBeamPscRoad, 1, 0), ByteBuilder().i32(0).bytes());
}

TEST(BeamSectionFile, ImportAppendsAndReproducesTheList)
{
    CBeamDB db;
    CObArray& rail = db.m_arrBeamIpcRail;
    const Bytes file = Export(rail, 0, rail.GetSize() - 1);

    ASSERT_EQ(db.m_arrBeamPf.GetSize(), 0);
    EXPECT_EQ(Import(db.m_arrBeamPf, file), 12);
    ExpectSameGirders(db.m_arrBeamPf, 0, rail, 0, 12);
    // Exporting the imported list gives back the file.
    EXPECT_EQ(Export(db.m_arrBeamPf, 0, 11), file);

    // A second import appends the same girders again; nothing is compared.
    EXPECT_EQ(Import(db.m_arrBeamPf, file), 12);
    ASSERT_EQ(db.m_arrBeamPf.GetSize(), 24);
    ExpectSameGirders(db.m_arrBeamPf, 12, rail, 0, 12);

    // Into a list that holds girders: they stay before the new ones.
    const Bytes one = Export(db.m_arrBeamPscRoad, 1, 1);
    EXPECT_EQ(Import(db.m_arrBeamPscRail, one), 1);
    ASSERT_EQ(db.m_arrBeamPscRail.GetSize(), 3);
    EXPECT_EQ(Name(Beam(db.m_arrBeamPscRail, 0)), "철도교 PSC L = 20m");
    ExpectSameGirders(db.m_arrBeamPscRail, 2, db.m_arrBeamPscRoad, 1, 1);
}

TEST(BeamSectionFile, CountsOfNoGirders)
{
    CBeamDB db;
    for (long n : {0L, -1L, -2147483647L - 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Import(db.m_arrBeamPf, ByteBuilder().i32(n)), 0);
        EXPECT_EQ(db.m_arrBeamPf.GetSize(), 0);
    }
    EXPECT_EQ(Import(db.m_arrBeamPf, Bytes{}), -1);  // not even a count
}

// Every whole girder before the damage stays, whatever the count says.
TEST(BeamSectionFile, AFileThatEndsEarlyKeepsTheGirdersReadBeforeIt)
{
    CBeamDB db;
    CObArray& road = db.m_arrBeamPscRoad;
    ASSERT_EQ(road.GetSize(), 3);
    const Bytes whole = Export(road, 0, 2);
    // Three blocks of 470 bytes after the count: they end at 474, 944, 1414.
    const size_t nFirst = 4 + StoreObject(Beam(road, 0)).size();
    const size_t nSecond = nFirst + StoreObject(Beam(road, 1)).size();
    ASSERT_EQ(nFirst, 474u);
    ASSERT_EQ(nSecond, 944u);
    ASSERT_EQ(whole.size(), 1414u);

    // The second girder's name says it runs past the end.
    Bytes badSecond = whole;
    const size_t nSecondName = nFirst + 4 + 2 * (4 + 4 + 16 * 8);
    badSecond[nSecondName] = 0xFF;
    badSecond.insert(badSecond.begin() + nSecondName + 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    // The whole file behind a count no file can hold.
    Bytes hugeCount = whole;
    for (size_t i = 0; i < 4; ++i)
        hugeCount[i] = i < 3 ? 0xFF : 0x7F;

    auto cut = [&](size_t n) { return Bytes(whole.begin(), whole.begin() + n); };
    struct Case {
        const char* what;
        Bytes file;
        INT_PTR nKept;
    } const cases[] = {
        {"in the count", cut(2), 0},
        {"a count and nothing", cut(4), 0},
        {"in the first girder", cut(nFirst - 1), 0},
        {"after the first girder", cut(474), 1},
        {"in the second girder", cut(574), 1},
        {"after the second girder", cut(944), 2},
        {"in the third girder", cut(nSecond + 100), 2},
        {"one byte short", cut(whole.size() - 1), 2},
        {"a bad second girder", badSecond, 1},
        {"the count 0x7fffffff", hugeCount, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CObArray list;
        EXPECT_EQ(Import(list, c.file), -1);
        ASSERT_EQ(list.GetSize(), c.nKept);
        ExpectSameGirders(list, 0, road, 0, c.nKept);
        MakeObjArray<CBeamData>(0, list);
    }
}

// Hostile counts and lengths end at the bytes the file holds: the girders
// before them are kept, and nothing is allocated for what is not there.
TEST(BeamSectionFile, HostileCountsAndLengthsEndAtTheFileEnd)
{
    CBeamDB db;
    const Bytes one = StoreObject(Beam(db.m_arrBeamIpcRoad, 0));
    // The girder's name: after the version and the two sections.
    const size_t nName = 4 + 2 * (4 + 4 + 16 * 8);
    ASSERT_EQ(one[nName], Beam(db.m_arrBeamIpcRoad, 0).m_sName.GetLength());

    Bytes hugeName = one;
    hugeName[nName] = 0xFF;
    hugeName.insert(hugeName.begin() + nName + 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    struct Case {
        const char* what;
        Bytes file;
        INT_PTR nKept;
    } const cases[] = {
        {"a count the bytes cannot hold", ByteBuilder().i32(2).raw(one), 1},
        {"the largest count", ByteBuilder().i32(0x7FFFFFFF).raw(one), 1},
        {"the largest count and a text length beyond the file", ByteBuilder().i32(0x7FFFFFFF).raw(hugeName), 0},
        {"a girder and a text length beyond the file", ByteBuilder().i32(2).raw(one).raw(hugeName), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CObArray list;
        EXPECT_EQ(Import(list, c.file), -1);
        ASSERT_EQ(list.GetSize(), c.nKept);
        ExpectSameGirders(list, 0, db.m_arrBeamIpcRoad, 0, c.nKept);
        MakeObjArray<CBeamData>(0, list);
    }
}
