#include <gtest/gtest.h>

#include <cmath>

#include "util/Solver.h"

namespace {

double Sq2(double x) { return x * x - 2; }
double Sq2Slope(double x) { return 2 * x; }
double Pow10(double x) { return std::pow(x, 10) - 1; }
double NoRoot(double x) { return x * x + 1; }
double Flat(double) { return 0; }
double Line(double x) { return x - 0.5; }
double Shifted(double x) { return x - 1; }
double TwoRoots(double x) { return x * (x - 2); }
double Pow30(double x) { return std::pow(x, 30) - 1; }

}  // namespace

TEST(Solver, ResidualAndSlopeTests)
{
    EXPECT_EQ(IsNonZeroResidual(1e-10), 0);
    EXPECT_EQ(IsNonZeroResidual(-1e-10), 0);
    EXPECT_EQ(IsNonZeroResidual(1.1e-10), 1);
    EXPECT_EQ(IsNonZeroResidual(-1.1e-10), 1);
    EXPECT_EQ(IsZeroSlope(0), 1);
    EXPECT_EQ(IsZeroSlope(-9e-101), 1);
    EXPECT_EQ(IsZeroSlope(1e-100), 0);
    EXPECT_EQ(IsZeroSlope(-1e-100), 0);
}

TEST(Solver, BisectionHalvesToTheTolerance)
{
    EXPECT_NEAR(SolveBisection(Sq2, 0, 2), std::sqrt(2.0), 1e-10);
    EXPECT_EQ(GetSolveSuccess(), 1);
    EXPECT_EQ(GetSolveStepCount(), 35);

    // No stop at an exact root: the midpoint 1 is a root, yet all 35 halvings run.
    EXPECT_NEAR(SolveBisection(Shifted, 0, 2), 1, 1e-10);
    EXPECT_EQ(GetSolveStepCount(), 35);

    EXPECT_EQ(SolveBisection(Sq2, 2, 3), 2);
    EXPECT_EQ(GetSolveSuccess(), 0);
    EXPECT_EQ(GetSolveStepCount(), 0);
}

TEST(Solver, BracketsWithoutSignChangeReturnTheirStart)
{
    for (auto solve : {SolveBisection, SolveRegulaFalsi, SolveIllinois}) {
        SolveBisection(Sq2, 0, 2);  // leave a successful run behind
        EXPECT_EQ(solve(NoRoot, -1.5, 4), -1.5);
        EXPECT_EQ(GetSolveSuccess(), 0);
        EXPECT_EQ(GetSolveStepCount(), 0);
    }
}

TEST(Solver, FalsePositionAgainstIllinois)
{
    EXPECT_NEAR(SolveRegulaFalsi(Pow10, 0, 1.3), 1, 1e-10);
    EXPECT_EQ(GetSolveStepCount(), 104);
    EXPECT_EQ(GetSolveSuccess(), 1);

    EXPECT_NEAR(SolveIllinois(Pow10, 0, 1.3), 1, 1e-10);
    EXPECT_EQ(GetSolveStepCount(), 14);
    EXPECT_EQ(GetSolveSuccess(), 1);
}

TEST(Solver, ExactZerosAndEndsOnTheRoot)
{
    // A bracket end on the root is accepted (product 0).
    EXPECT_EQ(SolveRegulaFalsi(Shifted, 1, 3), 1);
    EXPECT_EQ(GetSolveStepCount(), 1);
    EXPECT_EQ(GetSolveSuccess(), 1);

    // Illinois stops on an exact zero before it counts the step.
    EXPECT_EQ(SolveIllinois(Line, 0, 1), 0.5);
    EXPECT_EQ(GetSolveStepCount(), 0);
    EXPECT_EQ(GetSolveSuccess(), 1);
    EXPECT_EQ(SolveRegulaFalsi(Line, 0, 1), 0.5);
    EXPECT_EQ(GetSolveStepCount(), 1);
}

TEST(Solver, FirstDenominatorZeroReturnsTheStart)
{
    // Both ends are roots: f(b) - f(a) is 0 before any estimate exists.
    for (auto solve : {SolveRegulaFalsi, SolveIllinois}) {
        EXPECT_EQ(solve(TwoRoots, 0, 2), 0);
        EXPECT_EQ(GetSolveSuccess(), 0);
        EXPECT_EQ(GetSolveStepCount(), 0);
    }
}

TEST(Solver, SecantAndNewton)
{
    EXPECT_EQ(SolveSecant(NoRoot, 0, 1), -1);
    EXPECT_EQ(GetSolveStepCount(), 1);
    EXPECT_EQ(GetSolveSuccess(), 0);

    EXPECT_NEAR(SolveSecant(Sq2, 1, 2), std::sqrt(2.0), 1e-10);
    EXPECT_EQ(GetSolveSuccess(), 1);

    // Start points within the tolerance: no step, x0 back.
    EXPECT_EQ(SolveSecant(Sq2, 1, 1 + 5e-11), 1);
    EXPECT_EQ(GetSolveStepCount(), 0);
    EXPECT_EQ(GetSolveSuccess(), 1);

    EXPECT_NEAR(SolveNewton(Sq2, Sq2Slope, 1), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(GetSolveStepCount(), 5);
    EXPECT_EQ(GetSolveSuccess(), 1);

    EXPECT_EQ(SolveNewton(Sq2, Flat, 1), 1 + 2e-10);
    EXPECT_EQ(GetSolveStepCount(), 0);
    EXPECT_EQ(GetSolveSuccess(), 0);
}

TEST(Solver, StepLimit)
{
    // x^2 + 1 has no real root: Newton wanders until the limit.
    SolveNewton(NoRoot, Sq2Slope, 0.3);
    EXPECT_EQ(GetSolveStepCount(), kSolveMaxStep);
    EXPECT_EQ(GetSolveSuccess(), 0);

    // False position creeps from one side on a steep power; Illinois does not.
    double x = SolveRegulaFalsi(Pow30, 0, 1.5);
    EXPECT_EQ(GetSolveStepCount(), kSolveMaxStep);
    EXPECT_EQ(GetSolveSuccess(), 0);
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 1);
    EXPECT_NEAR(SolveIllinois(Pow30, 0, 1.5), 1, 1e-10);
    EXPECT_LT(GetSolveStepCount(), 100);
    EXPECT_EQ(GetSolveSuccess(), 1);
}
