#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FloatEnv.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "SweepOracle.h"

namespace {
constexpr int W = 369;
constexpr int H = 345;
constexpr TColor kBackground = 0x00ABCDEF;

struct Plot {
    PlotState state;
    MemorySurface surface{W, H, kBackground};
    Plot(std::int32_t zoom = 10)
    {
        InitPlotState(state, W, H);
        state.Zoom = zoom;
        state.Red = 100;
        state.Green = 20;
        state.Blue = 100;
    }
    std::set<std::pair<int, int>> Drawn() const
    {
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (surface.Pixel(x, y) != kBackground)
                    drawn.insert({x, y});
        return drawn;
    }
};

Plot SpreadPoints(int count, bool presetMode)
{
    Plot plot;
    plot.state.PresetMode = presetMode;
    EnterSpreadPoints(plot.state, count);
    return plot;
}
}  // namespace

TEST(SweepCurve, SineAtZoom10FollowsTheCurveInEveryColumn)
{
    Plot plot(10);
    SweepCurve(plot.surface, plot.state, Curve::Preset);
    const auto drawn = plot.Drawn();
    std::set<int> columns;
    for (const auto& [x, y] : drawn) {
        EXPECT_EQ(plot.surface.Pixel(x, y), 0x00641464u);
        // Every dot lies within a pixel of the true curve.
        const double exact = 172 - 10 * std::sin((x - 184) / 10.0);
        EXPECT_LE(std::fabs(y - exact), 1.0) << x << "," << y;
        columns.insert(x);
    }
    EXPECT_EQ(columns.size(), static_cast<std::size_t>(W)) << "ten samples per column, none empty";
}

TEST(SweepCurve, SineAtZoom1StaysInColumns179To189)
{
    Plot plot(1);
    SweepCurve(plot.surface, plot.state, Curve::Preset);
    std::set<int> columns;
    for (const auto& [x, y] : plot.Drawn()) {
        columns.insert(x);
        EXPECT_GE(y, 171);
        EXPECT_LE(y, 173);
    }
    EXPECT_EQ(*columns.begin(), 179);
    EXPECT_EQ(*columns.rbegin(), 189);
}

TEST(SweepCurve, ZeroAndNegativeZoomDrawNothing)
{
    for (std::int32_t zoom : {0, -1, -10, -2147483647 - 1}) {
        Plot plot(zoom);
        SweepCurve(plot.surface, plot.state, Curve::Preset);
        EXPECT_TRUE(plot.Drawn().empty()) << "zoom " << zoom;
    }
}

TEST(SweepCurve, ColourComponentsAreTakenModulo256)
{
    Plot plot(10);
    plot.state.Red = 300;
    plot.state.Green = -1;
    plot.state.Blue = 256 * 7 + 5;
    SweepCurve(plot.surface, plot.state, Curve::Preset);
    const auto drawn = plot.Drawn();
    ASSERT_FALSE(drawn.empty());
    for (const auto& [x, y] : drawn)
        EXPECT_EQ(plot.surface.Pixel(x, y), 0x0005FF2Cu);
}

TEST(SweepCurve, IdenticalToTheLiteralSweepWhereverThatCompletes)
{
    struct Case {
        std::int32_t zoom;
        int points;
        bool preset;
        Curve curve;
    } cases[] = {
        {10, 0, true, Curve::Preset},   {1, 0, true, Curve::Preset},   {37, 0, true, Curve::Preset},
        {10, 5, false, Curve::Lagrange}, {10, 5, true, Curve::Lagrange}, {3, 8, false, Curve::Lagrange},
        {25, 12, true, Curve::Lagrange}, {10, 1, false, Curve::Lagrange},
    };
    for (const Case& c : cases) {
        Plot plot = c.points ? SpreadPoints(c.points, c.preset) : Plot();
        plot.state.Zoom = c.zoom;
        MemorySurface literal(W, H, kBackground);
        const OracleResult result = LiteralSweep(literal, plot.state, c.curve, OracleFaults::EndSweep);
        ASSERT_TRUE(result.completed) << result.error;
        SweepCurve(plot.surface, plot.state, c.curve);
        EXPECT_EQ(plot.surface.Pixels(), literal.Pixels()) << "zoom " << c.zoom << ", " << c.points << " points";
    }
}

// Far from the points the polynomial's row lies beyond 2^63 or beyond a
// double: those samples are off the plot and must not stop the curve from
// being drawn between the points.
TEST(SweepCurve, SamplesFarOffThePlotDoNotStopTheCurve)
{
    struct Case {
        int points;
        bool preset;
    } cases[] = {{30, false}, {51, false}, {51, true}};
    for (const Case& c : cases) {
        Plot plot = SpreadPoints(c.points, c.preset);
        MemorySurface literal(W, H, kBackground);
        const OracleResult ended = LiteralSweep(literal, plot.state, Curve::Lagrange, OracleFaults::EndSweep);
        ASSERT_FALSE(ended.completed) << c.points << " points: the literal sweep was expected to fault";
        EXPECT_EQ(ended.error, "Invalid floating point operation");
        EXPECT_EQ(ended.samples, 1) << "it faults at its very first sample";

        MemorySurface dropping(W, H, kBackground);
        ASSERT_TRUE(LiteralSweep(dropping, plot.state, Curve::Lagrange, OracleFaults::DropSample).completed);

        SweepCurve(plot.surface, plot.state, Curve::Lagrange);
        EXPECT_EQ(plot.surface.Pixels(), dropping.Pixels()) << c.points << " points";
        const auto drawn = plot.Drawn();
        std::set<int> columns;
        for (const auto& [x, y] : drawn)
            columns.insert(x);
        EXPECT_GT(columns.size(), 100u) << c.points << " points";
        // Near the middle the polynomial is tame: the curve passes through the
        // points there, where the user clicked them.
        for (int k = c.points / 2 - 3; k <= c.points / 2 + 3; ++k) {
            const int column = SpreadPixel(k, c.points).x;
            const int row = c.preset ? static_cast<int>(std::lround(172 - 10 * std::sin(plot.state.PointX[k])))
                                     : SpreadPixel(k, c.points).y;
            bool near = false;
            for (const auto& [x, y] : drawn)
                near = near || (std::abs(x - column) <= 1 && std::abs(y - row) <= 3);
            EXPECT_TRUE(near) << c.points << " points: nothing drawn near point " << k;
        }
    }
}

TEST(SweepCurve, TheDomainErrorEndsTheSweepWithThePixelsSoFar)
{
    // An ordinate that is not a number makes the preset function fail at the
    // first sample that lands on the plot.
    Plot plot(10);
    plot.state.PresetMode = true;
    plot.state.PointCount = 1;
    plot.state.PointX[0] = std::numeric_limits<double>::infinity();
    try {
        SweepCurve(plot.surface, plot.state, Curve::Lagrange);
        FAIL();
    } catch (const ETrigError& e) {
        EXPECT_STREQ(e.what(), "Valori estranei al Dominio");
    }
    EXPECT_TRUE(plot.Drawn().empty());
}

// A thread keeps its sweep's memory for the next sweep; nothing of one sweep
// may show in the next, whatever either was (more samples or fewer, another
// table, a table the prepared evaluation refuses, an error), nor in a sweep
// begun while another is drawing.
namespace {
struct Sweeping {
    const char* name;
    PlotState state;
    Curve curve = Curve::Lagrange;
};

struct Outcome {
    std::vector<TColor> pixels;
    std::string error;  // what ended the sweep, if anything did
};

Outcome Draw(const Sweeping& s, MemorySurface& surface)
{
    Outcome outcome;
    try {
        SweepCurve(surface, s.state, s.curve);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.pixels = surface.Pixels();
    return outcome;
}

Outcome Draw(const Sweeping& s)
{
    MemorySurface surface(W, H, kBackground);
    return Draw(s, surface);
}

// f() on a thread of its own, which has swept nothing before.
template <class F>
auto OnAFreshThread(F f)
{
    decltype(f()) result;
    std::thread thread([&] {
        SetFloatEnvironment();
        result = f();
    });
    thread.join();
    return result;
}

Sweeping Spread(const char* name, int count, std::int32_t zoom, bool presetMode = false)
{
    Plot plot(zoom);
    plot.state.PresetMode = presetMode;
    EnterSpreadPoints(plot.state, count);
    return {name, plot.state};
}

Sweeping Sine(std::int32_t zoom)
{
    return {"the sine", Plot(zoom).state, Curve::Preset};
}

// Two points on one abscissa: the prepared evaluation refuses the table and
// LagrangeValue divides by zero at the first sample.
Sweeping RepeatedAbscissa()
{
    Sweeping s = Spread("a repeated abscissa", 2, 10);
    s.state.PointX[1] = s.state.PointX[0];
    return s;
}

// The preset function's error at the first sample on the plot.
Sweeping DomainError()
{
    Plot plot(10);
    plot.state.PresetMode = true;
    plot.state.PointCount = 1;
    plot.state.PointX[0] = std::numeric_limits<double>::infinity();
    return {"a domain error", plot.state};
}

// A surface that sweeps another curve onto a surface of its own when its
// first pixel is set, inside the sweep that sets it.
class SweepingSurface : public MemorySurface {
public:
    SweepingSurface(const Sweeping& inner) : MemorySurface(W, H, kBackground), inner_(inner) {}
    void SetPixel(int x, int y, TColor color) override
    {
        if (!innerOutcome_) {
            MemorySurface surface(W, H, kBackground);
            innerOutcome_ = Draw(inner_, surface);
        }
        MemorySurface::SetPixel(x, y, color);
    }
    const std::optional<Outcome>& InnerOutcome() const { return innerOutcome_; }

private:
    Sweeping inner_;
    std::optional<Outcome> innerOutcome_;
};
}  // namespace

TEST(SweepCurve, DrawsTheSamePixelsWhateverTheThreadSweptBefore)
{
    const Sweeping many = Spread("51 points at zoom 1", 51, 1);
    const Sweeping few = Spread("3 points at zoom 10", 3, 10);
    const Sweeping preset = Spread("51 points of the preset function at zoom 6", 51, 6, true);
    const struct {
        Sweeping before;
        Sweeping after;
    } cases[] = {
        {many, few},
        {few, many},
        {many, RepeatedAbscissa()},
        {many, Sine(6)},
        {Sine(1), preset},
        {DomainError(), many},
        {RepeatedAbscissa(), few},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.after.name) + " after " + c.before.name);
        const Outcome first = OnAFreshThread([&] { return Draw(c.after); });
        const Outcome second = OnAFreshThread([&] {
            Draw(c.before);
            return Draw(c.after);
        });
        EXPECT_EQ(second.error, first.error);
        EXPECT_TRUE(second.pixels == first.pixels);
    }
}

TEST(SweepCurve, ASweepBegunWhileAnotherDrawsLeavesItsPixelsAlone)
{
    const Sweeping outer = Spread("51 points at zoom 1", 51, 1);
    const Sweeping inner = Spread("3 points at zoom 10", 3, 10);
    const Outcome outerAlone = OnAFreshThread([&] { return Draw(outer); });
    const Outcome innerAlone = OnAFreshThread([&] { return Draw(inner); });
    OnAFreshThread([&] {
        SweepingSurface surface(inner);
        const Outcome outerOutcome = Draw(outer, surface);
        EXPECT_EQ(outerOutcome.error, outerAlone.error);
        EXPECT_TRUE(outerOutcome.pixels == outerAlone.pixels);
        EXPECT_TRUE(surface.InnerOutcome().has_value());
        if (surface.InnerOutcome()) {
            EXPECT_EQ(surface.InnerOutcome()->error, innerAlone.error);
            EXPECT_TRUE(surface.InnerOutcome()->pixels == innerAlone.pixels);
        }
        return 0;
    });
}
