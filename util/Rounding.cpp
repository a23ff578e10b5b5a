#include "util/Rounding.h"

#include <cmath>

namespace {

// pow(10, n) and the half unit 5 * pow(10, -(n + 1)) for the counts of
// decimals in common use, taken from pow itself so that the table gives the
// very same doubles.
const int kTableMin = -20;
const int kTableMax = 20;

struct PowerTable {
    double scale[kTableMax - kTableMin + 1];
    double half[kTableMax - kTableMin + 1];
    PowerTable()
    {
        for (int n = kTableMin; n <= kTableMax; ++n) {
            scale[n - kTableMin] = std::pow(10.0, n);
            half[n - kTableMin] = 5 * std::pow(10.0, -(n + 1));
        }
    }
};

const PowerTable& Powers()
{
    static const PowerTable table;
    return table;
}

double Scale(int n)
{
    if (n >= kTableMin && n <= kTableMax)
        return Powers().scale[n - kTableMin];
    return std::pow(10.0, n);
}

double HalfUnit(int n)
{
    if (n >= kTableMin && n <= kTableMax)
        return Powers().half[n - kTableMin];
    return 5 * std::pow(10.0, -(n + 1));
}

}  // namespace

double Round(double x, int n)
{
    // Each step is rounded to a double in this order; callers depend on the
    // exact results (0.35 gives 0.3 at one decimal).
    double m = Scale(n);
    double h = HalfUnit(n);
    double s = x + h;
    double t = s * m;
    return std::floor(t) / m;
}

double RoundUp(double x, int n)
{
    double m = Scale(n);
    return std::ceil(x * m) / m;
}

double RoundDown(double x, int n)
{
    double m = Scale(n);
    return std::floor(x * m) / m;
}

CDPoint RoundPoint(const CDPoint& p, int n) { return CDPoint(Round(p.x, n), Round(p.y, n)); }

CVector RoundVector(const CVector& v, int n) { return CVector(Round(v.x, n), Round(v.y, n), Round(v.z, n)); }

CString GetStringDouble(double x, int n)
{
    CString s;
    s.Format("%.*f", n, x);
    return s;
}

CString GetStringInteger(long i, int n) { return GetStringDouble(static_cast<double>(i), n); }

namespace {

// The magnitude rounded to one decimal and the decimals it needs (0 when it
// is whole).
int ShortDecimals(double& magnitude)
{
    magnitude = Round(magnitude, 1);
    return Round(magnitude, 0) == magnitude ? 0 : 1;
}

CString SignedText(double x, double magnitude, int decimals)
{
    CString s;
    s.Format("%.*f", decimals, magnitude);
    if (x < 0)
        s = "-" + s;
    return s;
}

}  // namespace

CString GetStringNumShort(double x)
{
    if (x == 0)
        return CString();
    double b = std::fabs(x);
    int decimals = ShortDecimals(b);
    return SignedText(x, b, decimals);
}

CString GetStringNumDecimal(double x, int n)
{
    if (x == 0)
        return CString();
    double b = std::fabs(x);
    if (n == -1)
        n = ShortDecimals(b);
    else if (n < 0)
        n = 0;
    return SignedText(x, b, n);
}

CString GetStringNumThousands(long i)
{
    if (i == 0)
        return CString();
    // The magnitude in unsigned arithmetic: -LONG_MIN does not fit a long.
    unsigned long magnitude = i < 0 ? 0UL - static_cast<unsigned long>(i) : static_cast<unsigned long>(i);
    CString digits;
    digits.Format("%lu", magnitude);
    LPCTSTR d = digits.GetString();
    int len = digits.GetLength();
    CString out;
    int copied = 0;
    for (int k = len - 1; k >= 0; --k) {
        out = CString(d[k]) + out;
        ++copied;
        if (copied % 3 == 0 && k > 0)
            out = "." + out;
    }
    if (i < 0)
        out = "-" + out;
    return out;
}

void PadStringSpace(CString& text, int count, BOOL front)
{
    if (count <= 0)
        return;
    CString blanks(' ', count);
    if (front)
        text = blanks + text;
    else
        text += blanks;
}

void SortDouble(double* values, int count)
{
    for (int i = 1; i < count; ++i) {
        double v = values[i];
        int j = i - 1;
        while (j >= 0 && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

CString GetStringRoundUp(double x, int n) { return GetStringDouble(RoundUp(x, n), n < 0 ? 0 : n); }
