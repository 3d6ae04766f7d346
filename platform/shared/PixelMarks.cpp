#include "PixelMarks.h"

#include <algorithm>
#include <cmath>

namespace {
// A scale within this of a whole number is that number: the ratio a window
// system reports for a whole scale need not be exact.
constexpr double Tolerance = 1e-6;

// A position handed over in floating point is this near its device pixel's
// start at worst: the error of a division and a multiplication by the scale.
constexpr double PositionTolerance = 1.0 / 1024;

// Half-way cases go up, as the window system rounds a place to its pixel.
long Round(double position)
{
    return static_cast<long>(std::floor(position + 0.5));
}

// The scale as the rules use it: positive, and whole where it is within the
// tolerance of a whole number.
double Normal(double scale)
{
    if (!(scale > 0))
        return 1.0;
    if (std::abs(scale - std::round(scale)) < Tolerance && scale >= 1)
        return std::round(scale);
    return scale;
}
}  // namespace

PixelMarks::PixelMarks(double scale, double origin, int count) : scale_(Normal(scale)), origin_(origin)
{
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

int PixelOfDevicePixel(long device, double scale)
{
    // A centre on an edge makes the quotient a whole number, which the
    // division gives exactly (it is correctly rounded): floor then takes the
    // later pixel.
    return static_cast<int>(std::floor((static_cast<double>(device) + 0.5) / Normal(scale)));
}

long DevicePixelAt(double position)
{
    return static_cast<long>(std::floor(position + PositionTolerance));
}
