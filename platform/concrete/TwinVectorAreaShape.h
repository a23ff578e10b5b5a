// A closed area given by its boundary items, e.g. a concrete region of a
// section. Kept in memory only: it has no archive block of its own.
#pragma once

#include "platform/afx/afx.h"
#include "platform/concrete/TwinVector.h"

class CTwinVectorAreaShape : public CObject {
public:
    CTwinVectorAreaShape() = default;
    ~CTwinVectorAreaShape() override = default;
    CTwinVectorAreaShape& operator=(const CTwinVectorAreaShape& src)
    {
        m_nNum = src.m_nNum;
        m_tvArr = src.m_tvArr;
        return *this;
    }

    long m_nNum = 0;           // number of the area
    CTwinVectorArray m_tvArr;  // boundary items in order
};
