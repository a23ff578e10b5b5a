/*
 * Stores and loads word and string arrays as a count from WriteCount followed by the elements in
 * order; loading replaces the old contents.
 */
#include "platform/afx/afxcoll.h"

void CWordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(GetSize()));
        for (WORD w : m_data)
            ar << w;
    } else {
        ULONGLONG n = ar.ReadCount();
        ar.CheckCount(n, sizeof(WORD));
        SetSize(static_cast<INT_PTR>(n));
        for (WORD& w : m_data)
            ar >> w;
    }
}

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(GetSize()));
        for (const CString& s : m_data)
            ar << s;
    } else {
        ULONGLONG n = ar.ReadCount();
        // One byte is the least a string takes: the length byte of an empty one.
        ar.CheckCount(n, 1);
        SetSize(static_cast<INT_PTR>(n));
        for (CString& s : m_data)
            ar >> s;
    }
}
