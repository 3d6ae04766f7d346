#pragma once
// The true sine, enclosed: for the lesson's error |sin x - p(x)|.
#include <cmath>

#include "HighPrecision.h"
#include "SineAlgorithm.h"

// In Float128, the program's own sine steps as an unrounded pair of Extended,
// within 2^-74 |sin x| + 2^-125 of sin x for 2^-32 <= |x| < 2^20
// (docs/fast-sine.md). Elsewhere, and in the higher precisions, Boost's sin
// of F, taken within 2^(8-p) (|sin x| + |x|) (its argument reduction works in
// F's own precision p; the tests hold it against MPFR).
template <class F>
Interval<F> SineEnclosure(double x)
{
    if constexpr (std::numeric_limits<F>::digits <= 128) {
        if (std::fabs(x) >= kSineIsArgumentBelow && std::fabs(x) < 0x1p20) {
            const Pair<Extended> pair = SinePair<Extended>(x);
            const F value = ExactFloat<F>(pair.hi) + ExactFloat<F>(pair.lo);
            const F radius = abs(value) * F(0x1.01p-74) + F(0x1p-125);
            return {value - radius, value + radius};
        }
    }
    const F value = sin(F(x));
    const F radius = (abs(value) + abs(F(x))) * F(std::ldexp(1.0, 8 - static_cast<int>(std::numeric_limits<F>::digits)));
    return {value - radius, value + radius};
}
