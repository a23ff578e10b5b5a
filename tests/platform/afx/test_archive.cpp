/*
 * Pins down the bytes that CArchive writes and the way it fails on short or oversized input, then
 * the files beneath it. Most tests run a lambda over an archive through StoreWith, which returns
 * the stored bytes, or LoadWith, which returns how many bytes were left unread. Expected bytes are
 * built by hand with ByteBuilder. The group and table calls are held to the results of single
 * reads and writes, through small buffers and through sources that deliver their bytes in pieces.
 * The last tests cover CMemFile on its own.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <climits>
#include <cstdio>

#include "platform/afx/afx.h"
#include "support/Bytes.h"

TEST(Archive, ScalarFormsAreLittleEndian)
{
    // The static type of each operand picks the stored width, hence the casts. A long and a DWORD
    // take 4 bytes in the archive even where they are wider in memory.
    Bytes got = StoreWith([](CArchive& ar) {
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << 0x01020304 << static_cast<long>(-2)
           << static_cast<BOOL>(TRUE) << static_cast<UINT>(7u) << static_cast<DWORD>(0xFFFFFFFFul) << 1.0f << 1.0;
    });
    Bytes want = ByteBuilder()
                     .u8(0xAB)
                     .u16(0x1234)
                     .i32(0x01020304)
                     .i32(-2)
                     .i32(1)
                     .u32(7)
                     .u32(0xFFFFFFFF)
                     .u32(0x3F800000)
                     .f64(1.0);
    EXPECT_EQ(got, want);

    BYTE by; WORD w; int i; long l; BOOL b; UINT u; DWORD dw; float f; double d;
    // A result of 0 means the reads consumed exactly what the writes produced; a wrong width in
    // either direction would leave bytes over or run out.
    size_t left = LoadWith(want, [&](CArchive& ar) { ar >> by >> w >> i >> l >> b >> u >> dw >> f >> d; });
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, 0x01020304);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(b, TRUE);
    EXPECT_EQ(u, 7u);
    EXPECT_EQ(dw, 0xFFFFFFFFul);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, 1.0);
}

TEST(Archive, LongThatDoesNotFitIn32BitsIsRefused)
{
    // Needs a 64-bit long: 2147483648 is one more than 4 signed bytes can hold. Storing it throws
    // instead of silently dropping the high bits, while INT32_MIN still fits.
    EXPECT_THROW(StoreWith([](CArchive& ar) { ar << static_cast<long>(INT32_MAX) + 1; }), CArchiveException);
    EXPECT_THROW(StoreWith([](CArchive& ar) { ar << static_cast<DWORD>(0x100000000ul); }), CArchiveException);
    EXPECT_NO_THROW(StoreWith([](CArchive& ar) { ar << static_cast<long>(INT32_MIN); }));
}

TEST(Archive, StringLengthPrefixAtEachBoundary)
{
    // A length up to 0xFE takes one byte. From 0xFF on that byte is an 0xFF marker followed by a
    // WORD, and from 0xFFFF on the WORD is 0xFFFF too and a DWORD follows. So 0x10000 is stored as
    // FF, FF FF, 00 00 01 00.
    struct Case {
        size_t len;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {0xFE, {0xFE}},
        {0xFF, {0xFF, 0xFF, 0x00}},
        {0xFFFE, {0xFF, 0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString s(std::string(c.len, 'k'));
        Bytes got = StoreWith([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(got.size(), c.prefix.size() + c.len) << c.len;
        EXPECT_EQ(Bytes(got.begin(), got.begin() + static_cast<long>(c.prefix.size())), c.prefix) << c.len;
        // Starts non-empty so that the zero-length case proves the load replaces the old text.
        CString back("old");
        EXPECT_EQ(LoadWith(got, [&](CArchive& ar) { ar >> back; }), 0u);
        EXPECT_EQ(back, s) << c.len;
    }
}

TEST(Archive, KoreanStringIsStoredAsItsBytes)
{
    CString s("교량");
    Bytes got = StoreWith([&](CArchive& ar) { ar << s; });
    EXPECT_EQ(got, ByteBuilder().str(s.str()).bytes());
    // The prefix counts bytes, not characters: two syllables of two bytes each give 4. In UTF-8
    // the same text would take 6.
    EXPECT_EQ(got[0], 4);
}

TEST(Archive, TruncatedInputRaisesEndOfFile)
{
    Bytes full = ByteBuilder().i32(5).f64(2.5).str("abc");
    // The full input is 4 + 8 + 1 + 3 = 16 bytes, so cuts 0 to 15 each stop inside or just before
    // some value, and every one of them must throw.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        Bytes part(full.begin(), full.begin() + static_cast<long>(cut));
        try {
            LoadWith(part, [](CArchive& ar) {
                int i; double d; CString s;
                ar >> i >> d >> s;
            });
            FAIL() << "cut at " << cut;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(Archive, HostileStringLengthFailsBeforeAllocating)
{
    // The prefix announces 4294967280 bytes but two follow. The length has to be checked against
    // the bytes left before any memory is set aside; the time limit catches a load that fills a
    // huge string first.
    Bytes hostile = ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFF0u).raw({'a', 'b'});
    std::clock_t t0 = std::clock();
    CString s;
    EXPECT_THROW(LoadWith(hostile, [&](CArchive& ar) { ar >> s; }), CArchiveException);
    EXPECT_LT(static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC, 1.0);
}

TEST(Archive, CheckCountMeasuresTheBytesLeftAcrossTheBuffer)
{
    // More bytes than one buffer holds, so part of them are still in the file.
    Bytes data = ByteBuilder().i32(1).zeros(10000);
    LoadWith(data, [](CArchive& ar) {
        int i;
        ar >> i;
        // The count covers both what is already buffered and what is still in the file.
        EXPECT_EQ(ar.GetBytesLeft(), 10000u);
        // 1250 items of 8 bytes are exactly the 10000 left; one more needs 10008. The last call's
        // product does not fit in 64 bits, and it must be refused as well.
        EXPECT_NO_THROW(ar.CheckCount(1250, 8));
        EXPECT_THROW(ar.CheckCount(1251, 8), CArchiveException);
        EXPECT_THROW(ar.CheckCount(ULLONG_MAX, 16), CArchiveException);
        double d;
        for (int k = 0; k < 1250; ++k)
            ar >> d;
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
}

TEST(Archive, WordArrayForm)
{
    CWordArray a;
    a.Add(1);
    a.Add(0xBEEF);
    Bytes got = StoreObject(a);
    EXPECT_EQ(got, ByteBuilder().u16(2).u16(1).u16(0xBEEF).bytes());

    CWordArray big;
    big.SetSize(0xFFFF);
    Bytes bigBytes = StoreObject(big);
    // From 0xFFFF elements on, the count is a WORD of 0xFFFF followed by a DWORD, which makes 6
    // bytes before the elements.
    ASSERT_EQ(bigBytes.size(), 6u + 2u * 0xFFFF);
    EXPECT_EQ(Bytes(bigBytes.begin(), bigBytes.begin() + 6), ByteBuilder().u16(0xFFFF).u32(0xFFFF).bytes());
    CWordArray back;
    LoadObject(back, bigBytes);
    EXPECT_EQ(back.GetSize(), 0xFFFF);

    CWordArray hostile;
    // A count with no elements behind it is refused before the array is resized, so the array
    // stays empty.
    EXPECT_THROW(LoadObject(hostile, ByteBuilder().u16(0xFFFF).u32(0x7FFFFFFF)), CArchiveException);
    EXPECT_EQ(hostile.GetSize(), 0);
}

TEST(Archive, DiskFileRoundTrip)
{
    char path[] = "/tmp/korvane_archive_XXXXXX";
    // mkstemp replaces the X's with a unique name and creates the file. The descriptor is closed
    // because CFile opens the file by path.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&f, CArchive::store);
        for (int i = 0; i < 5000; ++i)
            ar << i << CString("항목");
        // The archive is closed before the file, since closing it writes out what is still
        // buffered.
        ar.Close();
        f.Close();
    }
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeRead | CFile::typeBinary));
        // Each pair takes 9 bytes: 4 for the int, 1 for the string length and 4 for two
        // double-byte syllables.
        EXPECT_EQ(f.GetLength(), 5000u * 9u);
        CArchive ar(&f, CArchive::load);
        for (int i = 0; i < 5000; ++i) {
            int v;
            CString s;
            ar >> v >> s;
            ASSERT_EQ(v, i);
            ASSERT_EQ(s, "항목");
        }
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
        int extra;
        EXPECT_THROW(ar >> extra, CArchiveException);
    }
    std::remove(path);

    CFile missing;
    CFileException e;
    EXPECT_FALSE(missing.Open("/nonexistent/dir/file", CFile::modeRead, &e));
    // Accepts either cause: badPath is compared with itself, and anything else has to be
    // fileNotFound.
    EXPECT_EQ(e.m_cause, CFileException::badPath == e.m_cause ? CFileException::badPath : CFileException::fileNotFound);
    EXPECT_THROW(CFile("/nonexistent/dir/file", CFile::modeRead), CFileException);
}

TEST(Archive, ExceptionsAreStdExceptions)
{
    try {
        LoadWith(Bytes{}, [](CArchive& ar) { int i; ar >> i; });
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("end of file"), std::string::npos);
    }
}

namespace {

// One value of each type the archive stores, with its bytes.
struct Scalars {
    // The integers are negative or have their top bit set, so a wrong width or sign extension
    // changes the value or its bytes.
    BYTE by = 0xF1;
    WORD w = 0xBEEF;
    short sh = -2;
    char ch = -3;
    int i = -123456789;
    UINT u = 0xFEDCBA98u;
    long l = INT32_MIN;
    DWORD dw = 0xFFFFFFFFul;
    LONGLONG ll = -0x123456789ABCDEFll;
    ULONGLONG ull = 0xF0E1D2C3B4A59687ull;
    float f = -1.5f;
    double d = 1.0 / 3.0;
    bool b = true;

    // Spells out the expected bytes without using the archive: -2 as 0xFFFE, -3 as 0xFD, -1.5f as
    // its bit pattern 0xBFC00000. One value adds 51 bytes, so with a 128-byte buffer the third
    // copy, bytes 102 to 152, crosses the buffer's end.
    void Add(ByteBuilder& bb) const
    {
        bb.u8(by).u16(w).u16(0xFFFE).u8(0xFD).i32(i).u32(u).i32(l).u32(dw);
        // The 64-bit values are written as two halves, low half first, which is the little-endian
        // order of the whole.
        bb.raw(ByteBuilder().i32(static_cast<uint32_t>(ll)).i32(static_cast<uint64_t>(ll) >> 32));
        bb.u32(ull & 0xFFFFFFFFu).u32(ull >> 32).u32(0xBFC00000u).f64(d).u8(1);
    }
    // Passes all fields as one argument pack, so the callback can treat them one by one or hand
    // them on in a single call. The order must match Add.
    template <class Fn>
    void Each(Fn fn)
    {
        fn(by, w, sh, ch, i, u, l, dw, ll, ull, f, d, b);
    }
    bool operator==(const Scalars&) const = default;
};

// How a load gets its bytes: in place from memory, or buffered from a file
// that hands them out in pieces.
struct Source {
    const char* name;
    size_t nPiece;  // 0: in place
};
// Pieces of 1 split every value wider than a byte, and 5 divides neither 4 nor 8, so the splits
// keep shifting through the values.
const Source kSources[] = {{"in place", 0}, {"pieces of 1", 1}, {"pieces of 5", 5}, {"pieces of 4096", 4096}};

template <class Fn>
size_t LoadFrom(const Source& src, const Bytes& bytes, Fn fn)
{
    return src.nPiece ? LoadInPieces(bytes, src.nPiece, 128, fn) : LoadWith(bytes, fn);
}

}  // namespace

// Values stored and loaded one at a time or several in one go give the same
// bytes, wherever the buffer's end falls among them.
TEST(Archive, ValueGroupsAreTheSingleValues)
{
    const int nCopies = 20;  // 61 bytes each: the groups straddle a 128-byte buffer
    Scalars v;
    ByteBuilder want;
    for (int n = 0; n < nCopies; ++n)
        v.Add(want);

    auto single = [&](CArchive& ar) {
        for (int n = 0; n < nCopies; ++n)
            v.Each([&](auto&... x) { (ar << ... << x); });
    };
    auto grouped = [&](CArchive& ar) {
        for (int n = 0; n < nCopies; ++n)
            v.Each([&](auto&... x) { ar.StoreFixed(x...); });
    };
    EXPECT_EQ(StoreWith(single), want.bytes());
    EXPECT_EQ(StoreWith(grouped), want.bytes());
    EXPECT_EQ(StoreWithBuffer(128, single), want.bytes());
    EXPECT_EQ(StoreWithBuffer(128, grouped), want.bytes());

    for (const Source& src : kSources) {
        std::vector<Scalars> got(nCopies);
        // A new Scalars already holds the expected values through its initializers. Without this
        // reset the comparison below would pass even if nothing were loaded.
        for (Scalars& s : got)
            s.Each([](auto&... x) { ((x = {}), ...); });
        EXPECT_EQ(LoadFrom(src, want, [&](CArchive& ar) {
                      for (Scalars& s : got)
                          s.Each([&](auto&... x) { ar.LoadFixed(x...); });
                  }),
                  0u)
            << src.name;
        for (const Scalars& s : got)
            EXPECT_TRUE(s == v) << src.name;
    }

    // A value too wide for its 4 bytes is refused in a group as alone.
    EXPECT_THROW(StoreWith([](CArchive& ar) { ar.StoreFixed(1.0, static_cast<long>(INT32_MAX) + 1); }),
                 CArchiveException);
    EXPECT_THROW(StoreWith([](CArchive& ar) { ar.StoreFixed(static_cast<DWORD>(0x100000000ul), 2); }),
                 CArchiveException);
}

// Tables of doubles take the bytes of their values one after another; a cut
// anywhere raises endOfFile after loading just the values (the whole records)
// single reads would have loaded.
TEST(Archive, DoubleTablesLoadLikeSingleValues)
{
    const size_t nRecords = 40, nPlain = 23;
    ByteBuilder bb;
    // The leading int puts every double at an offset of 4 modulo 8, so the tables start unaligned
    // and doubles straddle the end of a 128-byte buffer.
    bb.i32(7);
    for (size_t k = 0; k < 3 * nRecords + nPlain; ++k)
        bb.f64(static_cast<double>(k) + 0.25);
    const Bytes full = bb;

    // Every slot starts at -1, a value the input does not contain, so the comparison shows exactly
    // which slots a cut-off load has filled.
    struct Loaded {
        int head = -1;
        std::vector<double> xy = std::vector<double>(2 * nRecords, -1.0);
        std::vector<double> dis = std::vector<double>(nRecords, -1.0);
        std::vector<double> plain = std::vector<double>(nPlain, -1.0);
        bool operator==(const Loaded&) const = default;
    };
    // The reference behaviour that the table calls are measured against. The returned lambda keeps
    // a reference to t, so t must outlive it.
    auto singles = [&](Loaded& t) {
        return [&t](CArchive& ar) {
            ar >> t.head;
            // A record is handed over whole.
            for (size_t r = 0; r < nRecords; ++r) {
                // Read into locals first: if the input ends inside a record, the exception leaves
                // that record's slots in t untouched.
                double x, y, d;
                ar >> x >> y >> d;
                t.xy[2 * r] = x;
                t.xy[2 * r + 1] = y;
                t.dis[r] = d;
            }
            for (double& d : t.plain)
                ar >> d;
        };
    };
    auto tables = [&](Loaded& t) {
        return [&t](CArchive& ar) {
            ar >> t.head;
            // The callback gets the record's index and its three doubles, and may scatter them
            // over separate arrays.
            ar.ReadDoubleRecords<3>(nRecords, [&](size_t r, const double* v) {
                t.xy[2 * r] = v[0];
                t.xy[2 * r + 1] = v[1];
                t.dis[r] = v[2];
            });
            ar.ReadDoubles(t.plain.data(), nPlain);
        };
    };

    // Stored as tables: the same bytes, through any buffer.
    Loaded src;
    EXPECT_EQ(LoadWith(full, singles(src)), 0u);
    auto store = [&](CArchive& ar) {
        ar << src.head;
        ar.WriteDoubleRecords<3>(nRecords, [&](size_t r, double* v) {
            v[0] = src.xy[2 * r];
            v[1] = src.xy[2 * r + 1];
            v[2] = src.dis[r];
        });
        ar.WriteDoubles(src.plain.data(), nPlain);
    };
    EXPECT_EQ(StoreWith(store), full);
    EXPECT_EQ(StoreWithBuffer(128, store), full);

    for (const Source& source : kSources) {
        // Cuts at 4 modulo 8 fall between two doubles. From there the loop skips ahead by 3,
        // leaving out two cuts inside the next double to save time, and it still reaches the full
        // 1148 bytes, where nothing may throw.
        for (size_t cut = 0; cut <= full.size(); cut += (cut % 8 == 4 ? 3 : 1)) {
            const Bytes part(full.begin(), full.begin() + static_cast<long>(cut));
            Loaded want, got;
            bool bWantThrow = false, bGotThrow = false;
            try {
                LoadWith(part, singles(want));
            } catch (const CArchiveException& e) {
                bWantThrow = e.m_cause == CArchiveException::endOfFile;
            }
            try {
                LoadFrom(source, part, tables(got));
            } catch (const CArchiveException& e) {
                bGotThrow = e.m_cause == CArchiveException::endOfFile;
            }
            ASSERT_EQ(bGotThrow, cut < full.size()) << source.name << ", cut at " << cut;
            ASSERT_EQ(bWantThrow, bGotThrow) << source.name << ", cut at " << cut;
            // With a cut at 36, for example, the head and the first record (bytes 4 to 27) are
            // loaded. The second record has one of its three doubles, so all its slots must still
            // be -1.
            ASSERT_TRUE(got == want) << source.name << ", cut at " << cut;
        }
    }
}

// A file in memory is read where it stands: from its position, with the bytes
// left counted from there.
TEST(Archive, MemoryFileIsReadInPlaceFromItsPosition)
{
    const Bytes bytes = ByteBuilder().i32(1).i32(2).f64(3.5).str("abc");
    CMemFile f(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    // Skips the first int, so 16 of the 20 bytes are left: a count of 16 passes, 17 throws, and
    // the first value read is 2.
    f.Seek(4, CFile::begin);
    CArchive ar(&f, CArchive::load);
    EXPECT_EQ(ar.GetBytesLeft(), bytes.size() - 4);
    EXPECT_NO_THROW(ar.CheckCount(bytes.size() - 4, 1));
    EXPECT_THROW(ar.CheckCount(bytes.size() - 3, 1), CArchiveException);
    int i;
    double d;
    CString s;
    ar >> i >> d >> s;
    EXPECT_EQ(i, 2);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
    char extra[4];
    // At the end of the data Read reports 0 bytes, while the extraction operator throws.
    EXPECT_EQ(ar.Read(extra, 4), 0u);
    EXPECT_THROW(ar >> i, CArchiveException);
}

TEST(MemFile, GrowsSeeksAndHandsOutItsBytes)
{
    CMemFile f;
    EXPECT_EQ(f.GetLength(), 0u);
    // Written in pieces it keeps every byte.
    Bytes want;
    for (int k = 0; k < 3000; ++k) {
        const BYTE piece[3] = {static_cast<BYTE>(k), static_cast<BYTE>(k >> 8), 0x5A};
        f.Write(piece, 3);
        want.insert(want.end(), piece, piece + 3);
    }
    EXPECT_EQ(FileBytes(f), want);

    // Past the end, the gap reads as zeros; SetLength cuts and extends.
    f.Seek(10, CFile::end);
    const BYTE tail[2] = {1, 2};
    f.Write(tail, 2);
    EXPECT_EQ(f.GetLength(), want.size() + 12);
    want.insert(want.end(), 10, 0);
    want.insert(want.end(), tail, tail + 2);
    EXPECT_EQ(FileBytes(f), want);
    f.SetLength(5);
    EXPECT_EQ(f.GetPosition(), 5u);
    // The bytes regained must be zeros, not the 0x5A, 2 and 0 that stood there before the cut.
    f.SetLength(8);
    EXPECT_EQ(FileBytes(f), (Bytes{want[0], want[1], want[2], want[3], want[4], 0, 0, 0}));
    f.SeekToBegin();
    BYTE back[16];
    EXPECT_EQ(f.Read(back, 16), 8u);
    EXPECT_EQ(f.Read(back, 16), 0u);
    EXPECT_THROW(f.Seek(-1, CFile::begin), CFileException);

    // Attach copies the caller's bytes; Detach hands them out, malloc'd.
    BYTE mine[3] = {7, 8, 9};
    f.Attach(mine, 3);
    mine[0] = 0;
    EXPECT_EQ(FileBytes(f), (Bytes{7, 8, 9}));
    BYTE* p = f.Detach();
    EXPECT_EQ(Bytes(p, p + 3), (Bytes{7, 8, 9}));
    std::free(p);
    EXPECT_EQ(f.GetLength(), 0u);
    // Even an empty file hands out a non-null block, which the caller has to free like any other.
    BYTE* empty = f.Detach();
    EXPECT_NE(empty, nullptr);
    std::free(empty);
}

// A seek whose position would leave 0 to LLONG_MAX raises badSeek and keeps
// the position.
TEST(MemFile, SeeksOutOfRangeRaiseBadSeek)
{
    // Each seek starts at position 3 in a file of 8 bytes. LLONG_MAX - 2 from there is one past
    // the limit, and -9 from the end and -4 from the position both land on -1. The sum itself must
    // not overflow while it is being checked.
    struct Case {
        LONGLONG lOff;
        UINT nFrom;
    } const cases[] = {
        {LLONG_MAX, CFile::current}, {LLONG_MAX, CFile::end}, {LLONG_MAX - 2, CFile::current},
        {LLONG_MIN, CFile::current}, {LLONG_MIN, CFile::begin}, {-9, CFile::end}, {-4, CFile::current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lOff) + " from " + std::to_string(c.nFrom));
        CMemFile f;
        const BYTE bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        f.Write(bytes, 8);
        f.Seek(3, CFile::begin);
        try {
            f.Seek(c.lOff, c.nFrom);
            ADD_FAILURE() << "no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::badSeek);
        }
        EXPECT_EQ(f.GetPosition(), 3u);
    }
    CMemFile f;
    // The limit is inclusive: LLONG_MAX - 5 plus 5 is exactly LLONG_MAX and is accepted. A read
    // that far past the end returns 0 bytes.
    EXPECT_EQ(f.Seek(LLONG_MAX - 5, CFile::begin), static_cast<ULONGLONG>(LLONG_MAX - 5));
    EXPECT_EQ(f.Seek(5, CFile::current), static_cast<ULONGLONG>(LLONG_MAX));
    BYTE b;
    EXPECT_EQ(f.Read(&b, 1), 0u);
}
