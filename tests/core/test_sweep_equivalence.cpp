// The fast sweep against the plain ones: its pixels and errors against the
// literal sweep and against the plain sweep that visits every sample. (The
// abscissae it skips to: test_abscissa_skip.cpp.)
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

#include "DesignState.h"
#include "CurveTrace.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "PlainSweep.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "SweepOracle.h"
#include "SweepRange.h"

namespace {
constexpr int W = 369;
constexpr int H = 345;
constexpr TColor kBackground = 0x01000000;  // no colour of the plot has this bit
constexpr std::uint32_t kSeed = 20240611;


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

// Keeps the trace of each curve it is told of.
class TracingSurface : public MemorySurface {
public:
    TracingSurface() : MemorySurface(W, H, kBackground) {}
    void NoteCurve(const std::string&, const CurveTrace& trace) override { traces.push_back(trace); }
    std::vector<CurveTrace> traces;
};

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

        // The curve's trace, told however the sweep ended, holds the columns
        // it drew in and no other.
        TracingSurface traced;
        try {
            SweepCurve(traced, s.state, s.curve);
        } catch (const std::exception&) {
        }
        ASSERT_EQ(traced.traces.size(), 1u) << c.what;
        for (int x = 0; x < W; ++x) {
            bool drawn = false;
            for (int y = 0; y < H; ++y)
                drawn = drawn || traced.Pixel(x, y) != kBackground;
            EXPECT_EQ(traced.traces[0].columns.at(static_cast<std::size_t>(x)).Lit(), drawn)
                << c.what << ", column " << x;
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
        {"the sine", Curve::Preset, false, 0.0, 0.01},  // the rest found by FastSine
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
