/*
 * Builds station, elevation, number and angle texts by cutting a value into whole parts and a
 * remainder and joining the formatted pieces. The kilometre texts settle scale and decimals first,
 * truncate to whole kilometres, then pass the remaining metres through GetStringDouble and
 * PadMetres. Prefixed ones share GetStringStationPrefixed, which works on the magnitude and writes
 * the sign itself. Angle texts take their fields from CAngleFields.
 */
#include "util/CivilText.h"

#include <cmath>

#include "util/Point.h"
#include "util/Rounding.h"

namespace {

const double kMmPerKm = 1000000;

int DefaultDecimals(int nDec, BOOL bScale)
{
    if (nDec == -1)
        return bScale ? 4 : 1;
    return nDec;
}

// Puts "0" in front of a metres text until it has three digits before its
// "." (counting a leading "-" as a digit when bCountMinus); a text without
// "." stays as it is.
CString PadMetres(const CString& str, bool bCountMinus)
{
    int p = str.Find('.');
    if (p <= 0)
        return str;
    // Zeros fill the places missing before the ".": "34.6" has it at index 2 and becomes "034.6",
    // while "1234.6" gives -1 and stays.
    int nPad = 3 - p;
    if (bCountMinus && str.GetAt(0) == '-')
        ++nPad;
    return nPad > 0 ? CString('0', nPad) + str : str;
}

// "STA." + sign + "<k>K+<rest>": k whole units of dUnit in the magnitude,
// the rest divided by dRestDiv and padded to three integer digits.
CString GetStringStationPrefixed(bool bNegative, double dMagnitude, double dUnit, double dRestDiv, int nDec)
{
    // dMagnitude must not be negative, since the sign is written separately. 1234600 with unit
    // 1000000 and divisor 1000 gives k = 1 and a rest of 234.6, hence "STA. 1K+234.6".
    long k = static_cast<long>(dMagnitude / dUnit);
    CString str;
    str.Format("STA.%s%ldK+", bNegative ? "-" : " ", k);
    return str + PadMetres(GetStringDouble((dMagnitude - k * dUnit) / dRestDiv, nDec), false);
}

// Degrees split into whole degrees, minutes, seconds and the fraction digit
// (each truncated).
struct CAngleFields {
    long D, M, S, F;
    CAngleFields(double deg, int nFraction)
    {
        D = static_cast<long>(deg);
        double m = (deg - D) * 60;
        M = static_cast<long>(m);
        double s = (m - M) * 60;
        S = static_cast<long>(s);
        // Works on what is left after whole seconds: 12.515625 degrees gives 12, 30, 56 and, with
        // nFraction 1, the digit 2 from the remaining 0.25 seconds.
        F = static_cast<long>((s - S) * 10 * nFraction);
        D %= 360;
        M %= 360;
        S %= 360;
    }
};

}  // namespace

CString GetStringStation(double dSta, int nDec, BOOL bPrefix, BOOL bScale)
{
    double v = bScale ? dSta / 1000 : dSta;
    nDec = DefaultDecimals(nDec, bScale);
    if (bPrefix)
        return GetStringStationPrefixed(dSta < 0, std::fabs(v), kMmPerKm, 1000, nDec);
    long k = static_cast<long>(v / kMmPerKm);
    CString str;
    str.Format("%ld", k);
    // Without the padding, 1034600 with one decimal would read "134.6" instead of "1034.6".
    return str + PadMetres(GetStringDouble((v - k * kMmPerKm) / 1000, nDec), true);
}

CString GetStringStationPlus(double dSta, int nDec, BOOL bPrefix, BOOL bScale)
{
    if (bPrefix)
        return GetStringStation(dSta, nDec, bPrefix, bScale);
    double v = bScale ? dSta / 1000 : dSta;
    nDec = DefaultDecimals(nDec, bScale);
    long k = static_cast<long>(v / kMmPerKm);
    CString str;
    // The sign comes from v because k is 0 within the first kilometre and cannot carry it: -34600
    // gives "  0-034.6". The metres therefore go in as a magnitude.
    str.Format("%3ld%s", k, v < 0 ? "-" : "+");
    return str + PadMetres(GetStringDouble(std::fabs(v - k * kMmPerKm) / 1000, nDec), false);
}

CString GetStringStationMeter(double dStaMeter, BOOL bPrefix)
{
    if (bPrefix)
        return GetStringStationPrefixed(dStaMeter < 0, std::fabs(dStaMeter), 1000, 1, 4);
    return GetStringNumDecimal(dStaMeter, 4);
}

void SplitStation(int& nCount, double& dRest, double dSta, double dUnitLen)
{
    // A unit length of 0 would divide by zero, so the whole station becomes the rest. 125000 over
    // 20000 gives 6 and 5 metres.
    nCount = dUnitLen == 0 ? 0 : static_cast<int>(dSta / dUnitLen);
    dRest = (dSta - dUnitLen * nCount) / 1000;
}

CString GetStringStationNo(double dSta, double dUnitLen, int nDec, BOOL bFourDecimals, BOOL bPrefix)
{
    int nCount;
    double dRest;
    SplitStation(nCount, dRest, dSta, dUnitLen);
    if (nDec == -1)
        nDec = bFourDecimals ? 4 : 1;
    CString str;
    str.Format("%s%d+", bPrefix ? "STA NO." : "", nCount);
    return str + GetStringDouble(dRest, nDec);
}

CString GetStringMeter(double dValue, int nDec, BOOL bScale)
{
    return GetStringDouble(bScale ? dValue / 1000 : dValue, DefaultDecimals(nDec, bScale));
}

CString GetStringElevation(double dValue, int nDec, BOOL bScale, BOOL bPrefix)
{
    return (bPrefix ? "EL. " : "") + GetStringMeter(dValue, nDec, bScale);
}

CString GetStringElevationNum(double dValue, BOOL bPrefix)
{
    return (bPrefix ? "EL. " : "") + GetStringNumDecimal(dValue, 4);
}

CString GetStringPercent(double dValue, int nDec) { return GetStringDouble(dValue * 100, nDec); }

CString GetStringNumber(double dValue, int nDec) { return GetStringDouble(dValue, nDec); }

CString GetStringCircleNumber(int nNumber, unsigned nKind)
{
    // Each kind's symbols in order; every symbol is two bytes of code page 949.
    static const char* const kSymbols[] = {
        "①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮",
        "ⓐⓑⓒⓓⓔⓕⓖⓗⓘⓙⓚⓛⓜⓝⓞⓟⓠⓡⓢⓣⓤⓥⓦⓧⓨⓩ",
        "⒜⒝⒞⒟⒠⒡⒢⒣⒤⒥⒦⒧⒨⒩⒪⒫⒬⒭⒮⒯⒰⒱⒲⒳⒴⒵",
        "㉮㉯㉰㉱㉲㉳㉴㉵㉶㉷㉸㉹㉺㉻",
        "㉠㉡㉢㉣㉤㉥㉦㉧㉨㉩㉪㉫㉬㉭",
        "㈀㈁㈂㈃㈄㈅㈆㈇㈈㈉㈊㈋㈌㈍",
    };
    if (nKind < sizeof(kSymbols) / sizeof(kSymbols[0])) {
        CString strAll(kSymbols[nKind]);
        // Counts symbols by bytes, so the literals must stay two bytes per symbol; in UTF-8 a
        // circled digit takes three, and both this count and the Mid below would cut wrongly.
        int nQty = strAll.GetLength() / 2;
        if (nNumber >= 1 && nNumber <= nQty)
            return strAll.Mid((nNumber - 1) * 2, 2);
    }
    CString str;
    str.Format("%d", nNumber);
    return str;
}

// --- CDPoint angle texts --------------------------------------------------------------

CString CDPoint::GetStringAngle(int nFraction, BOOL bAscii) const
{
    // The fields are truncated, so without rounding 29.99999999 would print as 29 degrees 59
    // minutes 59.9 seconds. Rounding can also lift a value to 360, which the next step turns into
    // 0.
    double deg = Round(GetAngleDegree(), 7);
    if (deg == 360)
        deg = 0;
    CAngleFields a(deg, nFraction);
    // Inserted through %s, so both percent signs survive into the text as the degree code of CAD
    // drawings.
    const char* pszDeg = bAscii ? "%%d" : "˚";
    const char* pszMin = bAscii ? "'" : "´";
    const char* pszSec = bAscii ? "\"" : "˝";
    CString str;
    str.Format("%3ld%s%02ld%s%02ld.%01ld%s", a.D, pszDeg, a.M, pszMin, a.S, a.F, pszSec);
    return str;
}

CString CDPoint::GetStringAngleDash(int nFraction) const
{
    double deg = GetAngleDegree();
    if (deg == 360)
        deg = 0;
    CAngleFields a(deg, nFraction);
    CString str;
    str.Format("%3ld-%02ld-%02ld-%01ld", a.D, a.M, a.S, a.F);
    return str;
}
