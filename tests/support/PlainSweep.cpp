/*
 * Carries each abscissa to a column, drops those off the surface, then evaluates the curve and
 * sets one pixel per sample whose row fits. Range and stepping come from the SweepRange functions.
 */
#include "PlainSweep.h"

#include <cmath>

#include "Exceptions.h"
#include "Mapping.h"
#include "SweepRange.h"

long long SampleCount(std::int32_t zoom)
{
    const SweepRange range = SweepRangeFor(zoom);
    // A hundred steps a unit plus the starting sample: -2 to 3 gives 501.
    return range.bound > range.start ? 100LL * (static_cast<long long>(range.bound) - range.start) + 1 : 0;
}

std::int64_t ColumnAt(const PlotState& state, double x)
{
    return RoundPixel(WorldToScreenX(state, x));
}

bool IsSurfaceColumn(const PlotState& state, std::int64_t column)
{
    return column >= 0 && column < state.BoxWidth;
}

PlainResult PlainSweep(PlotSurface& surface, const PlotState& state, Curve curve)
{
    const SweepRange range = SweepRangeFor(state.Zoom);
    try {
        // Farther from zero than this no column is within 200 pixels of the
        // surface (rounding every column would triple the time).
        const double nearSurface = (2.0 * state.BoxWidth + 200) / std::fabs(static_cast<double>(state.Zoom)) + 1;
        for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x)) {
            // At width 369 and zoom 20 the limit is 938 / 20 + 1 = 47.9. Skipped abscissae are
            // still stepped through, so later ones keep their exact values.
            if (std::fabs(x) > nearSurface)
                continue;
            // Outside the inner try, so an error here is not dropped as one from the row is.
            const std::int64_t column = ColumnAt(state, x);
            if (!IsSurfaceColumn(state, column))
                continue;
            std::int64_t row = 0;
            try {
                row = RoundPixel(WorldToScreenY(state, EvaluateCurve(curve, state, x)));
            } catch (const EOverflow&) {
                continue;
            } catch (const EInvalidOp&) {
                continue;
            }
            // Checked in 64 bits, before the narrowing to int.
            if (row >= 0 && row < state.BoxHeight)
                surface.SetPixel(static_cast<int>(column), static_cast<int>(row),
                                 RGB(state.Red, state.Green, state.Blue));
        }
    } catch (const Exception& e) {
        return {false, e.Message()};
    }
    return {};
}
