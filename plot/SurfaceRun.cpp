/*
 * Finds where the sweep enters and leaves the surface's columns by two AdvanceAbscissa searches,
 * the second starting from the first's result.
 */
#include "SurfaceRun.h"

#include <cstdint>

#include "AbscissaSkip.h"
#include "Mapping.h"
#include "PixelRounding.h"
#include "SweepRange.h"

SurfaceRun SurfaceRunOf(const PlotState& state)
{
    const SweepRange range = SweepRangeFor(state.Zoom);
    const bool rising = state.Zoom > 0;
    const auto column = [&state](double x) { return RoundPixel(WorldToScreenX(state, x)); };
    const auto entered = [&](double x) {
        const std::int64_t c = column(x);
        // With a negative zoom columns fall as x grows, so the curve comes in over the right edge.
        return rising ? c >= 0 : c < state.BoxWidth;
    };
    const auto left = [&](double x) {
        const std::int64_t c = column(x);
        return rising ? c >= state.BoxWidth : c < 0;
    };
    const double first = AdvanceAbscissa(range.start, AbscissaStep, range.bound, entered);
    // The second value is the first abscissa past the surface or the bound, so it is not itself in
    // the run.
    return {first, AdvanceAbscissa(first, AbscissaStep, range.bound, left)};
}
