// The fast sweep against the plain ones: the abscissae it skips to against
// stepping through every one, and its pixels and errors against the literal
// sweep and against the plain sweep that visits every sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AbscissaSkip.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "PlainSweep.h"
#include "PreparedLagrange.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "SweepOracle.h"
#include "SweepRange.h"

namespace {
constexpr int W = 369;
constexpr int H = 345;
constexpr TColor kBackground = 0x01000000;  // no colour of the plot has this bit
constexpr std::uint32_t kSeed = 20240611;
constexpr std::int32_t kMaxZoom = std::numeric_limits<std::int32_t>::max();

// ---------------------------------------------------------------------------
// Abscissae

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

PlotState DesignState(std::int32_t zoom)
{
    PlotState state;
    InitPlotState(state, W, H);
    state.Zoom = zoom;
    return state;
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

// ---------------------------------------------------------------------------
// Pixels and errors

struct Scenario {
    PlotState state;
    Curve curve = Curve::Lagrange;

    std::string Describe() const
    {
        std::ostringstream text;
        text << "zoom " << state.Zoom << ", " << state.PointCount << " points, "
             << (curve == Curve::Preset ? "preset curve" : state.PresetMode ? "preset mode" : "points mode");
        return text.str();
    }
};

// Points entered as a user would: clicks at pixels, converted at the zoom in
// force then, abscissae that repeat refused.
void EnterPoints(PlotState& state, int count, std::int32_t entryZoom, std::mt19937_64& random)
{
    const std::int32_t zoom = state.Zoom;
    state.Zoom = entryZoom;
    std::uniform_int_distribution<int> column(0, W - 1);
    std::uniform_int_distribution<int> row(0, H - 1);
    state.PointCount = 0;
    for (int tries = 0; state.PointCount < count && tries < 1000; ++tries)
        ReleaseAt(state, column(random), row(random));
    state.Zoom = zoom;
}

// What the plain sweeps cost, roughly, in nanoseconds: a sample visited (its
// abscissa, column and row), and a basis step, a sine, in the checked
// arithmetic.
constexpr double kStepCost = 70;
constexpr double kAbscissaCost = 25;  // an abscissa alone
constexpr double kBasisCost = 30;
constexpr double kSineCost = 150;

double EvaluationCost(const Scenario& s)
{
    if (s.curve == Curve::Preset)
        return kSineCost;
    const double n = s.state.PointCount;
    return n * n * kBasisCost + (s.state.PresetMode ? n * kSineCost : 0);
}

// The plain sweep evaluates only the samples on the surface's columns, and
// maps only those near them.
double PlainCost(const Scenario& s)
{
    const double samples = static_cast<double>(SampleCount(s.state.Zoom));
    const double onColumns = std::min(samples, 100.0 * W / std::fabs(static_cast<double>(s.state.Zoom)) + 2);
    return samples * kAbscissaCost + onColumns * (kStepCost + EvaluationCost(s));
}

// The literal sweep evaluates them all (but stops at an error that ends it),
// and runs twice: dropping off-plot samples, and ending at any error.
double OracleCost(const Scenario& s)
{
    return 2 * static_cast<double>(SampleCount(s.state.Zoom)) * (kStepCost + EvaluationCost(s));
}

// What one random scenario may cost each of them, in nanoseconds.
constexpr double kScenarioBudget = 1.5e8;

std::int32_t RandomZoom(std::mt19937_64& random)
{
    // Zooms whose fivefold wraps to a short range, at either sign.
    static const std::int32_t kWrapping[] = {858993460, 858993461, 858993464, 1717986919,
                                             -858993459, -858993458, -1717986918};
    std::uniform_int_distribution<int> kind(0, 19);
    const int k = kind(random);
    if (k < 2)
        return std::uniform_int_distribution<std::int32_t>(-10, 0)(random);
    if (k < 10)
        return std::uniform_int_distribution<std::int32_t>(1, 12)(random);
    if (k < 14)
        return std::uniform_int_distribution<std::int32_t>(13, 200)(random);
    if (k < 16)
        return kWrapping[std::uniform_int_distribution<std::size_t>(0, std::size(kWrapping) - 1)(random)];
    return static_cast<std::int32_t>(std::pow(10.0, std::uniform_real_distribution<double>(2.3, 4.0)(random)));
}

Scenario RandomScenario(std::mt19937_64& random)
{
    Scenario s;
    s.state = DesignState(RandomZoom(random));
    s.state.Red = std::uniform_int_distribution<int>(-300, 600)(random);
    s.state.Green = std::uniform_int_distribution<int>(0, 255)(random);
    s.state.Blue = std::uniform_int_distribution<int>(0, 255)(random);
    s.state.PresetMode = std::bernoulli_distribution(0.5)(random);
    s.curve = std::bernoulli_distribution(0.2)(random) ? Curve::Preset : Curve::Lagrange;
    // Mostly entered at the zoom in force, sometimes at another one before
    // the zoom field was changed.
    std::int32_t entryZoom = s.state.Zoom;
    if (entryZoom <= 0 || std::bernoulli_distribution(0.2)(random))
        entryZoom = std::uniform_int_distribution<std::int32_t>(1, 60)(random);
    s.state.PointCount = std::uniform_int_distribution<int>(0, PointCapacity)(random);
    while (s.state.PointCount > 0 && PlainCost(s) > kScenarioBudget)
        s.state.PointCount = s.state.PointCount * 3 / 4;
    EnterPoints(s.state, s.state.PointCount, entryZoom, random);
    return s;
}

// The abscissa of the sample that the literal sweep failed at.
double FailedAbscissa(std::int32_t zoom, long long samples)
{
    const SweepRange range = SweepRangeFor(zoom);
    double x = range.start;
    for (long long k = 1; k < samples; ++k)
        x = NextAbscissa(x);
    return x;
}

// The fast sweep against the plain sweep, and against the literal sweep where
// that runs within the budget (nanoseconds, roughly).
void ExpectSameAsThePlainSweeps(const Scenario& s, const std::string& what, double oracleBudget = kScenarioBudget)
{
    MemorySurface fast(W, H, kBackground);
    std::optional<std::string> fastError;
    try {
        SweepCurve(fast, s.state, s.curve);
    } catch (const Exception& e) {
        fastError = e.Message();
    }

    MemorySurface plain(W, H, kBackground);
    const PlainResult plainResult = PlainSweep(plain, s.state, s.curve);
    ASSERT_EQ(fast.Pixels(), plain.Pixels()) << what << ": pixels differ from the plain sweep";
    ASSERT_EQ(fastError.value_or(""), plainResult.error) << what << ": error differs from the plain sweep";

    if (OracleCost(s) > oracleBudget)
        return;
    MemorySurface dropping(W, H, kBackground);
    const OracleResult dropped = LiteralSweep(dropping, s.state, s.curve, OracleFaults::DropSample);
    ASSERT_EQ(fast.Pixels(), dropping.Pixels()) << what << ": pixels differ from the literal sweep";
    if (!dropped.completed) {
        // The literal sweep also evaluates the samples off the surface's
        // columns; where it fails at one of those, the real sweep never
        // meets that error.
        const double x = FailedAbscissa(s.state.Zoom, dropped.samples);
        if (IsSurfaceColumn(s.state, ColumnAt(s.state, x))) {
            ASSERT_EQ(fastError.value_or(""), dropped.error) << what << ": error differs from the literal sweep";
        }
    } else {
        ASSERT_FALSE(fastError) << what << ": " << *fastError;
    }

    MemorySurface ending(W, H, kBackground);
    const OracleResult ended = LiteralSweep(ending, s.state, s.curve, OracleFaults::EndSweep);
    if (ended.completed) {
        ASSERT_EQ(fast.Pixels(), ending.Pixels()) << what << ": pixels differ from the literal sweep that ends";
    }
}

TEST(SweepEquivalence, RandomScenariosDrawTheLiteralPixels)
{
    std::mt19937_64 random(kSeed);
    constexpr int kScenarios = 250;
    for (int k = 0; k < kScenarios; ++k) {
        const Scenario s = RandomScenario(random);
        ExpectSameAsThePlainSweeps(s, "seed " + std::to_string(kSeed) + ", scenario " + std::to_string(k) + ": " +
                                          s.Describe());
        if (HasFatalFailure())
            return;
    }
}

// Where the literal sweep still runs in seconds at large zooms: the sine, and
// polynomials through few points (cheap per sample).
TEST(SweepEquivalence, LargeZoomsDrawTheLiteralPixels)
{
    std::mt19937_64 random(kSeed);
    struct Case {
        std::int32_t zoom;
        Curve curve;
        int points;
        bool presetMode;
    } cases[] = {{10000, Curve::Preset, 0, true}, {10000, Curve::Lagrange, 2, false},
                 {3000, Curve::Lagrange, 3, true}, {1000, Curve::Lagrange, 5, false},
                 // the plain sweep only, with many points
                 {100000, Curve::Lagrange, 51, false}, {100000, Curve::Lagrange, 51, true}};
    for (const Case& c : cases) {
        Scenario s;
        s.state = DesignState(c.zoom);
        s.state.PresetMode = c.presetMode;
        s.curve = c.curve;
        EnterPoints(s.state, c.points, c.zoom, random);
        ExpectSameAsThePlainSweeps(s, s.Describe(), 4e9);
    }
}

// 51 points spread over the plot's columns in both modes, and the sine, at
// the zooms where something changes.
TEST(SweepEquivalence, SpreadPointsAtTheLandmarkZooms)
{
    for (std::int32_t zoom : {1, 6, 10, 100, 10000, 858993460, -858993459}) {
        for (int mode = 0; mode < 3; ++mode) {
            Scenario s;
            s.state = DesignState(zoom);
            s.state.PresetMode = mode == 1;
            s.curve = mode == 2 ? Curve::Preset : Curve::Lagrange;
            const std::int32_t entryZoom = zoom > 0 && zoom <= 10000 ? zoom : 10;
            s.state.Zoom = entryZoom;
            EnterSpreadPoints(s.state, PointCapacity);
            ASSERT_EQ(s.state.PointCount, PointCapacity);
            s.state.Zoom = zoom;
            ExpectSameAsThePlainSweeps(s, s.Describe(), 1.5e9);
        }
    }
}

// A table that the preset function fails on (an entry left over, not a
// number) fails the first sample on the surface, before any pixel; a table
// with a repeated abscissa (never entered by hand) divides by zero.
TEST(SweepEquivalence, ErrorsEndTheSweepAsTheyDidSampleBySample)
{
    struct Case {
        const char* what;
        std::int32_t zoom;
        double staleX;
        bool presetMode;
        Curve curve;
    } cases[] = {
        {"infinite abscissa, preset mode", 10, std::numeric_limits<double>::infinity(), true, Curve::Lagrange},
        {"NaN abscissa, preset mode", 3, std::numeric_limits<double>::quiet_NaN(), true, Curve::Lagrange},
        {"NaN abscissa, points mode", 10, std::numeric_limits<double>::quiet_NaN(), false, Curve::Lagrange},
        {"infinite abscissa, points mode", 6, -std::numeric_limits<double>::infinity(), false, Curve::Lagrange},
        {"repeated abscissa, points mode", 10, 1.5, false, Curve::Lagrange},
        {"repeated abscissa, preset mode", 2, 1.5, true, Curve::Lagrange},
        {"infinite abscissa, preset curve", 10, std::numeric_limits<double>::infinity(), true, Curve::Preset},
    };
    std::mt19937_64 random(kSeed);
    for (const Case& c : cases) {
        Scenario s;
        s.state = DesignState(c.zoom);
        s.state.PresetMode = c.presetMode;
        s.curve = c.curve;
        EnterPoints(s.state, 6, c.zoom, random);
        s.state.PointX[2] = c.staleX;
        s.state.PointX[4] = 1.5;
        ExpectSameAsThePlainSweeps(s, c.what);

        MemorySurface surface(W, H, kBackground);
        if (c.presetMode && !std::isfinite(c.staleX) && c.curve == Curve::Lagrange) {
            EXPECT_THROW(SweepCurve(surface, s.state, s.curve), ETrigError) << c.what;
            EXPECT_EQ(std::count(surface.Pixels().begin(), surface.Pixels().end(), kBackground), W * H) << c.what;
        }
    }
}

// The samples are evaluated on several threads but drawn on the caller's, in
// sample order: a surface that sees each pixel set sees them in the order the
// plain sweep sets them.
class RecordingSurface : public MemorySurface {
public:
    RecordingSurface() : MemorySurface(W, H, kBackground) {}
    void SetPixel(int x, int y, TColor color) override
    {
        order.push_back({x, y});
        MemorySurface::SetPixel(x, y, color);
    }
    std::vector<std::pair<int, int>> order;
};

TEST(SweepEquivalence, PixelsAreSetInSampleOrder)
{
    for (bool presetMode : {false, true}) {
        PlotState state = DesignState(6);
        state.PresetMode = presetMode;
        std::mt19937_64 random(kSeed);
        EnterPoints(state, PointCapacity, 6, random);
        RecordingSurface fast;
        const SweepStats stats = SweepCurveWithStats(fast, state, Curve::Lagrange);
        RecordingSurface plain;
        ASSERT_TRUE(PlainSweep(plain, state, Curve::Lagrange).completed);
        EXPECT_GT(stats.evaluated, 5000);
        EXPECT_EQ(fast.order, plain.order) << (presetMode ? "preset mode" : "points mode") << ", "
                                           << stats.threads << " threads";
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// Rows settled by enclosures

namespace {
// Shapes of point tables where settling a row from an enclosure is hardest.
enum class Shape {
    Clustered,         // clicks within a 30-pixel square
    Edges,             // clicks within 8 pixels of the surface's border
    OnARowBoundary,    // a horizontal line exactly halfway between two rows
    NearARowBoundary,  // the same, a hair off it
    EnteredZoomedIn,   // spread at zoom 5000, then swept at the scenario's zoom
};

const char* Describe(Shape shape)
{
    switch (shape) {
    case Shape::Clustered: return "clustered";
    case Shape::Edges: return "at the edges";
    case Shape::OnARowBoundary: return "on a row boundary";
    case Shape::NearARowBoundary: return "a hair off a row boundary";
    case Shape::EnteredZoomedIn: return "entered at zoom 5000";
    }
    return "";
}

void EnterShape(PlotState& state, Shape shape, int count, std::mt19937_64& random)
{
    std::uniform_int_distribution<int> square(170, 199), edge(0, 8), column(0, W - 1);
    state.PointCount = 0;
    for (int tries = 0; state.PointCount < count && tries < 1000; ++tries) {
        switch (shape) {
        case Shape::Clustered:
            ReleaseAt(state, square(random), square(random));
            break;
        case Shape::Edges:
            ReleaseAt(state, tries % 2 ? W - 1 - edge(random) : edge(random),
                      tries % 3 ? edge(random) : H - 1 - edge(random));
            break;
        case Shape::OnARowBoundary:
        case Shape::NearARowBoundary: {
            // Row coordinate 172 - Zoom * y = 100.5 (to within a double).
            double y = 71.5 / state.Zoom;
            if (shape == Shape::NearARowBoundary)
                y *= 1 + 0x1p-40;
            EnterPoint(state, ScreenToWorld(state, column(random), 0).x, y);
            break;
        }
        case Shape::EnteredZoomedIn: {
            const std::int32_t zoom = state.Zoom;
            state.Zoom = 5000;
            EnterSpreadPoints(state, count);
            state.Zoom = zoom;
            return;
        }
        }
    }
}
}  // namespace

TEST(SweepEquivalence, TablesWhereEnclosuresAreHardestDrawThePlainPixels)
{
    std::mt19937_64 random(kSeed);
    for (Shape shape : {Shape::Clustered, Shape::Edges, Shape::OnARowBoundary, Shape::NearARowBoundary,
                        Shape::EnteredZoomedIn})
        for (std::int32_t zoom : {1, 6, 10, 10000, 858993460, -858993459})
            for (int count : {0, 1, 5, 51})
                for (bool presetMode : {false, true}) {
                    Scenario s;
                    s.state = DesignState(zoom > 0 && zoom <= 10000 ? zoom : 10);
                    s.state.PresetMode = presetMode;
                    s.state.Red = 7;
                    EnterShape(s.state, shape, count, random);
                    s.state.Zoom = zoom;
                    ExpectSameAsThePlainSweeps(s, std::string(Describe(shape)) + ", " + s.Describe(), 2e8);
                    if (HasFatalFailure())
                        return;
                }
}

// How often the exact evaluation runs: rarely through points, only in the
// few columns where the preset function's polynomial is dominated by its own
// rounding, always for the sine and for a table the enclosure cannot cover.
TEST(SweepStats, CountTheSamplesEvaluatedExactly)
{
    struct Case {
        const char* what;
        Curve curve;
        bool presetMode;
        double atLeast;  // shares of the samples on the surface's columns
        double atMost;
    } cases[] = {
        {"points mode", Curve::Lagrange, false, 0.0, 0.02},
        {"preset mode", Curve::Lagrange, true, 0.02, 0.2},
        {"the sine", Curve::Preset, false, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        for (std::int32_t zoom : {6, 10}) {
            PlotState state = DesignState(zoom);
            state.PresetMode = c.presetMode;
            EnterSpreadPoints(state, PointCapacity);
            MemorySurface surface(W, H, kBackground);
            const SweepStats stats = SweepCurveWithStats(surface, state, c.curve);
            ASSERT_GT(stats.evaluated, 3000) << c.what;
            const double share = static_cast<double>(stats.exact) / static_cast<double>(stats.evaluated);
            EXPECT_GE(share, c.atLeast) << c.what << ", zoom " << zoom;
            EXPECT_LE(share, c.atMost) << c.what << ", zoom " << zoom;
        }
    }
    PlotState none = DesignState(6);
    MemorySurface surface(W, H, kBackground);
    EXPECT_EQ(SweepCurveWithStats(surface, none, Curve::Lagrange).exact, 0) << "no points";
    PlotState stale = DesignState(6);
    stale.PresetMode = false;
    EnterSpreadPoints(stale, 10);
    stale.PointX[3] = std::numeric_limits<double>::quiet_NaN();
    const SweepStats stats = SweepCurveWithStats(surface, stale, Curve::Lagrange);
    EXPECT_EQ(stats.exact, stats.evaluated) << "a NaN abscissa: nothing can be enclosed";
}
