/*
 * Pins PresetValue and LagrangeValue at inputs whose results are known in advance, exactly where
 * the arithmetic is exact and within a tolerance elsewhere. Most states come from StateWithPoints,
 * which enters the points one by one; the tests needing PointCapacity points fill the arrays and
 * PointCount directly. Error cases expect a typed exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Curves.h"
#include "Exceptions.h"

namespace {
PlotState StateWithPoints(std::initializer_list<std::pair<double, double>> points, bool presetMode)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.PresetMode = presetMode;
    for (const auto& [x, y] : points)
        EnterPoint(state, x, y);
    return state;
}
}  // namespace

TEST(PresetValue, IsTheSine)
{
    EXPECT_EQ(PresetValue(0.0), 0.0);
    EXPECT_EQ(PresetValue(std::numbers::pi / 2), 1.0);
    EXPECT_DOUBLE_EQ(PresetValue(-8.45), std::sin(-8.45));
}

TEST(PresetValue, MathErrorsBecomeTheDomainError)
{
    try {
        PresetValue(std::numeric_limits<double>::infinity());
        FAIL();
    } catch (const ETrigError& e) {
        EXPECT_STREQ(e.what(), "Valori estranei al Dominio");
    }
}

TEST(LagrangeValue, NoPointsGiveZeroEverywhere)
{
    const PlotState state = StateWithPoints({}, false);
    for (double x : {-50.0, 0.0, 3.25, 1e300})
        EXPECT_EQ(LagrangeValue(state, x), 0.0);
}

// With no other point the basis product has no factors and stays 1, so the ordinate comes back
// exactly, even far away.
TEST(LagrangeValue, OnePointGivesItsOrdinateEverywhere)
{
    const PlotState points = StateWithPoints({{1.25, -7.5}}, false);
    const PlotState preset = StateWithPoints({{1.25, -7.5}}, true);
    for (double x : {-50.0, 0.0, 1.25, 42.0}) {
        EXPECT_EQ(LagrangeValue(points, x), -7.5);
        EXPECT_EQ(LagrangeValue(preset, x), PresetValue(1.25));
    }
}

TEST(LagrangeValue, ExactAtEveryNodeInBothModes)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    for (int k = 0; k < PointCapacity; ++k) {
        // Gaps of 0.75, 0.75 and 0.6 in turn keep the abscissae distinct, so no denominator is
        // zero. At a node its own factors are all 1 and every other basis holds a zero factor,
        // hence exact equality.
        state.PointX[k] = -18.35 + 0.7 * k + (k % 3) * 0.05;
        state.PointY[k] = std::cos(k) * 9;
    }
    state.PointCount = PointCapacity;
    for (bool preset : {false, true}) {
        state.PresetMode = preset;
        for (int k = 0; k < state.PointCount; ++k) {
            const double expected = preset ? PresetValue(state.PointX[k]) : state.PointY[k];
            EXPECT_EQ(LagrangeValue(state, state.PointX[k]), expected) << "node " << k;
        }
    }
}

TEST(LagrangeValue, ThreeCollinearPointsGiveTheirLine)
{
    // y = 2x - 1
    const PlotState state = StateWithPoints({{-3.45, -7.9}, {0.55, 0.1}, {4.05, 7.1}}, false);
    for (double x : {-10.0, -1.0, 0.0, 2.5, 12.0})
        EXPECT_NEAR(LagrangeValue(state, x), 2 * x - 1, 1e-12) << x;
}

TEST(LagrangeValue, PresetModeIgnoresTheClickedOrdinates)
{
    const PlotState state = StateWithPoints({{-2.05, 100}, {0.45, -100}, {3.15, 55}}, true);
    EXPECT_EQ(LagrangeValue(state, 0.45), PresetValue(0.45));
    // The sines give about 0.50 here, the clicked ordinates about -99.7.
    EXPECT_LT(std::fabs(LagrangeValue(state, 1.0)), 2.0);
}

TEST(LagrangeValue, OverflowFarFromCloselySpacedPoints)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    for (int k = 0; k < PointCapacity; ++k) {
        state.PointX[k] = k * 1e-3;
        state.PointY[k] = (k % 2) ? 1 : -1;
    }
    state.PointCount = PointCapacity;
    state.PresetMode = false;
    // Each factor is roughly 1e9 / (|i - j| * 1e-3), up to 1e12, so the running product outgrows a
    // double.
    EXPECT_THROW(LagrangeValue(state, 1e9), EOverflow);
}
