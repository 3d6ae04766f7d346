// The sine, stored as a double, against MPFR's correctly rounded one: within
// one ulp of the true sine everywhere, and how often not the nearest double;
// where both exist, the x87 unit's against the software's, bit for bit; and
// wherever FastSine answers, its double against Sin's.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include "BitCast.h"
#include "ExtendedConversion.h"
#include "FastSine.h"
#include "FloatEnv.h"
#include "Mapping.h"
#include "PlotState.h"
#include "Sine.h"
#include "SineAlgorithm.h"
#include "SineReference.h"
#include "SweepRange.h"

namespace {

// Ten million arguments in all, spread over the classes below; SINE_ARGUMENTS
// scales them (SINE_ARGUMENTS=1000000000 for a long run by hand).
long Share(double fraction)
{
    const char* text = std::getenv("SINE_ARGUMENTS");
    const double total = text != nullptr ? std::atof(text) : 1e7;
    return static_cast<long>(total * fraction);
}

#if defined(X87_EXTENDED_AVAILABLE)
bool SameBits(SoftExtended a, SoftExtended b)
{
    return a.kind() == b.kind() && a.negative() == b.negative() && a.significand() == b.significand() &&
           a.exponent() == b.exponent();
}
#endif

struct Tally {
    long arguments = 0;
    long implementationsDiffer = 0;
    long beyondOneUlp = 0;
    long notNearest = 0;
    long fastDiffers = 0;
    double worstUlps = 0;
    double worstAt = 0;

    void Check(double x)
    {
        ++arguments;
        const Extended sine = Sin(x);
#if defined(X87_EXTENDED_AVAILABLE)
        // The x87 unit and the software implementation, bit for bit: the
        // program's own Extended against the other one.
#if defined(EXTENDED_IN_SOFTWARE)
        const SoftExtended other = ToSoft(SineOf<X87Extended>(x));
#else
        const SoftExtended other = SineOf<SoftExtended>(x);
#endif
        if (!SameBits(ToSoft(sine), other) && ++implementationsDiffer <= 10)
            ADD_FAILURE() << std::hexfloat << "sin(" << x << ") is " << StoreDouble(sine) << " + "
                          << StoreDouble(sine - Extended(StoreDouble(sine))) << ", with the other Extended "
                          << StoreDouble(other) << " + " << StoreDouble(other - SoftExtended(StoreDouble(other)));
#endif
        const double ours = StoreDouble(sine);
        // Where the sweep's fast sine answers, Sin's double bit for bit.
        double fast = 0;
        if (FastSine().Stored(x, fast) && BitCast<std::uint64_t>(fast) != BitCast<std::uint64_t>(ours) &&
            ++fastDiffers <= 10)
            ADD_FAILURE() << std::hexfloat << "sin(" << x << "): FastSine " << fast << ", Sin " << ours;
        const double nearest = NearestSine(x);
        if (ours == nearest && std::signbit(ours) == std::signbit(nearest))
            return;
        ++notNearest;
        const double ulps = UlpsFromSine(ours, x);
        if (ulps > worstUlps) {
            worstUlps = ulps;
            worstAt = x;
        }
        if (ulps >= 1.0 && ++beyondOneUlp <= 10)
            ADD_FAILURE() << std::hexfloat << "sin(" << x << ") stored as " << ours
                          << ", the nearest double is " << nearest;
    }

    void Report(const std::string& what) const
    {
        std::cout << what << ": " << arguments << " arguments, " << notNearest
                  << " not the nearest double";
        if (notNearest > 0)
            std::cout << " (worst " << worstUlps << " ulp, at " << std::hexfloat << worstAt
                      << std::defaultfloat << ")";
#if defined(X87_EXTENDED_AVAILABLE)
        std::cout << "; the x87 unit and the software differ on " << implementationsDiffer;
#endif
        std::cout << "\n";
        ::testing::Test::RecordProperty("arguments", std::to_string(arguments));
        ::testing::Test::RecordProperty("not_nearest", std::to_string(notNearest));
        EXPECT_EQ(implementationsDiffer, 0) << what << ": the x87 unit and the software differ";
        EXPECT_EQ(beyondOneUlp, 0) << what << ": results a whole ulp or more from the sine";
        EXPECT_EQ(fastDiffers, 0) << what << ": FastSine differs from Sin";
        // The pair evaluation carries some 75 good bits: a neighbour of the
        // nearest double should be rarer than once in a million (rounding
        // the pair's high half alone would give one in four thousand).
        EXPECT_LE(notNearest, arguments / 1000000) << what;
    }
};

// A double of random sign whose magnitude is spread evenly over the binades
// 2^low to 2^high.
double LogUniform(std::mt19937_64& random, double low, double high)
{
    std::uniform_real_distribution<double> exponent(low, high);
    const double magnitude = std::exp2(exponent(random));
    return (random() & 1) != 0 ? -magnitude : magnitude;
}

TEST(SineAccuracy, AtTheAbscissaeOfSweeps)
{
    // Every sample of the sweep at these zooms (as many of them as the share
    // allows), then stretches of sweeps at larger zooms along their range.
    Tally tally;
    for (std::int32_t zoom : {1, 2, 3, 6, 10, 25, 100, 1000}) {
        if (tally.arguments >= Share(0.12))
            break;
        const SweepRange range = SweepRangeFor(zoom);
        for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x))
            tally.Check(x);
    }
    std::mt19937_64 random(11);
    const long stretches = Share(0.2) / 1000;
    for (long s = 0; s < stretches; ++s) {
        const std::int32_t zoom = std::uniform_int_distribution<std::int32_t>(1001, 429496729)(random);
        const SweepRange range = SweepRangeFor(zoom);
        double x = std::uniform_real_distribution<double>(range.start, range.bound)(random);
        for (int i = 0; i < 1000 && BeforeBound(x, range.bound); ++i, x = NextAbscissa(x))
            tally.Check(x);
    }
    tally.Report("sweep abscissae");
}

TEST(SineAccuracy, AtClickedAbscissae)
{
    // The abscissa of every column of the plot at the zooms from 1 (2000 of
    // them in ten million), and of random pixels far off it at random zooms.
    PlotState state;
    InitPlotState(state, 369, 345);
    Tally tally;
    for (state.Zoom = 1; state.Zoom <= Share(0.075) / 369; ++state.Zoom)
        for (std::int32_t column = 0; column < 369; ++column)
            tally.Check(ScreenToWorld(state, column, 0).x);
    std::mt19937_64 random(12);
    for (long i = 0; i < Share(0.05); ++i) {
        state.Zoom = std::uniform_int_distribution<std::int32_t>(1, 100)(random);
        tally.Check(ScreenToWorld(state, std::uniform_int_distribution<std::int32_t>()(random), 0).x);
    }
    tally.Report("clicked abscissae");
}

TEST(SineAccuracy, OverTheRangeOfThePlottedAbscissae)
{
    std::mt19937_64 random(13);
    Tally tally;
    for (long i = 0; i < Share(0.4); ++i)
        tally.Check(LogUniform(random, -40, 32));
    for (long i = 0; i < Share(0.1); ++i)
        tally.Check(std::uniform_real_distribution<double>(-0x1p31, 0x1p31)(random));
    tally.Report("|x| below 2^32");
}

TEST(SineAccuracy, NearMultiplesOfHalfPi)
{
    // Where x - k·π/2 cancels most of x: the reduction's hardest arguments.
    std::mt19937_64 random(14);
    Tally tally;
    for (long i = 0; i < Share(0.01); ++i) {
        const long k = std::uniform_int_distribution<long>(-2734261102L, 2734261102L)(random);  // to 2^32
        double x = NearestMultipleOfHalfPi(k);
        for (int ulps = 0; ulps < 5; ++ulps, x = std::nextafter(x, INFINITY))
            tally.Check(x);
    }
    for (long k = 1; k < 10000; ++k)
        tally.Check(NearestMultipleOfHalfPi(k));
    tally.Report("near multiples of pi/2");
}

TEST(SineAccuracy, BeyondThePlottedAbscissae)
{
    std::mt19937_64 random(15);
    Tally tally;
    for (long i = 0; i < Share(0.2); ++i)
        tally.Check(LogUniform(random, 32, 1024));
    // Known hard cases: the double nearest a multiple of π/2 of all doubles,
    // the largest double, and the powers of two.
    tally.Check(6381956970095103.0 * std::ldexp(1.0, 797));
    tally.Check(-6381956970095103.0 * std::ldexp(1.0, 797));
    tally.Check(DBL_MAX);
    tally.Check(-DBL_MAX);
    for (int e = -1074; e < 1024; ++e)
        tally.Check(std::ldexp(1.0, e));
    tally.Report("|x| of 2^32 and more");
}

TEST(SineAccuracy, ArgumentsOfEveryMagnitude)
{
    // Tiny and subnormal arguments, and the raw bits of random doubles.
    std::mt19937_64 random(16);
    Tally tally;
    for (long i = 0; i < Share(0.04); ++i) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x))
            tally.Check(x);
    }
    tally.Check(0.0);
    tally.Check(-0.0);
    tally.Check(DBL_TRUE_MIN);
    tally.Check(-DBL_MIN);
    tally.Report("random bit patterns");
}

}  // namespace
