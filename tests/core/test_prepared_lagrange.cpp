#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "Curves.h"
#include "PreparedLagrange.h"

// The prepared polynomial's values and brackets against LagrangeValue itself.
namespace {
constexpr int kLanes = PreparedLagrange::Lanes;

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
// among the points and beyond them: wherever Bracket answers, the value lies
// within, and with no tolerance (every chain stepped exactly) the bracket is
// that value itself.
TEST(PreparedLagrangeBracket, HoldsTheValueOfLagrangeValue)
{
    std::mt19937_64 random(31);
    const double tolerances[] = {0.0, 1e-6, 1e-3, 1.0, std::numeric_limits<double>::infinity()};
    int answered = 0;
    for (int round = 0; round < 200; ++round) {
        const PlotState state = RandomTable(random, round);
        const PreparedLagrange prepared(state);
        const double reach = std::fabs(state.PointX[0]) * 1.3 + 0.1;
        for (int group = 0; group < 8; ++group) {
            double x[kLanes];
            for (double& v : x)
                v = Uniform(random, -reach, reach);
            double value[kLanes];
            prepared.FiniteValues(x, value);
            for (const double tolerance : tolerances) {
                double lo[kLanes];
                double hi[kLanes];
                PreparedLagrange::BracketWork work;
                prepared.Bracket(x, tolerance, lo, hi, work);
                // Going on from the bracket's chains gives the values.
                double completed[kLanes];
                prepared.CompleteValues(x, work, completed);
                for (int k = 0; k < kLanes; ++k)
                    ASSERT_TRUE(completed[k] == value[k] || (std::isnan(completed[k]) && std::isnan(value[k])))
                        << "round " << round << ", x = " << std::hexfloat << x[k] << ", tolerance " << tolerance
                        << ": completed " << completed[k] << " where FiniteValues gives " << value[k];
                for (int k = 0; k < kLanes; ++k) {
                    if (std::isnan(lo[k]))
                        continue;
                    ++answered;
                    ASSERT_FALSE(std::isnan(value[k])) << "a bracket where LagrangeValue is not finite";
                    ASSERT_TRUE(lo[k] <= value[k] && value[k] <= hi[k])
                        << "round " << round << ", x = " << std::hexfloat << x[k] << ", tolerance " << tolerance
                        << ": " << value[k] << " outside [" << lo[k] << ", " << hi[k] << "]";
                    if (tolerance == 0.0) {
                        EXPECT_EQ(lo[k], value[k]);
                        EXPECT_EQ(hi[k], value[k]);
                    }
                }
            }
        }
    }
    EXPECT_GT(answered, 20000);  // the bracket is not simply refused
}

// Far beyond the points a chain's partial products would leave the range the
// bracket's proof covers: it answers nothing there, and LagrangeValue decides.
TEST(PreparedLagrangeBracket, RefusesAbscissaeWhereProductsCouldUnderOrOverflow)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.PresetMode = false;
    for (int k = 0; k < PointCapacity; ++k)
        EnterPoint(state, 1e-3 * k, std::sin(k));
    const PreparedLagrange prepared(state);
    const double x[kLanes] = {1e15, -1e15, 1e300, 0.0125};
    double lo[kLanes];
    double hi[kLanes];
    PreparedLagrange::BracketWork work;
    prepared.Bracket(x, 1.0, lo, hi, work);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(std::isnan(lo[k]) && std::isnan(hi[k])) << "x = " << x[k];
    EXPECT_FALSE(std::isnan(lo[3]));
}
