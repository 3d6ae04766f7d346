#pragma once
// |x| for a double, bit for bit std::fabs (the sign bit cleared). GCC 12 for
// 32-bit x86 with doubles in SSE2 takes std::fabs through the x87 unit, a
// store and a load around the one instruction, on the sine's and the skip's
// paths a sixth of a sweep; there the SSE2 mask is used instead.
#include <cmath>

#if defined(__i386__) && defined(__SSE2__)
#include <emmintrin.h>
inline double MagnitudeOf(double x)
{
    return _mm_cvtsd_f64(_mm_andnot_pd(_mm_set_sd(-0.0), _mm_set_sd(x)));
}
#else
inline double MagnitudeOf(double x) { return std::fabs(x); }
#endif
