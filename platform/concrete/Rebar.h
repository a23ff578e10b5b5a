// A reinforcing-bar record: a bar's mark, diameter, length and count.
#pragma once

#include "platform/afx/afx.h"

class CRebar : public CObject {
public:
    CRebar();
    ~CRebar() override;
    CRebar& operator=(const CRebar& src);

    // Block: int32 version (1), CString name, double diameter, double length,
    // int32 count. Another version raises CArchiveException(badSchema).
    void Serialize(CArchive& ar) override;

    static constexpr int nVersion = 1;
    static constexpr ULONGLONG nMinArchiveBytes = 4 + 1 + 8 + 8 + 4;

    CString m_sName;   // bar mark
    double m_dDia;     // nominal diameter, mm
    double m_dLength;  // length of one bar, mm
    long m_nQty;       // number of bars
};
