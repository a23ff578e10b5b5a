// CObject and CArchive: the framework's object root and its binary archive.
//
// Binary forms are little-endian: BYTE 1, WORD 2, int/long/BOOL/UINT/DWORD 4,
// float 4 and double 8 bytes. A long or DWORD that does not fit in 32 bits
// cannot be stored and raises CArchiveException.
//
// Every archive read is treated as outside input. When the archive's file has
// a length, the archive knows how many bytes are left; CheckCount lets a
// reader refuse a stored count that cannot fit in them before anything is
// allocated for it.
#pragma once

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
    ULONGLONG GetBytesLeft() const;
    // Raises CArchiveException(endOfFile) when count elements of at least
    // nMinBytesEach bytes each cannot be in the bytes left.
    void CheckCount(ULONGLONG count, ULONGLONG nMinBytesEach) const;

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(short s) { return *this << static_cast<WORD>(s); }
    CArchive& operator<<(char ch) { return *this << static_cast<BYTE>(ch); }
    CArchive& operator<<(int i);
    CArchive& operator<<(UINT u);
    CArchive& operator<<(long l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(LONGLONG ll);
    CArchive& operator<<(ULONGLONG ull);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(bool b) { return *this << static_cast<BYTE>(b ? 1 : 0); }

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(short& s);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(int& i);
    CArchive& operator>>(UINT& u);
    CArchive& operator>>(long& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(LONGLONG& ll);
    CArchive& operator>>(ULONGLONG& ull);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(bool& b);

private:
    void ReadExact(void* p, size_t n);
    void FillBuffer(size_t nNeeded);
    void FlushBuffer();

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buf;
    size_t m_nCur = 0;   // next byte to read from / write to m_buf
    size_t m_nEnd = 0;   // loading: end of valid bytes in m_buf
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
int AfxLoadCount(CArchive& ar, ULONGLONG nMinBytesEach);

// The framework's length-prefixed string form: a length byte below 0xFF, else
// 0xFF and a 16-bit length below 0xFFFF, else 0xFF, 0xFFFF and a 32-bit
// length; then the bytes.
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);
