/*
 * Finds roots by evaluating the caller's function repeatedly, noting the step count and the
 * outcome in two file-level variables that each solver overwrites. The three bracketing solvers
 * first pass BeginBracket and then narrow the interval from a to b by the sign of f; the secant
 * and Newton rules need no sign change. Bisection sets the success flag itself, while the other
 * loops close with EndRun.
 */
#include "util/Solver.h"

#include <cmath>

namespace {

int g_nSolveStep = 0;
int g_bSolveSuccess = 0;

// Starts a run; 0 (and the failure recorded) when f(a) and f(b) have the
// same sign.
int BeginBracket(SolveFunction f, double a, double b)
{
    g_nSolveStep = 0;
    if (f(a) * f(b) > 0) {
        g_bSolveSuccess = 0;
        return 0;
    }
    return 1;
}

void EndRun(int bZeroSlope) { g_bSolveSuccess = (bZeroSlope || g_nSolveStep >= kSolveMaxStep) ? 0 : 1; }

}  // namespace

int IsNonZeroResidual(double r) { return (r > kSolveTolerance || r < -kSolveTolerance) ? 1 : 0; }

int IsZeroSlope(double d) { return (d > -kSolveZeroSlope && d < kSolveZeroSlope) ? 1 : 0; }

int GetSolveStepCount() { return g_nSolveStep; }

int GetSolveSuccess() { return g_bSolveSuccess; }

double SolveBisection(SolveFunction f, double a, double b)
{
    if (!BeginBracket(f, a, b))
        return a;
    while (std::fabs(a - b) > kSolveTolerance) {
        double m = (a + b) / 2;
        // A product of 0 moves b, so a root hit exactly at m stays in the interval as its end. A
        // width of 1 takes 34 halvings to get below 1e-10.
        if (f(m) * f(a) > 0)
            a = m;
        else
            b = m;
        ++g_nSolveStep;
    }
    g_bSolveSuccess = 1;
    return (a + b) / 2;
}

double SolveRegulaFalsi(SolveFunction f, double a, double b)
{
    if (!BeginBracket(f, a, b))
        return a;
    double x = a;  // the answer when the first denominator already vanishes
    int bZeroSlope = 0;
    do {
        double fa = f(a);
        double fb = f(b);
        double d = fb - fa;
        if (IsZeroSlope(d)) {
            bZeroSlope = 1;
            break;
        }
        x = (fb * a - fa * b) / d;
        if (f(x) * fa > 0)
            a = x;
        else
            b = x;
        // One end can stay fixed for the whole run, so the interval need not shrink to nothing;
        // the loop therefore stops on the residual.
        ++g_nSolveStep;
    } while (IsNonZeroResidual(f(x)) && g_nSolveStep < kSolveMaxStep);
    EndRun(bZeroSlope);
    return x;
}

double SolveIllinois(SolveFunction f, double a, double b)
{
    if (!BeginBracket(f, a, b))
        return a;
    double wa = 1;
    double wb = 1;
    int nSide = 0;  // > 0: a kept that many times in a row; < 0: b kept
    double x = a;   // the answer when the first denominator already vanishes
    int bZeroSlope = 0;
    do {
        double fa = f(a);
        double fb = f(b);
        double d = fb / wb - fa / wa;
        if (IsZeroSlope(d)) {
            bZeroSlope = 1;
            break;
        }
        x = (fb * a / wb - fa * b / wa) / d;
        double fx = f(x);
        if (fx * fa < 0) {
            nSide = nSide < 0 ? 0 : nSide + 1;
            b = x;
        } else {
            // An exact root leaves before this step is counted, and EndRun still records success.
            if (fx == 0)
                break;
            nSide = nSide > 0 ? 0 : nSide - 1;
            a = x;
        }
        ++g_nSolveStep;
        // An end kept twice in a row has its function value halved, then quartered and so on,
        // which draws the next x towards that end and gets it replaced sooner.
        if (nSide >= 2) {
            wa *= 2;
            wb = 1;
        } else if (nSide <= -2) {
            wb *= 2;
            wa = 1;
        } else {
            wa = 1;
            wb = 1;
        }
    } while (IsNonZeroResidual(f(x)) && g_nSolveStep < kSolveMaxStep);
    EndRun(bZeroSlope);
    return x;
}

double SolveSecant(SolveFunction f, double x0, double x1)
{
    g_nSolveStep = 0;
    double x = x0;
    int bZeroSlope = 0;
    while (std::fabs(x0 - x1) > kSolveTolerance && g_nSolveStep < kSolveMaxStep) {
        double f0 = f(x0);
        double d = f(x1) - f0;
        if (IsZeroSlope(d)) {
            bZeroSlope = 1;
            break;
        }
        // For x^2 - 2 from 1 and 2 this gives 1 + 1 / 3 = 1.3333. The two newest points are kept,
        // whatever their signs.
        x = x0 - f0 * (x1 - x0) / d;
        x0 = x1;
        x1 = x;
        ++g_nSolveStep;
    }
    EndRun(bZeroSlope);
    return x;
}

double SolveNewton(SolveFunction f, SolveFunction fDerivative, double x0)
{
    g_nSolveStep = 0;
    double x = x0;
    // Twice the tolerance away from x, so that the loop below is entered.
    double c = x0 + 2e-10;
    int bZeroSlope = 0;
    while (std::fabs(x - c) > kSolveTolerance && g_nSolveStep < kSolveMaxStep) {
        x = c;
        double s = fDerivative(x);
        if (IsZeroSlope(s)) {
            bZeroSlope = 1;
            break;
        }
        c = x - f(x) / s;
        ++g_nSolveStep;
    }
    EndRun(bZeroSlope);
    return c;
}
