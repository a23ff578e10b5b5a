// Files: CFile on the operating system's files, CMemFile in memory, and
// CStagedFile, a new file that replaces its target only when it is whole.
#pragma once

#include <cstring>
#include <vector>

#include "platform/afx/afxexcept.h"
#include "platform/afx/afxstr.h"
#include "platform/afx/afxtypes.h"

class CFile {
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    // Opens the file or throws CFileException.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();

    // A file that holds its bytes in memory gives the bytes from its position
    // to its end, nBytes of them, for reading in place; others give nullptr.
    virtual const BYTE* GetBytesInPlace(ULONGLONG& nBytes) const;

    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    CString GetFilePath() const { return m_strFileName; }
    BOOL IsOpen() const { return m_fd >= 0; }

protected:
    int m_fd = -1;
    CString m_strFileName;
};

// A text file: lines go out as they stand (no newline translation).
class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    // Opens the file or throws CFileException.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile(lpszFileName, nOpenFlags) {}

    virtual void WriteString(LPCTSTR lpsz) { Write(lpsz, static_cast<UINT>(std::strlen(lpsz))); }
};

// A file in memory that grows as it is written. Attach copies a buffer in for
// reading; Detach hands the bytes out (allocated with malloc, as the
// framework does); GetData and GetLength read them in place.
class CMemFile : public CFile {
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    BYTE* Detach();

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    const BYTE* GetBytesInPlace(ULONGLONG& nBytes) const override;

    const BYTE* GetData() const { return m_pData; }

private:
    void Reserve(size_t nCapacity);
    void Resize(size_t nSize);

    BYTE* m_pData = nullptr;  // malloc'd, m_nCapacity bytes
    size_t m_nSize = 0;
    size_t m_nCapacity = 0;
    size_t m_nPosition = 0;
};

// A new file written beside its target and put under the target's name only
// when it is whole. Open creates an empty temporary file in the target's
// folder; the caller writes and closes it by its path (GetTempPath); Publish
// renames it to the target. Until Publish succeeds the target is as it was,
// and a temporary file that was not published is removed (by Publish when
// it fails, by Discard or by the destructor).
class CStagedFile {
public:
    CStagedFile() = default;
    ~CStagedFile();
    CStagedFile(const CStagedFile&) = delete;
    CStagedFile& operator=(const CStagedFile&) = delete;

    // Creates the temporary file for lpszTarget (discarding one still
    // staged). FALSE, with pError filled, where opening the target for
    // writing would fail: its folder cannot hold a new file, the target is a
    // folder, or it exists and cannot be written.
    BOOL Open(LPCTSTR lpszTarget, CFileException* pError = nullptr);
    // The temporary file's path; empty when nothing is staged.
    const CString& GetTempPath() const { return m_strTemp; }
    const CString& GetTargetPath() const { return m_strTarget; }
    // Puts the written file, forced to storage first, under the target's
    // name. With bReplace a file there is replaced, and the new file keeps
    // its permission bits; without, a name that is taken (also by a file
    // that appeared after Open) raises CFileException(accessDenied, EEXIST)
    // and the file there is kept. Every failure raises CFileException and
    // removes the temporary file.
    void Publish(BOOL bReplace);
    // Removes the temporary file; nothing is published.
    void Discard();

private:
    CString m_strTarget;
    CString m_strTemp;
};
