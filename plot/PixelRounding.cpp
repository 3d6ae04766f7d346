#include "PixelRounding.h"

#include <cfloat>
#include <cmath>

// The proof takes every double operation as rounded once to double (no
// excess precision, as the x87 unit would give a 32-bit build).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

PixelRounding::PixelRounding(std::int32_t zoom, std::int32_t offset, std::int32_t extent, bool downward)
    : scale_(downward ? -static_cast<double>(zoom) : static_cast<double>(zoom)),
      magnitude_(std::fabs(static_cast<double>(zoom))),
      offset_(offset),
      lowest_(-1.0 - extent),
      highest_(2.0 * extent + 1),
      // Where the coordinate is within [-extent - 1, 2 extent + 1], the
      // product is below |offset| + 2 extent + 2; the Extended product and
      // sum, the stored double and the double arithmetic here each err by a
      // unit in the last place of such numbers at most, and 2^-40 of them is
      // far more than all of them together.
      slack_(0x1p-40 * (std::fabs(static_cast<double>(offset)) + 2.0 * extent + 4))
{
    constexpr double kLargest = 1 << 30;
    if (zoom == 0 || extent < 0 || extent > kLargest || std::fabs(offset_) > kLargest)
        highest_ = lowest_ - 1;  // settles nothing
}
