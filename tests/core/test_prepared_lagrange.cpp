#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "BitCast.h"
#include "Curves.h"
#include "PreparedLagrange.h"

// The prepared polynomial's values against LagrangeValue itself.
namespace {
constexpr int kLanes = PreparedLagrange::Lanes;

// The bits of a double, so that -0 and 0 differ.
std::uint64_t Bits(double v)
{
    return BitCast<std::uint64_t>(v);
}

double Uniform(std::mt19937_64& random, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

PlotState RandomTable(std::mt19937_64& random, int round)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.PresetMode = round % 2 == 0;
    const int n = 2 + round % (PointCapacity - 1);
    const double width = round % 3 == 0 ? 60 : round % 3 == 1 ? 6 : 0.05;
    for (int k = 0; k < n; ++k)
        EnterPoint(state, -width / 2 + width * (k + Uniform(random, 0, 0.9)) / n, Uniform(random, -3, 3));
    return state;
}
}  // namespace

// Over tables of every size, both modes, spread and clustered, abscissae
// among the points and far beyond them: FiniteValues gives LagrangeValue's
// value bit for bit wherever that is finite, and NaN wherever it raises.
TEST(PreparedLagrange, GivesTheValueOfLagrangeValueWhereverItIsFinite)
{
    std::mt19937_64 random(31);
    int finite = 0;
    int left = 0;
    for (int round = 0; round < 200; ++round) {
        const PlotState state = RandomTable(random, round);
        const PreparedLagrange prepared(state);
        const double reach = std::fabs(state.PointX[0]) * 1.3 + 0.1;
        for (int group = 0; group < 8; ++group) {
            double x[kLanes];
            for (double& v : x)
                v = group == 7 ? Uniform(random, -1e12, 1e12) : Uniform(random, -reach, reach);
            double value[kLanes];
            prepared.FiniteValues(x, value);
            for (int k = 0; k < kLanes; ++k) {
                std::optional<double> expected;
                try {
                    expected = LagrangeValue(state, x[k]);
                } catch (const EMathError&) {
                }
                if (expected && std::isfinite(*expected)) {
                    ++finite;
                    ASSERT_EQ(Bits(value[k]), Bits(*expected))
                        << "round " << round << ", x = " << std::hexfloat << x[k] << ": " << value[k]
                        << " where LagrangeValue gives " << *expected;
                } else {
                    ++left;
                    ASSERT_TRUE(std::isnan(value[k])) << "round " << round << ", x = " << std::hexfloat << x[k]
                                                      << ": " << value[k] << " where LagrangeValue raises";
                }
            }
        }
    }
    EXPECT_GT(finite, 5000);
    EXPECT_GT(left, 10);  // the far abscissae overflow
}

// With no point the value is 0 everywhere, and with one point that point's
// ordinate: every lane is summed even where there is nothing to sum.
TEST(PreparedLagrange, TablesOfNoPointAndOnePointGiveLagrangeValuesValue)
{
    for (int count : {0, 1})
        for (bool presetMode : {false, true}) {
            PlotState state;
            InitPlotState(state, 369, 345);
            state.PresetMode = presetMode;
            if (count == 1)
                EnterPoint(state, 0.75, -2.5);
            const PreparedLagrange prepared(state);
            double x[kLanes];
            for (int k = 0; k < kLanes; ++k)
                x[k] = -3.0 + 2.0 * k;
            double value[kLanes];
            for (double& v : value)
                v = 12345.0;  // not what any lane should hold
            prepared.FiniteValues(x, value);
            for (int k = 0; k < kLanes; ++k)
                EXPECT_EQ(Bits(value[k]), Bits(LagrangeValue(state, x[k])))
                    << count << " points, " << (presetMode ? "preset" : "points") << " mode, lane " << k << ": "
                    << value[k];
        }
}
