#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "platform/alignment/Clothoid.h"

namespace {

// int_0^s cos / sin (u^2 / (2 A^2)) du by composite Simpson in long double:
// an evaluation that shares nothing with the library's.
void Quadrature(double a2, double s, long double& x, long double& y)
{
    const int n = 400000;
    const long double h = static_cast<long double>(s) / n;
    long double sx = 0, sy = 0;
    for (int i = 0; i <= n; ++i) {
        const long double u = h * i;
        const long double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        const long double a = u * u / (2.0L * a2);
        sx += w * cosl(a);
        sy += w * sinl(a);
    }
    x = sx * h / 3;
    y = sy * h / 3;
}

}  // namespace

TEST(Clothoid, WorkedExampleRadius50Length100)
{
    // A = sqrt(R L) with R = 50 m, L = 100 m; metres here.
    double x, y;
    GetClothoidXy(50.0 * 100.0, 20.0, x, y);
    EXPECT_NEAR(x, 19.9968, 0.5e-4);
    EXPECT_NEAR(y, 0.266636, 0.5e-6);
    GetClothoidXy(50.0 * 100.0, 100.0, x, y);
    EXPECT_NEAR(x, 90.4524, 0.5e-4);
    EXPECT_NEAR(y, 31.0268, 0.5e-4);
    // The same curve in millimetres scales exactly.
    double xm, ym;
    GetClothoidXy(50000.0 * 100000.0, 100000.0, xm, ym);
    EXPECT_NEAR(xm, 1000 * x, 1e-9 * 100000.0);
    EXPECT_NEAR(ym, 1000 * y, 1e-9 * 100000.0);
}

TEST(Clothoid, AgreesWithQuadratureFarBeyondRoadUse)
{
    // Spiral angles s^2 / (2 A^2) from 0.005 to 50 rad, across the switch
    // from the series to the continued fraction at 3.5 rad.
    const double a2 = 1.0e10;  // A = 100 m in mm
    for (double tau : {0.005, 0.3, 1.0, 2.5, 3.49, 3.51, 6.0, 12.0, 50.0}) {
        const double s = std::sqrt(2 * a2 * tau);
        double x, y;
        GetClothoidXy(a2, s, x, y);
        long double qx, qy;
        Quadrature(a2, s, qx, qy);
        EXPECT_NEAR(x, static_cast<double>(qx), 1e-12 * s) << "tau " << tau;
        EXPECT_NEAR(y, static_cast<double>(qy), 1e-12 * s) << "tau " << tau;
    }
}

TEST(Clothoid, FresnelIntegralsAtReferenceValues)
{
    struct Case {
        double z, c, s;
    } cases[] = {
        {0.5, 0.492344225871446393, 0.0647324328599992776},
        {1.0, 0.779893400376822829, 0.438259147390354766},
        {1.49, 0.45458652017763682, 0.701113224998279871},
        {1.51, 0.436116168036017286, 0.693461421915976147},
        {3.0, 0.60572078929768563, 0.496312998967375036},
        {10.0, 0.499898694205515724, 0.46816997858488224},
        {100.5, 0.501211966681513623, 0.497073792767426097},
    };
    for (const Case& k : cases) {
        double c, s;
        FresnelCS(k.z, c, s);
        EXPECT_NEAR(c, k.c, 1e-14) << k.z;
        EXPECT_NEAR(s, k.s, 1e-14) << k.z;
        FresnelCS(-k.z, c, s);
        EXPECT_NEAR(c, -k.c, 1e-14) << k.z;
        EXPECT_NEAR(s, -k.s, 1e-14) << k.z;
    }
    double c, s;
    FresnelCS(0, c, s);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(s, 0);
}

TEST(Clothoid, SmallArgumentsNegativeLengthsAndStraightLimit)
{
    double x, y;
    // Near the start y = s^3 / (6 A^2) to full relative precision.
    GetClothoidXy(1e10, 1.0, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_NEAR(y, 1.0 / 6e10, 1e-12 / 6e10);
    double xn, yn;
    GetClothoidXy(1e10, -50000, xn, yn);
    GetClothoidXy(1e10, 50000, x, y);
    EXPECT_EQ(xn, -x);
    EXPECT_EQ(yn, -y);
    GetClothoidXy(0, 1234.5, x, y);
    EXPECT_EQ(x, 1234.5);
    EXPECT_EQ(y, 0);
}

namespace {

// x = s int_0^1 cos(tau t^2) dt, y = s int_0^1 sin(tau t^2) dt with
// tau = s^2 / (2 A^2), by 24-point Gauss-Legendre rules on 16 panels in long
// double: converged far below a double's last bit for tau up to a few radians.
void GaussQuadrature(double a2, double s, long double& x, long double& y)
{
    constexpr int nNodes = 24, nPanels = 16;
    static const auto rule = [] {
        // Nodes and weights on [-1, 1] by Newton's method on P_n.
        std::array<std::pair<long double, long double>, nNodes> r{};
        const long double pi = 3.141592653589793238462643383279502884L;
        for (int i = 0; i < nNodes; ++i) {
            long double t = cosl(pi * (i + 0.75L) / (nNodes + 0.5L)), dp = 0;
            for (int it = 0; it < 100; ++it) {
                long double p0 = 1, p1 = t;
                for (int k = 2; k <= nNodes; ++k) {
                    const long double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = nNodes * (t * p1 - p0) / (t * t - 1);
                const long double step = p1 / dp;
                t -= step;
                if (fabsl(step) < 1e-19L)
                    break;
            }
            r[i] = {t, 2 / ((1 - t * t) * dp * dp)};
        }
        return r;
    }();
    const long double ls = s, tau = ls * ls / (2.0L * a2);
    long double sx = 0, sy = 0;
    for (int p = 0; p < nPanels; ++p) {
        const long double mid = (p + 0.5L) / nPanels, half = 0.5L / nPanels;
        for (const auto& [t, w] : rule) {
            const long double u = mid + half * t;
            sx += w * half * cosl(tau * u * u);
            sy += w * half * sinl(tau * u * u);
        }
    }
    x = ls * sx;
    y = ls * sy;
}

}  // namespace

// The point of transitions of every size, at spiral angles from the start of
// the curve to well past the turn any road or railway makes, on both sides of
// every switch between evaluations: each coordinate within 1e-15 of itself.
TEST(Clothoid, EveryCoordinateToFullPrecisionAcrossTheSwitches)
{
    const double halfPi = 1.5707963267948966;
    const double taus[] = {1e-9, 1e-4, 0.01, 0.1, 0.3, 0.5 * (1 - 1e-12), 0.5 * (1 + 1e-12), 0.75,
                           1 - 1e-12, 1 + 1e-12, 1.3, halfPi * (1 - 1e-12), halfPi * (1 + 1e-12), 2.5,
                           3.5 * (1 - 1e-12), 3.5 * (1 + 1e-12)};
    // A from a tight ramp (30 m) to a high-speed railway (2 km), in mm.
    for (double a : {30e3, 50e3, 100e3, 250e3, 700e3, 2000e3}) {
        const double a2 = a * a;
        // The point at s, each coordinate against the quadrature; true if both hold.
        auto expectPoint = [&](double s, double& x, double& y) {
            GetClothoidXy(a2, s, x, y);
            long double qx, qy;
            GaussQuadrature(a2, s, qx, qy);
            const bool bX = std::fabs(x - static_cast<double>(qx)) <= 1e-15 * std::fabs(static_cast<double>(qx));
            const bool bY = std::fabs(y - static_cast<double>(qy)) <= 1e-15 * std::fabs(static_cast<double>(qy));
            EXPECT_TRUE(bX) << "A " << a << ", s " << s << ": x " << x << " against " << static_cast<double>(qx);
            EXPECT_TRUE(bY) << "A " << a << ", s " << s << ": y " << y << " against " << static_cast<double>(qy);
            return bX && bY;
        };
        double x, y;
        for (double tau : taus) {
            const double s = std::sqrt(2 * a2 * tau);
            expectPoint(s, x, y);
            double xn, yn;
            GetClothoidXy(a2, -s, xn, yn);
            EXPECT_EQ(xn, -x);
            EXPECT_EQ(yn, -y);
        }
        // And at lengths evenly spread up to the turn of pi / 2.
        const int nSteps = 300;
        for (int i = 1; i <= nSteps; ++i)
            if (!expectPoint(std::sqrt(2 * a2 * halfPi) * i / nSteps, x, y))
                break;
    }
}
