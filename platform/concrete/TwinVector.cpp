/*
 * Computes plan measures of one item from its two ends and keeps an array of heap copies of such
 * items. Add makes each copy, RemoveAt and RemoveAll delete them, and assignment runs RemoveAll
 * and then Add, so two arrays hold no item in common.
 */
#include "platform/concrete/TwinVector.h"

#include <cmath>

CDPoint CTwinVector::GetXyMid() const
{
    return CDPoint((m_v1.x + m_v2.x) / 2, (m_v1.y + m_v2.y) / 2);
}

CDPoint CTwinVector::GetXyDir(BOOL bReverse) const
{
    CDPoint d(m_v2.x - m_v1.x, m_v2.y - m_v1.y);
    if (bReverse)
        d = d * -1;
    return d.Unit();
}

double CTwinVector::GetLength() const
{
    return std::hypot(m_v2.x - m_v1.x, m_v2.y - m_v1.y);
}

// Height is read from y; z only tells arcs from straight items.
double CTwinVector::GetVerLength() const { return std::fabs(m_v2.y - m_v1.y); }

CTwinVectorArray::CTwinVectorArray(const CTwinVectorArray& src) { *this = src; }

CTwinVectorArray& CTwinVectorArray::operator=(const CTwinVectorArray& src)
{
    // Without this test RemoveAll would delete the very items about to be copied.
    if (this == &src)
        return *this;
    RemoveAll();
    m_data.reserve(src.m_data.size());
    for (const CTwinVector* p : src.m_data)
        Add(*p);
    return *this;
}

CTwinVectorArray::~CTwinVectorArray() { RemoveAll(); }

CTwinVector& CTwinVectorArray::GetAt(INT_PTR i)
{
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    return *m_data[static_cast<size_t>(i)];
}

const CTwinVector& CTwinVectorArray::GetAt(INT_PTR i) const
{
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    return *m_data[static_cast<size_t>(i)];
}

INT_PTR CTwinVectorArray::Add(const CTwinVector& tv)
{
    CTwinVector* p = new CTwinVector(tv);
    // If push_back throws while growing, no array owns the copy yet, so it is deleted here.
    try {
        m_data.push_back(p);
    } catch (...) {
        delete p;
        throw;
    }
    return GetSize() - 1;
}

void CTwinVectorArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    // Subtracting avoids the overflow that index + count could cause. With 5 items, index 3 and
    // count 3 fail because 3 > 2.
    if (index < 0 || count < 0 || count > GetSize() - index)
        AfxThrowInvalidArgException();
    const auto first = m_data.begin() + index;
    for (auto it = first; it != first + count; ++it)
        delete *it;
    m_data.erase(first, first + count);
}

void CTwinVectorArray::RemoveAll()
{
    for (CTwinVector* p : m_data)
        delete p;
    m_data.clear();
}
