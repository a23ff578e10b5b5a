/*
 * Moves values between memory and a CFile through a buffer, in one direction per archive. When
 * loading, the unread bytes lie between m_nCur and m_nEnd of m_pLoad, which points at the
 * archive's own buffer or straight at bytes the file holds in memory. When storing, m_buf fills up
 * to m_nCur and is handed to the file once the next block does not fit. Counts and strings carry
 * prefixes that widen with the value, so a writing function and its reading partner must change
 * together. Close a storing archive before its file, or the buffered tail has nowhere to go.
 */
#include "platform/afx/afxarchive.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr};

// The walk starts at the class itself, so a class counts as derived from itself. Descriptors are
// compared by address, not by name.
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

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode)
{
    if (!pFile)
        AfxThrowInvalidArgException();
    // Also keeps the buffer from being empty: FillBuffer grows it by doubling, which gets nowhere
    // from zero.
    if (nBufSize < 128)
        nBufSize = 128;
    if (IsLoading()) {
        ULONGLONG nInPlace = 0;
        // CFile answers null and takes the buffered path below. With a pointer the archive reads
        // the file's own memory, so the file must not grow, close or detach its block while
        // loading goes on.
        if (const BYTE* p = pFile->GetBytesInPlace(nInPlace)) {
            // Every byte to the end is at hand: the file is read to its end
            // at once, as a buffer would read ahead.
            m_pLoad = p;
            m_nEnd = static_cast<size_t>(nInPlace);
            m_bInPlace = true;
            m_bLengthKnown = true;
            pFile->Seek(0, CFile::end);
            return;
        }
        m_buf.resize(static_cast<size_t>(nBufSize));
        m_pLoad = m_buf.data();
        try {
            ULONGLONG len = pFile->GetLength();
            ULONGLONG pos = pFile->GetPosition();
            m_bLengthKnown = true;
            // A position past the end leaves 0 bytes instead of a wrapped unsigned difference.
            m_nFileLeft = len > pos ? len - pos : 0;
        } catch (const CFileException&) {
            // A source that cannot tell its position, such as a pipe, still loads; ReadExact then
            // finds a missing tail by reading.
            m_bLengthKnown = false;
        }
        return;
    }
    m_buf.resize(static_cast<size_t>(nBufSize));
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
        // Reset before the write: if Write throws, the destructor does not send the same bytes
        // again.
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
    // Comes before the flag so that a write error reaches the caller; the archive then still
    // counts as open, with an empty buffer.
    Flush();
    m_bClosed = true;
}

void CArchive::Abort()
{
    // Drops unread or unwritten bytes, and the closed flag keeps the destructor from flushing.
    m_nCur = m_nEnd = 0;
    m_bClosed = true;
}

void CArchive::FillBuffer(size_t nNeeded)
{
    // Read in place, every byte of the file is at hand already.
    if (m_bInPlace)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    // Keep the unread tail, then read as much as fits.
    size_t have = m_nEnd - m_nCur;
    // The tail and its new place at the front may overlap, hence memmove.
    if (have && m_nCur)
        std::memmove(m_buf.data(), m_buf.data() + m_nCur, have);
    m_nCur = 0;
    m_nEnd = have;
    // nNeeded includes the kept tail: with 3 bytes held and 8 needed, reading goes on until m_nEnd
    // is at least 8.
    while (m_nEnd < nNeeded) {
        if (m_nEnd == m_buf.size()) {
            // A full buffer at most doubles: the bytes it is given room for
            // are never many more than those it has read.
            m_buf.resize(std::min(nNeeded, m_buf.size() + std::min(m_buf.size(), SIZE_MAX - m_buf.size())));
            // The resize may have moved the storage, which would leave m_pLoad dangling.
            m_pLoad = m_buf.data();
        }
        const size_t nRoom = std::min<size_t>(m_buf.size() - m_nEnd, UINT_MAX);
        UINT r = m_pFile->Read(m_buf.data() + m_nEnd, static_cast<UINT>(nRoom));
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
        // A block read in place skips this branch and gets its end-of-file error from FillBuffer.
        if (!m_bInPlace && n > m_buf.size()) {
            // Large block: take the buffered bytes, then read the rest directly.
            if (m_bLengthKnown && n > GetBytesLeft())
                AfxThrowArchiveException(CArchiveException::endOfFile);
            size_t have = m_nEnd - m_nCur;
            std::memcpy(p, m_pLoad + m_nCur, have);
            m_nCur = m_nEnd = 0;
            for (size_t done = have; done < n;) {
                const UINT nAsk = static_cast<UINT>(std::min<size_t>(n - done, UINT_MAX));
                UINT r = m_pFile->Read(static_cast<BYTE*>(p) + done, nAsk);
                m_nFileLeft = m_nFileLeft > r ? m_nFileLeft - r : 0;
                // CFile::Read loops until the request is met or the file ends, so a short answer
                // means the end.
                if (r < nAsk)
                    AfxThrowArchiveException(CArchiveException::endOfFile);
                done += r;
            }
            return;
        }
        FillBuffer(n);
    }
    std::memcpy(p, m_pLoad + m_nCur, n);
    m_nCur += n;
}

// Returns fewer bytes at the end of the file instead of throwing as ReadExact does; callers
// compare the count.
UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    size_t done = 0;
    BYTE* out = static_cast<BYTE*>(lpBuf);
    while (done < nMax) {
        if (m_nCur == m_nEnd) {
            if (m_bInPlace)
                break;
            m_nCur = m_nEnd = 0;
            UINT r = m_pFile->Read(m_buf.data(), static_cast<UINT>(m_buf.size()));
            if (r == 0)
                break;
            m_nEnd = r;
            m_nFileLeft = m_nFileLeft > r ? m_nFileLeft - r : 0;
        }
        size_t n = std::min(m_nEnd - m_nCur, nMax - done);
        std::memcpy(out + done, m_pLoad + m_nCur, n);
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
        // Earlier bytes go out first, or the direct write would overtake them.
        FlushBuffer();
        m_pFile->Write(in, nMax);
        return;
    }
    // The block is smaller than the buffer here, so it fits after a flush.
    if (m_nCur + nMax > m_buf.size())
        FlushBuffer();
    std::memcpy(m_buf.data() + m_nCur, in, nMax);
    m_nCur += nMax;
}

void CArchive::WriteCount(ULONGLONG dwCount)
{
    // 0xFFFF is the mark that a DWORD follows: a count of 65534 takes two bytes, 65535 takes six.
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

void CArchive::ThrowValueTooWide() { AfxThrowArchiveException(CArchiveException::genericException); }
void CArchive::ThrowEndOfFile() { AfxThrowArchiveException(CArchiveException::endOfFile); }

void CArchive::ReadDoubles(double* p, size_t n)
{
    while (n) {
        // The values at hand in one block; a value that is not reads alone,
        // which brings the next bytes.
        const size_t nHeld = IsLoading() ? std::min((m_nEnd - m_nCur) / sizeof(double), n) : 0;
        if (nHeld == 0) {
            *this >> *p++;
            --n;
            continue;
        }
        // The stored form is little-endian, so such a host copies the block unchanged and others
        // decode value by value.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, m_pLoad + m_nCur, nHeld * sizeof(double));
        } else {
            for (size_t i = 0; i < nHeld; ++i)
                p[i] = Decode<double>(m_pLoad + m_nCur + i * sizeof(double));
        }
        m_nCur += nHeld * sizeof(double);
        p += nHeld;
        n -= nHeld;
    }
}

void CArchive::WriteDoubles(const double* p, size_t n)
{
    if constexpr (std::endian::native == std::endian::little) {
        // In blocks that a single Write takes.
        const size_t nBlock = UINT_MAX / sizeof(double);
        // A block is 536870911 doubles, whose byte count still fits a UINT.
        for (size_t i = 0; i < n; i += nBlock)
            Write(p + i, static_cast<UINT>(std::min(n - i, nBlock) * sizeof(double)));
    } else {
        for (size_t i = 0; i < n; ++i)
            *this << p[i];
    }
}

int AfxLoadVersion(CArchive& ar, int nNewest)
{
    int v;
    ar >> v;
    // Versions start at 1. A number above nNewest is refused, since the caller does not know that
    // layout.
    if (v < 1 || v > nNewest)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return v;
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    const size_t n = s.str().size();
    // The prefix is 1 byte up to length 254, 3 bytes from 255 and 7 bytes from 65535; 0xFF and
    // 0xFFFF serve as marks for the wider form.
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
    // The stored length is checked before memory is sized by it.
    ar.CheckCount(n, 1);
    std::string bytes(static_cast<size_t>(n), '\0');
    // Reading goes into a separate string, so s keeps its old text when the data ends early.
    if (n && ar.Read(bytes.data(), static_cast<UINT>(n)) != n)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    s = CString(bytes);
    return ar;
}
