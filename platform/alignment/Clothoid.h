// Clothoid (Euler spiral) evaluation: the Fresnel integrals to full double
// precision, and the local point of a clothoid that leaves a tangent.
#pragma once

// Fresnel integrals C(z) = int_0^z cos(pi t^2 / 2) dt and S(z) likewise with
// sin, for any real z (both are odd). Power series for |z| <= 1.5, the
// continued fraction of the complementary error function beyond; both are
// carried to the last bits of a double.
void FresnelCS(double z, double& c, double& s);

// Local point of a clothoid with parameter A (given as A^2 = R * L) that
// leaves the origin along +x with zero curvature and turns to the left:
// x(s) = int_0^s cos(u^2 / (2 A^2)) du, y(s) = int_0^s sin(u^2 / (2 A^2)) du.
// s may be negative (the curve is point-symmetric about the origin).
// A^2 <= 0 gives the straight line (s, 0). Each coordinate is within about
// 1e-15 of itself: up to a spiral angle s^2 / (2 A^2) of pi / 2 by power
// series of as many terms as the angle needs, beyond by the Fresnel
// integrals' series and continued fraction.
void GetClothoidXy(double dA2, double s, double& x, double& y);
