// CLineInfo: the definition, its checks, the element chain and the archive.
#include <cmath>

#include "platform/alignment/Clothoid.h"
#include "platform/alignment/LineInfo.h"

namespace {

// Turns a list of plan points into a chain of tangents, clothoids and arcs with running stations,
// and keeps a tree of bounding circles over that chain. Calc drops the previous result, runs
// CalcPlan, then CalcProfile, then the checks of the side tables, and sets m_bCalc only when all
// of them pass. The setters change the definition alone, so a computed line keeps its old shape
// until Calc runs again. The archive holds the definition without the chain, and loading ends by
// computing it anew.
const int kVersionLine = 1;
const double kPi = 3.14159265358979323846;
// Coordinates closer than this are one point; tangents shorter than it are
// left out of the chain (curves that touch).
const double kTolLength = 1e-6;
// Elements shorter than this are left out (a curve without arc).
const double kTolElement = 1e-9;
// IP record: x, y, radius, two transitions (doubles) and the flag (int32).
const ULONGLONG kBytesIp = 5 * 8 + 4;
// Station, left and right as doubles, 24 bytes. It has to follow the record layout written by
// StoreSideTable, because LoadSideTable hands it to AfxLoadCount.
const ULONGLONG kBytesSide = 3 * 8;

// Positive when b points to the left of a: (1, 0) and (0, 1) give +1. CalcPlan takes the turning
// side from this sign.
double Cross(const CDPoint& a, const CDPoint& b) { return a.x * b.y - a.y * b.x; }
double Dot(const CDPoint& a, const CDPoint& b) { return a.x * b.x + a.y * b.y; }
CDPoint Turn(double a) { return CDPoint(std::cos(a), std::sin(a)); }
bool Finite(const CDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Name used in error messages. Inner points carry their own index, so with n = 4 the names run BP,
// IP 1, IP 2, EP.
CString PointName(long i, long n)
{
    if (i == 0)
        return CString("BP");
    if (i == n - 1)
        return CString("EP");
    CString s;
    s.Format("IP %ld", i);
    return s;
}

// The curve at one IP, as its tangent lengths and element lengths.
struct IpCurve {
    double dTurn = 0;   // +1 left, -1 right, 0 no curve
    double dR = 0;
    double dL1 = 0;     // clothoid lengths
    double dL2 = 0;
    double dArc = 0;    // arc length
    double dT1 = 0;     // IP back to the start of the curve
    double dT2 = 0;     // IP on to its end
};

// Stops at the first bad row and reports it counted from 1. A limit of 0 switches the size check
// off. With a limit of 1500, values of 1500 and -1500 are refused and 1499.9 passes.
BOOL CheckSideTable(const std::vector<CLineSideData>& table, const char* name, double limit, CString& sError)
{
    for (size_t i = 0; i < table.size(); ++i) {
        const CLineSideData& d = table[i];
        const long no = static_cast<long>(i) + 1;
        if (!std::isfinite(d.m_dStation) || !std::isfinite(d.m_dLeft) || !std::isfinite(d.m_dRight)) {
            sError.Format("%s 자료 %ld: 올바른 수가 아닌 값이 있습니다.", name, no);
            return FALSE;
        }
        // Equal stations pass, so two rows may share a station; only a step backwards is refused.
        if (i > 0 && d.m_dStation < table[i - 1].m_dStation) {
            sError.Format("%s 자료 %ld: 측점이 앞 자료보다 작습니다.", name, no);
            return FALSE;
        }
        if (limit > 0 && (std::fabs(d.m_dLeft) >= limit || std::fabs(d.m_dRight) >= limit)) {
            sError.Format("%s 자료 %ld: 캔트가 레일 중심 간격 이상입니다.", name, no);
            return FALSE;
        }
    }
    return TRUE;
}

void StoreSideTable(CArchive& ar, const std::vector<CLineSideData>& table)
{
    ar << static_cast<int>(table.size());
    for (const CLineSideData& d : table)
        ar << d.m_dStation << d.m_dLeft << d.m_dRight;
}

// Returns a new table and leaves the members alone, so Serialize can hold it back until the whole
// record has been read.
std::vector<CLineSideData> LoadSideTable(CArchive& ar)
{
    const int n = AfxLoadCount(ar, kBytesSide);
    std::vector<CLineSideData> table(static_cast<size_t>(n));
    for (CLineSideData& d : table)
        ar >> d.m_dStation >> d.m_dLeft >> d.m_dRight;
    return table;
}

// Appends without sorting or checking. Order and values are tested when Calc runs CheckSideTable.
long AddSide(std::vector<CLineSideData>& table, double sta, double left, double right)
{
    CLineSideData d;
    d.m_dStation = sta;
    d.m_dLeft = left;
    d.m_dRight = right;
    table.push_back(d);
    return static_cast<long>(table.size()) - 1;
}

// An index outside the table, negative ones included, yields a default record, which the caller
// cannot tell from a stored one of the same values.
CLineSideData GetSide(const std::vector<CLineSideData>& table, long n)
{
    if (n < 0 || n >= static_cast<long>(table.size()))
        return CLineSideData();
    return table[n];
}

// (c, r) becomes the smallest circle holding itself and (c2, r2).
void UniteCircles(CDPoint& c, double& r, const CDPoint& c2, double r2)
{
    const double d = (c2 - c).GetLength();
    // One circle inside the other needs no new one. Circles with the same centre end in one of
    // these two branches, so d is above zero at the division below.
    if (d + r2 <= r)
        return;
    if (d + r <= r2) {
        c = c2;
        r = r2;
        return;
    }
    // The new diameter spans both circles, and the centre moves from c towards c2 by R - r. With r
    // = 1, r2 = 2 and d = 5, R is 4 and the centre moves by 3, covering -1 to 7 on the line
    // through both centres.
    const double R = 0.5 * (d + r + r2);
    c = c + (c2 - c) * ((R - r) / d);
    r = R * (1 + 1e-12);  // a little slack against rounding
}

// Nodes of the tree that BuildNode makes over nElem elements.
long QtyNode(long nElem)
{
    // Must split as BuildNode does: one or two elements make a leaf, otherwise the left half takes
    // the odd one. Five elements split into 3 and 2, the 3 into 2 and 1, which gives 5 nodes.
    return nElem <= 2 ? 1 : 1 + QtyNode((nElem + 1) / 2) + QtyNode(nElem / 2);
}

// No point of a curve is farther from its midpoint than half the curve's length, so this circle
// holds the whole element. The type, length and geometry must be set beforehand, as Point
// evaluates them.
void FinishElement(CLineElement& e)
{
    e.dHalf = 0.5 * e.dLen;
    e.xyMid = e.Point(e.dHalf);
}

}  // namespace

CLineInfo::CLineInfo()
    : m_dStationBp(0), m_dLenCantBase(1500), m_bCalc(FALSE), m_dStaBp(0), m_dStaEp(0),
      m_dLenCantBaseCalc(1500), m_bSearch(FALSE), m_dSearchStt(0), m_dSearchEnd(0), m_bSearchClamp(FALSE)
{
}

CLineInfo::~CLineInfo() = default;

// Copies definition, computed chain and search state together, so the copy answers without a new
// Calc. A member added to the class has to be added here too.
CLineInfo& CLineInfo::operator=(const CLineInfo& src)
{
    if (this == &src)
        return *this;
    CVLine::operator=(src);
    m_dStationBp = src.m_dStationBp;
    m_vIp = src.m_vIp;
    m_vPyungubae = src.m_vPyungubae;
    m_vCant = src.m_vCant;
    m_dLenCantBase = src.m_dLenCantBase;
    m_bCalc = src.m_bCalc;
    m_vElem = src.m_vElem;
    m_vNode = src.m_vNode;
    m_rayBp = src.m_rayBp;
    m_rayEp = src.m_rayEp;
    m_dStaBp = src.m_dStaBp;
    m_dStaEp = src.m_dStaEp;
    m_vPyungubaeCalc = src.m_vPyungubaeCalc;
    m_vCantCalc = src.m_vCantCalc;
    m_dLenCantBaseCalc = src.m_dLenCantBaseCalc;
    m_bSearch = src.m_bSearch;
    m_dSearchStt = src.m_dSearchStt;
    m_dSearchEnd = src.m_dSearchEnd;
    m_bSearchClamp = src.m_bSearchClamp;
    return *this;
}

// ---- Definition ----

void CLineInfo::SetStationBp(double sta) { m_dStationBp = sta; }
double CLineInfo::GetStationBp() const { return m_dStationBp; }

long CLineInfo::AddIp(const CLineIpData& ip)
{
    m_vIp.push_back(ip);
    return static_cast<long>(m_vIp.size()) - 1;
}

long CLineInfo::GetQtyIp() const { return static_cast<long>(m_vIp.size()); }

CLineIpData CLineInfo::GetIp(long n) const
{
    if (n < 0 || n >= GetQtyIp())
        return CLineIpData();
    return m_vIp[n];
}

// Accepts any values for an existing point; CalcPlan judges them later.
BOOL CLineInfo::SetIp(long n, const CLineIpData& ip)
{
    if (n < 0 || n >= GetQtyIp())
        return FALSE;
    m_vIp[n] = ip;
    return TRUE;
}

void CLineInfo::RemoveAllIp() { m_vIp.clear(); }

long CLineInfo::AddPyungubae(double sta, double left, double right) { return AddSide(m_vPyungubae, sta, left, right); }
long CLineInfo::GetQtyPyungubae() const { return static_cast<long>(m_vPyungubae.size()); }
CLineSideData CLineInfo::GetPyungubaeData(long n) const { return GetSide(m_vPyungubae, n); }
void CLineInfo::RemoveAllPyungubae() { m_vPyungubae.clear(); }

long CLineInfo::AddCant(double sta, double left, double right) { return AddSide(m_vCant, sta, left, right); }
long CLineInfo::GetQtyCant() const { return static_cast<long>(m_vCant.size()); }
CLineSideData CLineInfo::GetCantData(long n) const { return GetSide(m_vCant, n); }
void CLineInfo::RemoveAllCant() { m_vCant.clear(); }

void CLineInfo::SetLenCantBase(double len) { m_dLenCantBase = len; }
double CLineInfo::GetLenCantBase() const { return m_dLenCantBase; }

// ---- Computing ----

void CLineInfo::ClearLine()
{
    // The buffers go too: a computation that follows sizes its own.
    m_bCalc = FALSE;
    std::vector<CLineElement>().swap(m_vElem);
    std::vector<CLineNode>().swap(m_vNode);
    m_rayBp = CLineElement();
    m_rayEp = CLineElement();
    m_dStaBp = 0;
    m_dStaEp = 0;
    std::vector<CLineSideData>().swap(m_vPyungubaeCalc);
    std::vector<CLineSideData>().swap(m_vCantCalc);
    m_dLenCantBaseCalc = 1500;
}

BOOL CLineInfo::IsCalculated() const { return m_bCalc; }
long CLineInfo::GetQtyElement() const { return static_cast<long>(m_vElem.size()); }

// The pointer leads into m_vElem, so it holds only until the next Calc, ClearLine or assignment to
// this object. An index out of range gives NULL.
const CLineElement* CLineInfo::GetElement(long n) const
{
    if (n < 0 || n >= GetQtyElement())
        return NULL;
    return &m_vElem[n];
}

// Appends the error to whatever sMessage already holds, and leaves it untouched on success.
BOOL CLineInfo::SetDataIp(CString& sMessage)
{
    CString sError;
    if (Calc(sError))
        return TRUE;
    sMessage += sError;
    return FALSE;
}

BOOL CLineInfo::Calc(CString& sError)
{
    ClearLine();
    BOOL ok = CalcPlan(sError) && CalcProfile(sError);
    if (ok) {
        if (!std::isfinite(m_dLenCantBase) || !(m_dLenCantBase > 0)) {
            sError = "캔트 기준 폭이 0 이하입니다.";
            ok = FALSE;
        } else {
            // The first table has no upper limit; cant values must stay below the cant base in
            // size, which is why the base is checked first.
            ok = CheckSideTable(m_vPyungubae, "편경사", 0, sError) &&
                 CheckSideTable(m_vCant, "캔트", m_dLenCantBase, sError);
        }
    }
    // CalcPlan may already have filled the chain, and the profile may have been computed, when a
    // later check fails. Both are cleared so that no half result remains.
    if (!ok) {
        ClearLine();
        ClearProfile();
        return FALSE;
    }
    // The computed line works from its own copies, so editing the tables afterwards does not alter
    // it.
    m_vPyungubaeCalc = m_vPyungubae;
    m_vCantCalc = m_vCant;
    m_dLenCantBaseCalc = m_dLenCantBase;
    m_bCalc = TRUE;
    return TRUE;
}

// Works in local lists and fills the members only after the last check, in the order limits, legs,
// curves, fit, chain, tree, end rays. Relies on Calc having cleared the old result.
BOOL CLineInfo::CalcPlan(CString& sError)
{
    const long n = GetQtyIp();
    if (!std::isfinite(m_dStationBp)) {
        sError = "시점 측점이 올바른 수가 아닙니다.";
        return FALSE;
    }
    if (n < 2) {
        sError = "평면선형의 점이 2개보다 적습니다.";
        return FALSE;
    }
    for (long i = 0; i < n; ++i) {
        const CLineIpData& ip = m_vIp[i];
        // Radius and transitions count only at inner points; those of BP and EP are never read
        // here.
        const bool inner = i > 0 && i < n - 1;
        if (!Finite(ip.m_xy) || (inner && (!std::isfinite(ip.m_dRadius) || !std::isfinite(ip.m_dTransIn) ||
                                           !std::isfinite(ip.m_dTransOut)))) {
            sError.Format("%s: 올바른 수가 아닌 값이 있습니다.", PointName(i, n).GetString());
            return FALSE;
        }
    }

    // Legs between consecutive points.
    std::vector<CDPoint> dir(n - 1);
    std::vector<double> len(n - 1);
    for (long i = 0; i + 1 < n; ++i) {
        const CDPoint d = m_vIp[i + 1].m_xy - m_vIp[i].m_xy;
        len[i] = d.GetLength();
        // Written as a negated comparison so that a NaN length is refused as well.
        if (!(len[i] >= kTolLength)) {
            sError.Format("%s, %s: 두 점의 좌표가 같습니다.", PointName(i, n).GetString(),
                          PointName(i + 1, n).GetString());
            return FALSE;
        }
        // Finite coordinates can still be so far apart that their difference overflows.
        if (!std::isfinite(len[i])) {
            sError.Format("%s, %s: 두 점 사이의 거리가 너무 큽니다.", PointName(i, n).GetString(),
                          PointName(i + 1, n).GetString());
            return FALSE;
        }
        dir[i] = d / len[i];
    }

    // The curve at each IP.
    std::vector<IpCurve> curve(n);
    for (long i = 1; i + 1 < n; ++i) {
        const CLineIpData& ip = m_vIp[i];
        const CString name = PointName(i, n);
        // Signed deflection, positive to the left: legs (1, 0) and (0, 1) give +pi/2. Unlike an
        // arc cosine, atan2 stays accurate near 0 and pi.
        const double defl = std::atan2(Cross(dir[i - 1], dir[i]), Dot(dir[i - 1], dir[i]));
        const double delta = std::fabs(defl);
        // The curve stays all zero and the radius is not looked at, so a radius of 0 is accepted
        // here. Going on would divide by a sine close to zero, as would a turn close to pi.
        if (delta < 1e-12)
            continue;  // the tangents run straight on
        if (delta > kPi - 1e-9) {
            sError.Format("%s: 선형이 되돌아갑니다.", name.GetString());
            return FALSE;
        }
        if (!(ip.m_dRadius > 0)) {
            sError.Format("%s: 곡선반경이 0 이하입니다.", name.GetString());
            return FALSE;
        }
        if (ip.m_dTransIn < 0 || ip.m_dTransOut < 0) {
            sError.Format("%s: 완화곡선 값이 음수입니다.", name.GetString());
            return FALSE;
        }
        IpCurve& c = curve[i];
        const double R = ip.m_dRadius;
        c.dTurn = defl > 0 ? 1 : -1;
        c.dR = R;
        // A transition is given either as its length or as the parameter A, then L = A^2 / R. A =
        // 100 with R = 200 gives 50.
        c.dL1 = ip.m_bTransByLength ? ip.m_dTransIn : ip.m_dTransIn * ip.m_dTransIn / R;
        c.dL2 = ip.m_bTransByLength ? ip.m_dTransOut : ip.m_dTransOut * ip.m_dTransOut / R;
        const double tau1 = c.dL1 / (2 * R);
        const double tau2 = c.dL2 / (2 * R);
        // Each clothoid turns by L / (2R), and the arc takes the rest. With R = 200, both lengths
        // 50 and a deflection of 0.5, the clothoids take 0.125 each and the arc 0.25, which is 50
        // long.
        double arcAngle = delta - tau1 - tau2;
        // A rounding remainder down to -1e-12 counts as no arc and is set to 0 below.
        if (arcAngle < -1e-12 || !std::isfinite(arcAngle)) {
            sError.Format("%s: 완화곡선이 교각에 비해 너무 깁니다.", name.GetString());
            return FALSE;
        }
        if (arcAngle < 0)
            arcAngle = 0;
        c.dArc = R * arcAngle;
        // Shift p and abscissa k of each transition's circle.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A length of 0 gives A^2 = 0 and the point (0, 0), so shift and abscissa vanish and a
        // plain circular curve needs no case of its own.
        GetClothoidXy(R * c.dL1, c.dL1, x1, y1);
        GetClothoidXy(R * c.dL2, c.dL2, x2, y2);
        // 2 R sin^2(tau / 2) equals R (1 - cos tau) but keeps its digits when tau is small.
        const double h1 = std::sin(0.5 * tau1), h2 = std::sin(0.5 * tau2);
        const double p1 = y1 - 2 * R * h1 * h1, k1 = x1 - R * std::sin(tau1);
        const double p2 = y2 - 2 * R * h2 * h2, k2 = x2 - R * std::sin(tau2);
        const double sn = std::sin(delta), cs = std::cos(delta);
        // With unequal shifts each tangent length depends on both sides. Without transitions it
        // reduces to R tan(delta / 2): R = 200 and a right angle give 200.
        c.dT1 = k1 + (R + p2 - (R + p1) * cs) / sn;
        c.dT2 = k2 + (R + p1 - (R + p2) * cs) / sn;
        if (!(c.dT1 >= 0) || !(c.dT2 >= 0)) {
            sError.Format("%s: 완화곡선의 조합으로 접선장이 음수가 됩니다.", name.GetString());
            return FALSE;
        }
    }

    // Each leg must hold the tangent lengths of the curves at its ends.
    std::vector<double> straight(n - 1);
    for (long i = 0; i + 1 < n; ++i) {
        // The entries for BP and EP stay zero, so the first and last leg need no special case.
        const double need = curve[i].dT2 + curve[i + 1].dT1;
        // Curves that just touch may overrun by the tolerance. The straight then comes out
        // slightly negative and is dropped by the length tests below.
        if (need > len[i] + kTolLength) {
            const bool two = curve[i].dTurn != 0 && curve[i + 1].dTurn != 0;
            sError.Format(two ? "%s, %s: 곡선이 서로 겹칩니다." : "%s, %s: 곡선이 두 점 사이에 들어가지 않습니다.",
                          PointName(i, n).GetString(), PointName(i + 1, n).GetString());
            return FALSE;
        }
        straight[i] = len[i] - need;
    }

    // The chain, in a list of the size it takes.
    size_t nElem = 0;
    // Counts with the same conditions as the loop that builds the chain; change both together.
    for (long i = 0; i + 1 < n; ++i) {
        nElem += straight[i] > kTolLength;
        const IpCurve& c = curve[i + 1];
        if (i + 2 < n && c.dTurn != 0)
            nElem += (c.dL1 > kTolElement) + (c.dArc > kTolElement) + (c.dL2 > kTolElement);
    }
    std::vector<CLineElement> elem;
    elem.reserve(nElem);
    double sta = m_dStationBp;
    CDPoint cur = m_vIp[0].m_xy;
    // Elements must be added in travelling order, because each one starts at the station where the
    // previous one ended.
    auto add = [&](CLineElement& e) {
        e.dSta = sta;
        FinishElement(e);
        sta += e.dLen;
        elem.push_back(e);
    };
    for (long i = 0; i + 1 < n; ++i) {
        if (straight[i] > kTolLength) {
            CLineElement e;
            e.nType = CLineElement::tangent;
            e.dLen = straight[i];
            e.xy0 = cur;
            e.t0 = e.tStt = dir[i];
            add(e);
        }
        const IpCurve& c = curve[i + 1];
        if (i + 2 >= n)
            continue;
        const CDPoint ip = m_vIp[i + 1].m_xy;
        if (c.dTurn == 0) {
            cur = ip;  // the next leg starts at an IP the alignment runs straight through
            continue;
        }
        const CDPoint dIn = dir[i], dOut = dir[i + 1];
        const CDPoint ts = ip - dIn * c.dT1;
        // Without an entering clothoid the arc starts right at the end of the tangent; otherwise
        // Eval replaces both values with the clothoid's end.
        CDPoint sc = ts, tsc = dIn;
        if (c.dL1 > kTolElement) {
            CLineElement e;
            e.nType = CLineElement::spiralIn;
            e.dLen = c.dL1;
            e.xy0 = ts;
            e.t0 = e.tStt = dIn;
            e.dTurn = c.dTurn;
            e.dA2 = c.dR * c.dL1;
            add(e);
            double k;
            elem.back().Eval(e.dLen, sc, tsc, k);
        }
        if (c.dArc > kTolElement) {
            CLineElement e;
            e.nType = CLineElement::arc;
            e.dLen = c.dArc;
            e.xy0 = sc;
            e.t0 = e.tStt = tsc;
            e.dTurn = c.dTurn;
            e.dR = c.dR;
            // One radius from the start of the arc, square to the tangent, on the side given by
            // dTurn.
            e.xyC = sc + tsc.Rotate90() * (c.dTurn * c.dR);
            add(e);
        }
        // Taken from the IP and not from the end of the arc, so rounding does not build up from
        // curve to curve.
        const CDPoint st = ip + dOut * c.dT2;
        if (c.dL2 > kTolElement) {
            CLineElement e;
            e.nType = CLineElement::spiralOut;
            e.dLen = c.dL2;
            // A leaving clothoid is stored from its far end, where the curvature is zero. The
            // tangent at its start is dOut turned back by L / (2R), clockwise for a left turn.
            e.xy0 = st;
            e.t0 = dOut;
            e.tStt = dOut.Rotate(Turn(-c.dTurn * c.dL2 / (2 * c.dR)));
            e.dTurn = c.dTurn;
            e.dA2 = c.dR * c.dL2;
            add(e);
        }
        cur = st;
    }
    if (elem.empty()) {  // every piece shorter than the tolerances
        sError = "평면선형의 길이가 너무 짧습니다.";
        return FALSE;
    }

    // BuildNode reads m_vElem, so the chain must be in place first. It holds at least one element
    // here, which the tree needs.
    m_vElem.swap(elem);
    m_vNode.reserve(static_cast<size_t>(QtyNode(static_cast<long>(m_vElem.size()))));
    BuildNode(0, static_cast<long>(m_vElem.size()) - 1);
    m_dStaBp = m_dStationBp;
    m_dStaEp = sta;
    // The end tangents continue the alignment both ways.
    const CLineElement& first = m_vElem.front();
    // Both rays keep a length of 0. That suffices because a tangent also answers for distances
    // outside its length: negative ones before BP, positive ones after EP.
    m_rayBp.nType = CLineElement::tangent;
    m_rayBp.dSta = m_dStaBp;
    m_rayBp.xy0 = first.Point(0);
    m_rayBp.t0 = m_rayBp.tStt = first.tStt;
    const CLineElement& last = m_vElem.back();
    CDPoint xyEnd, tEnd;
    double k;
    // An element stores the tangent at its start only, so the one at the end has to be evaluated.
    last.Eval(last.dLen, xyEnd, tEnd, k);
    m_rayEp.nType = CLineElement::tangent;
    m_rayEp.dSta = m_dStaEp;
    m_rayEp.xy0 = xyEnd;
    m_rayEp.t0 = m_rayEp.tStt = tEnd;
    return TRUE;
}

long CLineInfo::BuildNode(long first, long last)
{
    // The slot is taken before the children are built, which puts the left child right after its
    // parent. Five elements give node 0 for 0..4, node 1 for 0..2, leaves 2 and 3 for 0..1 and 2,
    // and leaf 4 for 3..4.
    const long k = static_cast<long>(m_vNode.size());
    m_vNode.push_back(CLineNode());
    // Filled as a local and stored at the end, since the recursive calls append to m_vNode and a
    // reference into it would depend on the reserved size.
    CLineNode nd;
    nd.nFirst = static_cast<int>(first);
    nd.nLast = static_cast<int>(last);
    if (last - first < 2) {
        nd.c = m_vElem[first].xyMid;
        nd.r = m_vElem[first].dHalf;
        for (long i = first + 1; i <= last; ++i)
            UniteCircles(nd.c, nd.r, m_vElem[i].xyMid, m_vElem[i].dHalf);
    } else {
        const long mid = (first + last) / 2;
        const long nLeft = BuildNode(first, mid);
        nd.nRight = static_cast<int>(BuildNode(mid + 1, last));
        nd.c = m_vNode[nLeft].c;
        nd.r = m_vNode[nLeft].r;
        UniteCircles(nd.c, nd.r, m_vNode[nd.nRight].c, m_vNode[nd.nRight].r);
    }
    m_vNode[k] = nd;
    return k;
}

// ---- Archive ----

void CLineInfo::Serialize(CArchive& ar)
{
    // Both branches must keep the same order of fields, and a changed layout needs a new
    // kVersionLine.
    if (ar.IsStoring()) {
        ar << kVersionLine;
        CVLine::Serialize(ar);
        ar << m_dStationBp;
        ar << static_cast<int>(m_vIp.size());
        for (const CLineIpData& ip : m_vIp)
            ar << ip.m_xy << ip.m_dRadius << ip.m_dTransIn << ip.m_dTransOut << static_cast<int>(ip.m_bTransByLength);
        StoreSideTable(ar, m_vPyungubae);
        StoreSideTable(ar, m_vCant);
        ar << m_dLenCantBase;
        return;
    }
    AfxLoadVersion(ar, kVersionLine);
    CVLine::Serialize(ar);
    // Everything below is read into locals and moved into the members after the last read, so an
    // exception on the way leaves these members as they were. CVLine has already been read by
    // then.
    double staBp;
    ar >> staBp;
    const int n = AfxLoadCount(ar, kBytesIp);
    std::vector<CLineIpData> ips(static_cast<size_t>(n));
    for (CLineIpData& ip : ips) {
        int flag;
        ar >> ip.m_xy >> ip.m_dRadius >> ip.m_dTransIn >> ip.m_dTransOut >> flag;
        ip.m_bTransByLength = flag;
    }
    std::vector<CLineSideData> pyun = LoadSideTable(ar);
    std::vector<CLineSideData> cant = LoadSideTable(ar);
    double cantBase;
    ar >> cantBase;
    m_dStationBp = staBp;
    m_vIp.swap(ips);
    m_vPyungubae.swap(pyun);
    m_vCant.swap(cant);
    m_dLenCantBase = cantBase;
    CString sError;
    // The result is not passed on: a definition that cannot be computed still loads, and
    // IsCalculated then returns FALSE.
    Calc(sError);
}
