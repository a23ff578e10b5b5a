/*
 * Gives one read, write and seek interface to system files and to growing memory, and replaces a
 * target file in one step. CFile owns the descriptor m_fd, negative while nothing is open;
 * CMemFile owns a malloc block with its size, capacity and position. CStagedFile makes an empty
 * temporary file beside the target, which is to be filled and closed between Open and Publish;
 * Publish syncs and renames it, and without a successful Publish it is deleted. The Open functions
 * report failure by FALSE and an optional error object, while reads, writes and Publish throw.
 */
#include "platform/afx/afxfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What an open that failed with errno err tells its caller.
void FillError(CFileException* pError, int err, const CString& path)
{
    if (pError) {
        pError->m_cause = CFileException::OsErrorToException(err);
        pError->m_lOsError = err;
        pError->m_strFileName = path.str();
    }
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException e;
    // A failed Open leaves m_fd negative, so throwing here leaks no descriptor although the
    // destructor will not run.
    if (!Open(lpszFileName, nOpenFlags, &e))
        throw e;
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_fd >= 0)
        Close();
    int flags = 0;
    // The low two bits select the access; a value other than write or read-write opens for
    // reading.
    switch (nOpenFlags & 3) {
    case modeWrite: flags = O_WRONLY; break;
    case modeReadWrite: flags = O_RDWR; break;
    default: flags = O_RDONLY; break;
    }
    // Without modeCreate a missing file is an error. With it an existing file is emptied unless
    // modeNoTruncate is set.
    if (nOpenFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(nOpenFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    if (nOpenFlags & modeNoInherit)
        flags |= O_CLOEXEC;
    m_strFileName = lpszFileName ? lpszFileName : "";
    m_fd = ::open(m_strFileName, flags, 0666);
    if (m_fd < 0) {
        FillError(pError, errno, m_strFileName);
        return FALSE;
    }
    struct stat st;
    // The system lets a directory be opened for reading; refusing it here spares the caller a
    // failure at the first read.
    if (::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        FillError(pError, EISDIR, m_strFileName);
        return FALSE;
    }
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    size_t done = 0;
    // One read call may return less than asked or be interrupted by a signal. The loop goes on, so
    // a short result from this method means the end of the file.
    while (done < nCount) {
        ssize_t r = ::read(m_fd, static_cast<char*>(lpBuf) + done, nCount - done);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        if (r == 0)
            break;
        done += static_cast<size_t>(r);
    }
    return static_cast<UINT>(done);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    size_t done = 0;
    // The system may take part of the block; the loop sends the rest.
    while (done < nCount) {
        ssize_t r = ::write(m_fd, static_cast<const char*>(lpBuf) + done, nCount - done);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        done += static_cast<size_t>(r);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // An origin other than current or end counts from the start of the file.
    int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    off_t r = ::lseek(m_fd, static_cast<off_t>(lOff), whence);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(r);
}

const BYTE* CFile::GetBytesInPlace(ULONGLONG& nBytes) const
{
    nBytes = 0;
    return nullptr;
}

ULONGLONG CFile::GetLength() const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        AfxThrowFileException(CFileException::invalidFile, errno, m_strFileName);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    if (::ftruncate(m_fd, static_cast<off_t>(dwNewLen)) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
}

ULONGLONG CFile::GetPosition() const
{
    // Moving by 0 from the current place reports the position without changing it.
    off_t r = ::lseek(m_fd, 0, SEEK_CUR);
    if (r < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(r);
}

void CFile::Flush()
{
    if (m_fd >= 0)
        ::fsync(m_fd);
}

void CFile::Close()
{
    if (m_fd >= 0) {
        int r = ::close(m_fd);
        // Cleared before the error is thrown, so that neither the destructor nor a second Close
        // closes a number the system may have given to another file.
        m_fd = -1;
        if (r != 0)
            CFileException::ThrowOsError(errno, m_strFileName);
    }
}

void CFile::Abort()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// ---------------------------------------------------------------------------

CMemFile::CMemFile(UINT) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    // Attach copies the bytes; lpBuffer stays the caller's.
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { std::free(m_pData); }

// Grows the block but does not shrink it. From capacity 100, a need of 101 gives 200 and a need of
// 500 gives 500.
void CMemFile::Reserve(size_t nCapacity)
{
    if (nCapacity <= m_nCapacity)
        return;
    // Doubling keeps a file written in small pieces linear; realloc lets the
    // allocator move large blocks without copying them.
    nCapacity = std::max(nCapacity, std::min(2 * m_nCapacity, SIZE_MAX / 2));
    // On failure realloc leaves the old block alive, and m_pData still owns it because the result
    // is held apart.
    BYTE* p = static_cast<BYTE*>(std::realloc(m_pData, nCapacity));
    if (!p)
        AfxThrowMemoryException();
    m_pData = p;
    m_nCapacity = nCapacity;
}

void CMemFile::Resize(size_t nSize)
{
    if (nSize > m_nSize) {
        Reserve(nSize);
        // The new range may hold undefined bytes from realloc or old ones from before a shrink, so
        // it is cleared.
        std::memset(m_pData + m_nSize, 0, nSize - m_nSize);
    }
    m_nSize = nSize;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT)
{
    // Frees the old block before the copy, so lpBuffer must not point into it.
    Close();
    if (lpBuffer && nBufferSize) {
        Reserve(nBufferSize);
        std::memcpy(m_pData, lpBuffer, nBufferSize);
        m_nSize = nBufferSize;
    }
}

// Hands the block to the caller, who must release it with free. The size is reset too, so
// GetLength has to be asked first. An empty file gives a one-byte block, not null.
BYTE* CMemFile::Detach()
{
    BYTE* p = m_pData ? m_pData : static_cast<BYTE*>(std::malloc(1));
    if (!p)
        AfxThrowMemoryException();
    m_pData = nullptr;
    m_nSize = m_nCapacity = m_nPosition = 0;
    return p;
}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError)
{
    if (pError)
        pError->m_cause = CFileException::genericException;
    return FALSE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Seek may have put the position past the end; the test also keeps the subtraction below from
    // wrapping.
    if (m_nPosition >= m_nSize)
        return 0;
    size_t n = std::min<size_t>(nCount, m_nSize - m_nPosition);
    std::memcpy(lpBuf, m_pData + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    // The sum below would wrap and seem to fit.
    if (m_nPosition > SIZE_MAX - nCount)
        AfxThrowMemoryException();
    // Past the end, the gap reads as zeros.
    if (m_nPosition + nCount > m_nSize)
        Resize(m_nPosition + nCount);
    std::memcpy(m_pData + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // With 10 bytes held, an offset of -3 from the end gives position 7, and -11 throws. A
    // position past the end is allowed and changes no size until a write.
    const LONGLONG base = nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                        : nFrom == end     ? static_cast<LONGLONG>(m_nSize)
                                           : 0;
    // base is never negative: only a positive offset can run past LLONG_MAX.
    if (lOff > LLONG_MAX - base || base + lOff < 0)
        AfxThrowFileException(CFileException::badSeek);
    const LONGLONG pos = base + lOff;
    m_nPosition = static_cast<size_t>(pos);
    return static_cast<ULONGLONG>(pos);
}

const BYTE* CMemFile::GetBytesInPlace(ULONGLONG& nBytes) const
{
    nBytes = m_nPosition < m_nSize ? m_nSize - m_nPosition : 0;
    // The pointer holds until the block next grows or is freed. A file without a block gives null,
    // even though its length of 0 is valid.
    return m_pData ? m_pData + std::min(m_nPosition, m_nSize) : nullptr;
}

ULONGLONG CMemFile::GetLength() const { return m_nSize; }

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    if (dwNewLen > SIZE_MAX)
        AfxThrowMemoryException();
    Resize(static_cast<size_t>(dwNewLen));
    // Unlike Seek, shortening does not leave the position past the end.
    if (m_nPosition > m_nSize)
        m_nPosition = m_nSize;
}

ULONGLONG CMemFile::GetPosition() const { return m_nPosition; }
void CMemFile::Flush() {}
void CMemFile::Close()
{
    // Closing a memory file discards its contents.
    std::free(m_pData);
    m_pData = nullptr;
    m_nSize = m_nCapacity = m_nPosition = 0;
}
void CMemFile::Abort() { Close(); }

// ---------------------------------------------------------------------------

namespace {

// Forces a closed file's bytes to storage.
void SyncFile(const char* path)
{
    // A new descriptor is enough: fsync works on the file, not on what was written through one
    // descriptor.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        CFileException::ThrowOsError(err, path);
    }
    ::close(fd);
}

// Renames from to to unless to exists; false with errno EEXIST when it does.
bool RenameNoReplace(const char* from, const char* to)
{
    // The test for the name and the rename are one step, so a file that appears in between is not
    // overwritten.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the flag: a second name, which link refuses
    // where the name is taken, then the temporary one goes.
    if (::link(from, to) != 0)
        return false;
    ::unlink(from);
    return true;
}

}  // namespace

CStagedFile::~CStagedFile() { Discard(); }

BOOL CStagedFile::Open(LPCTSTR lpszTarget, CFileException* pError)
{
    Discard();
    m_strTarget = lpszTarget ? lpszTarget : "";
    const std::string target = m_strTarget.str();
    struct stat st;
    if (!target.empty() && ::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            FillError(pError, EISDIR, m_strTarget);
            return FALSE;
        }
        // A rename needs write access to the directory alone; this check lets a read-only target
        // refuse replacement.
        if (::access(target.c_str(), W_OK) != 0) {
            FillError(pError, errno, m_strTarget);
            return FALSE;
        }
    }
    // The temporary file goes into the target's directory because rename cannot cross file
    // systems. "a/b.txt" gives "a/", and "b.txt" gives an empty prefix, the current directory.
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // Shared by the objects of this process, while the process id in the name separates processes.
    static std::atomic<unsigned> nSerial{0};
    for (int nTry = 0;; ++nTry) {
        const std::string tmp = dir + ".~" + std::to_string(::getpid()) + "." + std::to_string(nSerial++) + ".tmp";
        // O_EXCL fails on an existing name, so a foreign file is not taken over; the next serial
        // number is tried instead.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_strTemp = tmp.c_str();
            return TRUE;
        }
        // Gives up after 102 taken names, or at once on another error.
        if (errno != EEXIST || nTry > 100) {
            FillError(pError, errno, m_strTarget);
            return FALSE;
        }
    }
}

void CStagedFile::Publish(BOOL bReplace)
{
    if (m_strTemp.IsEmpty())
        AfxThrowFileException(CFileException::invalidFile, -1, m_strTarget);
    try {
        // The data must be in storage before the name changes, or a crash could leave the target
        // name on incomplete content.
        SyncFile(m_strTemp);
        if (bReplace) {
            struct stat st;
            // The rename puts a new file under the name, so the old one's permission bits are
            // copied first. lstat does not follow a symbolic link, which the rename replaces
            // itself.
            if (::lstat(m_strTarget, &st) == 0 && S_ISREG(st.st_mode) && ::chmod(m_strTemp, st.st_mode & 0777) != 0)
                CFileException::ThrowOsError(errno, m_strTarget);
            if (::rename(m_strTemp, m_strTarget) != 0)
                CFileException::ThrowOsError(errno, m_strTarget);
        } else if (!RenameNoReplace(m_strTemp, m_strTarget)) {
            if (errno == EEXIST)
                AfxThrowFileException(CFileException::accessDenied, EEXIST, m_strTarget);
            CFileException::ThrowOsError(errno, m_strTarget);
        }
    } catch (...) {
        // The temporary file is gone after a failure, so another attempt starts with Open.
        Discard();
        throw;
    }
    // Leaves the destructor nothing to delete.
    m_strTemp.Empty();
}

void CStagedFile::Discard()
{
    if (!m_strTemp.IsEmpty())
        ::unlink(m_strTemp);
    m_strTemp.Empty();
}
