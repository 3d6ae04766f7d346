#include "SineReference.h"

#include <mpfr.h>

#include <cmath>

namespace {

// Enough for |y - sin x| where y is within a few ulps of sin x (MPFR reduces
// large arguments itself, at whatever precision they need).
constexpr mpfr_prec_t kPrecision = 256;

struct Number {
    mpfr_t v;
    explicit Number(mpfr_prec_t precision = kPrecision) { mpfr_init2(v, precision); }
    ~Number() { mpfr_clear(v); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
};

}  // namespace

double NearestSine(double x)
{
    Number s(53);
    Number in(53);
    mpfr_set_d(in.v, x, MPFR_RNDN);
    mpfr_sin(s.v, in.v, MPFR_RNDN);
    return mpfr_get_d(s.v, MPFR_RNDN);
}

double UlpsFromSine(double y, double x)
{
    Number in(53);
    Number s;
    Number diff;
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
    Number p;
    mpfr_const_pi(p.v, MPFR_RNDN);
    mpfr_mul_si(p.v, p.v, k, MPFR_RNDN);
    mpfr_div_2ui(p.v, p.v, 1, MPFR_RNDN);
    return mpfr_get_d(p.v, MPFR_RNDN);
}

double DistanceFromSine(double x, const double* parts, int count)
{
    Number in(53);
    Number s(512);
    Number sum(512);
    mpfr_set_d(in.v, x, MPFR_RNDN);
    mpfr_sin(s.v, in.v, MPFR_RNDN);
    mpfr_set_zero(sum.v, 1);
    for (int i = 0; i < count; ++i)
        mpfr_add_d(sum.v, sum.v, parts[i], MPFR_RNDN);
    mpfr_sub(sum.v, sum.v, s.v, MPFR_RNDN);
    mpfr_abs(sum.v, sum.v, MPFR_RNDN);
    return mpfr_get_d(sum.v, MPFR_RNDU);
}
