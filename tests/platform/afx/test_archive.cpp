/*
 * Pins down the byte format that CArchive writes and how it behaves on damaged input. StoreWith
 * and StoreObject turn values into bytes, which are compared with a ByteBuilder sequence written
 * out by hand. LoadWith and LoadObject go the other way, and LoadWith also returns the number of
 * bytes left unread. The last tests use a real file and check the error causes and the exception
 * base class.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <climits>
#include <cstdio>

#include "platform/afx/afx.h"
#include "support/Bytes.h"

TEST(Archive, ScalarFormsAreLittleEndian)
{
    Bytes got = StoreWith([](CArchive& ar) {
        // The static type of each operand selects its stored width, hence the casts. A long takes
        // four bytes in the archive even where it has eight in memory. Reading must use the same
        // types in the same order.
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
    // The addition happens in a 64-bit long, so it yields 2147483648 without overflow, one more
    // than the four stored bytes can hold. The DWORD on the next line is likewise one past
    // 0xFFFFFFFF. Both are refused instead of being cut off.
    EXPECT_THROW(StoreWith([](CArchive& ar) { ar << static_cast<long>(INT32_MAX) + 1; }), CArchiveException);
    EXPECT_THROW(StoreWith([](CArchive& ar) { ar << static_cast<DWORD>(0x100000000ul); }), CArchiveException);
    EXPECT_NO_THROW(StoreWith([](CArchive& ar) { ar << static_cast<long>(INT32_MIN); }));
}

TEST(Archive, StringLengthPrefixAtEachBoundary)
{
    // Lengths up to 0xFE take one byte. A byte of 0xFF announces a 16-bit length, and 0xFFFF in
    // that place announces a 32-bit one, so those two values cannot stand for themselves. For
    // example, 0x10000 becomes FF, FF FF, then 00 00 01 00 with the low byte first.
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
        // Starts non-empty so that the zero-length case proves that loading replaces the old text.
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
    // The prefix counts bytes, not characters: two Hangul syllables of two bytes each give 4.
    EXPECT_EQ(got[0], 4);
}

TEST(Archive, TruncatedInputRaisesEndOfFile)
{
    Bytes full = ByteBuilder().i32(5).f64(2.5).str("abc");
    // The full input has 4 + 8 + 1 + 3 = 16 bytes. Cuts 0 to 3 end inside the int, 4 to 11 inside
    // the double, 12 before the length prefix and 13 to 15 inside the text.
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
    // The prefix announces 0xFFFFFFF0 bytes but only two follow. The length has to be checked
    // against the bytes left before any storage is reserved for it.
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
        EXPECT_EQ(ar.GetBytesLeft(), 10000u);
        // 1250 items of 8 bytes are exactly the 10000 left, while 1251 would need 10008. The third
        // call has a product too large for 64 bits and must be refused as well. None of the calls
        // consumes input, as the loop afterwards still reads all 1250 doubles.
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
    // A count of 0xFFFF no longer fits the plain 16-bit form, so a marker word and a 32-bit count
    // precede the elements: 2 + 4 = 6 bytes.
    ASSERT_EQ(bigBytes.size(), 6u + 2u * 0xFFFF);
    EXPECT_EQ(Bytes(bigBytes.begin(), bigBytes.begin() + 6), ByteBuilder().u16(0xFFFF).u32(0xFFFF).bytes());
    CWordArray back;
    LoadObject(back, bigBytes);
    EXPECT_EQ(back.GetSize(), 0xFFFF);

    CWordArray hostile;
    EXPECT_THROW(LoadObject(hostile, ByteBuilder().u16(0xFFFF).u32(0x7FFFFFFF)), CArchiveException);
    // The refused count must not have resized the array.
    EXPECT_EQ(hostile.GetSize(), 0);
}

TEST(Archive, DiskFileRoundTrip)
{
    char path[] = "/tmp/korvane_archive_XXXXXX";
    // mkstemp writes the chosen name into path, which is why path is an array and not a pointer to
    // a literal.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&f, CArchive::store);
        for (int i = 0; i < 5000; ++i)
            ar << i << CString("항목");
        // The archive buffers its output, so it must be closed before the file under it.
        ar.Close();
        f.Close();
    }
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeRead | CFile::typeBinary));
        // Each record is 4 bytes of int, 1 of length prefix and 4 of text.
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
    // Accepts either cause: the conditional expects badPath if that was reported and fileNotFound
    // otherwise.
    EXPECT_EQ(e.m_cause, CFileException::badPath == e.m_cause ? CFileException::badPath : CFileException::fileNotFound);
    // Open reports a failure by its result, whereas the constructor has none to return and throws.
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
