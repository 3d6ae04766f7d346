#include "FastSine.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "BitCast.h"
#include "Magnitude.h"
#include "SineAlgorithm.h"

// The proof takes every double operation as rounded once to double (no
// excess precision, as the x87 unit would give a 32-bit build).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

namespace {
// The two distances together, with |sin x| taken from the double pair's head
// (|sin x| <= |head| (1 + 2^-52) + 2^-103): at most this.
constexpr double kRelative = 0x1.01p-63;
constexpr double kAbsolute = 0x1p-102;
static_assert(kRelative >= (FastSine::kDoubleDistance.relative + FastSine::kExtendedDistance.relative) * (1 + 0x1p-51));
static_assert(kAbsolute >= (FastSine::kDoubleDistance.absolute + FastSine::kExtendedDistance.absolute) * (1 + 0x1p-10));
// Below this a result's last place is far finer than kAbsolute: nothing to
// gain, and the gaps below need no care for subnormals.
constexpr double kSmallestResult = 0x1p-900;
}  // namespace

// Flattened: the reduction's and the series' steps in double inlined here.
// Called as functions, their pairs went through memory on the way back (as
// the 32-bit x86 and the Windows x64 conventions return such structures):
// inlined, a Disegna sweep takes a fifth less time on Linux and a third less
// in the 32-bit Windows build.
__attribute__((flatten)) bool FastSine::Stored(double x, double& stored) const
{
    const double magnitude = MagnitudeOf(x);
    if (!(magnitude < kLargest))
        return false;
    if (magnitude < kSineIsArgumentBelow) {
        stored = x;  // as SineOf returns it
        return true;
    }
    const Pair<double> v = SinePair<double>(x);

    // Every real within `bound` of v.hi + v.lo has v.hi as its one nearest
    // double where |v.lo| + bound stays below half the smaller gap beside
    // v.hi (the gap below it: at a power of two the one above is twice as
    // wide). The factor 1 + 2^-50 covers the rounding of that sum.
    const double head = MagnitudeOf(v.hi);
    if (!(head >= kSmallestResult))
        return false;
    const double bound = boundScale_ * (kRelative * head + kAbsolute);
    const double gapBelow = head - BitCast<double>(BitCast<std::uint64_t>(head) - 1);  // exact
    if (!((MagnitudeOf(v.lo) + bound) * (1 + 0x1p-50) < 0.5 * gapBelow))
        return false;
    stored = v.hi;
    return true;
}
