/*
 * Unit handling is table driven: constant arrays of names and factors are searched from the top,
 * and the first matching row decides the result. ConvertUnit looks up a pair of names in either
 * direction, GetValueUnit scales from kgf and mm, and GetUnitNameSI translates names without
 * touching values. GetValueEc relies on ConvertUnit to run its SI formulas in MPa and still return
 * kgf/cm². GetValueTable50 stands apart and interpolates in its own array. The functions share
 * only constants, so they may be called in any order.
 */
#include "util/Units.h"

#include <cmath>

#include "util/Point.h"
#include "util/Rounding.h"

namespace {

const double kRadianPerDegree = 0.017453292519943295;

CString WithoutBlanks(CString str)
{
    str.Remove(' ');
    return str;
}

// Factor of a unit pair: a power of b, or a fixed number.
struct UnitPair {
    const char* pszLeft;
    const char* pszRight;
    int bPowerOfB;
    double dValue;  // the power of b, or the factor itself
};

// The exponents absorb the decimal scaling too, which relies on b being 10: 1 kgf/cm² is 10 N over
// 100 mm², or 0.1 N/mm², hence 10^-1. Rows are not chained, so each pair needs its own: tonf to N
// has none and leaves the value unchanged.
const UnitPair kUnitPairs[] = {
    {"kgf.m", "N.m", 1, 1},
    {"tonf.m", "kN.m", 1, 1},
    {"kgf/cm²", "N/mm²", 1, -1},
    {"kgf/cm²", "kN/m²", 1, 2},
    {"kgf/cm²", "MPa", 1, -1},
    {"kgf/cm³", "kN/m³", 1, 4},
    {"kgf/m", "N/m", 1, 1},
    {"kgf/m²", "N/m²", 1, 1},
    {"kgf/m³", "kN/m³", 1, -2},
    {"tonf/m³", "kN/m³", 1, 1},
    {"tonf/m²", "kN/m²", 1, 1},
    {"tonf/m", "kN/m", 1, 1},
    {"tonf", "kN", 1, 1},
    {"kgf", "N", 1, 1},
    {"cm", "mm", 0, 10},
    {"cm²", "mm²", 0, 100},
    {"cm³", "mm³", 0, 1000},
    {"cm⁴", "mm⁴", 0, 10000},
    {"도", "rad", 0, kRadianPerDegree},
    {"mm", "m", 0, 1.0 / 1000},
    {"mm²", "m²", 0, 1.0 / 1e6},
    {"mm³", "m³", 0, 1.0 / 1e9},
    {"mm⁴", "m⁴", 0, 1.0 / 1e12},
    {"N", "kN", 0, 1.0 / 1000},
    {"N/mm", "kN/m", 0, 1},
    {"N/mm²", "kN/m²", 0, 1000},
    {"N/mm³", "kN/m³", 0, 1e6},
    {"N.mm", "kN.m", 0, 1.0 / 1e6},
    {"mm", "cm", 0, 1.0 / 10},
    {"mm²", "cm²", 0, 1.0 / 100},
    {"mm³", "cm³", 0, 1.0 / 1000},
    {"mm⁴", "cm⁴", 0, 1.0 / 1e4},
    {"kgf", "tonf", 0, 1.0 / 1000},
    {"kgf/mm", "tonf/m", 0, 1},
    {"kgf/mm", "kgf/m", 0, 1000},
    {"kgf/mm²", "tonf/m²", 0, 1000},
    {"kgf/mm²", "kgf/m²", 0, 1e6},
    {"kgf/mm²", "kgf/cm²", 0, 100},
    {"kgf/mm³", "tonf/m³", 0, 1e6},
    {"kgf/mm³", "kgf/m³", 0, 1e9},
};

// How a display unit scales a value held in kgf and mm: x * dMul / dDiv,
// and in the SI system also the force factor 10 (or the degree-to-radian
// factor for an angle).
enum UnitKind { kForceUnit, kGeometryUnit, kAngleUnit };

struct DisplayUnit {
    const char* pszName;
    double dMul;
    double dDiv;
    UnitKind kind;
};

const DisplayUnit kDisplayUnits[] = {
    {"kgf", 1, 1, kForceUnit},
    {"tonf", 1, 1000, kForceUnit},
    {"kgf.m", 1, 1000, kForceUnit},
    {"tonf.m", 1, 1e6, kForceUnit},
    {"kgf/cm²", 100, 1, kForceUnit},
    {"kgf/m²", 1e6, 1, kForceUnit},
    {"kgf/m³", 1e9, 1, kForceUnit},
    {"tonf/m", 1, 1, kForceUnit},
    {"tonf/m²", 1000, 1, kForceUnit},
    {"tonf/m³", 1e6, 1, kForceUnit},
    {"cm", 1, 10, kGeometryUnit},
    {"cm²", 1, 100, kGeometryUnit},
    {"cm³", 1, 1000, kGeometryUnit},
    {"cm⁴", 1, 1e4, kGeometryUnit},
    {"도", 1, 1, kAngleUnit},
    {"MPa", 1, 1, kForceUnit},
    {"kgf/mm²", 1, 1, kForceUnit},
};

struct SiName {
    const char* pszMetric;
    const char* pszSI;
};

const SiName kSiNames[] = {
    {"kgf", "N"},          {"tonf", "kN"},        {"kgf.m", "N.m"},      {"tonf.m", "kN.m"},
    {"kgf/cm³", "kN/m³"},  {"kgf/m", "N/m"},      {"kgf/m²", "N/m²"},    {"kgf/m³", "kN/m³"},
    {"tonf/m³", "kN/m³"},  {"tonf/m²", "kN/m²"},  {"tonf/m", "kN/m"},    {"cm", "mm"},
    {"cm²", "mm²"},        {"cm³", "mm³"},        {"cm⁴", "mm⁴"},        {"도", "rad"},
    {"kgf.cm", "N.m"},
};

bool Equals(const CString& a, const char* b) { return a.Compare(b) == 0; }

}  // namespace

double GetValueEc(double dFck, double dWc, BOOL bSI, BOOL bCubeRoot)
{
    if (!bSI) {
        double dEc;
        if (dFck > 300)
            dEc = 3000 * std::pow(dWc, 1.5) * std::sqrt(dFck) + 70000;
        else
            dEc = 4270 * std::pow(dWc, 1.5) * std::sqrt(dFck);
        // At this unit weight rounded coefficients replace the general result, so the test must
        // come after it: 4270 * 2.3^1.5 is about 14894 and becomes 15000.
        if (Compare(dWc, 2.3, "=", 1e-5))
            dEc = dFck > 300 ? 10500 * std::sqrt(dFck) + 70000 : 15000 * std::sqrt(dFck);
        return dEc;
    }

    // The SI formulas take MPa, so 240 kgf/cm² enters as 24; with weight 2.3 and no cube root,
    // 4700 * sqrt(24) is about 23025 MPa, returned as about 230250 kgf/cm².
    double f = ConvertUnit(dFck, "kgf/cm²", "MPa", 10);
    double fcu = f + 8;
    double mc = 1000 * dWc;
    // Compared with a tolerance because the product 1000 * dWc may carry a floating-point error.
    bool bMc2300 = Compare(mc, 2300, "=", 1e-5) != 0;
    double dEc;
    if (bCubeRoot) {
        const double dThird = 0.3333333333333333;
        dEc = bMc2300 ? 8500 * std::pow(fcu, dThird) : 0.077 * std::pow(mc, 1.5) * std::pow(fcu, dThird);
    } else if (bMc2300) {
        dEc = f > 30 ? 3300 * std::sqrt(f) + 7700 : 4700 * std::sqrt(f);
    } else {
        dEc = f > 30 ? 0.03 * std::pow(mc, 1.5) * std::sqrt(f) + 7700 : 0.043 * std::pow(mc, 1.5) * std::sqrt(f);
    }
    return ConvertUnit(dEc, "MPa", "kgf/cm²", 10);
}

double ConvertUnit(double x, CString strFrom, CString strTo, double b)
{
    strFrom = WithoutBlanks(strFrom);
    strTo = WithoutBlanks(strTo);
    if (strFrom == strTo)
        return x;
    for (const UnitPair& pair : kUnitPairs) {
        double dFactor = pair.bPowerOfB ? std::pow(b, pair.dValue) : pair.dValue;
        if (Equals(strFrom, pair.pszLeft) && Equals(strTo, pair.pszRight))
            return x * dFactor;
        // The same row read backwards divides: 25 mm to cm matches the cm/mm row and gives 25 / 10
        // = 2.5.
        if (Equals(strFrom, pair.pszRight) && Equals(strTo, pair.pszLeft))
            return x / dFactor;
    }
    return x;
}

double GetValueUnit(double x, CString strUnit, int nSystem)
{
    if (nSystem != 0 && nSystem != 1)
        return x;
    strUnit = WithoutBlanks(strUnit);
    for (const DisplayUnit& unit : kDisplayUnits) {
        if (!Equals(strUnit, unit.pszName))
            continue;
        // For tonf.m, 2500000 kgf.mm becomes 2.5, and the SI branch below makes it 25. Lengths,
        // areas and the like keep this value in both systems.
        double v = unit.dMul * x / unit.dDiv;
        if (nSystem == 1) {
            if (unit.kind == kForceUnit)
                v = std::pow(10.0, 1) * unit.dMul * x / unit.dDiv;
            else if (unit.kind == kAngleUnit)
                v = x * kRadianPerDegree;
        }
        return v;
    }
    return x;
}

CString GetUnitNameSI(CString strUnit, BOOL bSI, int nStressKind)
{
    if (!bSI)
        return strUnit;
    // Handled before the table because this unit has several SI names. Blanks are not removed
    // here, so a name containing one finds no match and yields "".
    if (Equals(strUnit, "kgf/cm²")) {
        switch (nStressKind) {
        case 0:
            return "MPa";
        case 1:
            return "N/mm²";
        case 2:
            return "kN/m²";
        default:
            return "";
        }
    }
    for (const SiName& name : kSiNames)
        if (Equals(strUnit, name.pszMetric))
            return name.pszSI;
    return "";
}

double GetValueTable50(double dKey)
{
    static const double kValues[] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};
    double k = Round(dKey, 0);
    // Written as a negation so that NaN is rejected as well, before the cast to int.
    if (!(k >= 0 && k <= 50))
        return 0;
    int n = static_cast<int>(k);
    int i = n / 5;
    int r = n % 5;
    // Key 50 gives i = 10, the last element, and must return here because i + 1 would lie past the
    // array.
    if (r == 0)
        return kValues[i];
    // Key 12 gives i = 2 and r = 2: 14.7 + (18.6 - 14.7) * 2 / 5 = 16.26.
    return kValues[i] + (kValues[i + 1] - kValues[i]) * r / 5;
}
