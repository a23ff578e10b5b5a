// Support numbering, support angles and the lookups of segments, spans and
// supports by number or station.
#include <algorithm>
#include <cmath>

#include "model/CallStations.h"
#include "model/JijumData.h"
#include "model/KorvaneData.h"
#include "model/ObjArray.h"
#include "model/SegData.h"
#include "model/SpanData.h"
#include "platform/alignment/LineInfo.h"
#include "util/Rounding.h"

namespace {

// A direction as an angle in degrees, with the half turn taken off above 180.
double AngleBelow180(const CDPoint& dir)
{
    // A support line has no direction, so 270 and 90 mean the same line and 270 becomes 90.
    // Exactly 180 stays as it is.
    double deg = dir.GetAngleDegree();
    if (deg > 180)
        deg -= 180;
    return deg;
}

}  // namespace

// --- supports -------------------------------------------------------------------

long CKorvaneData::MakeJijum(long n)
{
    MakeObjArray<CJijumData>(n, m_arrJijum);
    return 1;
}

// Gives the supports their default type, name and kind by position: four supports become A1, P1,
// P2, A2. The ends get kind 0 and the ones between get kind 1. With a single support the first
// branch wins and it becomes A1.
void CKorvaneData::SetDataDefaultJijum()
{
    const long nLast = static_cast<long>(m_arrJijum.GetSize()) - 1;
    for (long i = 0; i <= nLast; ++i) {
        CJijumData* pJ = GetJijum(i);
        if (!pJ)
            continue;
        if (i == 0) {
            pJ->m_nTypeJijum = 2;
            pJ->m_sNameJijum = "A1";
            pJ->m_nKindJijum = 0;
        } else if (i == nLast) {
            pJ->m_nTypeJijum = 3;
            pJ->m_sNameJijum = "A2";
            pJ->m_nKindJijum = 0;
        } else {
            pJ->m_nTypeJijum = 0;
            // The list index serves as the pier number, which works because index 0 is taken by
            // A1.
            pJ->m_sNameJijum.Format("P%ld", i);
            pJ->m_nKindJijum = 1;
        }
    }
}

// The forgiving lookup: an index out of range gives NULL, and so does an empty slot, so callers
// test the result.
CJijumData* CKorvaneData::GetJijum(long n) const
{
    if (n < 0 || n >= m_arrJijum.GetSize())
        return NULL;
    return static_cast<CJijumData*>(m_arrJijum[n]);
}

// Cuts a loop's last index to the list, as the span count and the list length are separate values.
// m_nQtyJigan spans have supports 0 to m_nQtyJigan; callers pass m_nQtyJigan to include the last
// support and one less to leave it out. An empty list gives -1, so loops with <= do not run.
long CKorvaneData::LastJijumToVisit(long nLast) const
{
    const long nListLast = static_cast<long>(m_arrJijum.GetSize()) - 1;
    return nLast < nListLast ? nLast : nListLast;
}

// The strict lookup, for callers that cannot go on without the support: an empty slot throws
// instead of returning NULL.
CJijumData* CKorvaneData::JijumAt(long n) const
{
    CJijumData* pJ = static_cast<CJijumData*>(m_arrJijum.GetAt(n));
    if (!pJ)
        AfxThrowInvalidArgException();
    return pJ;
}

double CKorvaneData::GetStaOnJijum(long n) const { return JijumAt(n)->m_dStation; }

CDPoint CKorvaneData::GetAngOnJijum(long n) const
{
    const double dAngle = JijumAt(n)->m_dAngle;
    // The cosine of 90 degrees in radians is not exactly 0 in floating point, so the usual right
    // angle gets an exact direction.
    if (dAngle == 90)
        return CDPoint(0, 1);
    const double rad = ToRadian(dAngle);
    return CDPoint(std::cos(rad), std::sin(rad));
}

double CKorvaneData::GetLengthJigan(long n) const
{
    // Span n lies between supports n and n + 1, so with 3 spans the valid numbers are 0 to 2, and
    // the last one reads support 3.
    if (n < 0 || n >= m_nQtyJigan)
        return 0;
    return GetStaOnJijum(n + 1) - GetStaOnJijum(n);
}

double CKorvaneData::GetStaBridgeMid(long nSeg) const
{
    const CSegData* pSeg = GetSegData(nSeg);
    return (GetStaOnJijum(pSeg->m_nJijumStt) + GetStaOnJijum(pSeg->m_nJijumEnd)) / 2;
}

BOOL CKorvaneData::IsSkew() const
{
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j) {
        // Empty slots are skipped here because GetAngOnJijum would throw on them.
        if (!GetJijum(j))
            continue;
        // Rounding keeps the small errors of the trip through cosine and sine from counting as
        // skew.
        if (Round(GetAngOnJijum(j).GetAngleDegree(), 0) != 90)
            return 1;
    }
    return 0;
}

double CKorvaneData::GetRadiusMinTotalBridge() const
{
    return m_pLineInfoApp->GetRadiusMin(GetStationBridgeStt(), GetStationBridgeEnd());
}

// --- the stations of one call -----------------------------------------------------

thread_local const CKorvaneData::CallStations* CKorvaneData::CallStations::s_pInnermost = NULL;

// Puts the object on top of a per-thread chain of active calls. The old top is saved in m_pOuter
// before it is replaced below. Objects must be destroyed in reverse order on the same thread, as
// local variables are, or the chain breaks.
CKorvaneData::CallStations::CallStations(const CKorvaneData& data) : m_data(data), m_pOuter(s_pInnermost)
{
    s_pInnermost = this;
}

CKorvaneData::CallStations::~CallStations() { s_pInnermost = m_pOuter; }

// Finds the station list that a lookup on this project may use, or NULL when no call is active or
// its stations cannot be searched by halving; the caller then scans the supports itself.
const CKorvaneData::CallStations* CKorvaneData::CallStations::For(const CKorvaneData& data)
{
    // The outermost call on this project reads for all the inner ones.
    const CallStations* pFound = NULL;
    // The walk goes from inner to outer and does not stop at a match, so the last match is the
    // outermost. Calls on other projects in the chain are passed over.
    for (const CallStations* p = s_pInnermost; p; p = p->m_pOuter)
        if (&p->m_data == &data)
            pFound = p;
    return pFound && pFound->Read() ? pFound : NULL;
}

// Copies the stations on first use and reports whether they are fit for binary search. Later calls
// return the stored answer, so a station changed after that is not seen through this object.
bool CKorvaneData::CallStations::Read() const
{
    if (m_bRead)
        return m_bSorted;
    // Set before the work, so a list found unfit is not read again on every lookup.
    m_bRead = true;
    const long nLast = m_data.LastJijumToVisit(m_data.m_nQtyJigan);
    if (nLast < 0)
        return m_bSorted = false;
    m_sta.reserve(static_cast<size_t>(nLast) + 1);
    for (long i = 0; i <= nLast; ++i) {
        const CJijumData* pJ = m_data.GetJijum(i);
        // A missing support, a station that is not finite or one lower than its predecessor rules
        // out the fast path. Equal stations are accepted.
        if (!pJ || !std::isfinite(pJ->m_dStation) || (i > 0 && !(m_sta.back() <= pJ->m_dStation)))
            return m_bSorted = false;
        m_sta.push_back(pJ->m_dStation);
    }
    return m_bSorted = true;
}

// Returns the first support at or after sta, leaving out the last support, whose number is the
// answer when none is found. With stations 0, 30, 70, 100 and 3 spans, 30 gives 1, 31 gives 2 and
// 80 gives 3.
long CKorvaneData::CallStations::FirstAtOrAfter(double sta) const
{
    const long nLast = m_data.LastJijumToVisit(m_data.m_nQtyJigan - 1);
    // A NaN never passes the >= test of the plain scan, so it gets the same not-found result here.
    if (std::isnan(sta) || nLast < 0)
        return m_data.m_nQtyJigan;
    // Read takes at least as many supports as are searched here, so this end stays inside m_sta.
    const auto end = m_sta.begin() + (nLast + 1);
    const auto it = std::lower_bound(m_sta.begin(), end, sta);
    return it == end ? m_data.m_nQtyJigan : static_cast<long>(it - m_sta.begin());
}

// Binary-search form of the scan in GetNumJijumByNearest; both must choose the same support, also
// for ties and equal stations.
long CKorvaneData::CallStations::Nearest(double sta) const
{
    if (std::isnan(sta))
        return 0;  // the scan keeps the first support
    const long n = static_cast<long>(m_sta.size());
    const long p = static_cast<long>(std::lower_bound(m_sta.begin(), m_sta.end(), sta) - m_sta.begin());
    if (p == 0)
        return 0;
    // Distances fall towards p - 1 and rise from p; the scan keeps the
    // first support of the smallest one, which lies left of p when the left
    // side has it (with equal distances over a run of supports).
    const double dL = std::fabs(m_sta[p - 1] - sta);
    // The right side wins only if strictly nearer. For stations 0, 30, 70 and sta 50 both
    // distances are 20, so support 1 is returned.
    if (p < n && std::fabs(m_sta[p] - sta) < dL)
        return p;
    // Looks for the first support as near as p - 1, which matters when stations repeat. With 0,
    // 30, 30, 70 and sta 40, p is 3 and dL is 10; the halving ends at support 1, not 2.
    long lo = 0, hi = p - 1;
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (std::fabs(m_sta[mid] - sta) <= dL)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// --- lookups by station -----------------------------------------------------------

long CKorvaneData::GetNumJijumBySta(double sta) const
{
    // The fast path and the scan below give the same result; a change to one has to be made in the
    // other.
    if (const CallStations* pCall = CallStations::For(*this))
        return pCall->FirstAtOrAfter(sta);
    for (long i = 0; i <= LastJijumToVisit(m_nQtyJigan - 1); ++i) {
        const CJijumData* pJ = GetJijum(i);
        if (pJ && pJ->m_dStation >= sta)
            return i;
    }
    return m_nQtyJigan;
}

long CKorvaneData::GetNumJijumByNearest(double sta, double dis) const
{
    // The stored stations hold only for the base alignment. With an offset each support line has
    // to be intersected with the line, so the scan does the work.
    if (dis == 0)
        if (const CallStations* pCall = CallStations::For(*this))
            return pCall->Nearest(sta);
    long nNearest = 0;
    double dMin = 0;
    bool bFound = false;
    for (long i = 0; i <= LastJijumToVisit(m_nQtyJigan); ++i) {
        const CJijumData* pJ = GetJijum(i);
        if (!pJ)
            continue;
        // On the base alignment itself the support line meets it at the
        // support's station.
        const double s =
            dis == 0 ? pJ->m_dStation : m_pLineInfoApp->GetStationByScInLine(pJ->m_dStation, dis, GetAngOnJijum(i), 0);
        const double d = std::fabs(s - sta);
        // The first support found is taken whatever its distance, later ones only if strictly
        // nearer, so ties go to the lower number. With no support at all the result is 0.
        if (!bFound || d < dMin) {
            bFound = true;
            dMin = d;
            nNearest = i;
        }
    }
    return nNearest;
}

// --- segments -------------------------------------------------------------------

CSegData* CKorvaneData::GetSegData(long n) const { return static_cast<CSegData*>(m_arrSeg.GetAt(n)); }

// Each inner support of type 5 is a joint that starts another segment. Types 2, 0, 5, 0, 3 over 4
// spans give 2 segments; the end supports are not examined.
long CKorvaneData::GetQtySegByJijumInput() const
{
    long nQty = 1;
    for (long j = 1; j <= LastJijumToVisit(m_nQtyJigan - 1); ++j) {
        const CJijumData* pJ = GetJijum(j);
        if (pJ && pJ->m_nTypeJijum == 5)
            ++nQty;
    }
    return nQty;
}

// Returns the support where segment nSeg starts (bStt set) or ends. With types 2, 0, 5, 0, 3,
// segment 0 runs from 0 to 2 and segment 1 from 2 to 4. The bridge ends are answered first because
// they are not joints; -1 means there is no such joint.
long CKorvaneData::GetNumJijumBySeg(long nSeg, int bStt) const
{
    if (bStt && nSeg == 0)
        return 0;
    if (!bStt && nSeg == 0 && m_nQtyJigan == 1)
        return 1;
    if (!bStt && nSeg == GetQtySegByJijumInput() - 1)
        return m_nQtyJigan;
    // The start of segment n is the n-th joint, its end the (n + 1)-th.
    const long nJoint = bStt ? nSeg : nSeg + 1;
    long nCount = 0;
    for (long j = 1; j <= LastJijumToVisit(m_nQtyJigan - 1); ++j) {
        const CJijumData* pJ = GetJijum(j);
        // The count goes up only for joints, because && stops before ++nCount for other supports.
        if (pJ && pJ->m_nTypeJijum == 5 && ++nCount == nJoint)
            return j;
    }
    return -1;
}

// Stations before the bridge fall to the first segment and stations past it to the last. In
// between, a segment includes its start but not its end, so a station on a joint belongs to the
// following segment.
long CKorvaneData::GetNumSegByStation(double sta) const
{
    const long nLast = GetQtySeg() - 1;
    if (sta <= GetStationBridgeStt())
        return 0;
    if (sta >= GetStationBridgeEnd())
        return nLast;
    for (long n = 0; n <= nLast; ++n) {
        const CSegData* pSeg = GetSegData(n);
        const CJijumData* pStt = GetJijum(pSeg->m_nJijumStt);
        const CJijumData* pEnd = GetJijum(pSeg->m_nJijumEnd);
        if (pStt && pEnd && pStt->m_dStation <= sta && pEnd->m_dStation > sta)
            return n;
    }
    return nLast;
}

CSegData* CKorvaneData::GetSegDataBySpan(long nSpan) const
{
    for (long n = 0; n < GetQtySeg(); ++n) {
        CSegData* pSeg = GetSegData(n);
        // Span n starts at support n, so the end support is excluded: for a segment from 2 to 4
        // only spans 2 and 3 match.
        if (pSeg->m_nJijumStt <= nSpan && pSeg->m_nJijumEnd > nSpan)
            return pSeg;
    }
    return NULL;
}

// At a joint two segments meet, and nSide picks one: 1 the segment that starts there, 0 the one
// that ends there. With segments 0 to 2 and 2 to 4, support 2 gives the second for 1 and the first
// for 0. NULL if none fits.
CSegData* CKorvaneData::GetSegDataByJijum(long nJijum, long nSide) const
{
    // A single segment is returned for any support number or side, without a range check.
    if (GetQtySeg() == 1)
        return GetSegData(0);
    for (long n = 0; n < GetQtySeg(); ++n) {
        CSegData* pSeg = GetSegData(n);
        if ((pSeg->m_nJijumStt < nJijum && nJijum < pSeg->m_nJijumEnd) ||
            (nJijum == pSeg->m_nJijumStt && nSide == 1) || (nJijum == pSeg->m_nJijumEnd && nSide == 0))
            return pSeg;
    }
    return NULL;
}

CSegData* CKorvaneData::GetSegDataByStation(double sta) const
{
    const long n = GetNumJijumByNearest(sta, 0);
    const CJijumData* pJ = GetJijum(n);
    // A support before sta means sta lies in the segment to its right. Support 0 always takes side
    // 1, as no segment ends there. A station exactly on a later support takes side 0, unlike in
    // GetNumSegByStation.
    const long nSide = (n == 0 || (pJ && pJ->m_dStation < sta)) ? 1 : 0;
    return GetSegDataByJijum(n, nSide);
}

long CKorvaneData::GetJijumNumberStt(long nSeg) const { return GetSegData(nSeg)->m_nJijumStt; }

long CKorvaneData::GetJijumNumberEnd(long nSeg) const { return GetSegData(nSeg)->m_nJijumEnd; }

// For segments 0 to 2 and 2 to 4, support 3 gives segment 1 and span 1 within it. The outputs are
// written only on success; the last support of the bridge starts no span and returns 0.
BOOL CKorvaneData::GetSegAndSpanByNumberOfJijum(long nJijum, long& nSeg, long& nSpan) const
{
    for (long n = 0; n < GetQtySeg(); ++n) {
        const CSegData* pSeg = GetSegData(n);
        if (pSeg->m_nJijumStt <= nJijum && pSeg->m_nJijumEnd > nJijum) {
            nSeg = n;
            nSpan = nJijum - pSeg->m_nJijumStt;
            return 1;
        }
    }
    return 0;
}

BOOL CKorvaneData::IsExistBeamBridge() const
{
    for (long n = 0; n < GetQtySeg(); ++n)
        if (GetSegData(n)->IsBeamBridge())
            return 1;
    return 0;
}

// --- spans --------------------------------------------------------------------

long CKorvaneData::GetSpanNoAtSeg(long nSpan, long& nSeg) const
{
    long nFirst = 0;      // first bridge span number of segment n
    long nFirstLast = 0;  // that of the last segment
    for (long n = 0; n < GetQtySeg(); ++n) {
        const long nQty = GetSegData(n)->m_nQtySpan;
        if (nSpan >= nFirst && nSpan < nFirst + nQty) {
            nSeg = n;
            return nSpan - nFirst;
        }
        nFirstLast = nFirst;
        nFirst += nQty;
    }
    // Past the last span the number is still counted from the start of the last segment, and nSeg
    // keeps the caller's value, so callers set it beforehand.
    return nSpan - nFirstLast;
}

long CKorvaneData::GetNumberSegBySpanNumber(long nSpan) const
{
    long nSeg = 0;
    GetSpanNoAtSeg(nSpan, nSeg);
    return nSeg;
}

CSpanData* CKorvaneData::GetSpanAtSeg(long nSpan) const
{
    long nSeg = 0;
    const long nSpanInSeg = GetSpanNoAtSeg(nSpan, nSeg);
    return GetSegData(nSeg)->GetSpan(nSpanInSeg);
}

CSpanData* CKorvaneData::GetSpanDataByStation(double sta) const
{
    const long n = GetNumJijumByNearest(sta, 0);
    const CJijumData* pJ = GetJijum(n);
    const long nSide = (n == 0 || (pJ && pJ->m_dStation < sta)) ? 1 : 0;
    CSegData* pSeg = GetSegDataByJijum(n, nSide);
    if (!pSeg)
        return NULL;
    // On side 1 the span starts at support n, on side 0 it ends there, hence one less. In a
    // segment from 0 to 2 with stations 0, 30, 70, sta 60 is nearest to support 2 on side 0 and
    // gives span 1.
    long nSpan = nSide == 1 ? n - pSeg->m_nJijumStt : n - pSeg->m_nJijumStt - 1;
    if (nSpan < 0)
        nSpan = 0;
    return pSeg->GetSpan(nSpan);
}

BOOL CKorvaneData::IsBeamTypeSpan(long nSpan) const
{
    if (nSpan < 0 || nSpan >= m_nQtyJigan)
        return 0;
    const CJijumData* pStt = GetJijum(nSpan);
    const CJijumData* pEnd = GetJijum(nSpan + 1);
    if (!pStt || !pEnd)
        return 0;
    // Both supports of the span have to agree: the start support is asked with 1, the end support
    // with 0.
    return (pStt->IsBeamTypeGirder(1) && pEnd->IsBeamTypeGirder(0)) ? 1 : 0;
}

// --- support angles ---------------------------------------------------------------

void CKorvaneData::SetAllJijumAngBy90()
{
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j)
        if (CJijumData* pJ = GetJijum(j))
            pJ->m_dAngle = 90;
}

void CKorvaneData::SetAllJijumAngWithSttJijum()
{
    const CJijumData* pFirst = GetJijum(0);
    if (!pFirst)
        return;
    // Copied once, since the loop also writes support 0.
    const double dAngle = pFirst->m_dAngle;
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j)
        if (CJijumData* pJ = GetJijum(j))
            pJ->m_dAngle = dAngle;
}

// Turns each support to the angle the base alignment gives for its station, starting from the
// station and direction of the base support. The base support keeps its angle.
void CKorvaneData::SetAllJijumAngWithBaseJijumByOffset()
{
    const long b = m_nNumJijumBase;
    const CLineInfo* pLine = GetLineBase();
    // The base support is tested first because the two strict reads below would throw without it.
    if (!GetJijum(b) || !pLine)
        return;
    const double sb = GetStaOnJijum(b);
    const CDPoint db = GetAngOnJijum(b);
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j) {
        CJijumData* pJ = GetJijum(j);
        if (!pJ || j == b)
            continue;
        pJ->m_dAngle = AngleBelow180(pLine->GetAngleByOffset(sb, pJ->m_dStation, db));
    }
}

// Works in two passes: angles are first derived from the base support, then the difference between
// the two ends is shared out and the angles are derived again from support 0. If an end support or
// the line is absent, the result of the first pass stays.
void CKorvaneData::SetAllJijumAngWithBaseJijumByDeviation()
{
    SetAllJijumAngWithBaseJijumByOffset();
    CJijumData* pFirst = GetJijum(0);
    const CJijumData* pLast = GetJijum(m_nQtyJigan);
    const CLineInfo* pLine = GetLineBase();
    if (!pFirst || !pLast || !pLine)
        return;
    // Half of the difference between the ends goes to support 0, around 90: angles of 100 and 90
    // give 95. The last angle must still be the one from the first pass.
    pFirst->m_dAngle = (pFirst->m_dAngle - pLast->m_dAngle) / 2 + 90;
    const double s0 = pFirst->m_dStation;
    const double rad = ToRadian(pFirst->m_dAngle);
    const CDPoint d0(std::cos(rad), std::sin(rad));
    // Support 0 is left out because it is now the reference; the former base support gets a new
    // angle like the others.
    for (long j = 1; j <= LastJijumToVisit(m_nQtyJigan); ++j)
        if (CJijumData* pJ = GetJijum(j))
            pJ->m_dAngle = AngleBelow180(pLine->GetAngleByOffset(s0, pJ->m_dStation, d0));
}

// Moves the bridge so that the base support comes to station sta with direction dir: the start
// station shifts by the difference, and all supports turn by the same angle, which keeps their
// angles to each other.
void CKorvaneData::SetStaAngByBaseJijum(double sta, CDPoint dir)
{
    const long b = m_nNumJijumBase;
    if (!GetJijum(b))
        return;
    const double sb = GetStaOnJijum(b);
    const CDPoint db = GetAngOnJijum(b);
    m_dStationBridgeStt += sta - sb;
    // Taken before the loop, which changes the base support too. With the base at 90 and dir at 80
    // degrees, 10 is taken off every support angle.
    const double dTurn = dir.GetAngleDegree() - db.GetAngleDegree();
    for (long j = 0; j <= LastJijumToVisit(m_nQtyJigan); ++j)
        if (CJijumData* pJ = GetJijum(j))
            pJ->m_dAngle += dTurn;
}
