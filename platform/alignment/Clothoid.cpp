#include "platform/alignment/Clothoid.h"

#include <cmath>
#include <complex>

namespace {

const double kPi = 3.14159265358979323846;

// int_0^1 exp(i tau w^2) dw = sum_k (i tau)^k / (k! (2k + 1)), for tau up to
// about 3.5, where the largest term stays below 8 and the sum keeps 15 digits.
void SeriesUnit(double tau, double& cx, double& cy)
{
    double term = 1;  // tau^k / k!
    cx = 1;
    cy = 0;
    for (int k = 1; k < 80; ++k) {
        term *= tau / k;
        const double add = term / (2 * k + 1);
        switch (k & 3) {
        case 0: cx += add; break;
        case 1: cy += add; break;
        case 2: cx -= add; break;
        default: cy -= add; break;
        }
        if (add < 1e-17)
            break;
    }
}

// C + iS at z >= 0 with pi z^2 / 2 = tau > 3.5, from
// C + iS = (1 + i)/2 * (1 - exp(i tau) (1 - i) z * h), h the continued
// fraction 1 / (b1 - 1*2 / (b2 - 3*4 / (b3 - ...))), b_k = 1 - 2 i tau + 4 (k - 1),
// evaluated by the modified Lentz method.
void ContinuedFraction(double z, double tau, double& c, double& s)
{
    typedef std::complex<double> cd;
    const double tiny = 1e-300;
    cd b(1.0, -2.0 * tau);
    cd cc(1.0 / tiny, 0.0);
    cd d = 1.0 / b;
    cd h = d;
    double n = -1;
    for (int k = 2; k < 300; ++k) {
        n += 2;
        const double a = -n * (n + 1);
        b += 4.0;
        d = 1.0 / (a * d + b);
        cc = b + a / cc;
        const cd del = cc * d;
        h *= del;
        if (std::fabs(del.real() - 1.0) + std::fabs(del.imag()) < 1e-16)
            break;
    }
    h *= cd(z, -z);
    const cd e(std::cos(tau), std::sin(tau));
    const cd cs = cd(0.5, 0.5) * (1.0 - e * h);
    c = cs.real();
    s = cs.imag();
}

}  // namespace

void FresnelCS(double z, double& c, double& s)
{
    const double az = std::fabs(z);
    const double tau = 0.5 * kPi * az * az;
    if (tau <= 3.5) {
        double cx, cy;
        SeriesUnit(tau, cx, cy);
        c = az * cx;
        s = az * cy;
    } else {
        ContinuedFraction(az, tau, c, s);
    }
    if (z < 0) {
        c = -c;
        s = -s;
    }
}

void GetClothoidXy(double dA2, double s, double& x, double& y)
{
    if (!(dA2 > 0)) {
        x = s;
        y = 0;
        return;
    }
    const double tau = s * s / (2 * dA2);
    if (tau <= 3.5) {
        double cx, cy;
        SeriesUnit(tau, cx, cy);
        x = s * cx;
        y = s * cy;
        return;
    }
    // s = A sqrt(pi) z.
    const double scale = std::sqrt(dA2 * kPi);
    double c, sn;
    ContinuedFraction(std::fabs(s) / scale, tau, c, sn);
    x = scale * c;
    y = scale * sn;
    if (s < 0) {
        x = -x;
        y = -y;
    }
}
