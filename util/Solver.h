// Root finders for a function of one double: bisection, false position, the
// Illinois variant of false position, the secant rule and Newton's rule.
//
// The solvers share one state: the number of steps of the last run and
// whether it succeeded. Every run rewrites it, so the solvers are not to be
// run on two threads at once.
#pragma once

typedef double (*SolveFunction)(double);

// Residual and interval tolerance, zero-slope threshold and step limit.
constexpr double kSolveTolerance = 1e-10;
constexpr double kSolveZeroSlope = 1e-100;
constexpr int kSolveMaxStep = 2000;

// The bracketing solvers return a with the flag 0 when f(a) and f(b) have
// the same sign (a product of exactly 0 is accepted).
double SolveBisection(SolveFunction f, double a, double b);
double SolveRegulaFalsi(SolveFunction f, double a, double b);
double SolveIllinois(SolveFunction f, double a, double b);
double SolveSecant(SolveFunction f, double x0, double x1);
// The first slope is taken at x0 + 2e-10.
double SolveNewton(SolveFunction f, SolveFunction fDerivative, double x0);

// 1 when |r| > 1e-10.
int IsNonZeroResidual(double r);
// 1 when |d| < 1e-100.
int IsZeroSlope(double d);

// Steps taken by the last run.
int GetSolveStepCount();
// 1 when the last run converged; 0 when its bracket had no sign change, it
// reached the step limit or it met a zero denominator.
int GetSolveSuccess();
