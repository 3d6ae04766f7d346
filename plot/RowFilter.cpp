#include "RowFilter.h"

#include <cmath>
#include <cstdlib>

#include "Mapping.h"

namespace {
// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 in magnitude
// to the nearest integer, ties to even.
constexpr double kRounder = 0x1.8p52;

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
    zoom_ = state.Zoom;
    magnitude_ = std::fabs(zoom_);
    half_ = state.BoxHeight / 2;
    height_ = state.BoxHeight;
    // Rounding Zoom * value and half - that (here in double, in the sweep in
    // Extended and stored) moves the row's coordinate by a few units in the
    // last place of numbers below 2 * (half + height + 2): 2^-40 of that is
    // far more than all of them together.
    slack_ = 0x1p-40 * (half_ + height_ + 4);

    // Values beyond the surface's rows on either side, checked with the
    // sweep's own mapping: it is monotone, so every value beyond them is off
    // the surface too (or its row cannot be computed, which drops it alike).
    const bool rising = state.Zoom < 0;  // rows grow with the value
    double limit = (half_ + height_ + 2) / magnitude_;
    for (int tries = 0; tries < 8; ++tries, limit *= 2) {
        const std::int64_t top = RowAt(state, limit);
        const std::int64_t bottom = RowAt(state, -limit);
        const bool beyond = rising ? top >= state.BoxHeight && bottom < 0 : top < 0 && bottom >= state.BoxHeight;
        if (beyond) {
            above_ = limit;
            below_ = -limit;
            usable_ = true;
            return;
        }
    }
}

RowFilter::Decision RowFilter::Decide(double value, double radius) const
{
    if (!usable_)
        return {};
    const double coordinate = half_ - zoom_ * value;
    if (std::fabs(coordinate) <= height_ + 1) {
        const double row = (coordinate + kRounder) - kRounder;
        const double margin = 0.5 - std::fabs(coordinate - row);
        const double need = magnitude_ * radius * (1 + 0x1p-40) + slack_;
        if (need < margin) {
            if (row >= 0 && row < height_)
                return {Verdict::Row, static_cast<std::int32_t>(row)};
            return {Verdict::Off, 0};
        }
    }
    if (value - radius > above_ || value + radius < below_)
        return {Verdict::Off, 0};
    return {};
}
