// CObject and CArchive: the framework's object root and its binary archive.
//
// Binary forms are little-endian: BYTE 1, WORD 2, int/long/BOOL/UINT/DWORD 4,
// float 4 and double 8 bytes. A long or DWORD that does not fit in 32 bits
// cannot be stored and raises CArchiveException.
//
// Every archive read is treated as outside input. When the archive's file has
// a length, the archive knows how many bytes are left; CheckCount lets a
// reader refuse a stored count that cannot fit in them before anything is
// allocated for it. From a file without a length (a pipe) CheckCount reads
// the count's bytes ahead, in pieces, so that a load never allocates much
// more than it has read.
//
// A loading archive reads a file that holds its bytes in memory (CMemFile) in
// place; the file must not change while the archive reads it.
#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/afx/afxexcept.h"
#include "platform/afx/afxfile.h"
#include "platform/afx/afxstr.h"
#include "platform/afx/afxtypes.h"

class CArchive;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    const CRuntimeClass* m_pBaseClass;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}

    BOOL IsSerializable() const { return TRUE; }
    static CRuntimeClass classCObject;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// The arithmetic types an archive stores as fixed-size values.
template <class T>
concept ArchiveScalar = std::is_arithmetic_v<T> && sizeof(T) <= 8;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const { return m_nCur == m_nEnd; }
    CFile* GetFile() const { return m_pFile; }

    // Reads up to nMax bytes; fewer only at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    void Close();
    void Abort();

    // The framework's count form: a WORD below 0xFFFF, else 0xFFFF and a DWORD.
    void WriteCount(ULONGLONG dwCount);
    ULONGLONG ReadCount();

    // Bytes still to be read (loading from a file with a length), or
    // ULLONG_MAX when unknown.
    ULONGLONG GetBytesLeft() const
    {
        if (!IsLoading() || !m_bLengthKnown)
            return ULLONG_MAX;
        return (m_nEnd - m_nCur) + m_nFileLeft;
    }
    // Raises CArchiveException(endOfFile) when count elements of at least
    // nMinBytesEach bytes each cannot be in the bytes left. From a file of
    // unknown length (a pipe) their bytes are read ahead into the buffer
    // first, which grows by at most what it holds at a time: what a reader
    // then allocates for the count has been read.
    void CheckCount(ULONGLONG count, ULONGLONG nMinBytesEach)
    {
        const ULONGLONG each = nMinBytesEach ? nMinBytesEach : 1;
        const ULONGLONG left = GetBytesLeft();
        if (left != ULLONG_MAX) {
            if (count > left / each)
                ThrowEndOfFile();
        } else if (IsLoading() && count > (m_nEnd - m_nCur) / each) {
            FillBuffer(count > SIZE_MAX / each ? SIZE_MAX : static_cast<size_t>(count * each));
        }
    }

    // Fixed-size values, one at a time or several in one go: inline while the
    // buffer holds all of them, value by value through the buffer-filling (or
    // flushing) path otherwise, with the same bytes, checks and exceptions.
    template <ArchiveScalar... T>
    void LoadFixed(T&... v)
    {
        constexpr size_t n = (FormBytes<T>() + ...);
        if (IsLoading() && m_nEnd - m_nCur >= n) {
            const BYTE* p = m_pLoad + m_nCur;
            m_nCur += n;
            ((v = Decode<T>(p), p += FormBytes<T>()), ...);
        } else if constexpr (sizeof...(T) > 1) {
            (LoadFixed(v), ...);
        } else {
            BYTE b[n];
            ReadExact(b, n);
            ((v = Decode<T>(b)), ...);
        }
    }
    template <ArchiveScalar... T>
    void StoreFixed(const T&... v)
    {
        constexpr size_t n = (FormBytes<T>() + ...);
        if (IsStoring() && m_buf.size() - m_nCur >= n && (Fits(v) && ...)) {
            BYTE* p = m_buf.data() + m_nCur;
            m_nCur += n;
            ((Encode(p, v), p += FormBytes<T>()), ...);
        } else if constexpr (sizeof...(T) > 1) {
            (StoreFixed(v), ...);
        } else {
            if (!(Fits(v) && ...))
                ThrowValueTooWide();
            BYTE b[n];
            (Encode(b, v), ...);
            Write(b, n);
        }
    }

    CArchive& operator<<(BYTE by) { StoreFixed(by); return *this; }
    CArchive& operator<<(WORD w) { StoreFixed(w); return *this; }
    CArchive& operator<<(short s) { StoreFixed(s); return *this; }
    CArchive& operator<<(char ch) { StoreFixed(ch); return *this; }
    CArchive& operator<<(int i) { StoreFixed(i); return *this; }
    CArchive& operator<<(UINT u) { StoreFixed(u); return *this; }
    CArchive& operator<<(long l) { StoreFixed(l); return *this; }
    CArchive& operator<<(DWORD dw) { StoreFixed(dw); return *this; }
    CArchive& operator<<(LONGLONG ll) { StoreFixed(ll); return *this; }
    CArchive& operator<<(ULONGLONG ull) { StoreFixed(ull); return *this; }
    CArchive& operator<<(float f) { StoreFixed(f); return *this; }
    CArchive& operator<<(double d) { StoreFixed(d); return *this; }
    CArchive& operator<<(bool b) { StoreFixed(b); return *this; }

    CArchive& operator>>(BYTE& by) { LoadFixed(by); return *this; }
    CArchive& operator>>(WORD& w) { LoadFixed(w); return *this; }
    CArchive& operator>>(short& s) { LoadFixed(s); return *this; }
    CArchive& operator>>(char& ch) { LoadFixed(ch); return *this; }
    CArchive& operator>>(int& i) { LoadFixed(i); return *this; }
    CArchive& operator>>(UINT& u) { LoadFixed(u); return *this; }
    CArchive& operator>>(long& l) { LoadFixed(l); return *this; }
    CArchive& operator>>(DWORD& dw) { LoadFixed(dw); return *this; }
    CArchive& operator>>(LONGLONG& ll) { LoadFixed(ll); return *this; }
    CArchive& operator>>(ULONGLONG& ull) { LoadFixed(ull); return *this; }
    CArchive& operator>>(float& f) { LoadFixed(f); return *this; }
    CArchive& operator>>(double& d) { LoadFixed(d); return *this; }
    CArchive& operator>>(bool& b) { LoadFixed(b); return *this; }

    // A table of n doubles stored one after another: the same bytes as n
    // single values, the values at hand copied in one block. A load that
    // cannot be complete raises CArchiveException(endOfFile) where the
    // single reads would.
    void ReadDoubles(double* p, size_t n);
    void WriteDoubles(const double* p, size_t n);

    // A table of n records of K doubles each, stored one after another:
    // loading hands record i to put(i, const double* values), storing takes
    // it from get(i, double* values). The same bytes and checks as single
    // values; the records at hand are read in place, and a load cut short
    // hands over the whole records before the cut.
    template <size_t K, class Put>
    void ReadDoubleRecords(size_t n, Put&& put)
    {
        constexpr size_t nBytes = K * sizeof(double);
        size_t i = 0;
        while (i < n) {
            const size_t nHeld = IsLoading() ? std::min((m_nEnd - m_nCur) / nBytes, n - i) : 0;
            if (nHeld == 0) {
                double v[K];
                ReadDoubles(v, K);
                put(i++, static_cast<const double*>(v));
                continue;
            }
            const BYTE* p = m_pLoad + m_nCur;
            m_nCur += nHeld * nBytes;
            for (const size_t nStop = i + nHeld; i < nStop; ++i, p += nBytes) {
                double v[K];
                for (size_t k = 0; k < K; ++k)
                    v[k] = Decode<double>(p + k * sizeof(double));
                put(i, static_cast<const double*>(v));
            }
        }
    }
    template <size_t K, class Get>
    void WriteDoubleRecords(size_t n, Get&& get)
    {
        constexpr size_t nBytes = K * sizeof(double);
        size_t i = 0;
        while (i < n) {
            const size_t nRoom = IsStoring() ? std::min((m_buf.size() - m_nCur) / nBytes, n - i) : 0;
            if (nRoom == 0) {
                double v[K];
                get(i++, static_cast<double*>(v));
                WriteDoubles(v, K);
                continue;
            }
            BYTE* p = m_buf.data() + m_nCur;
            m_nCur += nRoom * nBytes;
            for (const size_t nStop = i + nRoom; i < nStop; ++i, p += nBytes) {
                double v[K];
                get(i, static_cast<double*>(v));
                for (size_t k = 0; k < K; ++k)
                    Encode(p + k * sizeof(double), v[k]);
            }
        }
    }

private:
    static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
                  "archive byte order needs a little- or big-endian host");

    // Bytes of a value in the archive: long and DWORD take 4.
    template <class T>
    static constexpr size_t FormBytes()
    {
        if constexpr (std::is_same_v<T, long> || std::is_same_v<T, DWORD>)
            return 4;
        else
            return sizeof(T);
    }
    template <size_t N>
    using FormUnsigned = std::conditional_t<
        N == 1, uint8_t, std::conditional_t<N == 2, uint16_t, std::conditional_t<N == 4, uint32_t, uint64_t>>>;

    // Unsigned value <-> its little-endian bytes.
    template <class U>
    static U FromLE(const BYTE* p)
    {
        U v;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, p, sizeof(U));
        } else {
            v = 0;
            for (size_t i = 0; i < sizeof(U); ++i)
                v = static_cast<U>(v | static_cast<U>(p[i]) << (8 * i));
        }
        return v;
    }
    template <class U>
    static void ToLE(BYTE* p, U v)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &v, sizeof(U));
        } else {
            for (size_t i = 0; i < sizeof(U); ++i)
                p[i] = static_cast<BYTE>(v >> (8 * i));
        }
    }

    template <class T>
    static T Decode(const BYTE* p)
    {
        using U = FormUnsigned<FormBytes<T>()>;
        const U u = FromLE<U>(p);
        if constexpr (std::is_same_v<T, bool>)
            return u != 0;
        else if constexpr (std::is_floating_point_v<T>)
            return std::bit_cast<T>(u);
        else if constexpr (std::is_signed_v<T>)
            return static_cast<T>(static_cast<std::make_signed_t<U>>(u));
        else
            return static_cast<T>(u);
    }
    template <class T>
    static void Encode(BYTE* p, T v)
    {
        using U = FormUnsigned<FormBytes<T>()>;
        if constexpr (std::is_floating_point_v<T>)
            ToLE(p, std::bit_cast<U>(v));
        else
            ToLE(p, static_cast<U>(v));
    }
    // A long or DWORD must fit in its 4 bytes.
    template <class T>
    static bool Fits(T v)
    {
        if constexpr (std::is_same_v<T, long>)
            return v >= INT32_MIN && v <= INT32_MAX;
        else if constexpr (std::is_same_v<T, DWORD>)
            return v <= 0xFFFFFFFFul;
        else
            return true;
    }
    [[noreturn]] static void ThrowValueTooWide();
    [[noreturn]] static void ThrowEndOfFile();

    void ReadExact(void* p, size_t n);
    void FillBuffer(size_t nNeeded);
    void FlushBuffer();

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buf;
    // Loading: the bytes at hand, m_buf or, from a file that holds its bytes
    // in memory, the file's own bytes up to its end.
    const BYTE* m_pLoad = nullptr;
    bool m_bInPlace = false;
    size_t m_nCur = 0;   // next byte to read from m_pLoad / write to m_buf
    size_t m_nEnd = 0;   // loading: end of the bytes at hand (m_nCur <= m_nEnd)
    bool m_bLengthKnown = false;
    ULONGLONG m_nFileLeft = 0;  // loading: bytes of the file not yet buffered
    bool m_bClosed = false;
};

// Reads a block version of our own formats; one below 1 or above the newest
// this build knows raises CArchiveException(badSchema).
int AfxLoadVersion(CArchive& ar, int nNewest);
// Reads an int32 count of elements taking at least nMinBytesEach bytes each;
// a negative count raises CArchiveException(badIndex), one that cannot fit in
// the bytes left CArchiveException(endOfFile), before anything is allocated.
inline int AfxLoadCount(CArchive& ar, ULONGLONG nMinBytesEach)
{
    int n;
    ar >> n;
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCount(static_cast<ULONGLONG>(n), nMinBytesEach);
    return n;
}

// The framework's length-prefixed string form: a length byte below 0xFF, else
// 0xFF and a 16-bit length below 0xFFFF, else 0xFF, 0xFFFF and a 32-bit
// length; then the bytes.
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);
