// One element of a computed plan alignment (tangent, circular arc, or a
// clothoid entering or leaving an arc) and the exact geometry on it.
// CLineInfo builds them; hosts may read them (CLineInfo::GetElement).
#pragma once

#include "util/Point.h"

struct CLineElement {
    enum { tangent = 0, arc = 1, spiralIn = 2, spiralOut = 3 };

    int nType = tangent;
    double dSta = 0;       // station of the start
    double dLen = 0;       // length along the alignment
    CDPoint xy0;           // start point (a leaving clothoid: its end point)
    CDPoint t0{1, 0};      // unit tangent there
    CDPoint tStt{1, 0};    // unit tangent at the start (every type)
    double dTurn = 0;      // +1 turning left (counter-clockwise), -1 right
    double dR = 0;         // arc radius
    double dA2 = 0;        // clothoid parameter squared, A^2 = R * L
    CDPoint xyC;           // arc centre
    CDPoint xyMid;         // the point at half the length: every point of the
    double dHalf = 0;      // element lies within dHalf of it

    // Point, unit tangent and signed curvature (left positive) at the
    // distance u from the start. A tangent also answers for u outside
    // [0, dLen] (the extensions before the start and after the end).
    void Eval(double u, CDPoint& xy, CDPoint& t, double& k) const;
    CDPoint Point(double u) const;
    double Curvature(double u) const;
    // Angle turned from the start up to u, never negative: 0 .. total turn.
    double Turned(double u) const;
    // Inverse of Turned on [0, dLen].
    double AtTurned(double phi) const;

    // int |1 + k(u) dis| du over [ua, ub] (ua <= ub): the length between the
    // two places on the parallel at offset dis (right positive).
    double OffsetLength(double ua, double ub, double dis) const;
};

// A node of the bounding-circle tree over a chain's elements, kept small (a
// chain has about as many nodes as elements): elements nFirst..nLast lie
// within r of c. An inner node's children follow in preorder: the left one
// right after it, the right one at nRight; nRight is -1 in a leaf.
struct CLineNode {
    CDPoint c;
    double r = 0;
    int nFirst = 0, nLast = 0;
    int nRight = -1;
};

// Root of a function on [a, b] whose values fa, fb at the ends differ in sign
// (or one is 0): Newton steps kept inside the bracket, bisection otherwise.
// fn(u, f, df) gives the value and its derivative.
template <class Fn>
double SolveBracketed(Fn fn, double a, double b, double fa, double fb)
{
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    const bool negA = fa < 0;
    double u = (fa * b - fb * a) / (fa - fb);
    if (!(u > a && u < b))
        u = 0.5 * (a + b);
    for (int it = 0; it < 200; ++it) {
        double f, df;
        fn(u, f, df);
        if (f == 0)
            return u;
        if ((f < 0) == negA)
            a = u;
        else
            b = u;
        double next = df != 0 ? u - f / df : a - 1;
        if (!(next > a && next < b))
            next = 0.5 * (a + b);
        const double scale = (a < 0 ? -a : a) + (b < 0 ? -b : b) + 1.0;
        if (b - a <= 1e-15 * scale)
            return next;
        double step = next - u;
        if (step < 0)
            step = -step;
        u = next;
        if (step <= 1e-13 * scale)
            return u;
    }
    return u;
}
