// The framework's growable arrays. Slots are value-initialised (NULL, 0 or an
// empty string); removing a slot never deletes the object a pointer slot
// points to. Indexes out of range raise CInvalidArgException.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/afx/afxarchive.h"
#include "platform/afx/afxexcept.h"
#include "platform/afx/afxstr.h"
#include "platform/afx/afxtypes.h"

template <class TYPE>
class CAfxArrayImpl : public CObject {
public:
    CAfxArrayImpl() = default;
    ~CAfxArrayImpl() override = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        m_data.resize(static_cast<size_t>(nNewSize), TYPE());
        if (nNewSize == 0)
            m_data.shrink_to_fit();
    }
    INT_PTR GetGrowBy() const { return m_nGrowBy; }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Check(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_data[Check(nIndex)]; }
    void SetAt(INT_PTR nIndex, const TYPE& newElement) { m_data[Check(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[Check(nIndex)]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[Check(nIndex)]; }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(INT_PTR nIndex, const TYPE& newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (nIndex >= GetSize()) {
            TYPE copy = newElement;  // the element may live in this array
            Reserve(nIndex + 1);
            m_data.resize(static_cast<size_t>(nIndex) + 1, TYPE());
            m_data[static_cast<size_t>(nIndex)] = std::move(copy);
            return;
        }
        m_data[static_cast<size_t>(nIndex)] = newElement;
    }
    INT_PTR Add(const TYPE& newElement)
    {
        INT_PTR nIndex = GetSize();
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    INT_PTR Append(const CAfxArrayImpl& src)
    {
        INT_PTR nOldSize = GetSize();
        if (this == &src) {
            std::vector<TYPE> copy = src.m_data;
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        return nOldSize;
    }
    void Copy(const CAfxArrayImpl& src)
    {
        if (this != &src)
            m_data = src.m_data;
    }

    void InsertAt(INT_PTR nIndex, const TYPE& newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            AfxThrowInvalidArgException();
        TYPE copy = newElement;
        if (nIndex >= GetSize())
            m_data.resize(static_cast<size_t>(nIndex), TYPE());
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), copy);
    }
    void InsertAt(INT_PTR nStartIndex, const CAfxArrayImpl* pNewArray)
    {
        if (!pNewArray || nStartIndex < 0)
            AfxThrowInvalidArgException();
        std::vector<TYPE> copy = pNewArray->m_data;
        if (nStartIndex >= GetSize())
            m_data.resize(static_cast<size_t>(nStartIndex), TYPE());
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

protected:
    size_t Check(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(nIndex);
    }
    void Reserve(INT_PTR nNeeded)
    {
        if (static_cast<size_t>(nNeeded) <= m_data.capacity())
            return;
        INT_PTR grow = m_nGrowBy > 0 ? m_nGrowBy : 4;
        INT_PTR cap = static_cast<INT_PTR>(m_data.capacity());
        INT_PTR want = cap + grow;
        if (want < cap + cap / 8)
            want = cap + cap / 8;  // amortised growth for long arrays
        if (want < nNeeded)
            want = nNeeded;
        m_data.reserve(static_cast<size_t>(want));
    }

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = 0;
};

class CPtrArray : public CAfxArrayImpl<void*> {};
class CObArray : public CAfxArrayImpl<CObject*> {};
class CDWordArray : public CAfxArrayImpl<DWORD> {};
class CUIntArray : public CAfxArrayImpl<UINT> {};

class CWordArray : public CAfxArrayImpl<WORD> {
public:
    // Count in the framework's count form, then the 16-bit values.
    void Serialize(CArchive& ar) override;
};

class CStringArray : public CAfxArrayImpl<CString> {
public:
    void Serialize(CArchive& ar) override;
};

// A place in a map's walk; NULL past the last entry.
struct AfxPosition;
typedef AfxPosition* POSITION;

// The framework's keyed map: one value per key. A key given as ARG_KEY is
// turned into a KEY, so a map with CString keys is looked up by plain
// character strings; keys are ordered by KEY's <. The subscript operator
// adds a value-initialised entry for a missing key. GetStartPosition and
// GetNextAssoc walk the entries in key order; a position stays valid until its
// entry is removed.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    CMap() = default;
    ~CMap() override = default;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_map.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_map.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        auto it = m_map.find(KEY(key));
        if (it == m_map.end())
            return FALSE;
        rValue = it->second;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key) { return m_map[KEY(key)]; }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key) { return m_map.erase(KEY(key)) != 0; }
    void RemoveAll() { m_map.clear(); }

    POSITION GetStartPosition() const { return m_map.empty() ? NULL : ToPosition(m_map.begin()); }
    // Gives the entry at rNextPosition and moves it on; a NULL position raises
    // CInvalidArgException.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        if (!rNextPosition)
            AfxThrowInvalidArgException();
        const Entry* pEntry = reinterpret_cast<const Entry*>(rNextPosition);
        rKey = pEntry->first;
        rValue = pEntry->second;
        auto it = m_map.find(pEntry->first);
        ++it;
        rNextPosition = it == m_map.end() ? NULL : ToPosition(it);
    }

private:
    using Map = std::map<KEY, VALUE>;
    using Entry = typename Map::value_type;
    static POSITION ToPosition(typename Map::const_iterator it)
    {
        return reinterpret_cast<POSITION>(const_cast<Entry*>(&*it));
    }

    Map m_map;
};
