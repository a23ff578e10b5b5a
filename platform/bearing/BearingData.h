// A bearing (shoe) record: its kind of fixity, a product name, its vertical
// capacity and the movement it allows.
#pragma once

#include "platform/afx/afx.h"

class CBearingData : public CObject {
public:
    enum { TYPE_FIX = 0, TYPE_MOVE_ONE = 1, TYPE_MOVE_ALL = 2 };

    CBearingData();
    ~CBearingData() override;
    CBearingData& operator=(const CBearingData& src);

    // Block: int32 version (1), int32 fixity, CString name, double capacity,
    // double movement. Another version raises CArchiveException(badSchema).
    void Serialize(CArchive& ar) override;

    static constexpr int nVersion = 1;
    static constexpr ULONGLONG nMinArchiveBytes = 4 + 4 + 1 + 8 + 8;

    int m_nTypeFix;       // 0 fixed, 1 movable along one direction, 2 movable in all directions
    CString m_sName;      // product or type name
    double m_dCapacity;   // vertical capacity, kN
    double m_dMovement;   // allowed movement, mm
};
