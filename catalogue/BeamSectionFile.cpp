#include "catalogue/BeamSectionFile.h"

#include <memory>

void StoreBeamSectionFile(CArchive& ar, const CObArray& arr, INT_PTR nFirst, INT_PTR nLast)
{
    if (nFirst < 0 || nLast < nFirst - 1 || nLast >= arr.GetSize())
        throw CInvalidArgException();
    ar << static_cast<int>(nLast - nFirst + 1);
    for (INT_PTR i = nFirst; i <= nLast; ++i) {
        if (CBeamData* p = static_cast<CBeamData*>(arr.GetAt(i))) {
            p->Serialize(ar);
        } else {
            CBeamData empty;
            empty.Serialize(ar);
        }
    }
}

INT_PTR LoadBeamSectionFile(CArchive& ar, CObArray& arr)
{
    int n;
    ar >> n;
    if (n <= 0)
        return 0;
    ar.CheckCount(static_cast<ULONGLONG>(n), CBeamData::nMinArchiveBytes);
    for (int i = 0; i < n; ++i) {
        auto pBeam = std::make_unique<CBeamData>();
        pBeam->Serialize(ar);
        arr.Add(pBeam.get());
        pBeam.release();
    }
    return n;
}
