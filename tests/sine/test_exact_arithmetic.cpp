// The exact sums and products the sine is built on, against MPFR.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <cmath>
#include <random>

#include "ExactArithmetic.h"
#include "FloatEnv.h"

namespace {

using ExtendedPair = Pair<Extended>;

// An Extended of random sign with a full 64-bit significand and an exponent
// in [-e, e].
Extended RandomExtended(std::mt19937_64& random, int e)
{
    const std::uint64_t m = random() | (std::uint64_t{1} << 63);
    const Extended high = Extended(static_cast<double>(m >> 32)) * Extended(0x1p32);
    const Extended value = (high + Extended(static_cast<double>(m & 0xFFFFFFFFU))) *
                           Extended(std::ldexp(1.0, std::uniform_int_distribution<int>(-e, e)(random) - 63));
    return (m & 1) != 0 ? Extended(0) - value : value;
}

struct Exact {
    mpfr_t v;
    Exact() { mpfr_init2(v, 512); }
    ~Exact() { mpfr_clear(v); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;
};

// Exactly, through the two doubles whose sum it is (its store and the rest,
// which has at most 11 bits): whatever implements Extended.
void Set(mpfr_t target, Extended value)
{
    const double head = StoreDouble(value);
    mpfr_set_d(target, head, MPFR_RNDN);
    mpfr_add_d(target, target, StoreDouble(value - Extended(head)), MPFR_RNDN);
}

// hi + lo equals the exact result, and hi is the rounded one.
void ExpectExact(const ExtendedPair& got, const mpfr_t exact, const char* what)
{
    Exact sum, low;
    Set(sum.v, got.hi);
    Set(low.v, got.lo);
    mpfr_add(sum.v, sum.v, low.v, MPFR_RNDN);
    EXPECT_EQ(mpfr_cmp(sum.v, exact), 0) << what;
    mpfr_t rounded;
    mpfr_init2(rounded, 64);
    mpfr_set(rounded, exact, MPFR_RNDN);
    Set(sum.v, got.hi);
    EXPECT_EQ(mpfr_cmp(sum.v, rounded), 0) << what << ": the high half is not the rounded result";
    mpfr_clear(rounded);
}

TEST(ExactArithmetic, TwoSumAndTwoProductAreExact)
{
    std::mt19937_64 random(21);
    Exact exact, b;
    for (int i = 0; i < 200000; ++i) {
        // Exponents close together and far apart, for sums that cancel and
        // sums whose smaller term falls below the larger one's last bit.
        const int spread = i % 2 == 0 ? 3 : 100;
        const Extended x = RandomExtended(random, spread);
        const Extended y = RandomExtended(random, spread);
        Set(exact.v, x);
        Set(b.v, y);
        mpfr_add(exact.v, exact.v, b.v, MPFR_RNDN);
        ExpectExact(TwoSum(x, y), exact.v, "TwoSum");
        Set(exact.v, x);
        mpfr_mul(exact.v, exact.v, b.v, MPFR_RNDN);
        ExpectExact(TwoProduct(x, y), exact.v, "TwoProduct");
        if (HasFailure())
            FAIL() << "at case " << i;
    }
}

TEST(ExactArithmetic, PairProductsKeepAbout125Bits)
{
    std::mt19937_64 random(22);
    Exact exact, b, got, low;
    for (int i = 0; i < 100000; ++i) {
        const ExtendedPair x = FastTwoSum(RandomExtended(random, 2), RandomExtended(random, 0) * Extended(0x1p-70));
        const ExtendedPair y = FastTwoSum(RandomExtended(random, 2), RandomExtended(random, 0) * Extended(0x1p-70));
        Set(exact.v, x.hi);
        Set(b.v, x.lo);
        mpfr_add(exact.v, exact.v, b.v, MPFR_RNDN);
        Set(b.v, y.hi);
        Set(low.v, y.lo);
        mpfr_add(b.v, b.v, low.v, MPFR_RNDN);
        mpfr_mul(exact.v, exact.v, b.v, MPFR_RNDN);
        const ExtendedPair p = Multiply(x, y);
        Set(got.v, p.hi);
        Set(low.v, p.lo);
        mpfr_add(got.v, got.v, low.v, MPFR_RNDN);
        mpfr_sub(got.v, got.v, exact.v, MPFR_RNDN);
        mpfr_div(got.v, got.v, exact.v, MPFR_RNDN);
        ASSERT_LT(std::fabs(mpfr_get_d(got.v, MPFR_RNDN)), 0x1p-124);
    }
}

}  // namespace
