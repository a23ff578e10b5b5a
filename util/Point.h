// Plan points and directions (CDPoint), 3-D vectors (CVector), and the two
// numeric helpers that go with them.
#pragma once

#include <cmath>

#include "platform/afx/afx.h"

class CDPoint {
public:
    double x;
    double y;

    CDPoint() : x(0), y(0) {}
    CDPoint(double dx, double dy) : x(dx), y(dy) {}
    CDPoint(const CDPoint& a) = default;
    CDPoint& operator=(const CDPoint& a) = default;

    CDPoint operator+(const CDPoint& a) const { return CDPoint(x + a.x, y + a.y); }
    CDPoint operator-(const CDPoint& a) const { return CDPoint(x - a.x, y - a.y); }
    CDPoint operator*(double d) const { return CDPoint(x * d, y * d); }
    // A divisor of exactly 0 (either sign) gives (0, 0).
    CDPoint operator/(double d) const
    {
        if (d == 0)
            return CDPoint(0, 0);
        return CDPoint(x / d, y / d);
    }

    double GetLength() const { return std::sqrt(x * x + y * y); }
    // Unit vector; a vector whose length is exactly 0 is returned unchanged.
    CDPoint Unit() const
    {
        double L = std::sqrt(x * x + y * y);
        if (L == 0)
            return *this;
        return CDPoint(x / L, y / L);
    }
    CDPoint Rotate90() const { return CDPoint(-y, x); }
    // Complex product: for a unit direction a, p turned by the angle of a.
    CDPoint Rotate(const CDPoint& a) const { return CDPoint(x * a.x - y * a.y, x * a.y + y * a.x); }
    // a expressed in the frame whose +x axis is this direction.
    CDPoint GetRelativeDirection(CDPoint a) const { return CDPoint(x * a.x + y * a.y, x * a.y - y * a.x); }

    // Direction angle counter-clockwise from +x, in [0, 2*pi).
    double GetAngleRadian() const
    {
        if (x == 0 && y == 0)
            return 0;
        double L = std::sqrt(x * x + y * y);
        if (L == 0)
            return 0;
        double c = x / L;
        // Subnormal components can push the quotient just past 1.
        if (c > 1)
            c = 1;
        else if (c < -1)
            c = -1;
        double t = std::acos(c);
        if (y < 0)
            return 6.283185307179586 - t;
        return t;
    }
    double GetAngleDegree() const { return GetAngleRadian() * 57.29577951308232; }

    // The direction angle as degrees, minutes, seconds and nFraction tenths
    // of a second, with the code-page signs or, with bAscii, "%%d", ' and ";
    // the angle is first rounded to 7 decimals of a degree. Defined with the
    // station texts (util/CivilText.cpp).
    CString GetStringAngle(int nFraction, BOOL bAscii) const;
    // The same fields, unrounded, joined by "-".
    CString GetStringAngleDash(int nFraction) const;
};

inline CDPoint operator*(double d, const CDPoint& a) { return CDPoint(d * a.x, d * a.y); }

inline CArchive& operator>>(CArchive& ar, CDPoint& p)
{
    ar.LoadFixed(p.x, p.y);
    return ar;
}

inline CArchive& operator<<(CArchive& ar, const CDPoint& p)
{
    ar.StoreFixed(p.x, p.y);
    return ar;
}

class CVector {
public:
    double x;
    double y;
    double z;

    CVector() : x(0), y(0), z(0) {}
    CVector(double dx, double dy, double dz) : x(dx), y(dy), z(dz) {}
    CVector(const CVector& a) : x(a.x), y(a.y), z(a.z) {}
    CVector(const CDPoint& a) : x(a.x), y(a.y), z(0) {}
    virtual ~CVector() {}

    CVector& operator=(const CVector& a)
    {
        x = a.x;
        y = a.y;
        z = a.z;
        return *this;
    }

    CVector operator+(const CVector& a) const { return CVector(x + a.x, y + a.y, z + a.z); }
    CVector operator-(const CVector& a) const { return CVector(x - a.x, y - a.y, z - a.z); }
    CVector operator-() const { return CVector(-x, -y, -z); }
    CVector operator*(double d) const { return CVector(x * d, y * d, z * d); }
    // No test of the divisor: 0 gives the IEEE infinities or NaN.
    CVector operator/(double d) const { return CVector(x / d, y / d, z / d); }

    double GetLength() const { return std::sqrt(x * x + y * y + z * z); }
    CVector Unit() const
    {
        double L = GetLength();
        if (L == 0)
            return *this;
        return *this / L;
    }
    double Dot(const CVector& a) const { return x * a.x + y * a.y + z * a.z; }
    CVector Cross(const CVector& a) const
    {
        return CVector(y * a.z - z * a.y, z * a.x - x * a.z, x * a.y - y * a.x);
    }
    // (cos, sin) of the angle between this vector and a; the sine is never
    // negative; (0, 0) when either length is 0.
    CDPoint GetAngleCosSin(const CVector& a) const
    {
        double n = GetLength() * a.GetLength();
        if (n == 0)
            return CDPoint(0, 0);
        double dot = z * a.z + y * a.y + x * a.x;
        return CDPoint(dot / n, Cross(a).GetLength() / n);
    }
    int IsZero() const { return (x == 0 && y == 0 && z == 0) ? 1 : 0; }

    CVector& operator*=(double k)
    {
        x *= k;
        y *= k;
        z *= k;
        return *this;
    }
    CVector& operator+=(const CVector& a)
    {
        x += a.x;
        y += a.y;
        z += a.z;
        return *this;
    }
    // m holds a 3 x 3 matrix row by row; the result is m times this vector.
    CVector MultiplyMatrix(const double* m) const
    {
        return CVector(m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z,
                       m[6] * x + m[7] * y + m[8] * z);
    }
    // This point turned right-handed about the axis through o with the unit
    // direction n by the angle (cos, sin); unchanged for the angle (0, 0) or
    // a zero n.
    CVector RotateAroundAxis(const CVector& o, const CVector& n, const CDPoint& angle) const
    {
        if ((angle.x == 0 && angle.y == 0) || n.IsZero())
            return *this;
        CVector d = *this - o;
        CVector c = n * d.Dot(n);
        CVector q = d - c;
        return o + c + q * angle.x + n.Cross(q) * angle.y;
    }
};

// 1 when any of the conditions named in op ("=", "<", ">") holds within the
// absolute tolerance.
inline int Compare(double a, double b, CString op, double tolerance)
{
    int result = 0;
    if (op.Find('=') >= 0 && std::fabs(a - b) <= tolerance)
        result = 1;
    if (op.Find('>') >= 0 && a - b > tolerance)
        result = 1;
    if (op.Find('<') >= 0 && b - a > tolerance)
        result = 1;
    return result;
}

inline double ToRadian(double degrees) { return degrees * 0.017453292519943295; }
