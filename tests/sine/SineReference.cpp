#include "SineReference.h"

#include "MpfrNumber.h"

#include <cmath>

namespace {

// Enough for |y - sin x| where y is within a few ulps of sin x (MPFR reduces
// large arguments itself, at whatever precision they need).
constexpr mpfr_prec_t kPrecision = 256;


}  // namespace

double NearestSine(double x)
{
    MpfrNumber s(53);
    MpfrNumber in(53);
    mpfr_set_d(in.v, x, MPFR_RNDN);
    mpfr_sin(s.v, in.v, MPFR_RNDN);
    return mpfr_get_d(s.v, MPFR_RNDN);
}

double UlpsFromSine(double y, double x)
{
    MpfrNumber in(53);
    MpfrNumber s(kPrecision);
    MpfrNumber diff(kPrecision);
    mpfr_set_d(in.v, x, MPFR_RNDN);
    mpfr_sin(s.v, in.v, MPFR_RNDN);
    mpfr_sub_d(diff.v, s.v, y, MPFR_RNDN);
    mpfr_abs(diff.v, diff.v, MPFR_RNDN);
    // The ulp of the binade of sin x, as doubles have it there (at most the
    // smallest subnormal's).
    const long exponent = mpfr_zero_p(s.v) ? -1074 : mpfr_get_exp(s.v) - 53;
    mpfr_mul_2si(diff.v, diff.v, -(exponent < -1074 ? -1074 : exponent), MPFR_RNDN);
    return mpfr_get_d(diff.v, MPFR_RNDN);
}

double NearestMultipleOfHalfPi(long k)
{
    MpfrNumber p(kPrecision);
    mpfr_const_pi(p.v, MPFR_RNDN);
    mpfr_mul_si(p.v, p.v, k, MPFR_RNDN);
    mpfr_div_2ui(p.v, p.v, 1, MPFR_RNDN);
    return mpfr_get_d(p.v, MPFR_RNDN);
}

double DistanceFromSine(double x, const double* parts, int count)
{
    MpfrNumber in(53);
    MpfrNumber s(512);
    MpfrNumber sum(512);
    mpfr_set_d(in.v, x, MPFR_RNDN);
    mpfr_sin(s.v, in.v, MPFR_RNDN);
    mpfr_set_zero(sum.v, 1);
    for (int i = 0; i < count; ++i)
        mpfr_add_d(sum.v, sum.v, parts[i], MPFR_RNDN);
    mpfr_sub(sum.v, sum.v, s.v, MPFR_RNDN);
    mpfr_abs(sum.v, sum.v, MPFR_RNDN);
    return mpfr_get_d(sum.v, MPFR_RNDU);
}
