#include "platform/alignment/Clothoid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <utility>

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

// The clothoid's local point as power series in the spiral angle
// tau = s^2 / (2 A^2), w = tau^2:
//   x = s * sum_k (-1)^k w^k / ((2k)! (4k + 1)),
//   y = s * tau * sum_k (-1)^k w^k / ((2k + 1)! (4k + 3)).
// The terms fall off so fast that a fixed number of them, chosen by the
// angle, carries both to the last bits of a double up to tau = pi / 2,
// further than any road or railway transition turns.
const double kTauSeriesMax = kPi / 2;

template <size_t N>
constexpr std::array<double, N> SeriesCoefficients(bool bY)
{
    std::array<double, N> c{};
    long double fact = 1;  // (2k)! for x, (2k + 1)! for y
    for (size_t k = 0; k < N; ++k) {
        if (k > 0)
            fact *= bY ? static_cast<long double>((2 * k) * (2 * k + 1)) : static_cast<long double>((2 * k - 1) * (2 * k));
        const long double d = fact * static_cast<long double>(bY ? 4 * k + 3 : 4 * k + 1);
        c[k] = static_cast<double>((k % 2 ? -1.0L : 1.0L) / d);
    }
    return c;
}

// c[0] + c[1] w + c[2] w^2 + ... by Estrin's scheme: pairs first, then pairs
// of pairs in w^2, which keeps the chain of dependent operations short.
template <size_t N, size_t... I>
inline std::array<double, (N + 1) / 2> EstrinPairs(const std::array<double, N>& c, double w,
                                                     std::index_sequence<I...>)
{
    return {(2 * I + 1 < N ? c[2 * I] + c[std::min(2 * I + 1, N - 1)] * w : c[2 * I])...};
}

template <size_t N>
inline double Estrin(const std::array<double, N>& c, double w)
{
    if constexpr (N == 1)
        return c[0];
    else
        return Estrin(EstrinPairs(c, w, std::make_index_sequence<(N + 1) / 2>()), w * w);
}

template <size_t N>
inline void SeriesXy(double s, double tau, double& x, double& y)
{
    static constexpr std::array<double, N> cx = SeriesCoefficients<N>(false);
    static constexpr std::array<double, N> cy = SeriesCoefficients<N>(true);
    const double w = tau * tau;
    x = s * Estrin(cx, w);
    y = s * tau * Estrin(cy, w);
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
    if (tau <= 0.5) {
        SeriesXy<8>(s, tau, x, y);
        return;
    }
    if (tau <= 1.0) {
        SeriesXy<10>(s, tau, x, y);
        return;
    }
    if (tau <= kTauSeriesMax) {
        SeriesXy<12>(s, tau, x, y);
        return;
    }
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
