#include "FastSine.h"

#include <cmath>
#include <cstdint>

#include "BitCast.h"
#include "SineAlgorithm.h"

namespace {
// docs/fast-sine.md: for finite x with 2^-32 <= |x| < 2^20, the pair below
// (SineAlgorithm.h's steps in double) lies within 2^-63 |sin x| + 2^-103 of
// sin x, and the pair whose nearest double Sin stores within
// 2^-74 |sin x| + 2^-125. Their sum, with |sin x| taken from the pair's head,
// is at most this.
constexpr double kRelative = 0x1.01p-63;
constexpr double kAbsolute = 0x1p-102;
// Below this a result's last place is far finer than kAbsolute: nothing to
// gain, and the gaps below need no care for subnormals.
constexpr double kSmallestResult = 0x1p-900;
}  // namespace

bool FastSine::Stored(double x, double& stored) const
{
    const double magnitude = std::fabs(x);
    if (!(magnitude < kLargest))
        return false;
    if (magnitude < kSineIsArgumentBelow) {
        stored = x;  // as SineOf returns it
        return true;
    }
    const ReducedArgument<double> a = ReduceArgument<double>(x);
    Pair<double> v = SineOrCosineOfReduced(a.r, (a.quadrant & 1) != 0);
    if ((a.quadrant & 2) != 0)
        v = Negate(v);

    // Every real within `bound` of v.hi + v.lo has v.hi as its one nearest
    // double where |v.lo| + bound stays below half the smaller gap beside
    // v.hi (the gap below it: at a power of two the one above is twice as
    // wide). The factor 1 + 2^-50 covers the rounding of that sum.
    const double head = std::fabs(v.hi);
    if (!(head >= kSmallestResult))
        return false;
    const double bound = boundScale_ * (kRelative * head + kAbsolute);
    const double gapBelow = head - BitCast<double>(BitCast<std::uint64_t>(head) - 1);  // exact
    if (!((std::fabs(v.lo) + bound) * (1 + 0x1p-50) < 0.5 * gapBelow))
        return false;
    stored = v.hi;
    return true;
}
