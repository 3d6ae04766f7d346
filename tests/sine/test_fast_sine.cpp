// FastSine: the proven distances of both pairs from MPFR's sine, the double
// it finds against Sin's bit for bit, and a bound cut short caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "BitCast.h"
#include "ExtendedConversion.h"
#include "FastSine.h"
#include "FloatEnv.h"
#include "Sine.h"
#include "SineAlgorithm.h"
#include "SineReference.h"
#include "SweepRange.h"

namespace {

double LogUniform(std::mt19937_64& random, double low, double high)
{
    const double magnitude = std::exp2(std::uniform_real_distribution<double>(low, high)(random));
    return (random() & 1) != 0 ? -magnitude : magnitude;
}

// The arguments the proof covers, as the sweep and the hard places give them:
// the sweeps' abscissae at small zooms, random ones of every magnitude up to
// 2^20, those beside multiples of π/2 and beside the table's sixty-fourths.
std::vector<double> Arguments(long random)
{
    std::vector<double> x;
    for (std::int32_t zoom : {1, 2, 6, 10}) {
        const SweepRange range = SweepRangeFor(zoom);
        for (double a = range.start; BeforeBound(a, range.bound); a = NextAbscissa(a))
            x.push_back(a);
    }
    std::mt19937_64 generator(21);
    for (long i = 0; i < random; ++i)
        x.push_back(LogUniform(generator, -32, 20));
    for (long k = 1; k < 2000; ++k) {
        double a = NearestMultipleOfHalfPi(k);
        for (int ulps = 0; ulps < 3; ++ulps, a = std::nextafter(a, INFINITY))
            x.push_back(a);
    }
    for (int j = 1; j <= 50; ++j)
        for (double offset : {-0x1p-7, -0x1p-30, 0.0, 0x1p-30, 0x1p-7})
            x.push_back(j / 64.0 + offset);
    return x;
}

// |pair - sin x| over the proven distance.
template <class E>
double ShareOfDistance(double x, const FastSine::Distance& distance)
{
    const Pair<E> p = SinePair<E>(x);
    // Each Extended half as two doubles, exactly (64 = 53 + 11 bits).
    const double parts[4] = {StoreDouble(p.hi), StoreDouble(p.hi - Extended(StoreDouble(p.hi))), StoreDouble(p.lo),
                             StoreDouble(p.lo - Extended(StoreDouble(p.lo)))};
    const double sine = std::fabs(NearestSine(x));
    return DistanceFromSine(x, parts, 4) / (distance.relative * sine + distance.absolute);
}

template <>
double ShareOfDistance<double>(double x, const FastSine::Distance& distance)
{
    const Pair<double> p = SinePair<double>(x);
    const double parts[2] = {p.hi, p.lo};
    return DistanceFromSine(x, parts, 2) / (distance.relative * std::fabs(NearestSine(x)) + distance.absolute);
}

TEST(FastSine, BothPairsLieWithinTheirProvenDistances)
{
    double worstDouble = 0;
    double worstExtended = 0;
    for (double x : Arguments(300000)) {
        if (std::fabs(x) < kSineIsArgumentBelow)
            continue;
        worstDouble = std::max(worstDouble, ShareOfDistance<double>(x, FastSine::kDoubleDistance));
        worstExtended = std::max(worstExtended, ShareOfDistance<Extended>(x, FastSine::kExtendedDistance));
    }
    std::cout << "the worst distance from sin x, as a share of the proven one: " << worstDouble
              << " (double pair), " << worstExtended << " (Extended pair)\n";
    EXPECT_LE(worstDouble, 1.0);
    EXPECT_LE(worstExtended, 1.0);
    // Bounds not far above what happens (measured: 0.116 and 0.135), so
    // that FastSine answers where it can.
    EXPECT_GE(worstDouble, 1.0 / 16);
    EXPECT_GE(worstExtended, 1.0 / 16);
}

// Where FastSine answers, Sin's double; and how often it leaves x to Sin.
struct Agreement {
    long answered = 0;
    long left = 0;
    long differ = 0;
};

Agreement Compare(const FastSine& sine, const std::vector<double>& x)
{
    Agreement a;
    for (double v : x) {
        double stored = 0;
        if (!sine.Stored(v, stored)) {
            ++a.left;
            continue;
        }
        ++a.answered;
        const double expected = StoreDouble(Sin(v));
        if (BitCast<std::uint64_t>(stored) != BitCast<std::uint64_t>(expected) && ++a.differ <= 5)
            ADD_FAILURE() << std::hexfloat << "sin(" << v << "): FastSine " << stored << ", Sin " << expected;
    }
    return a;
}

TEST(FastSine, AnswersWithSinsDoubleBitForBit)
{
    const std::vector<double> x = Arguments(1000000);
    const Agreement a = Compare(FastSine(), x);
    std::cout << a.answered << " answered, " << a.left << " left to Sin\n";
    EXPECT_EQ(a.differ, 0);
    // About |v.lo| + bound over half a gap: some 2^-63 of |sin x| against
    // 2^-54 to 2^-53 of it.
    EXPECT_LT(a.left, static_cast<long>(x.size()) / 200);
}

TEST(FastSine, LeavesToSinWhatTheProofDoesNotCover)
{
    const FastSine sine;
    double stored = 0;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (double x : {std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity, FastSine::kLargest,
                     -FastSine::kLargest, 0x1p40, DBL_MAX})
        EXPECT_FALSE(sine.Stored(x, stored)) << x;
    // Below 2^-32 x itself, as Sin gives it, the sign of a zero kept.
    for (double x : {0.0, -0.0, DBL_TRUE_MIN, -0x1p-33, 0x1.fffffffffffffp-33}) {
        ASSERT_TRUE(sine.Stored(x, stored)) << x;
        EXPECT_EQ(BitCast<std::uint64_t>(stored), BitCast<std::uint64_t>(StoreDouble(Sin(x)))) << x;
    }
    ASSERT_TRUE(sine.Stored(std::nextafter(FastSine::kLargest, 0), stored));
}

// The arguments whose sine lies nearest a rounding boundary of doubles, where
// a bound too small answers wrongly: those FastSine leaves to Sin, among
// random ones.
std::vector<double> NearBoundaries(long random)
{
    const FastSine sine;
    std::vector<double> near;
    std::mt19937_64 generator(22);
    for (long i = 0; i < random; ++i) {
        const double x = LogUniform(generator, -32, 20);
        double stored = 0;
        if (!sine.Stored(x, stored))
            near.push_back(x);
    }
    return near;
}

// Measured (2 * 10^7 random arguments): cut to 1/64, FastSine gives 18 of
// them a neighbour of Sin's double; at 1/32 none yet, as the worst distance
// seen is about an eighth of the proven one (above).
constexpr double kCutBoundTo = 1.0 / 64;

TEST(FastSine, BoundCutShortIsCaught)
{
    const std::vector<double> near = NearBoundaries(20000000);
    FastSine weakened;
    weakened.ScaleBoundForTesting(kCutBoundTo);
    long differ = 0;
    for (double x : near) {
        double stored = 0;
        if (weakened.Stored(x, stored) && BitCast<std::uint64_t>(stored) != BitCast<std::uint64_t>(StoreDouble(Sin(x))))
            ++differ;
    }
    EXPECT_GT(differ, 0) << "a bound cut to " << kCutBoundTo << " of the proven one went unnoticed";
    // And at the proven bound, none of these hard ones is answered wrongly.
    EXPECT_EQ(Compare(FastSine(), near).differ, 0);
}

}  // namespace
