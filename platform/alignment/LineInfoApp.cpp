// CLineInfoApp: a project's set of alignments.
#include "platform/alignment/LineInfo.h"

namespace {

const int kVersionLineApp = 1;
// Fewest bytes of an alignment block: versions of the alignment and its
// profile (int32 each), the start station (double), four int32 counts and
// the cant base (double).
const ULONGLONG kBytesLineMin = 4 + 4 + 8 + 4 * 4 + 8;

}  // namespace

CLineInfoApp::CLineInfoApp() : m_dGauge(1435) {}

CLineInfoApp::~CLineInfoApp() = default;

CLineInfoApp& CLineInfoApp::operator=(const CLineInfoApp& src)
{
    if (this == &src)
        return *this;
    CLineInfo::operator=(src);
    m_dGauge = src.m_dGauge;
    // Resizing keeps the objects already held, so pointers obtained earlier for the first entries
    // stay valid and their contents are overwritten; surplus entries are destroyed.
    m_vLine.resize(src.m_vLine.size());
    for (size_t i = 0; i < m_vLine.size(); ++i) {
        if (!m_vLine[i])
            m_vLine[i] = std::make_unique<CLineInfo>();
        *m_vLine[i] = *src.m_vLine[i];
    }
    return *this;
}

CLineInfo* CLineInfoApp::GetLine(long n)
{
    return const_cast<CLineInfo*>(static_cast<const CLineInfoApp*>(this)->GetLine(n));
}

const CLineInfo* CLineInfoApp::GetLine(long n) const
{
    // Index 0 is this object and n refers to m_vLine[n - 1]. With two stored entries, 0, 1 and 2
    // are valid, which is why GetQtyLine adds one.
    if (n == 0)
        return this;
    if (n < 0 || n > static_cast<long>(m_vLine.size()))
        return NULL;
    return m_vLine[n - 1].get();
}

long CLineInfoApp::GetQtyLine() const { return static_cast<long>(m_vLine.size()) + 1; }

CLineInfo* CLineInfoApp::AddLine()
{
    m_vLine.push_back(std::make_unique<CLineInfo>());
    // The set keeps ownership. Growth of the vector moves the owning pointers, not the alignments,
    // so the returned pointer lasts until its entry is removed.
    return m_vLine.back().get();
}

BOOL CLineInfoApp::RemoveLine(long n)
{
    if (n < 1 || n > static_cast<long>(m_vLine.size()))
        return FALSE;
    // Later alignments move down by one index, so indices held by callers must be renewed.
    m_vLine.erase(m_vLine.begin() + (n - 1));
    return TRUE;
}

BOOL CLineInfoApp::SetDataIp(CString& sMessage)
{
    BOOL ok = TRUE;
    for (long n = 0; n < GetQtyLine(); ++n) {
        CString sError;
        // The qualified name selects the base version: for n = 0 the object is this one, and a
        // virtual call could re-enter this loop. A failure doesn't stop the remaining alignments.
        if (GetLine(n)->CLineInfo::SetDataIp(sError))
            continue;
        CString s;
        s.Format("선형 %ld: %s", n + 1, sError.GetString());
        if (!ok)
            sMessage += " ";
        sMessage += s;
        ok = FALSE;
    }
    return ok;
}

double CLineInfoApp::GetGauge() const { return m_dGauge; }
void CLineInfoApp::SetGauge(double gauge) { m_dGauge = gauge; }

void CLineInfoApp::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The loading branch reads in exactly this order.
        ar << kVersionLineApp;
        CLineInfo::Serialize(ar);
        ar << m_dGauge;
        ar << static_cast<int>(m_vLine.size());
        for (const auto& p : m_vLine)
            p->Serialize(ar);
        return;
    }
    AfxLoadVersion(ar, kVersionLineApp);
    CLineInfo::Serialize(ar);
    ar >> m_dGauge;
    const int n = AfxLoadCount(ar, kBytesLineMin);
    // Alignments already in the set are loaded in place.
    m_vLine.resize(static_cast<size_t>(n));
    for (auto& p : m_vLine) {
        if (!p)
            p = std::make_unique<CLineInfo>();
        p->Serialize(ar);
    }
}
