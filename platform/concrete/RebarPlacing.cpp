#include "platform/concrete/RebarPlacing.h"

#include <cmath>

namespace {

// a reduced to [0, 360).
double Normalize360(double a)
{
    double r = std::fmod(a, 360.0);
    if (r < 0)
        r += 360.0;
    if (r >= 360.0)  // a tiny negative remainder plus 360 rounds up to 360
        r = 0;
    return r;
}

}  // namespace

int CRebarPlacing::IsIncludeAngle(double dAng, double dAngStt, double dAngEnd)
{
    if (dAngEnd - dAngStt >= 360.0)
        return 1;
    const double sweep = Normalize360(dAngEnd - dAngStt);
    const double offset = Normalize360(dAng - dAngStt);
    return offset <= sweep ? 1 : 0;
}
