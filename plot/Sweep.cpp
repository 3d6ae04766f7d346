#include "Plotting.h"

#include "Mapping.h"
#include "SweepRange.h"

namespace {
bool OnSurface(std::int64_t coordinate, std::int32_t size)
{
    return coordinate >= 0 && coordinate < size;
}
}  // namespace

void SweepCurve(PlotSurface& surface, const PlotState& state, Curve curve)
{
    const SweepRange range = SweepRangeFor(state.Zoom);
    for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x)) {
        const std::int64_t column = RoundPixel(WorldToScreenX(state, x));
        // A sample off the surface's columns cannot draw anything, and far
        // from the points the polynomial may not even be representable.
        if (!OnSurface(column, state.BoxWidth))
            continue;
        std::int64_t row = 0;
        try {
            row = RoundPixel(WorldToScreenY(state, EvaluateCurve(curve, state, x)));
        } catch (const EOverflow&) {
            continue;  // value or row beyond a double: off the plot
        } catch (const EInvalidOp&) {
            continue;  // row beyond 2^63: off the plot
        }
        if (OnSurface(row, state.BoxHeight))
            surface.SetPixel(static_cast<int>(column), static_cast<int>(row),
                             RGB(state.Red, state.Green, state.Blue));
    }
}
