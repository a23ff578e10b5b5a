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
    // The count is not checked against the bytes left: the girders before a
    // fault stay, and nothing here is sized by the count. Every pass reads a
    // whole girder block or raises, so a hostile count ends at the file's
    // end.
    for (int i = 0; i < n; ++i) {
        ar.CheckCount(1, CBeamData::nMinArchiveBytes);
        auto pBeam = std::make_unique<CBeamData>();
        pBeam->Serialize(ar);
        arr.Add(pBeam.get());
        pBeam.release();
    }
    return n;
}
