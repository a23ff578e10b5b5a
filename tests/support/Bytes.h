// Test helpers: build expected archive bytes by hand, and run an object's
// Serialize against memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/afx.h"

using Bytes = std::vector<BYTE>;

// Appends to one growing vector, and each appender returns the builder, so the order of the
// chained calls is the order of the bytes. Numbers go out low byte first.
class ByteBuilder {
public:
    ByteBuilder& u8(unsigned v) { b.push_back(static_cast<BYTE>(v)); return *this; }
    ByteBuilder& u16(unsigned v) { return le(v, 2); }
    // The cast sign-extends and le then keeps the low four bytes, so -1 becomes FF FF FF FF.
    ByteBuilder& i32(long long v) { return le(static_cast<uint64_t>(v), 4); }
    ByteBuilder& u32(unsigned long long v) { return le(v, 4); }
    ByteBuilder& f64(double d)
    {
        // The bit pattern is copied, not converted; le then fixes the byte order independently of
        // the host's.
        uint64_t u;
        std::memcpy(&u, &d, 8);
        return le(u, 8);
    }
    // The framework's length-prefixed string, bytes as given.
    ByteBuilder& str(const std::string& s)
    {
        size_t n = s.size();
        // The marker 0xFF announces a wider count: 300 characters give FF 2C 01 before the text,
        // while 254 still fit the single byte.
        if (n < 0xFF) {
            u8(static_cast<unsigned>(n));
        } else if (n < 0xFFFF) {
            u8(0xFF).u16(static_cast<unsigned>(n));
        } else {
            u8(0xFF).u16(0xFFFF).u32(n);
        }
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    ByteBuilder& raw(const Bytes& more)
    {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
    ByteBuilder& zeros(size_t n)
    {
        b.insert(b.end(), n, 0);
        return *this;
    }
    size_t size() const { return b.size(); }
    Bytes bytes() const { return b; }
    operator Bytes() const { return b; }

private:
    ByteBuilder& le(uint64_t v, int n)
    {
        // Bits above the n bytes are dropped: 0x1122 with n = 2 gives 22 11.
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<BYTE>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes b;
};

inline Bytes FileBytes(const CMemFile& f)
{
    return Bytes(f.GetData(), f.GetData() + f.GetLength());
}

// Stores through fn(CArchive&) and returns the bytes written.
template <class Fn>
Bytes StoreWith(Fn fn)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        fn(ar);
        // Closing flushes what the archive still buffers, so the file may be read only afterwards.
        ar.Close();
    }
    return FileBytes(f);
}

// Loads bytes through fn(CArchive&); returns how many bytes were left unread.
template <class Fn>
size_t LoadWith(const Bytes& bytes, Fn fn)
{
    CMemFile f(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&f, CArchive::load);
    fn(ar);
    // Counted while the archive is still open. If fn throws, nothing is returned and the exception
    // reaches the caller.
    size_t left = static_cast<size_t>(ar.GetBytesLeft());
    ar.Close();
    return left;
}

// A file that is not in memory and hands out at most nPiece bytes a read: an
// archive buffers it, and refills its buffer in the middle of values and
// tables.
class PieceFile : public CFile {
public:
    PieceFile(const Bytes& bytes, size_t nPiece) : m_bytes(bytes), m_nPiece(nPiece) {}

    UINT Read(void* lpBuf, UINT nCount) override
    {
        const size_t n = std::min({static_cast<size_t>(nCount), m_nPiece, m_bytes.size() - m_nPos});
        if (n)
            std::memcpy(lpBuf, m_bytes.data() + m_nPos, n);
        m_nPos += n;
        return static_cast<UINT>(n);
    }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    ULONGLONG GetPosition() const override { return m_nPos; }

private:
    const Bytes& m_bytes;
    size_t m_nPiece;
    size_t m_nPos = 0;
};

// Loads bytes through fn(CArchive&) from a PieceFile into an archive with a
// buffer of nBufSize bytes; returns how many bytes were left unread.
template <class Fn>
size_t LoadInPieces(const Bytes& bytes, size_t nPiece, int nBufSize, Fn fn)
{
    PieceFile f(bytes, nPiece);
    CArchive ar(&f, CArchive::load, nBufSize);
    fn(ar);
    return static_cast<size_t>(ar.GetBytesLeft());
}

// Stores through fn(CArchive&) with a buffer of nBufSize bytes.
template <class Fn>
Bytes StoreWithBuffer(int nBufSize, Fn fn)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store, nBufSize);
        fn(ar);
        ar.Close();
    }
    return FileBytes(f);
}

template <class T>
Bytes StoreObject(T& obj)
{
    return StoreWith([&](CArchive& ar) { obj.Serialize(ar); });
}

template <class T>
size_t LoadObject(T& obj, const Bytes& bytes)
{
    return LoadWith(bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}
