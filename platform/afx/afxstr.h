// CString: a byte string holding code-page-949 (multibyte) text.
//
// Searching and trimming step over double-byte characters, so an ASCII byte
// that is the trail byte of a CP949 character is never matched.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/afx/afxtypes.h"

// TRUE when c can start a double-byte character of code page 949.
inline bool AfxIsDBCSLeadByte(BYTE c) { return c >= 0x81 && c <= 0xFE; }

// Lengths count bytes, not characters, and the text may hold NUL bytes. Members that take only a
// pointer see their argument up to its first NUL.
class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR psz) : m_str(psz ? psz : "") {}
    // Copies exactly nLength bytes without stopping at a NUL, so pch must have that many readable.
    // A NULL pointer or a length of 0 or less gives an empty string.
    CString(LPCTSTR pch, int nLength) : m_str(pch ? std::string(pch, nLength > 0 ? nLength : 0) : std::string()) {}
    // CString('a', 3) gives "aaa"; a count of 0 or less gives an empty string.
    explicit CString(char ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
    explicit CString(const std::string& s) : m_str(s) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR psz) { m_str = psz ? psz : ""; return *this; }
    CString& operator=(char ch) { m_str.assign(1, ch); return *this; }

    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    // NULL appends nothing; the test is needed because std::string may not be given a null
    // pointer.
    CString& operator+=(LPCTSTR psz) { if (psz) m_str += psz; return *this; }
    // Appends one byte, so a double-byte character takes two calls, lead byte first.
    CString& operator+=(char ch) { m_str += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, LPCTSTR b) { CString r(a); r += b; return r; }
    friend CString operator+(LPCTSTR a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
    friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

    // One double-byte character counts as 2.
    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const { return GetAt(nIndex); }
    // The pointer holds only until the string is changed or destroyed. Variadic arguments do not
    // trigger this conversion, so pass GetString() to Format for a %s.
    operator LPCTSTR() const { return m_str.c_str(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    // Byte-wise comparison (the order of code-page-949 character codes).
    int Compare(LPCTSTR psz) const;
    int CompareNoCase(LPCTSTR psz) const;

    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    int Find(char ch, int nStart = 0) const;
    int Find(LPCTSTR pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    int Replace(char chOld, char chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(char ch);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCTSTR psz);
    int Delete(int nIndex, int nCount = 1);

    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(LPCTSTR lpszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(LPCTSTR lpszTargets);
    // The result of TrimRight is dropped, so this relies on it changing the string in place.
    CString& Trim() { TrimRight(); return TrimLeft(); }
    CString& Trim(char chTarget) { TrimRight(chTarget); return TrimLeft(chTarget); }
    // lpszTargets is read twice and must not point into this string, which TrimRight may change
    // before TrimLeft reads the set.
    CString& Trim(LPCTSTR lpszTargets) { TrimRight(lpszTargets); return TrimLeft(lpszTargets); }

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // The attribute counts the hidden this as argument 1, so the format is 2 and the values start
    // at 3.
    void Format(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR lpszFormat, va_list args);

    // Direct access to the bytes: room for at least nMinBufLength characters;
    // ReleaseBuffer(-1) takes the length up to the first NUL.
    LPTSTR GetBuffer(int nMinBufLength = 0);
    LPTSTR GetBufferSetLength(int nNewLength);
    // Pass the length when the bytes may include a NUL: with "ab", a NUL and "cd" in the buffer,
    // -1 keeps 2 bytes and 5 keeps them all.
    void ReleaseBuffer(int nNewLength = -1);

private:
    std::string m_str;
};

// Compares the full stored lengths, including bytes after a NUL.
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
// The exact overload is needed: CString converts to and from LPCTSTR, so without it a comparison
// with a literal would be ambiguous.
inline bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
inline bool operator!=(LPCTSTR a, const CString& b) { return !(a == b); }
// Orders CString keys in CMap. The order is by bytes, so "B" comes before "a"; b reaches Compare
// through its LPCTSTR conversion.
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
