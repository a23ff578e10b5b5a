/*
 * Computes elevations along a vertical profile of straight grades joined by parabolic curves.
 * Points are edited in an input list, and CalcProfile checks that list and derives from it a
 * separate computed list with one grade between each pair of neighbours. The elevation and
 * end-station queries read just the computed data, so edits show after the next CalcProfile call.
 * A failed calculation leaves the computed data empty and the queries then return 0. Loading from
 * an archive recalculates by itself.
 */
#include <algorithm>
#include <cmath>

#include "platform/alignment/LineInfo.h"

namespace {

const int kVersionVLine = 1;

}  // namespace

CVLine::CVLine() = default;

CVLine::~CVLine() = default;

CVLine& CVLine::operator=(const CVLine& src)
{
    // The computed profile is copied too, so the copy answers without a new CalcProfile.
    if (this != &src) {
        m_vVip = src.m_vVip;
        m_vVipCalc = src.m_vVipCalc;
        m_vGrade = src.m_vGrade;
    }
    return *this;
}

long CVLine::AddVip(double sta, double el, double lenCurve)
{
    CLineVipData v;
    v.m_dStation = sta;
    v.m_dElevation = el;
    v.m_dLenCurve = lenCurve;
    m_vVip.push_back(v);
    return static_cast<long>(m_vVip.size()) - 1;
}

long CVLine::GetQtyVip() const { return static_cast<long>(m_vVip.size()); }

CLineVipData CVLine::GetVip(long n) const
{
    if (n < 0 || n >= GetQtyVip())
        return CLineVipData();
    return m_vVip[n];
}

BOOL CVLine::SetVip(long n, const CLineVipData& vip)
{
    if (n < 0 || n >= GetQtyVip())
        return FALSE;
    m_vVip[n] = vip;
    return TRUE;
}

// The computed profile remains until CalcProfile or ClearProfile runs.
void CVLine::RemoveAllVip() { m_vVip.clear(); }

void CVLine::ClearProfile()
{
    m_vVipCalc.clear();
    m_vGrade.clear();
}

BOOL CVLine::CalcProfile(CString& sError)
{
    ClearProfile();
    const long n = GetQtyVip();
    for (long i = 0; i < n; ++i) {
        const CLineVipData& v = m_vVip[i];
        if (!std::isfinite(v.m_dStation) || !std::isfinite(v.m_dElevation) || !std::isfinite(v.m_dLenCurve)) {
            sError.Format("종단 VIP %ld: 올바른 수가 아닌 값이 있습니다.", i + 1);
            return FALSE;
        }
        // The curve lengths of the first and last points are ignored apart from having to be
        // finite.
        const bool inner = i > 0 && i < n - 1;
        if (inner && v.m_dLenCurve < 0) {
            sError.Format("종단 VIP %ld: 종단곡선 길이가 음수입니다.", i + 1);
            return FALSE;
        }
        // Strictly rising stations keep the grade divisor positive and the list sorted for the
        // lookup.
        if (i > 0 && !(v.m_dStation > m_vVip[i - 1].m_dStation)) {
            sError.Format("종단 VIP %ld: 측점이 앞 VIP보다 크지 않습니다.", i + 1);
            return FALSE;
        }
    }
    // Half curve lengths on either side of each grade must fit in it.
    for (long i = 0; i + 1 < n; ++i) {
        // Points 100 apart with curves of 80 and 140 need 40 + 70 = 110 and are refused. The small
        // tolerance below admits curves that just meet.
        const double a = i > 0 ? 0.5 * m_vVip[i].m_dLenCurve : 0;
        const double b = i + 1 < n - 1 ? 0.5 * m_vVip[i + 1].m_dLenCurve : 0;
        const double room = m_vVip[i + 1].m_dStation - m_vVip[i].m_dStation;
        if (a + b > room * (1 + 1e-12)) {
            sError.Format("종단 VIP %ld, VIP %ld: 종단곡선이 두 VIP 사이에 들어가지 않습니다.", i + 1, i + 2);
            return FALSE;
        }
    }
    m_vVipCalc = m_vVip;
    // GetElevationPlanEl skips zero lengths, so it doesn't look for a grade before the first point
    // or after the last.
    if (n > 0) {
        m_vVipCalc.front().m_dLenCurve = 0;
        m_vVipCalc.back().m_dLenCurve = 0;
    }
    for (long i = 0; i + 1 < n; ++i) {
        const double grade = (m_vVip[i + 1].m_dElevation - m_vVip[i].m_dElevation) /
                             (m_vVip[i + 1].m_dStation - m_vVip[i].m_dStation);
        // Finite inputs can still overflow; grades already stored are discarded.
        if (!std::isfinite(grade)) {
            sError.Format("종단 VIP %ld, VIP %ld: 종단경사가 올바른 수가 아닙니다.", i + 1, i + 2);
            ClearProfile();
            return FALSE;
        }
        m_vGrade.push_back(grade);
    }
    return TRUE;
}

double CVLine::GetElevationPlanEl(double sta) const
{
    const long n = static_cast<long>(m_vVipCalc.size());
    if (n == 0)
        return 0;
    if (n == 1)
        return m_vVipCalc[0].m_dElevation;
    // k: the grade sta lies on (clamped to the first and last).
    const auto it = std::upper_bound(m_vVipCalc.begin(), m_vVipCalc.end(), sta,
                                     [](double s, const CLineVipData& v) { return s < v.m_dStation; });
    long k = static_cast<long>(it - m_vVipCalc.begin()) - 1;
    // Stations outside the profile continue the first or last grade.
    k = std::clamp(k, 0L, n - 2);
    // A vertical curve around VIP k or k + 1 takes precedence.
    for (long i = k; i <= k + 1; ++i) {
        const CLineVipData& v = m_vVipCalc[i];
        if (v.m_dLenCurve <= 0)
            continue;
        const double x = sta - (v.m_dStation - 0.5 * v.m_dLenCurve);
        if (x < 0 || x > v.m_dLenCurve)
            continue;
        const double g1 = m_vGrade[i - 1];
        const double g2 = m_vGrade[i];
        // Height at the curve's start, plus the incoming grade, plus the parabola. Elevation 10,
        // length 100 and grades 0.02 and -0.02 give 10 - 1 + 1 - 0.5 = 9.5 in the middle.
        return v.m_dElevation - g1 * 0.5 * v.m_dLenCurve + g1 * x + (g2 - g1) * x * x / (2 * v.m_dLenCurve);
    }
    return m_vVipCalc[k].m_dElevation + m_vGrade[k] * (sta - m_vVipCalc[k].m_dStation);
}

double CVLine::GetStationVipFirst() const { return m_vVipCalc.empty() ? 0 : m_vVipCalc.front().m_dStation; }

double CVLine::GetStationVipLast() const { return m_vVipCalc.empty() ? 0 : m_vVipCalc.back().m_dStation; }

void CVLine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersionVLine;
        ar << static_cast<int>(m_vVip.size());
        for (const CLineVipData& v : m_vVip)
            ar << v.m_dStation << v.m_dElevation << v.m_dLenCurve;
        return;
    }
    AfxLoadVersion(ar, kVersionVLine);
    const int n = AfxLoadCount(ar, 24);
    std::vector<CLineVipData> vip(static_cast<size_t>(n));
    for (CLineVipData& v : vip)
        ar >> v.m_dStation >> v.m_dElevation >> v.m_dLenCurve;
    // Swapped in after a complete read, so an exception while reading leaves the old points.
    m_vVip.swap(vip);
    CString sError;
    // The profile isn't stored. If the loaded points fail the checks they are kept, with an empty
    // profile.
    CalcProfile(sError);
}
