/*
 * Copies and archives a bar record. The version goes out first and is checked first on loading,
 * before the fields are read in their written order.
 */
#include "platform/concrete/Rebar.h"

CRebar::CRebar() : m_dDia(0), m_dLength(0), m_nQty(0) {}

CRebar::~CRebar() = default;

CRebar& CRebar::operator=(const CRebar& src)
{
    m_sName = src.m_sName;
    m_dDia = src.m_dDia;
    m_dLength = src.m_dLength;
    m_nQty = src.m_nQty;
    return *this;
}

void CRebar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << nVersion << m_sName << m_dDia << m_dLength << m_nQty;
        return;
    }
    AfxLoadVersion(ar, nVersion);
    ar >> m_sName >> m_dDia >> m_dLength >> m_nQty;
}
