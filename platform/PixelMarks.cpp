#include "PixelMarks.h"

#include <cmath>

namespace {
// A scale within this of a whole number is that number: the ratio a window
// system reports for a whole scale need not be exact.
constexpr double Tolerance = 1e-6;
}  // namespace

PixelMarks::PixelMarks(double scale) : scale_(scale > 0 ? scale : 1.0)
{
    if (std::abs(scale_ - std::round(scale_)) < Tolerance && scale_ >= 1)
        scale_ = std::round(scale_);
    size_ = static_cast<int>(std::ceil(scale_));
    if (size_ < 1)
        size_ = 1;
}

int PixelMarks::Start(int x) const
{
    const long start = std::lround(x * scale_ + (scale_ - size_) / 2);
    return start < 0 ? 0 : static_cast<int>(start);
}
