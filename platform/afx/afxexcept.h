// Framework exceptions. Thrown by value, caught by reference; every one is
// also a std::exception so that a host can catch them generically.
#pragma once

#include <exception>
#include <string>

#include "platform/afx/afxtypes.h"

// Catch by reference: copying into a base object would slice off the derived what() and any cause.
class CException : public std::exception {
public:
    CException() = default;
    ~CException() override = default;
    const char* what() const noexcept override { return "framework exception"; }
};

class CMemoryException : public CException {
public:
    const char* what() const noexcept override { return "out of memory"; }
};

class CInvalidArgException : public CException {
public:
    const char* what() const noexcept override { return "invalid argument"; }
};

class CArchiveException : public CException {
public:
    // Causes count up from 0, so inserting one renumbers those after it. The numbers are not
    // shared with CFileException: 3 is endOfFile here but badPath there, and m_cause is a plain
    // int that the compiler cannot check.
    enum {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        bufferFull
    };

    // A NULL name is stored as an empty string, since std::string cannot be built from a null
    // pointer.
    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName ? lpszArchiveName : "") {}
    const char* what() const noexcept override;

    int m_cause;
    std::string m_strFileName;
};

class CFileException : public CException {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    // lOsError stays -1 when the thrower passes no system error code.
    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName ? lpszFileName : "") {}
    const char* what() const noexcept override;

    // The cause that an errno value stands for, and the exception raised
    // with it.
    static int OsErrorToException(LONG lOsError);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    std::string m_strFileName;
};

// Helpers that raise the exceptions, named as the framework names them.
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowMemoryException();
// Must never return: CAfxArrayImpl::Check and others carry on after the call as if the bad index
// had been ruled out.
[[noreturn]] void AfxThrowInvalidArgException();
