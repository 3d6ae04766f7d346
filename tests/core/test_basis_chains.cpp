#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "BasisChains.h"
#include "ChainTables.h"
#include "Extended.h"

// The basis chains stepped in double-double hold, after every table, the
// doubles that LagrangeValue's own steps store, in each build of the step;
// and the window the step is proven with is as wide as it must be.
namespace {
using Runner = void (*)(const ChainInput&, double (*)[ChainLanes]);

struct Build {
    std::string name;
    Runner run;
};

std::vector<Build> AvailableBuilds()
{
    std::vector<Build> builds{{"extended", RunBasisChainsInExtended}, {"baseline", RunBasisChainsBaseline}};
#if defined(INTERPOLAZIONE_AVX2_KERNELS)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        builds.push_back({"avx2-fma", RunBasisChainsAvx2Fma});
#endif
    return builds;
}

using Table = ChainTable;

using Chains = std::vector<std::array<double, ChainLanes>>;

// One step of a chain as LagrangeValue writes it (model/Curves.cpp), with
// its checked division and store. Where those raise, the chains go on
// unchecked instead, with the infinity or NaN the operations give.
double LagrangeStep(double x, double point, double pointI, double basis)
{
    const Extended numerator = (Extended(x) - point) * basis;
    const Extended denominator = Extended(pointI) - point;
    try {
        return StoreDouble(Divide(numerator, denominator));
    } catch (const EOverflow&) {
        return RoundToDouble(numerator / denominator);  // beyond a double: its infinity
    } catch (const EZeroDivide&) {
        return RoundToDouble(numerator / denominator);  // a repeated point: an infinity
    } catch (const EInvalidOp&) {
        return std::numeric_limits<double>::quiet_NaN();  // a NaN from an earlier step's 0 * infinity
    }
}

// LagrangeValue's chains, step by step.
Chains StepAsLagrangeValue(const Table& t)
{
    const int n = static_cast<int>(t.points.size());
    Chains basis(n);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < ChainLanes; ++k) {
            double b = 1.0;
            for (int j = 0; j < n; ++j)
                if (j != i)
                    b = LagrangeStep(t.x[k], t.points[j], t.points[i], b);
            basis[i][k] = b;
        }
    return basis;
}

Chains StepInDoubleDouble(Runner run, const Table& t, double windowScale = 1.0)
{
    const ChainTableInput input(t, windowScale);
    double basis[PointCapacity][ChainLanes];
    input.Start(basis);
    run(input.Input(), basis);
    Chains out(t.points.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int k = 0; k < ChainLanes; ++k)
            out[i][k] = basis[i][k];
    return out;
}

// The number of chain values that differ from LagrangeValue's; the first is
// reported as a failure where `report`.
int Mismatches(const Build& build, const Table& t, const std::string& what, double windowScale = 1.0,
               bool report = true)
{
    const Chains expected = StepAsLagrangeValue(t);
    const Chains got = StepInDoubleDouble(build.run, t, windowScale);
    int mismatches = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (int k = 0; k < ChainLanes; ++k)
            if (!SameDouble(expected[i][k], got[i][k]) && mismatches++ == 0 && report)
                ADD_FAILURE() << build.name << ", " << what << ": chain " << i << " lane " << k << " at x = "
                              << std::hexfloat << t.x[k] << ": " << got[i][k] << " where LagrangeValue stores "
                              << expected[i][k];
    return mismatches;
}

}  // namespace

// Tables of every size, spread, clustered and of mixed magnitudes, with
// abscissae among the points, beside them and far out: every step whose
// quotient lies near a double's rounding boundary (a few in a thousand) must
// have gone to Extended.
TEST(BasisChains, RandomTablesGiveTheDoublesOfExtended)
{
    std::mt19937_64 random(20261230);
    for (const Build& build : AvailableBuilds())
        for (int round = 0; round < 300; ++round) {
            const Table t = RandomChainTable(round, random);
            if (Mismatches(build, t, "table " + std::to_string(round)) > 0)
                return;
        }
}

// Single steps (two points, one factor per chain) of random operands: about
// one in a thousand has its quotient within 2^-63 of a boundary, where the
// double-double's nearest double is not always the one Extended stores.
TEST(BasisChains, SingleStepsNearRoundingBoundaries)
{
    std::mt19937_64 random(7);
    for (const Build& build : AvailableBuilds()) {
        int mismatches = 0;
        for (int round = 0; round < 50000 && mismatches == 0; ++round)
            mismatches += Mismatches(build, TwoPointTable(round, random), "step " + std::to_string(round));
    }
}

// Magnitudes at and beyond the edges the double-double covers: zero, tiny
// and huge factors, chains that underflow to subnormals and zero or overflow
// to infinity, and signed zeros.
TEST(BasisChains, ValuesBeyondTheCoveredMagnitudesAreTheValuesOfExtended)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double max = std::numeric_limits<double>::max();
    struct Case {
        const char* what;
        std::vector<double> points;
        double x[ChainLanes];
    };
    const std::vector<Case> cases = {
        {"zero factors, both signs", {0.0, 1.0, -1.0}, {0.0, -0.0, 1.0, -1.0}},
        {"points 2^-1000 apart", {0x1p-1000, 0x1.8p-1000, 0x1p-999}, {0x1p-1000, 0x1.4p-1000, 1.0, -1.0}},
        {"subnormal points", {tiny, 2 * tiny, 3 * tiny}, {0.0, tiny, 5 * tiny, 1e-300}},
        {"huge abscissae", {-1.0, 0.0, 1.0, 2.0}, {1e300, -1e300, max, -max}},
        {"huge points", {-1e300, 1e300, 0.0}, {1.0, 1e299, -1e308, 5e307}},
        {"around the covered edges", {0x1p-401, 0x1p-400, 0x1p400, 0x1p401}, {0x1p-402, 1.0, 0x1.0000000000001p400, 0x1p402}},
        {"products that overflow", {0.0, 1e-200, 2e-200, 3e-200}, {1e200, -1e200, 1e100, 5e-201}},
    };
    for (const Build& build : AvailableBuilds())
        for (const Case& c : cases) {
            Table t;
            t.points = c.points;
            for (int k = 0; k < ChainLanes; ++k)
                t.x[k] = c.x[k];
            Mismatches(build, t, c.what);
        }
}

// Tables whose steps need nearly the whole window: a window cut to 0.85 of
// itself takes a quotient there whose nearest double is not the one
// LagrangeValue stores. Found among 3 * 10^8 random tables of three points of
// magnitudes 2^-12 to 2^-31 and abscissae of 1 to 16, where a step's
// difference, product and quotient all round in Extended; none of them needed
// more than 0.9 of the window.
TEST(BasisChains, AWindowCutTo85PercentIsCaught)
{
    for (const Build& build : AvailableBuilds()) {
        if (build.run == RunBasisChainsInExtended)
            continue;  // no window: every step in Extended
        for (const Table& t : WindowCutTables()) {
            EXPECT_EQ(Mismatches(build, t, "the proven window"), 0);
            EXPECT_GT(Mismatches(build, t, "cut to 0.85", 0.85, false), 0) << build.name;
        }
    }
}

// Random tables of mixed magnitudes catch a window cut to two thirds.
TEST(BasisChains, AWindowCutToTwoThirdsIsCaughtByRandomTables)
{
    for (const Build& build : AvailableBuilds()) {
        if (build.run == RunBasisChainsInExtended)
            continue;
        std::mt19937_64 random(11);
        int mismatches = 0;
        for (int round = 0; round < 20000 && mismatches == 0; ++round) {
            Table t;
            const int n = 2 + round % (PointCapacity - 1);
            const auto mixed = [&] {
                return std::ldexp(Uniform(random, 1, 2), static_cast<int>(random() % 30) - 15) *
                       ((random() & 1) ? 1 : -1);
            };
            for (int k = 0; k < n; ++k)
                t.points.push_back(round % 3 == 0 ? -30 + 60.0 * k / n + Uniform(random, 0, 0.01)
                                   : round % 3 == 1 ? mixed()
                                                    : Uniform(random, -4, 4));
            for (double& x : t.x)
                x = mixed();
            mismatches += Mismatches(build, t, "cut to two thirds", 2.0 / 3, false);
        }
        EXPECT_GT(mismatches, 0) << build.name;
    }
}

// ---------------------------------------------------------------------------
// The sum of the chains

namespace {
// LagrangeValue's sum over chains it stepped itself, unchecked as the sums
// of the kernels are (an overflow gives an infinity, 0 * infinity a NaN).
double SumAsLagrangeValue(const Table& t, const Chains& basis, int lane)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < t.points.size(); ++i)
        sum = RoundToDouble(Extended(t.ordinates[i]) * basis[i][lane] + sum);
    return sum;
}

// The lanes whose sum differs from LagrangeValue's; the first is reported
// as a failure where `report`.
int SumMismatches(const Build& build, const Table& t, const std::string& what, double sumWindowScale = 1.0,
                  bool report = true)
{
    const Chains expected = StepAsLagrangeValue(t);
    const ChainTableInput input(t, 1.0, sumWindowScale);
    double basis[PointCapacity][ChainLanes];
    input.Start(basis);
    build.run(input.Input(), basis);
    int mismatches = 0;
    for (int k = 0; k < ChainLanes; ++k) {
        const double want = SumAsLagrangeValue(t, expected, k);
        if (!SameDouble(want, input.Sums()[k]) && mismatches++ == 0 && report)
            ADD_FAILURE() << build.name << ", " << what << ": the sum at lane " << k << ", x = " << std::hexfloat
                          << t.x[k] << ", is " << input.Sums()[k] << " where LagrangeValue's is " << want;
    }
    return mismatches;
}
}  // namespace

// Over the random tables, with ordinates of every kind (sines, zeros, mixed
// magnitudes, sums that overflow), and over single steps near rounding
// boundaries: every build's sum is LagrangeValue's, bit for bit.
TEST(BasisChains, SumsAreTheSumsOfLagrangeValue)
{
    for (const Build& build : AvailableBuilds()) {
        std::mt19937_64 random(20261231);
        int mismatches = 0;
        for (int round = 0; round < 400 && mismatches == 0; ++round) {
            Table t = RandomChainTable(round, random);
            t.ordinates = RandomOrdinates(round, static_cast<int>(t.points.size()), random);
            mismatches += SumMismatches(build, t, "table " + std::to_string(round));
        }
        // Two terms, the second nearly cancelling the first or not: the
        // double rounding of Extended's sum shows.
        for (int round = 0; round < 50000 && mismatches == 0; ++round)
            mismatches += SumMismatches(build, TwoPointTable(round, random), "two terms, round " + std::to_string(round));
        EXPECT_EQ(mismatches, 0) << build.name;
    }
}

// The sum's window is as wide as it must be: a sum that needs nearly all of
// it (ChainTables.h) is right with it and wrong with it cut to 0.9.
TEST(BasisChains, ASumWindowCutTo90PercentIsCaught)
{
    const Table t = SumWindowTable();
    for (const Build& build : AvailableBuilds()) {
        EXPECT_EQ(SumMismatches(build, t, "the proven window"), 0);
        if (build.run != RunBasisChainsInExtended) {
            EXPECT_GT(SumMismatches(build, t, "cut to 0.9", 0.9, false), 0) << build.name;
        }
    }
}
