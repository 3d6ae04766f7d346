/*
 * Builds plot states filled with known interpolation points, from a single point up to 51. Each
 * builder takes an empty state from Fresh, with the mode already set, then enters its points one
 * after another and returns the state by value. LessonCases calls the builders afresh every time,
 * so its callers share no tables.
 */
#include "LessonPointSets.h"

#include <cmath>
#include <numbers>

#include "PointEntry.h"

namespace {

PlotState Fresh(bool preset)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.PresetMode = preset;
    return state;
}

// A sine on a slow slope follows no low-degree polynomial; it starts at Wave(0) = 0.
double Wave(int k) { return 2.5 * std::sin(0.45 * k) + 0.1 * k; }

} // namespace

PlotState SpreadState(int count, bool preset)
{
    PlotState state = Fresh(preset);
    EnterSpreadPoints(state, count);
    return state;
}

PlotState ChebyshevState(int count, bool preset)
{
    PlotState state = Fresh(preset);
    // The angle grows with k, so the abscissae go in from right to left, the first just below 18.
    for (int k = 0; k < count; ++k)
        EnterPoint(state, 18 * std::cos((2 * k + 1) * std::numbers::pi / (2 * count)), Wave(k));
    return state;
}

PlotState ClusteredState(int count, bool preset)
{
    PlotState state = Fresh(preset);
    // Doubles in [1, 2) lie 2^-52 apart, so each sum is exact and no two abscissae coincide.
    for (int k = 0; k < count; ++k)
        EnterPoint(state, 1 + k * 0x1p-52, Wave(k));
    return state;
}

PlotState StateOf(const std::vector<double>& x, const std::vector<double>& y)
{
    PlotState state = Fresh(false);
    // x sets the number of points, so y must be at least as long.
    for (std::size_t k = 0; k < x.size(); ++k)
        EnterPoint(state, x[k], y[k]);
    return state;
}

std::vector<LessonCase> LessonCases()
{
    return {
        {"one point", StateOf({0.5}, {0.1})},
        {"two points", StateOf({-1.5, 2.25}, {1.0 / 3, -7})},
        {"five points, a zero abscissa", StateOf({0, -2.5, 1.1, 3, -0.3}, {1, 0.2, -4.75, 1e-3, 9})},
        {"a line, exact zeros above order 1", StateOf({-3, 0.5, 1.25, 7, 2}, {-8, 2.5, 4.75, 22, 7})},
        {"magnitudes far apart", StateOf({1e-300, -2e-200, 3e150, -1e300}, {5e-310, 1e300, -0.1, 2})},
        {"spread, 6 points, preset", SpreadState(6, true)},
        {"spread, 11 points", SpreadState(11, false)},
        {"Chebyshev, 9 points, preset", ChebyshevState(9, true)},
        {"Chebyshev, 21 points", ChebyshevState(21, false)},
        {"clustered, 8 points", ClusteredState(8, false)},
        {"clustered, 8 points, preset", ClusteredState(8, true)},
        {"spread, 51 points", SpreadState(51, false)},
        {"spread, 51 points, preset", SpreadState(51, true)},
        {"Chebyshev, 51 points", ChebyshevState(51, false)},
        {"Chebyshev, 51 points, preset", ChebyshevState(51, true)},
        {"clustered, 51 points", ClusteredState(51, false)},
        {"clustered, 51 points, preset", ClusteredState(51, true)},
    };
}
