/*
 * Turns failure causes into message texts and into thrown exceptions. System error numbers are
 * first mapped to a CFileException cause, and the raw number travels along in the exception. The
 * texts are literals, so what() allocates nothing and its pointer outlives the exception object.
 */
#include "platform/afx/afxexcept.h"

#include <cerrno>

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case endOfFile: return "archive: unexpected end of file";
    case badIndex: return "archive: bad index";
    case badClass: return "archive: bad class";
    case badSchema: return "archive: bad schema";
    case readOnly: return "archive: tried to write to a loading archive";
    case writeOnly: return "archive: tried to read from a storing archive";
    case bufferFull: return "archive: buffer full";
    case genericException: return "archive: value cannot be archived";
    default: return "archive exception";
    }
}

const char* CFileException::what() const noexcept
{
    switch (m_cause) {
    case fileNotFound: return "file not found";
    case badPath: return "bad path";
    case tooManyOpenFiles: return "too many open files";
    case accessDenied: return "access denied";
    case invalidFile: return "invalid file";
    case badSeek: return "bad seek";
    case hardIO: return "hardware I/O error";
    case diskFull: return "disk full";
    case endOfFile: return "end of file";
    default: return "file exception";
    }
}

// Several system errors share one cause. A number not listed gives genericException; EEXIST is one
// of these, so CStagedFile::Publish names accessDenied itself for a taken target.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ENOSPC: return diskFull;
    case EIO: return hardIO;
    default: return genericException;
    }
}

// Callers pass errno as the argument, so it is read before another system call can change it.
void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    throw CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw CArchiveException(cause, lpszArchiveName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowMemoryException() { throw CMemoryException(); }
void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
