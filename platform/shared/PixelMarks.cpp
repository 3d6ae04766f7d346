#include "PixelMarks.h"

#include <algorithm>
#include <cmath>

namespace {
// A scale within this of a whole number is that number: the ratio a window
// system reports for a whole scale need not be exact.
constexpr double Tolerance = 1e-6;

// Half-way cases go up, as the window system rounds a place to its pixel.
long Round(double position)
{
    return static_cast<long>(std::floor(position + 0.5));
}
}  // namespace

PixelMarks::PixelMarks(double scale, double origin, int count) : scale_(scale > 0 ? scale : 1.0), origin_(origin)
{
    if (std::abs(scale_ - std::round(scale_)) < Tolerance && scale_ >= 1)
        scale_ = std::round(scale_);
    size_ = std::max(1, static_cast<int>(std::ceil(scale_)));
    first_ = Round(origin_);
    end_ = std::max(first_, Round(origin_ + std::max(count, 0) * scale_));
}

int PixelMarks::Start(int x) const
{
    const long centred = Round(origin_ + x * scale_ + (scale_ - size_) / 2);
    const long last = std::max(first_, end_ - size_);
    return static_cast<int>(std::clamp(centred, first_, last) - first_);
}
