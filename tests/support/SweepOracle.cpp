/*
 * Draws a curve by stepping the abscissa 0.01 at a time and evaluating the curve at each step. The
 * whole sweep is a slice that starts at the left bound with no practical limit on samples.
 * Coordinates and steps are computed in Extended and then stored to double, so the order of
 * rounding is part of the result.
 */
#include "SweepOracle.h"

#include <cstdint>
#include <limits>

#include "Extended.h"

namespace {
// 0.01 held in Extended: the quotient, correctly rounded like a literal.
const Extended kStep = Extended(1) / 100;

bool FitsInt32(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

OracleResult LiteralSweep(PlotSurface& surface, const PlotState& state, Curve curve,
                          OracleFaults faults)
{
    const auto zoom = static_cast<std::uint32_t>(state.Zoom);
    // Unsigned arithmetic lets a large zoom wrap: zoom 10 starts at -50, but 429496730 starts at
    // 2147483646, beyond its bound of -2147483646, so no sample runs.
    const auto start = static_cast<std::int32_t>(zoom * static_cast<std::uint32_t>(-5));
    return LiteralSweepSlice(surface, state, curve, faults, start, std::numeric_limits<long long>::max());
}

OracleResult LiteralSweepSlice(PlotSurface& surface, const PlotState& state, Curve curve,
                               OracleFaults faults, double from, long long maxSamples)
{
    OracleResult result;
    const auto zoom = static_cast<std::uint32_t>(state.Zoom);
    const auto bound = static_cast<std::int32_t>(zoom * 5u);
    double x = from;
    while (Extended(bound) > x && result.samples < maxSamples) {
        // Counted before evaluation, so dropped and failing samples are included.
        ++result.samples;
        try {
            const double y = EvaluateCurve(curve, state, x);
            const double px = StoreDouble(Extended(state.Zoom) * x + state.BoxWidth / 2);
            const double py = StoreDouble(state.BoxHeight / 2 - Extended(state.Zoom) * y);
            const std::uint32_t b = static_cast<std::uint32_t>(state.Blue) & 0xFF;
            const std::uint32_t g = static_cast<std::uint32_t>(state.Green) & 0xFF;
            const std::uint32_t r = static_cast<std::uint32_t>(state.Red) & 0xFF;
            const TColor color = r + 256 * g + 65536 * b;
            const std::int64_t column = RoundToInt64(px);
            const std::int64_t row = RoundToInt64(py);
            // Checked before narrowing: a column of 2^32 + 5 would otherwise land on column 5.
            if (FitsInt32(column) && FitsInt32(row))
                surface.SetPixel(static_cast<int>(column), static_cast<int>(row), color);
        } catch (const EMathError& e) {
            const bool offPlot = dynamic_cast<const EOverflow*>(&e) || dynamic_cast<const EInvalidOp*>(&e);
            if (faults == OracleFaults::EndSweep || !offPlot) {
                result.completed = false;
                result.error = e.Message();
                return result;
            }
        }
        // A dropped sample still reaches this step. Storing to double each time carries the
        // rounding forward, which computing from + n * 0.01 would not reproduce.
        x = StoreDouble(Extended(x) + kStep);
    }
    return result;
}
