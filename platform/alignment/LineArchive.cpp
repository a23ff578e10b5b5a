/*
 * Reads version numbers and record counts from an archive and rejects bad ones before a caller
 * relies on them.
 */
#include "platform/alignment/LineArchive.h"

int LoadVersion(CArchive& ar, int nNewest)
{
    int v;
    ar >> v;
    if (v < 1 || v > nNewest)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return v;
}

int LoadCount(CArchive& ar, ULONGLONG nBytesEach)
{
    int n;
    ar >> n;
    // Must precede the cast below, which would turn -1 into a huge count.
    if (n < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCount(static_cast<ULONGLONG>(n), nBytesEach);
    return n;
}
