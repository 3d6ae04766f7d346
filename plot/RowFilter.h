#pragma once
// The row of a curve's value known only within an interval: decided where
// every value of the interval lands in the same row, or off the surface.
//
// Near the surface the row is settled by PixelRounding; far from it by two
// values beyond which the sweep's own, monotone, mapping leaves the surface.
#include <cstdint>
#include <optional>

#include "PixelRounding.h"
#include "PlotState.h"

class RowFilter {
public:
    explicit RowFilter(const PlotState& state);

    enum class Verdict { Undecided, Off, Row };
    struct Decision {
        Verdict verdict = Verdict::Undecided;
        std::int32_t row = 0;  // for Verdict::Row, a row of the surface
    };

    // For a value known to lie in [value - radius, value + radius] (as real
    // numbers): Row when every double there has that row of the surface, Off
    // when none has a row of the surface (or its row cannot be computed).
    // A NaN or infinite radius or value decides nothing.
    Decision Decide(double value, double radius) const;

private:
    std::optional<PixelRounding> rows_;
    double height_ = 0;
    double above_ = 0;  // every value from here up is off the surface
    double below_ = 0;  // every value from here down is off the surface
};
