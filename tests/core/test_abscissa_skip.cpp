// The abscissae the sweep skips to (AbscissaSkip.h) against stepping through
// every one: the first on the surface's columns and the first past them, the
// first at or after any threshold, and the runs of samples between, bit for
// bit, in every binade the sweeps cross.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AbscissaSkip.h"
#include "DesignState.h"
#include "PlainSweep.h"
#include "SweepRange.h"

namespace {
constexpr int W = 369;
constexpr std::uint32_t kSeed = 20240611;
constexpr std::int32_t kMaxZoom = std::numeric_limits<std::int32_t>::max();

// One pass over the literal abscissae from `start`, stepping through every
// one up to the bound or past `last`, answering "the first abscissa at or
// after each threshold" (thresholds ascending, up to `last`) and, for the plot
// at the state's zoom, the first sample on the surface's columns and the first
// past them, where the pass met them.
struct Walk {
    std::vector<double> firstAtOrAfter;  // per threshold
    std::optional<double> firstOnColumns;
    std::optional<double> firstPastColumns;
    std::optional<double> end;  // the first abscissa not before the bound
};

bool Entered(const PlotState& state, double x)
{
    const std::int64_t c = ColumnAt(state, x);
    return state.Zoom > 0 ? c >= 0 : c < state.BoxWidth;
}

bool Left(const PlotState& state, double x)
{
    const std::int64_t c = ColumnAt(state, x);
    return state.Zoom > 0 ? c >= state.BoxWidth : c < 0;
}

Walk StepThrough(double start, Extended step, std::int32_t bound, const std::vector<double>& thresholds,
                 const PlotState& state, double last)
{
    Walk walk;
    walk.firstAtOrAfter.resize(thresholds.size());
    std::size_t next = 0;
    // Farther from zero than this no column is within 200 pixels of the
    // surface: the column conditions are only asked nearer (rounding is slow).
    const double nearSurface = (2.0 * W + 200) / std::fabs(static_cast<double>(state.Zoom)) + 1;
    double x = start;
    for (; BeforeBound(x, bound) && !(x > last); x = NextAbscissa(x, step)) {
        while (next < thresholds.size() && x >= thresholds[next])
            walk.firstAtOrAfter[next++] = x;
        if (std::fabs(x) > nearSurface) {
            if (x > 0 && !walk.firstOnColumns)
                walk.firstOnColumns = x;  // past it all at once: every sample was off the surface
            if (x > 0 && !walk.firstPastColumns)
                walk.firstPastColumns = x;
            continue;
        }
        if (!walk.firstOnColumns && Entered(state, x))
            walk.firstOnColumns = x;
        if (!walk.firstPastColumns && Left(state, x))
            walk.firstPastColumns = x;
    }
    for (; next < thresholds.size(); ++next)
        walk.firstAtOrAfter[next] = x;
    if (!BeforeBound(x, bound)) {
        walk.end = x;
        walk.firstOnColumns = walk.firstOnColumns.value_or(x);
        walk.firstPastColumns = walk.firstPastColumns.value_or(x);
    }
    return walk;
}

std::string Hex(double x)
{
    std::ostringstream text;
    text << std::hexfloat << x;
    return text.str();
}

// Checks AdvanceAbscissa against one pass of stepping: from the start to
// every threshold, from each answer to the next threshold, to the bound and
// to the sweep's own column conditions (where the pass got that far).
void ExpectSkipsMatchStepping(double start, Extended step, std::int32_t bound, std::vector<double> thresholds,
                              const PlotState& state, const std::string& what,
                              double last = std::numeric_limits<double>::infinity())
{
    std::sort(thresholds.begin(), thresholds.end());
    thresholds.erase(std::upper_bound(thresholds.begin(), thresholds.end(), last), thresholds.end());
    const Walk walk = StepThrough(start, step, bound, thresholds, state, last);
    double previous = start;
    for (std::size_t t = 0; t < thresholds.size(); ++t) {
        const double threshold = thresholds[t];
        const auto atOrAfter = [threshold](double x) { return x >= threshold; };
        ASSERT_EQ(Hex(AdvanceAbscissa(start, step, bound, atOrAfter)), Hex(walk.firstAtOrAfter[t]))
            << what << ", from the start to " << Hex(threshold);
        ASSERT_EQ(Hex(AdvanceAbscissa(previous, step, bound, atOrAfter)), Hex(walk.firstAtOrAfter[t]))
            << what << ", from " << Hex(previous) << " to " << Hex(threshold);
        previous = walk.firstAtOrAfter[t];
    }
    if (walk.end) {
        EXPECT_EQ(Hex(AdvanceAbscissa(start, step, bound, [](double) { return false; })), Hex(*walk.end))
            << what << ", to the bound";
    }
    if (walk.firstOnColumns) {
        EXPECT_EQ(Hex(AdvanceAbscissa(start, step, bound, [&](double x) { return Entered(state, x); })),
                  Hex(*walk.firstOnColumns))
            << what << ", to the surface's columns";
    }
    if (walk.firstPastColumns) {
        EXPECT_EQ(Hex(AdvanceAbscissa(start, step, bound, [&](double x) { return Left(state, x); })),
                  Hex(*walk.firstPastColumns))
            << what << ", past the surface's columns";
    }
}

// Thresholds where skipping is delicate (binade ends, zero, the tiny binades
// near it) and a seeded scatter, all within [low, high].
std::vector<double> ThresholdsWithin(double low, double high, std::mt19937_64& random, int scattered)
{
    std::vector<double> candidates = {0.0, -0.0, 0.005, -0.005, 0.01, -0.01, 1e-300, -1e-300, 0.5, -0.5};
    for (int e = -8; e <= 31; ++e) {
        const double p = std::ldexp(1.0, e);
        for (double offset : {0.0, 0.005, 0.01, 0.015, 0.02, 1.0 / 32, 0.04})
            for (double near : {p - offset, p + offset, -p - offset, -p + offset})
                candidates.insert(candidates.end(),
                                  {near, std::nextafter(near, -INFINITY), std::nextafter(near, INFINITY)});
    }
    std::uniform_real_distribution<double> anywhere(low, high);
    for (int k = 0; k < scattered; ++k)
        candidates.push_back(anywhere(random));
    std::vector<double> within;
    for (double t : candidates)
        if (t >= low && t <= high)
            within.push_back(t);
    return within;
}

TEST(AbscissaSkip, MatchesSteppingThroughEverySweep)
{
    std::mt19937_64 random(kSeed);
    std::vector<std::int32_t> zooms = {1, 2, 3, 6, 7, 10, 37, 100, 1000, 1023, 1024, 1025, 8192, 10000, 65536,
                                       // no samples at all
                                       0, -1, -10, 429496730, -429496729, std::numeric_limits<std::int32_t>::min(),
                                       // fivefold wraps to a short range, at either sign of the zoom
                                       858993460, 858993461, 1717986919, -858993459, -858993458, -1717986918};
    std::uniform_real_distribution<double> exponent(0.0, 5.0);
    for (int k = 0; k < 12; ++k)
        zooms.push_back(static_cast<std::int32_t>(std::pow(10.0, exponent(random))));
    for (std::int32_t zoom : zooms) {
        const SweepRange range = SweepRangeFor(zoom);
        ASSERT_LE(SampleCount(zoom), 200'000'000) << "zoom " << zoom << " would step for too long";
        const PlotState state = DesignState(zoom);
        ExpectSkipsMatchStepping(range.start, AbscissaStep, range.bound,
                                 ThresholdsWithin(range.start, range.bound, random, 300), state,
                                 "zoom " + std::to_string(zoom) + " (seed " + std::to_string(kSeed) + ")");
    }
}

// A billion steps through binades up to 2^23, with runs that span whole
// binades: a few seconds.
TEST(AbscissaSkip, MatchesSteppingThroughTheSweepAtZoomOneMillion)
{
    std::mt19937_64 random(kSeed);
    const std::int32_t zoom = 1000000;
    const SweepRange range = SweepRangeFor(zoom);
    ExpectSkipsMatchStepping(range.start, AbscissaStep, range.bound,
                             ThresholdsWithin(range.start, range.bound, random, 2000), DesignState(zoom),
                             "zoom 1000000");
}

// The sweeps of the largest zooms are too long to step through; every binade
// they cross is stepped through in windows instead: from its start, its
// middle, just before its end (across into the next) and a random place, with
// the bound of the widest sweep and with a bound inside the window.
TEST(AbscissaSkip, MatchesSteppingInWindowsOfEveryBinade)
{
    std::mt19937_64 random(kSeed);
    const PlotState state = DesignState(kMaxZoom);
    constexpr int kWindow = 3000;
    for (int e = 0; e <= 31; ++e) {
        const double low = std::ldexp(1.0, e);
        std::uniform_real_distribution<double> inside(low, 2 * low);
        for (double sign : {1.0, -1.0}) {
            for (double from : {low, 1.5 * low, 2 * low - kWindow * 0.005, inside(random)}) {
                const double start = std::nearbyint(sign * from * 64) / 64;  // on the double grid at every binade
                if (!(std::fabs(start) < 2147483647.0))
                    continue;
                const double span = kWindow * 0.01;
                const auto windowBound = static_cast<std::int32_t>(std::clamp(start + span, -2147483647.0, 2147483647.0));
                for (std::int32_t bound : {kMaxZoom, windowBound}) {
                    std::vector<double> thresholds = ThresholdsWithin(start, start + span, random, 40);
                    // Every abscissa of the window itself, exactly and just
                    // around it.
                    double x = start;
                    for (int k = 0; k < kWindow && BeforeBound(x, bound); ++k, x = NextAbscissa(x))
                        if (k % 97 == 0 || k < 3)
                            thresholds.insert(thresholds.end(), {x, std::nextafter(x, -INFINITY),
                                                                 std::nextafter(x, INFINITY)});
                    ExpectSkipsMatchStepping(start, AbscissaStep, bound, thresholds, state,
                                             "window from " + Hex(start) + ", bound " + std::to_string(bound), x);
                }
            }
        }
    }
}

// With 0.01 no binade of the sweep has a tie in the rounding to the double's
// spacing, so the step there is constant. Steps of 2^-10 + 2^-53 and of
// 2^-10 + 3 * 2^-53 are exact in Extended and lie halfway between two
// multiples of the spacing of [1, 2): the first makes one odd step from an odd
// mantissa and is constant after it, the second alternates with the last
// mantissa bit all the way. The skip must follow both.
TEST(AbscissaSkip, FollowsAStepThatDependsOnTheLastBit)
{
    std::mt19937_64 random(kSeed);
    const PlotState state = DesignState(100);
    for (int odd : {1, 3}) {
        const Extended step = Extended(std::ldexp(1.0, -10)) + Extended(odd) * std::ldexp(1.0, -53);
        std::set<double> steps;
        for (double x = 1.0 + 0x1p-52; NextAbscissa(x, step) < 2.0; x = NextAbscissa(x, step))
            steps.insert(NextAbscissa(x, step) - x);
        ASSERT_EQ(steps.size(), 2u) << "the step was meant to depend on the last bit";
        for (double start : {-5.0, -4.0, -2.0, -1.5, 1.0, 1.0 + 0x1p-52, 1.25 + 0x1p-52, 3.0})
            ExpectSkipsMatchStepping(start, step, 5, ThresholdsWithin(start, 5.0, random, 200), state,
                                     "step 2^-10 + " + std::to_string(odd) + " * 2^-53 from " + Hex(start));
    }
}

// AppendAbscissae against stepping from `start` to `end`: the abscissae in
// batches of at most `count`, each batch the next stepped ones, each answer
// the one after its batch.
// The bits of a double, compared where a comparison of values would take -0
// for 0.
std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

void ExpectAppendsMatchStepping(double start, Extended step, double end, std::size_t count, const std::string& what)
{
    std::vector<double> stepped;
    double after = start;
    for (; after < end; after = NextAbscissa(after, step))
        stepped.push_back(after);
    std::vector<double> appended;
    double x = start;
    for (;;) {
        std::vector<double> batch = {-1.0};  // appended to, not replaced
        const double next = AppendAbscissae(x, step, end, count, batch);
        batch.erase(batch.begin());
        if (batch.empty()) {
            ASSERT_EQ(Bits(next), Bits(x)) << what << ": nothing appended, yet moved on to " << Hex(next);
            break;
        }
        ASSERT_LE(batch.size(), count) << what;
        appended.insert(appended.end(), batch.begin(), batch.end());
        ASSERT_LE(appended.size(), stepped.size()) << what << ": past " << Hex(end);
        const double expected = appended.size() < stepped.size() ? stepped[appended.size()] : after;
        ASSERT_EQ(Bits(next), Bits(expected))
            << what << ": after " << appended.size() << " abscissae " << Hex(next) << ", not " << Hex(expected);
        x = next;
    }
    ASSERT_EQ(appended.size(), stepped.size()) << what << ": stopped before " << Hex(end);
    for (std::size_t k = 0; k < stepped.size(); ++k)
        ASSERT_EQ(Bits(appended[k]), Bits(stepped[k]))
            << what << ": abscissa " << k << " " << Hex(appended[k]) << ", not " << Hex(stepped[k]);
}

// Windows from the ends, the middle and a random place of every binade up to
// 2^31, of either sign, ends on and off the abscissae, across zero, and
// batches of every size from one to the whole.
TEST(AbscissaSkip, AppendsTheSteppedAbscissaeInEveryBinade)
{
    std::mt19937_64 random(kSeed);
    constexpr int kWindow = 3000;
    std::vector<std::pair<double, double>> windows = {{-3.0, 3.0}, {-0.25, 0.25}, {0.0, 1.5}, {-1.5, -0.0}};
    for (int e = -2; e <= 31; ++e) {
        const double low = std::ldexp(1.0, e);
        std::uniform_real_distribution<double> inside(low, 2 * low);
        for (double sign : {1.0, -1.0})
            for (double from : {low, 1.5 * low, 2 * low - kWindow * 0.005, inside(random)}) {
                const double start = std::nearbyint(sign * from * 64) / 64;  // on the double grid at every binade
                if (!(std::fabs(start) < 2147483647.0))
                    continue;
                const double end = start + kWindow * 0.01;
                windows.insert(windows.end(), {{start, end}, {start, std::nextafter(end, -INFINITY)}});
            }
    }
    for (const auto& [start, end] : windows)
        for (std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1000},
                                  std::size_t{kWindow} + 1000})
            ExpectAppendsMatchStepping(start, AbscissaStep, end, count,
                                       "from " + Hex(start) + " to " + Hex(end) + " by " + std::to_string(count));
    // The answers where nothing is appended.
    std::vector<double> none;
    EXPECT_EQ(Hex(AppendAbscissae(2.5, AbscissaStep, 2.5, 10, none)), Hex(2.5));
    EXPECT_EQ(Hex(AppendAbscissae(2.5, AbscissaStep, 3.0, 0, none)), Hex(2.5));
    EXPECT_TRUE(none.empty());
}

// The samples on the surface's columns, as the sweep forms them, at the
// design's zooms, and a step that depends on the last mantissa bit.
TEST(AbscissaSkip, AppendsTheSweepsSamplesAndFollowsAStepOfTwoSizes)
{
    for (std::int32_t zoom : {1, 2, 6, 10, 37, 100, 1000, 65536}) {
        const PlotState state = DesignState(zoom);
        const SweepRange range = SweepRangeFor(zoom);
        const double first =
            AdvanceAbscissa(range.start, AbscissaStep, range.bound, [&](double x) { return Entered(state, x); });
        const double past = AdvanceAbscissa(first, AbscissaStep, range.bound, [&](double x) { return Left(state, x); });
        ExpectAppendsMatchStepping(first, AbscissaStep, past, 1u << 16, "zoom " + std::to_string(zoom));
        ExpectAppendsMatchStepping(first, AbscissaStep, past, 777, "zoom " + std::to_string(zoom) + " by 777");
    }
    for (int odd : {1, 3}) {
        const Extended step = Extended(std::ldexp(1.0, -10)) + Extended(odd) * std::ldexp(1.0, -53);
        for (double start : {-5.0, -2.0, 1.0, 1.0 + 0x1p-52, 1.25 + 0x1p-52, 3.0})
            for (std::size_t count : {std::size_t{5}, std::size_t{100000}})
                ExpectAppendsMatchStepping(start, step, 5.0, count,
                                           "step 2^-10 + " + std::to_string(odd) + " * 2^-53 from " + Hex(start));
    }
}

}  // namespace
