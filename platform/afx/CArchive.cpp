#include "platform/afx/afxarchive.h"

#include <climits>
#include <cstring>

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr};

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
CObject::~CObject() = default;
void CObject::Serialize(CArchive&) {}

// ---------------------------------------------------------------------------

namespace {

template <class T>
inline void PutLE(BYTE* p, T v, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        p[i] = static_cast<BYTE>((static_cast<ULONGLONG>(v) >> (8 * i)) & 0xFF);
}

inline ULONGLONG GetLE(const BYTE* p, size_t n)
{
    ULONGLONG v = 0;
    for (size_t i = 0; i < n; ++i)
        v |= static_cast<ULONGLONG>(p[i]) << (8 * i);
    return v;
}

}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode)
{
    if (!pFile)
        AfxThrowInvalidArgException();
    if (nBufSize < 128)
        nBufSize = 128;
    m_buf.resize(static_cast<size_t>(nBufSize));
    if (IsLoading()) {
        try {
            ULONGLONG len = pFile->GetLength();
            ULONGLONG pos = pFile->GetPosition();
            m_bLengthKnown = true;
            m_nFileLeft = len > pos ? len - pos : 0;
        } catch (const CFileException&) {
            m_bLengthKnown = false;
        }
    }
}

CArchive::~CArchive()
{
    if (!m_bClosed && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            FlushBuffer();
        } catch (...) {
            // A destructor must not throw; Close reports write errors.
        }
    }
}

void CArchive::FlushBuffer()
{
    if (IsStoring() && m_nCur > 0) {
        size_t n = m_nCur;
        m_nCur = 0;
        m_pFile->Write(m_buf.data(), static_cast<UINT>(n));
    }
}

void CArchive::Flush()
{
    if (IsStoring())
        FlushBuffer();
}

void CArchive::Close()
{
    if (m_bClosed)
        return;
    Flush();
    m_bClosed = true;
}

void CArchive::Abort()
{
    m_nCur = m_nEnd = 0;
    m_bClosed = true;
}

ULONGLONG CArchive::GetBytesLeft() const
{
    if (!IsLoading() || !m_bLengthKnown)
        return ULLONG_MAX;
    return (m_nEnd - m_nCur) + m_nFileLeft;
}

void CArchive::CheckCount(ULONGLONG count, ULONGLONG nMinBytesEach) const
{
    ULONGLONG left = GetBytesLeft();
    if (left == ULLONG_MAX)
        return;
    if (nMinBytesEach == 0)
        nMinBytesEach = 1;
    if (count > left / nMinBytesEach)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::FillBuffer(size_t nNeeded)
{
    // Keep the unread tail, then read as much as fits.
    size_t have = m_nEnd - m_nCur;
    if (have && m_nCur)
        std::memmove(m_buf.data(), m_buf.data() + m_nCur, have);
    m_nCur = 0;
    m_nEnd = have;
    if (nNeeded > m_buf.size())
        m_buf.resize(nNeeded);
    while (m_nEnd < nNeeded) {
        UINT r = m_pFile->Read(m_buf.data() + m_nEnd, static_cast<UINT>(m_buf.size() - m_nEnd));
        if (r == 0)
            break;
        m_nEnd += r;
        m_nFileLeft = m_nFileLeft > r ? m_nFileLeft - r : 0;
    }
    if (m_nEnd < nNeeded)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::ReadExact(void* p, size_t n)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    if (m_nEnd - m_nCur < n) {
        if (n > m_buf.size()) {
            // Large block: take the buffered bytes, then read the rest directly.
            if (m_bLengthKnown && n > GetBytesLeft())
                AfxThrowArchiveException(CArchiveException::endOfFile);
            size_t have = m_nEnd - m_nCur;
            std::memcpy(p, m_buf.data() + m_nCur, have);
            m_nCur = m_nEnd = 0;
            size_t rest = n - have;
            UINT r = m_pFile->Read(static_cast<BYTE*>(p) + have, static_cast<UINT>(rest));
            m_nFileLeft = m_nFileLeft > r ? m_nFileLeft - r : 0;
            if (r < rest)
                AfxThrowArchiveException(CArchiveException::endOfFile);
            return;
        }
        FillBuffer(n);
    }
    std::memcpy(p, m_buf.data() + m_nCur, n);
    m_nCur += n;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    size_t done = 0;
    BYTE* out = static_cast<BYTE*>(lpBuf);
    while (done < nMax) {
        if (m_nCur == m_nEnd) {
            m_nCur = m_nEnd = 0;
            UINT r = m_pFile->Read(m_buf.data(), static_cast<UINT>(m_buf.size()));
            if (r == 0)
                break;
            m_nEnd = r;
            m_nFileLeft = m_nFileLeft > r ? m_nFileLeft - r : 0;
        }
        size_t n = std::min(m_nEnd - m_nCur, nMax - done);
        std::memcpy(out + done, m_buf.data() + m_nCur, n);
        m_nCur += n;
        done += n;
    }
    return static_cast<UINT>(done);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly);
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    if (nMax >= m_buf.size()) {
        FlushBuffer();
        m_pFile->Write(in, nMax);
        return;
    }
    if (m_nCur + nMax > m_buf.size())
        FlushBuffer();
    std::memcpy(m_buf.data() + m_nCur, in, nMax);
    m_nCur += nMax;
}

void CArchive::WriteCount(ULONGLONG dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        if (dwCount > 0xFFFFFFFFull)
            AfxThrowArchiveException(CArchiveException::genericException);
        *this << static_cast<WORD>(0xFFFF);
        *this << static_cast<DWORD>(dwCount);
    }
}

ULONGLONG CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD dw;
    *this >> dw;
    return dw;
}

#define KORVANE_PUT(value, n)            \
    do {                                 \
        BYTE b_[8];                      \
        PutLE(b_, (value), (n));         \
        Write(b_, (n));                  \
    } while (0)

CArchive& CArchive::operator<<(BYTE by) { Write(&by, 1); return *this; }
CArchive& CArchive::operator<<(WORD w) { KORVANE_PUT(w, 2); return *this; }
CArchive& CArchive::operator<<(int i) { KORVANE_PUT(static_cast<uint32_t>(i), 4); return *this; }
CArchive& CArchive::operator<<(UINT u) { KORVANE_PUT(u, 4); return *this; }
CArchive& CArchive::operator<<(long l)
{
    if (l < INT32_MIN || l > INT32_MAX)
        AfxThrowArchiveException(CArchiveException::genericException);
    KORVANE_PUT(static_cast<uint32_t>(static_cast<int32_t>(l)), 4);
    return *this;
}
CArchive& CArchive::operator<<(DWORD dw)
{
    if (dw > 0xFFFFFFFFul)
        AfxThrowArchiveException(CArchiveException::genericException);
    KORVANE_PUT(dw, 4);
    return *this;
}
CArchive& CArchive::operator<<(LONGLONG ll) { KORVANE_PUT(static_cast<ULONGLONG>(ll), 8); return *this; }
CArchive& CArchive::operator<<(ULONGLONG ull) { KORVANE_PUT(ull, 8); return *this; }
CArchive& CArchive::operator<<(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    KORVANE_PUT(u, 4);
    return *this;
}
CArchive& CArchive::operator<<(double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    KORVANE_PUT(u, 8);
    return *this;
}
#undef KORVANE_PUT

CArchive& CArchive::operator>>(BYTE& by) { ReadExact(&by, 1); return *this; }
CArchive& CArchive::operator>>(char& ch) { ReadExact(&ch, 1); return *this; }
CArchive& CArchive::operator>>(bool& b)
{
    BYTE by;
    ReadExact(&by, 1);
    b = by != 0;
    return *this;
}
CArchive& CArchive::operator>>(WORD& w)
{
    BYTE b[2];
    ReadExact(b, 2);
    w = static_cast<WORD>(GetLE(b, 2));
    return *this;
}
CArchive& CArchive::operator>>(short& s)
{
    WORD w;
    *this >> w;
    s = static_cast<short>(w);
    return *this;
}
CArchive& CArchive::operator>>(int& i)
{
    BYTE b[4];
    ReadExact(b, 4);
    i = static_cast<int32_t>(static_cast<uint32_t>(GetLE(b, 4)));
    return *this;
}
CArchive& CArchive::operator>>(UINT& u)
{
    BYTE b[4];
    ReadExact(b, 4);
    u = static_cast<UINT>(GetLE(b, 4));
    return *this;
}
CArchive& CArchive::operator>>(long& l)
{
    int i;
    *this >> i;
    l = i;
    return *this;
}
CArchive& CArchive::operator>>(DWORD& dw)
{
    UINT u;
    *this >> u;
    dw = u;
    return *this;
}
CArchive& CArchive::operator>>(LONGLONG& ll)
{
    BYTE b[8];
    ReadExact(b, 8);
    ll = static_cast<LONGLONG>(GetLE(b, 8));
    return *this;
}
CArchive& CArchive::operator>>(ULONGLONG& ull)
{
    BYTE b[8];
    ReadExact(b, 8);
    ull = GetLE(b, 8);
    return *this;
}
CArchive& CArchive::operator>>(float& f)
{
    BYTE b[4];
    ReadExact(b, 4);
    uint32_t u = static_cast<uint32_t>(GetLE(b, 4));
    std::memcpy(&f, &u, 4);
    return *this;
}
CArchive& CArchive::operator>>(double& d)
{
    BYTE b[8];
    ReadExact(b, 8);
    uint64_t u = GetLE(b, 8);
    std::memcpy(&d, &u, 8);
    return *this;
}

int AfxLoadVersion(CArchive& ar, int nNewest)
{
    int v;
    ar >> v;
    if (v < 1 || v > nNewest)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return v;
}

int AfxLoadCount(CArchive& ar, ULONGLONG nMinBytesEach)
{
    int n;
    ar >> n;
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCount(static_cast<ULONGLONG>(n), nMinBytesEach);
    return n;
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    const size_t n = s.str().size();
    if (n < 0xFF) {
        ar << static_cast<BYTE>(n);
    } else if (n < 0xFFFF) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        if (n > 0xFFFFFFFEull)
            AfxThrowArchiveException(CArchiveException::genericException);
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    }
    if (n)
        ar.Write(s.str().data(), static_cast<UINT>(n));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    BYTE by;
    ar >> by;
    ULONGLONG n = by;
    if (by == 0xFF) {
        WORD w;
        ar >> w;
        n = w;
        if (w == 0xFFFF) {
            DWORD dw;
            ar >> dw;
            n = dw;
        }
    }
    ar.CheckCount(n, 1);
    std::string bytes(static_cast<size_t>(n), '\0');
    if (n && ar.Read(bytes.data(), static_cast<UINT>(n)) != n)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    s = CString(bytes);
    return ar;
}
