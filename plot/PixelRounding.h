#pragma once
// A surface coordinate offset + Zoom * v (columns) or offset - Zoom * v
// (rows), rounded to its pixel, settled in plain double arithmetic.
//
// The mappings of Mapping.h form the product and the sum in Extended, store
// the double and round it to the nearest integer, ties to even. Near the
// surface all of those roundings together move the coordinate by far less
// than the slack kept here, so where the double coordinate lies farther than
// that from a half-integer, every value within the radius has the same pixel
// (docs/lagrange-bound.md).
#include <cstdint>

class PixelRounding {
public:
    // Pixels 0..extent-1. With the extent or the offset beyond 2^30 in
    // magnitude, or a zoom of 0, nothing is settled.
    PixelRounding(std::int32_t zoom, std::int32_t offset, std::int32_t extent, bool downward);

    // For a value known to lie in [value - radius, value + radius] (as real
    // numbers): true, with the pixel, where every double there maps to that
    // pixel, one of -extent-1..2 extent+1. False where that is not proven (a NaN or
    // infinite value or radius included).
    bool Settle(double value, double radius, double& pixel) const
    {
        const double coordinate = offset_ + scale_ * value;
        if (!(coordinate >= lowest_ && coordinate <= highest_))
            return false;
        // Adding and taking away 1.5 * 2^52 rounds a double below 2^51 in
        // magnitude to the nearest integer, ties to even.
        const double nearest = (coordinate + 0x1.8p52) - 0x1.8p52;
        const double margin = 0.5 - (coordinate > nearest ? coordinate - nearest : nearest - coordinate);
        if (!(magnitude_ * radius * (1 + 0x1p-40) + slack_ < margin))
            return false;
        pixel = nearest;
        return true;
    }

private:
    double scale_;      // Zoom, or -Zoom for rows
    double magnitude_;  // |Zoom|
    double offset_;
    double lowest_;
    double highest_;
    double slack_;
};
