#include "RowFilter.h"

#include <cmath>

#include "Mapping.h"

namespace {
std::int64_t RowAt(const PlotState& state, double y)
{
    return RoundPixel(WorldToScreenY(state, y));
}
}  // namespace

RowFilter::RowFilter(const PlotState& state)
{
    // Taller surfaces take RowOf's slow path in the sweep; nothing to gain.
    if (state.Zoom == 0 || state.BoxHeight <= 0 || state.BoxHeight > (1 << 30))
        return;
    height_ = state.BoxHeight;
    // Values beyond the surface's rows on either side, checked with the
    // sweep's own mapping: it is monotone, so every value beyond them is off
    // the surface too (or its row cannot be computed, which drops it alike).
    const bool rising = state.Zoom < 0;  // rows grow with the value
    const double half = state.BoxHeight / 2;
    double limit = (half + height_ + 2) / std::abs(static_cast<double>(state.Zoom));
    for (int tries = 0; tries < 8; ++tries, limit *= 2) {
        const std::int64_t top = RowAt(state, limit);
        const std::int64_t bottom = RowAt(state, -limit);
        const bool beyond = rising ? top >= state.BoxHeight && bottom < 0 : top < 0 && bottom >= state.BoxHeight;
        if (beyond) {
            above_ = limit;
            below_ = -limit;
            rows_.emplace(state.Zoom, state.BoxHeight / 2, state.BoxHeight, true);
            return;
        }
    }
}

RowFilter::Decision RowFilter::Decide(double value, double radius) const
{
    // An infinite value says nothing of where the value is, whatever the
    // radius (as its contract says); a NaN fails every comparison below.
    if (!rows_ || std::isinf(value))
        return {};
    double row = 0;
    if (rows_->Settle(value, radius, row)) {
        if (row >= 0 && row < height_)
            return {Verdict::Row, static_cast<std::int32_t>(row)};
        return {Verdict::Off, 0};
    }
    if (value - radius > above_ || value + radius < below_)
        return {Verdict::Off, 0};
    return {};
}
