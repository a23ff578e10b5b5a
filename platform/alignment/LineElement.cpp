/*
 * Evaluates one alignment element at a distance u from its start: position, tangent, curvature,
 * angle turned and the length of a parallel. Each method switches on nType, and types without a
 * case count as straight. A leaving clothoid is computed backwards from its end, where its
 * curvature is zero, so it shares GetClothoidXy with the entering one.
 */
#include "platform/alignment/LineElement.h"

#include <cmath>

#include "platform/alignment/Clothoid.h"

namespace {

CDPoint Turn(double a) { return CDPoint(std::cos(a), std::sin(a)); }

// int |h| over a width w on which h runs linearly from ha to hb.
double AbsLinearIntegral(double ha, double hb, double w)
{
    if ((ha >= 0) == (hb >= 0))
        return std::fabs(ha + hb) * 0.5 * w;
    // The signs differ, so the area is two triangles meeting at the zero. For ha 1, hb -3, w 4 the
    // zero lies at 1 and the area is 0.5 + 4.5 = 5.
    return w * (ha * ha + hb * hb) / (2 * (std::fabs(ha) + std::fabs(hb)));
}

}  // namespace

void CLineElement::Eval(double u, CDPoint& xy, CDPoint& t, double& k) const
{
    const CDPoint n0 = t0.Rotate90();
    switch (nType) {
    case arc: {
        const double phi = u / dR;
        // 2 sin^2(phi/2) equals 1 - cos(phi) but keeps its digits when phi is small.
        const double h = std::sin(0.5 * phi);
        xy = xy0 + t0 * (dR * std::sin(phi)) + n0 * (dTurn * 2 * dR * h * h);
        t = t0.Rotate(Turn(dTurn * phi));
        k = dTurn / dR;
        return;
    }
    case spiralIn: {
        double x, y;
        GetClothoidXy(dA2, u, x, y);
        xy = xy0 + t0 * x + n0 * (dTurn * y);
        t = t0.Rotate(Turn(dTurn * u * u / (2 * dA2)));
        k = dTurn * u / dA2;
        return;
    }
    case spiralOut: {
        // Distance back from the end, where xy0 and t0 are taken; hence the minus signs on x and
        // on the angle.
        const double v = dLen - u;
        double x, y;
        GetClothoidXy(dA2, v, x, y);
        xy = xy0 - t0 * x + n0 * (dTurn * y);
        t = t0.Rotate(Turn(-dTurn * v * v / (2 * dA2)));
        k = dTurn * v / dA2;
        return;
    }
    default:
        xy = xy0 + t0 * u;
        t = t0;
        k = 0;
        return;
    }
}

CDPoint CLineElement::Point(double u) const
{
    CDPoint xy, t;
    double k;
    Eval(u, xy, t, k);
    return xy;
}

double CLineElement::Curvature(double u) const
{
    switch (nType) {
    case arc: return dTurn / dR;
    case spiralIn: return dTurn * u / dA2;
    case spiralOut: return dTurn * (dLen - u) / dA2;
    default: return 0;
    }
}

double CLineElement::Turned(double u) const
{
    switch (nType) {
    case arc: return u / dR;
    case spiralIn: return u * u / (2 * dA2);
    case spiralOut: {
        const double v = dLen - u;
        // With dLen 100, dA2 10000 and u 50, v is 50 and the result is 7500 / 20000 = 0.375.
        return (dLen * dLen - v * v) / (2 * dA2);
    }
    default: return 0;
    }
}

double CLineElement::AtTurned(double phi) const
{
    switch (nType) {
    case arc: return dR * phi;
    case spiralIn: return std::sqrt(2 * dA2 * phi);
    case spiralOut: {
        const double q = dLen * dLen - 2 * dA2 * phi;
        // Rounding at the full turn can push q just below zero; clamping it gives dLen instead of
        // NaN.
        return dLen - std::sqrt(q > 0 ? q : 0);
    }
    default: return 0;
    }
}

// On a left arc of radius 100 with dis 10 the factor is 1.1, so 50 along the alignment gives 55.
// The factor changes sign where the offset passes the centre of curvature.
double CLineElement::OffsetLength(double ua, double ub, double dis) const
{
    // 1 + k dis is linear in u on every element type.
    return AbsLinearIntegral(1 + Curvature(ua) * dis, 1 + Curvature(ub) * dis, ub - ua);
}
