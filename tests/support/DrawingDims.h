// Reads the dimensions of a drawing back: each dimension line with the
// texts of its group, in the order drawn; and the parts of one role.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/drawing/Skavra.h"

struct DrawnDim {
    CDPoint a, b;  // the dimension line
    std::string upper, lower;
};

// The entities of one role, in the order drawn.
inline std::vector<CSkavraEntity> DrawnParts(const CSkavraBase& skv, long nRole)
{
    std::vector<CSkavraEntity> out;
    for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
        if (skv.GetEntity(i).m_nRole == nRole)
            out.push_back(skv.GetEntity(i));
    }
    return out;
}

inline std::vector<DrawnDim> DrawnDims(const CSkavraBase& skv)
{
    std::map<long, DrawnDim> byGroup;
    std::vector<long> order;
    for (INT_PTR i = 0; i < skv.GetEntityCount(); ++i) {
        const CSkavraEntity& e = skv.GetEntity(i);
        if (e.m_nRole == CSkavraEntity::ROLE_DIM_LINE) {
            order.push_back(e.m_nGroup);
            byGroup[e.m_nGroup].a = e.m_pts[0];
            byGroup[e.m_nGroup].b = e.m_pts[1];
        } else if (e.m_nRole == CSkavraEntity::ROLE_DIM_TEXT) {
            DrawnDim& d = byGroup[e.m_nGroup];
            (e.m_nAlignVert == CSkavraEntity::VALIGN_TOP ? d.lower : d.upper) = e.m_sText.GetString();
        }
    }
    std::vector<DrawnDim> dims;
    for (long g : order)
        dims.push_back(byGroup[g]);
    return dims;
}
