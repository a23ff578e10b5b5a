/*
 * Implements text operations on a std::string of bytes that may hold double-byte characters;
 * lengths and indexes count bytes. Searches, replacements and case changes step by CharLen, so a
 * trail byte is not mistaken for a character, while Left, Mid, Right, Insert, Delete and SetAt cut
 * at plain byte positions and can split a pair. Positions out of range are clamped when cutting or
 * inserting, give -1 in searches and throw in GetAt and SetAt.
 */
#include "platform/afx/afxstr.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/afx/afxexcept.h"

namespace {

// Length in bytes of the character starting at s[i].
inline size_t CharLen(const std::string& s, size_t i)
{
    // A lead byte at the end or before a zero counts as one byte, so stepping by this length
    // cannot pass the end of the string.
    if (AfxIsDBCSLeadByte(static_cast<BYTE>(s[i])) && i + 1 < s.size() && s[i + 1] != '\0')
        return 2;
    return 1;
}

inline bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Single-byte characters only: the set is searched the way _tcschr does.
inline bool InSet(LPCTSTR set, const std::string& s, size_t i, size_t len)
{
    if (!set)
        return false;
    const size_t n = std::strlen(set);
    for (size_t k = 0; k < n;) {
        // The set is walked by whole characters too: if it holds a pair whose trail byte is 'A', a
        // plain 'A' does not match it.
        size_t kl = (AfxIsDBCSLeadByte(static_cast<BYTE>(set[k])) && k + 1 < n) ? 2 : 1;
        if (kl == len && std::memcmp(set + k, s.data() + i, len) == 0)
            return true;
        k += kl;
    }
    return false;
}

inline int ClampIndex(int n, int size)
{
    // For size 10, -5 becomes 0 and 12 becomes 10. The size itself is kept, as it is a valid place
    // to insert or cut.
    if (n < 0)
        return 0;
    if (n > size)
        return size;
    return n;
}

}  // namespace

char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxThrowInvalidArgException();
    return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxThrowInvalidArgException();
    m_str[static_cast<size_t>(nIndex)] = ch;
}

int CString::Compare(LPCTSTR psz) const
{
    const char* a = m_str.c_str();
    const char* b = psz ? psz : "";
    for (;; ++a, ++b) {
        // Compared as unsigned bytes, so values from 0x80 sort after ASCII whether or not char is
        // signed.
        const BYTE ca = static_cast<BYTE>(*a), cb = static_cast<BYTE>(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // The bytes are equal here, so a zero ends both texts; whatever follows a zero inside the
        // string is not compared.
        if (ca == 0)
            return 0;
    }
}

int CString::CompareNoCase(LPCTSTR psz) const
{
    // Works on copies. MakeLower folds ASCII letters, so accented or double-byte letters must
    // match exactly.
    CString a(*this), b(psz);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

CString CString::Left(int nCount) const
{
    nCount = ClampIndex(nCount, GetLength());
    return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
    nFirst = ClampIndex(nFirst, GetLength());
    if (nCount < 0)
        nCount = 0;
    // Written as a subtraction because nFirst + nCount could overflow. With length 10, Mid(7, 5)
    // returns 3 bytes.
    if (nCount > GetLength() - nFirst)
        nCount = GetLength() - nFirst;
    return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const
{
    nCount = ClampIndex(nCount, GetLength());
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    size_t i = 0;
    while (i < m_str.size()) {
        size_t l = CharLen(m_str, i);
        // A null set matches nothing: the result is empty here and the whole string in
        // SpanExcluding.
        if (!InSet(lpszCharSet, m_str, i, l))
            break;
        i += l;
    }
    return CString(m_str.substr(0, i));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    size_t i = 0;
    while (i < m_str.size()) {
        size_t l = CharLen(m_str, i);
        if (InSet(lpszCharSet, m_str, i, l))
            break;
        i += l;
    }
    return CString(m_str.substr(0, i));
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    // nStart must lie at the start of a character, or the walk takes a trail byte for one.
    for (size_t i = static_cast<size_t>(nStart); i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (l == 1 && m_str[i] == ch)
            return static_cast<int>(i);
        i += l;
    }
    return -1;
}

int CString::Find(LPCTSTR pszSub, int nStart) const
{
    // A start equal to the length is accepted here, unlike in the search for a char, so that an
    // empty pszSub can be found at the end.
    if (!pszSub || nStart < 0 || nStart > GetLength())
        return -1;
    const size_t n = std::strlen(pszSub);
    if (n == 0)
        return nStart;
    for (size_t i = static_cast<size_t>(nStart); i + n <= m_str.size();) {
        if (std::memcmp(m_str.data() + i, pszSub, n) == 0)
            return static_cast<int>(i);
        // Steps by characters, so a match cannot begin on a trail byte.
        i += CharLen(m_str, i);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    // Scans from the front and keeps the last hit, since a byte seen from behind does not tell
    // whether it is a trail byte.
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (l == 1 && m_str[i] == ch)
            found = static_cast<int>(i);
        i += l;
    }
    return found;
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (InSet(lpszCharSet, m_str, i, l))
            return static_cast<int>(i);
        i += l;
    }
    return -1;
}

int CString::Replace(char chOld, char chNew)
{
    int count = 0;
    if (chOld == chNew)
        return 0;
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (l == 1 && m_str[i] == chOld) {
            // Overwrites in place: one byte replaces one byte, so i and the length stay valid.
            m_str[i] = chNew;
            ++count;
        }
        i += l;
    }
    return count;
}

int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    if (!lpszOld)
        return 0;
    const size_t n = std::strlen(lpszOld);
    // An empty search text would match at each position without moving on.
    if (n == 0)
        return 0;
    const std::string repl = lpszNew ? lpszNew : "";
    std::string out;
    int count = 0;
    size_t i = 0;
    while (i < m_str.size()) {
        if (i + n <= m_str.size() && std::memcmp(m_str.data() + i, lpszOld, n) == 0) {
            out += repl;
            // Continues behind the match and does not search the inserted text: replacing "a" by
            // "aa" in "aa" gives "aaaa" and a count of 2.
            i += n;
            ++count;
            continue;
        }
        size_t l = CharLen(m_str, i);
        out.append(m_str, i, l);
        i += l;
    }
    // Without a hit the string keeps its storage, and pointers into it stay valid.
    if (count)
        m_str.swap(out);
    return count;
}

int CString::Remove(char ch)
{
    std::string out;
    int count = 0;
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (l == 1 && m_str[i] == ch)
            ++count;
        else
            out.append(m_str, i, l);
        i += l;
    }
    if (count)
        m_str.swap(out);
    return count;
}

int CString::Insert(int nIndex, char ch)
{
    nIndex = ClampIndex(nIndex, GetLength());
    m_str.insert(m_str.begin() + nIndex, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR psz)
{
    nIndex = ClampIndex(nIndex, GetLength());
    // A null psz inserts nothing, and the length is returned unchanged.
    if (psz)
        m_str.insert(static_cast<size_t>(nIndex), psz);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    nIndex = ClampIndex(nIndex, GetLength());
    if (nCount > 0) {
        // Cuts the count to what follows nIndex, without a sum that could overflow.
        if (nCount > GetLength() - nIndex)
            nCount = GetLength() - nIndex;
        m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
    }
    return GetLength();
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    // Plain bytes are enough: after each blank, i stands at the start of a character.
    while (i < m_str.size() && IsSpace(m_str[i]))
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char chTarget)
{
    size_t i = 0;
    // The length test spares a double-byte character whose lead byte equals chTarget.
    while (i < m_str.size() && m_str[i] == chTarget && CharLen(m_str, i) == 1)
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(LPCTSTR lpszTargets)
{
    size_t i = 0;
    while (i < m_str.size()) {
        size_t l = CharLen(m_str, i);
        if (!InSet(lpszTargets, m_str, i, l))
            break;
        i += l;
    }
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    // Walk forward so that a trail byte is never taken for a blank.
    size_t keep = 0;
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (!(l == 1 && IsSpace(m_str[i])))
            keep = i + l;
        i += l;
    }
    m_str.resize(keep);
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    size_t keep = 0;
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        // keep is the end of the last character that stays: trimming '-' from "a-b--" leaves it at
        // 3.
        if (!(l == 1 && m_str[i] == chTarget))
            keep = i + l;
        i += l;
    }
    m_str.resize(keep);
    return *this;
}

CString& CString::TrimRight(LPCTSTR lpszTargets)
{
    size_t keep = 0;
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (!InSet(lpszTargets, m_str, i, l))
            keep = i + l;
        i += l;
    }
    m_str.resize(keep);
    return *this;
}

CString& CString::MakeUpper()
{
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        // Changes ASCII letters alone, whatever the locale; a trail byte in the letter range is
        // skipped with its pair.
        if (l == 1 && m_str[i] >= 'a' && m_str[i] <= 'z')
            m_str[i] = static_cast<char>(m_str[i] - 'a' + 'A');
        i += l;
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        if (l == 1 && m_str[i] >= 'A' && m_str[i] <= 'Z')
            m_str[i] = static_cast<char>(m_str[i] - 'A' + 'a');
        i += l;
    }
    return *this;
}

CString& CString::MakeReverse()
{
    // Characters are reversed, not bytes: a double-byte character stays whole.
    std::string out(m_str.size(), '\0');
    size_t o = m_str.size();
    for (size_t i = 0; i < m_str.size();) {
        size_t l = CharLen(m_str, i);
        // Fills the result from its end: for "abc", o runs 2, 1, 0. The lengths add up to the
        // size, so o ends at 0.
        o -= l;
        std::memcpy(&out[o], m_str.data() + i, l);
        i += l;
    }
    m_str.swap(out);
    return *this;
}

void CString::FormatV(LPCTSTR lpszFormat, va_list args)
{
    va_list copy;
    // vsnprintf uses up its argument list, and a long text needs a second pass over it.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, lpszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
        return;
    }
    // n leaves out the terminating zero: 255 characters still fit, 256 take the heap buffer.
    if (static_cast<size_t>(n) < sizeof small) {
        m_str.assign(small, static_cast<size_t>(n));
        return;
    }
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), lpszFormat, args);
    // The text is built outside m_str, so an argument may point into this very string.
    m_str.assign(buf.data(), static_cast<size_t>(n));
}

void CString::Format(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void CString::AppendFormat(LPCTSTR lpszFormat, ...)
{
    CString tail;
    va_list args;
    va_start(args, lpszFormat);
    tail.FormatV(lpszFormat, args);
    va_end(args);
    m_str += tail.m_str;
}

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    // The added zeros count as length until ReleaseBuffer sets the real one. The pointer holds
    // until the string next changes.
    if (nMinBufLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinBufLength), '\0');
    return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(static_cast<size_t>(nNewLength > 0 ? nNewLength : 0), '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // A negative length means up to the first zero; text holding zeros needs its length passed.
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
    if (nNewLength > GetLength())
        nNewLength = GetLength();
    m_str.resize(static_cast<size_t>(nNewLength));
}
