#pragma once
// The row of a curve's value known only within an interval: decided where
// every value of the interval lands in the same row, or off the surface.
//
// The sweep's row of a value y is RoundPixel(WorldToScreenY(state, y)): the
// Extended product Zoom * y and difference, the double stored, the nearest
// integer. Here the same is settled in plain double arithmetic with a margin
// that covers all of those roundings (docs/lagrange-bound.md).
#include <cstdint>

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
    bool usable_ = false;
    double zoom_ = 0;
    double magnitude_ = 0;  // |Zoom|
    double half_ = 0;       // BoxHeight div 2
    double height_ = 0;
    double slack_ = 0;      // what the roundings of the row can add, and more
    double above_ = 0;      // every value from here up is off the surface
    double below_ = 0;      // every value from here down is off the surface
};
