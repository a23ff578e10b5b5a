#include "util/PointArray.h"

namespace {

// A stored count: never negative, and never more elements than the bytes
// left can hold.
int ReadStoredCount(CArchive& ar, ULONGLONG bytesEach)
{
    int n;
    ar >> n;
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCount(static_cast<ULONGLONG>(n), bytesEach);
    return n;
}

}  // namespace

// --- CDPointArrayBase ---------------------------------------------------------

CDPointArrayBase::CDPointArrayBase() { CPtrArray::SetSize(0, 16); }

CDPointArrayBase::CDPointArrayBase(const CDPointArrayBase& src) : CDPointArrayBase() { *this = src; }

CDPointArrayBase::CDPointArrayBase(CDPointArrayBase&& src) noexcept : CDPointArrayBase()
{
    m_data.swap(src.m_data);
}

CDPointArrayBase::~CDPointArrayBase()
{
    for (void* p : m_data)
        delete static_cast<CDPoint*>(p);
    m_data.clear();
}

CDPointArrayBase& CDPointArrayBase::operator=(const CDPointArrayBase& src)
{
    if (this == &src)
        return *this;
    RemoveAll();
    for (void* p : src.m_data)
        Add(*static_cast<const CDPoint*>(p));
    return *this;
}

CDPointArrayBase& CDPointArrayBase::operator=(CDPointArrayBase&& src) noexcept
{
    if (this != &src)
        m_data.swap(src.m_data);
    return *this;
}

int CDPointArrayBase::Add(const CDPoint& pt)
{
    INT_PTR n = GetSize();
    SetAtGrow(n, new CDPoint(pt));
    return static_cast<int>(n);
}

void CDPointArrayBase::SetSize(int n, int growBy)
{
    if (n < 0)
        AfxThrowInvalidArgException();
    while (GetSize() < n)
        SetAtGrow(GetSize(), new CDPoint(0, 0));
    while (GetSize() > n) {
        INT_PTR last = GetSize() - 1;
        delete static_cast<CDPoint*>(m_data[static_cast<size_t>(last)]);
        CPtrArray::RemoveAt(last, 1);
    }
    CPtrArray::SetSize(n, growBy);
}

void CDPointArrayBase::RemoveAll()
{
    for (void* p : m_data)
        delete static_cast<CDPoint*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

void CDPointArrayBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetSize());
        for (void* p : m_data)
            ar << *static_cast<const CDPoint*>(p);
        return;
    }
    int n = ReadStoredCount(ar, 16);
    SetSize(n, 16);
    for (void* p : m_data) {
        CDPoint* pt = static_cast<CDPoint*>(p);
        ar >> pt->x;
        ar >> pt->y;
    }
}

// --- CDoubleArrayBase -----------------------------------------------------------

CDoubleArrayBase::CDoubleArrayBase() { CPtrArray::SetSize(0, 16); }

CDoubleArrayBase::CDoubleArrayBase(const CDoubleArrayBase& src) : CDoubleArrayBase() { *this = src; }

CDoubleArrayBase::~CDoubleArrayBase()
{
    for (void* p : m_data)
        delete static_cast<double*>(p);
    m_data.clear();
}

CDoubleArrayBase& CDoubleArrayBase::operator=(const CDoubleArrayBase& src)
{
    if (this == &src)
        return *this;
    RemoveAll();
    for (void* p : src.m_data)
        Add(*static_cast<const double*>(p));
    return *this;
}

int CDoubleArrayBase::Add(const double& d)
{
    INT_PTR n = GetSize();
    SetAtGrow(n, new double(d));
    return static_cast<int>(n);
}

void CDoubleArrayBase::RemoveAll()
{
    for (void* p : m_data)
        delete static_cast<double*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

void CDoubleArrayBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetSize());
        for (void* p : m_data)
            ar << *static_cast<const double*>(p);
        return;
    }
    int n = ReadStoredCount(ar, 8);
    while (GetSize() < n)
        SetAtGrow(GetSize(), new double(0.0));
    while (GetSize() > n) {
        INT_PTR last = GetSize() - 1;
        delete static_cast<double*>(m_data[static_cast<size_t>(last)]);
        CPtrArray::RemoveAt(last, 1);
    }
    CPtrArray::SetSize(n, 16);
    for (void* p : m_data)
        ar >> *static_cast<double*>(p);
}

// --- CVectorArrayBase -----------------------------------------------------------

CVectorArrayBase::CVectorArrayBase() { CPtrArray::SetSize(0, 16); }

CVectorArrayBase::CVectorArrayBase(const CVectorArrayBase& src) : CVectorArrayBase() { *this = src; }

CVectorArrayBase::~CVectorArrayBase()
{
    for (void* p : m_data)
        if (p)
            delete static_cast<CVector*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
}

CVectorArrayBase& CVectorArrayBase::operator=(const CVectorArrayBase& src)
{
    if (this == &src)
        return *this;
    for (void* p : m_data)
        if (p)
            delete static_cast<CVector*>(p);
    m_data.clear();
    CPtrArray::SetSize(0, -1);
    for (void* p : src.m_data)
        Add(*static_cast<const CVector*>(p));
    return *this;
}

int CVectorArrayBase::Add(const CVector& v)
{
    INT_PTR n = GetSize();
    SetAtGrow(n, new CVector(v));
    return static_cast<int>(n);
}

void CVectorArrayBase::RemoveAt(int index, int count)
{
    if (index < 0 || count < 0 || index + count > GetSize())
        AfxThrowInvalidArgException();
    for (int i = index; i < index + count; ++i) {
        void* p = m_data[static_cast<size_t>(i)];
        if (p)
            delete static_cast<CVector*>(p);
    }
    CPtrArray::RemoveAt(index, count);
}

void CVectorArrayBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetSize());
        for (void* p : m_data) {
            const CVector* v = static_cast<const CVector*>(p);
            ar << v->x << v->y << v->z;
        }
        return;
    }
    int n = ReadStoredCount(ar, 24);
    while (GetSize() < n)
        SetAtGrow(GetSize(), new CVector());
    while (GetSize() > n)
        RemoveAt(static_cast<int>(GetSize()) - 1, 1);
    CPtrArray::SetSize(n, 16);
    for (void* p : m_data) {
        CVector* v = static_cast<CVector*>(p);
        ar >> v->x >> v->y >> v->z;
    }
}
