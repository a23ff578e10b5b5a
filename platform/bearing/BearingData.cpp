/*
 * Gives a bearing record its starting values, its copying and its archive form. Serialize handles
 * both directions, so its two branches must name the fields in the same order after the version
 * number.
 */
#include "platform/bearing/BearingData.h"

CBearingData::CBearingData() : m_nTypeFix(TYPE_MOVE_ALL), m_dCapacity(0), m_dMovement(0) {}

CBearingData::~CBearingData() = default;

CBearingData& CBearingData::operator=(const CBearingData& src)
{
    m_nTypeFix = src.m_nTypeFix;
    m_sName = src.m_sName;
    m_dCapacity = src.m_dCapacity;
    m_dMovement = src.m_dMovement;
    return *this;
}

void CBearingData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << nVersion << m_nTypeFix << m_sName << m_dCapacity << m_dMovement;
        return;
    }
    AfxLoadVersion(ar, nVersion);
    ar >> m_nTypeFix >> m_sName >> m_dCapacity >> m_dMovement;
}
