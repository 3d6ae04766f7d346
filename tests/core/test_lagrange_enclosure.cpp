// The enclosure against LagrangeValue itself: wherever it gives a finite
// radius, the exact value lies within it, and wherever it is usable the exact
// evaluation raises nothing. The fixtures are those where a bound goes wrong
// first: cancellation (points close together seen from afar, the sine's
// ordinates at the edge of many points), samples at and next to the nodes,
// tiny and huge scales, subnormal and zero ordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Curves.h"
#include "LagrangeEnclosure.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "PlainSweep.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "RowFilter.h"
#include "SweepRange.h"

namespace {
constexpr int W = 369;
constexpr int H = 345;
constexpr std::uint32_t kSeed = 20251230;

struct Fixture {
    std::string what;
    PlotState state;
    double lo = 0;
    double hi = 0;
    int scattered = 1000;  // random abscissae checked besides the spread ones
};

PlotState StateAt(std::int32_t zoom, bool presetMode)
{
    PlotState state;
    InitPlotState(state, W, H);
    state.Zoom = zoom;
    state.PresetMode = presetMode;
    return state;
}

void SetPoints(PlotState& state, const std::vector<double>& x, const std::vector<double>& y)
{
    state.PointCount = static_cast<int>(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        state.PointX[k] = x[k];
        state.PointY[k] = y[k];
    }
}

// The abscissae of the surface's columns at the state's zoom.
void SurfaceRange(Fixture& f)
{
    const double half = static_cast<double>(W) / 2 / std::fabs(static_cast<double>(f.state.Zoom));
    f.lo = -half;
    f.hi = half;
}

std::vector<Fixture> Fixtures()
{
    std::vector<Fixture> fixtures;
    std::mt19937_64 random(kSeed);
    const auto add = [&](std::string what, PlotState state, std::function<void(Fixture&)> range = SurfaceRange,
                         int scattered = 1000) {
        Fixture f{std::move(what), state};
        range(f);
        f.scattered = scattered;
        fixtures.push_back(f);
    };
    for (bool preset : {false, true}) {
        const std::string mode = preset ? ", preset mode" : ", points mode";
        for (std::int32_t zoom : {1, 6, 10, 37, 100, 10000}) {
            for (int count : {1, 2, 3, 7, 20, 51}) {
                PlotState spread = StateAt(zoom, preset);
                EnterSpreadPoints(spread, count);
                add(std::to_string(count) + " spread points, zoom " + std::to_string(zoom) + mode, spread);
            }
            PlotState clicked = StateAt(zoom, preset);
            std::uniform_int_distribution<int> column(0, W - 1), row(0, H - 1);
            for (int k = 0; k < 51; ++k)
                ReleaseAt(clicked, column(random), row(random));
            add("51 random clicks, zoom " + std::to_string(zoom) + mode, clicked);
            PlotState clustered = StateAt(zoom, preset);
            std::uniform_int_distribution<int> near(170, 199), edge(0, 8);
            for (int k = 0; k < 30; ++k)
                ReleaseAt(clustered, near(random), near(random));
            add("30 clicks in a 30-pixel square, zoom " + std::to_string(zoom) + mode, clustered);
            PlotState edges = StateAt(zoom, preset);
            for (int k = 0; k < 20; ++k)
                ReleaseAt(edges, k % 2 ? W - 1 - edge(random) : edge(random), k % 3 ? edge(random) : H - 1 - edge(random));
            add("20 clicks at the surface's edges, zoom " + std::to_string(zoom) + mode, edges);
        }
        // Entered at one zoom, swept at another: the points far narrower or
        // far wider than the range.
        for (auto [entry, sweep] : {std::pair{1000, 1}, std::pair{1, 1000}, std::pair{60, 2}, std::pair{3, 200}}) {
            PlotState state = StateAt(entry, preset);
            EnterSpreadPoints(state, 51);
            state.Zoom = sweep;
            add("51 points entered at zoom " + std::to_string(entry) + ", swept at " + std::to_string(sweep) + mode,
                state);
        }
    }
    // Two and three close points seen from afar: huge basis values of
    // opposite signs, a small sum.
    for (double gap : {1e-3, 1e-6, 1e-9}) {
        PlotState state = StateAt(1, false);
        SetPoints(state, {0.1, 0.1 + gap}, {1.5, 1.5 + gap});
        add("two points " + std::to_string(gap) + " apart", state);
        SetPoints(state, {-0.3, -0.3 + gap, -0.3 + 2 * gap}, {2.0, -1.0, 2.0});
        add("three points " + std::to_string(gap) + " apart", state);
    }
    // Few points, where a handful of roundings make the whole error and
    // their worst case is within reach: many abscissae each.
    for (int count : {1, 2, 3}) {
        for (std::int32_t zoom : {1, 6, 100}) {
            PlotState state = StateAt(zoom, false);
            std::uniform_int_distribution<int> column(0, W - 1), row(0, H - 1);
            for (int k = 0; state.PointCount < count; ++k)
                ReleaseAt(state, column(random), row(random));
            add(std::to_string(count) + " random clicks, zoom " + std::to_string(zoom) + ", searched", state,
                SurfaceRange, 20000);
        }
    }
    {
        // Ordinates that are zero, subnormal or huge.
        PlotState state = StateAt(10, false);
        SetPoints(state, {-1, 0, 1, 2}, {0, 4.9e-324, -1e-310, 0});
        add("zero and subnormal ordinates", state);
        SetPoints(state, {-1, 0, 1, 2}, {1e300, -1e300, 1e300, -1e300});
        add("ordinates near a double's maximum", state);
        SetPoints(state, {-1e-300, 0, 1e-300}, {1, 2, 3});
        add("abscissae near zero, 1e-300 apart", state);
    }
    {
        // A range that is a single abscissa, one that is a node, and a range
        // far wider than any surface.
        PlotState state = StateAt(6, true);
        EnterSpreadPoints(state, 51);
        const double node = state.PointX[17];
        add("a range of one node", state, [node](Fixture& f) { f.lo = f.hi = node; });
        add("a range of a million units", state, [](Fixture& f) {
            f.lo = -1e6;
            f.hi = 1e6;
        });
    }
    return fixtures;
}

// The abscissae a fixture is checked at: the range's ends, an even spread, a
// seeded scatter, and every node within the range with its neighbours.
std::vector<double> Abscissae(const Fixture& f, std::mt19937_64& random)
{
    std::vector<double> x = {f.lo, f.hi};
    constexpr int kSpread = 2000;
    for (int k = 0; k <= kSpread; ++k)
        x.push_back(f.lo + (f.hi - f.lo) * k / kSpread);
    std::uniform_real_distribution<double> anywhere(f.lo, f.hi);
    for (int k = 0; k < f.scattered; ++k)
        x.push_back(anywhere(random));
    for (int k = 0; k < f.state.PointCount; ++k) {
        double near = f.state.PointX[k];
        for (int step = 0; step < 3; ++step) {
            x.push_back(near);
            near = std::nextafter(near, std::numeric_limits<double>::infinity());
        }
        near = f.state.PointX[k];
        for (int step = 0; step < 3; ++step)
            x.push_back(near = std::nextafter(near, -std::numeric_limits<double>::infinity()));
        x.push_back(f.state.PointX[k] + 1e-9);
        x.push_back(f.state.PointX[k] - 1e-7);
    }
    std::erase_if(x, [&f](double v) { return !(v >= f.lo && v <= f.hi); });
    return x;
}

struct Check {
    long long enclosed = 0;    // abscissae with a finite radius
    long long violations = 0;  // of those, exact values outside it
    double worst = 0;          // the largest |exact - value| / radius
    std::string first;         // the first violation
};

// Every fixture, with the radius scaled by `scale`; or up to the first
// violation only.
Check CheckFixtures(double scale, bool untilViolated = false)
{
    Check check;
    std::mt19937_64 random(kSeed);
    int usable = 0;
    for (const Fixture& f : Fixtures()) {
        if (untilViolated && check.violations > 0)
            return check;
        LagrangeEnclosure enclosure(f.state, f.lo, f.hi);
        if (!enclosure.Usable())
            continue;
        ++usable;
        enclosure.ScaleRadiusForTesting(scale);
        const std::vector<double> x = Abscissae(f, random);
        for (std::size_t first = 0; first < x.size(); first += LagrangeEnclosure::Lanes) {
            double lanes[LagrangeEnclosure::Lanes];
            for (std::size_t k = 0; k < LagrangeEnclosure::Lanes; ++k)
                lanes[k] = x[std::min(first + k, x.size() - 1)];
            double value[LagrangeEnclosure::Lanes];
            double radius[LagrangeEnclosure::Lanes];
            enclosure.Enclose(lanes, value, radius);
            for (std::size_t k = 0; k < LagrangeEnclosure::Lanes && first + k < x.size(); ++k) {
                double exact = 0;
                try {
                    exact = LagrangeValue(f.state, lanes[k]);
                } catch (const Exception& e) {
                    ADD_FAILURE() << f.what << ": LagrangeValue raised \"" << e.Message() << "\" at " << lanes[k]
                                  << " of a usable enclosure's range";
                    continue;
                }
                if (!std::isfinite(radius[k]))
                    continue;
                ++check.enclosed;
                const long double off = std::fabs(static_cast<long double>(exact) - value[k]);
                if (radius[k] > 0)
                    check.worst = std::max(check.worst, static_cast<double>(off / radius[k]));
                if (off > radius[k]) {
                    if (check.violations++ == 0)
                        check.first = f.what + ": at x = " + std::to_string(lanes[k]) + " exact " +
                                      std::to_string(exact) + ", enclosure " + std::to_string(value[k]) + " +- " +
                                      std::to_string(radius[k]);
                }
            }
        }
    }
    EXPECT_GT(usable, 100) << "too few fixtures are covered to say anything";
    return check;
}

// The largest |exact - value| / radius the fixtures reach: on few points,
// where a handful of roundings make the whole error, about 0.4.
constexpr double kSharpest = 0.35;

TEST(LagrangeEnclosure, HoldsTheExactValueWhereverItGivesARadius)
{
    const Check check = CheckFixtures(1.0);
    EXPECT_EQ(check.violations, 0) << check.first;
    EXPECT_GT(check.enclosed, 500000);
    // Not needlessly loose either: a radius twice as wide would settle fewer
    // rows, and would show here.
    EXPECT_GT(check.worst, kSharpest) << "the radius is wider than the fixtures have ever needed";
}

// The fixtures must tell a radius that is too small: cut to a third (below
// the largest ratio they reach, inverted) it lets exact values out. A mere
// halving they do not catch (no fixture comes within half of the proven
// worst case, which adds up every rounding at its largest and in the same
// sense): the searched cases below do.
TEST(LagrangeEnclosure, ARadiusTooSmallIsCaught)
{
    const Check check = CheckFixtures(1.0 / 3, true);
    EXPECT_GT(check.violations, 0) << "a radius cut to a third went unnoticed (largest ratio " << check.worst << ")";
}

// The cases nearest the bound that enclosure_search (tests/search) has
// found, each the end of a climb from random tables: mostly a few points very
// close together seen from some way off, where huge basis values of opposite
// signs cancel, and the roundings of both evaluations line up. The
// enclosure's range is the abscissa alone: the range changes the radius only
// through its term for underflow, some 2^-1070 here.
struct NearTheBound {
    const char* what;
    bool presetMode;
    double at;
    std::vector<double> x;
    std::vector<double> y;  // points mode only
};

const std::vector<NearTheBound>& CasesNearTheBound()
{
    static const std::vector<NearTheBound> cases = {
        {"two points within 2^-25, seen from 2^0 away, points mode (|exact - value| / radius 0.52)",
         false, -0x1.5adc5cfc37e4fp-1,
         {-0x1.b5ec9ad84f85fp+0, -0x1.b5ec9b692c49ep+0},
         {-0x1.2b81bddc9b26dp-1, -0x1.2b81a6e1458b8p-1}},
        {"three points within 2^-19, seen from 2^2 away, points mode (|exact - value| / radius 0.81)",
         false, 0x1.b88c675f0e003p+2,
         {0x1.5f87a5da0118ep+1, 0x1.5f879611912efp+1, 0x1.5f879682f415dp+1},
         {0x1.d0a764a01282fp+1, 0x1.d0b221ba7501ap+1, 0x1.d0bd98485e363p+1}},
        {"four points within 2^6, seen from 2^1 away, points mode (|exact - value| / radius 0.56)",
         false, -0x1.e3d26c52042bep+3,
         {-0x1.b856ee83f014fp+4, -0x1.146770ce7b98cp+4, 0x1.53df9e466531ep+4, 0x1.404682c730d74p+0},
         {0x1.b0b3b625bf87ep+0, -0x1.ff84a7062e0b6p+1, 0x1.0ff55d2699a3bp-3, -0x1.51084e6c9e0ep+1}},
        {"six points within 2^-11, seen from 2^2 away, points mode (|exact - value| / radius 0.56)",
         false, 0x1.12995cc1919d4p+2,
         {-0x1.27f9824149e29p+0, -0x1.27f0ad130296ap+0, -0x1.27e79170e9416p+0, -0x1.27e7b039bb6fdp+0,
          -0x1.27d8dfed7cd07p+0, -0x1.27d05a33edb3p+0},
         {0x1.a7a618b5c9212p+0, 0x1.a7cc48be918dfp+0, 0x1.a7cc0990d8c18p+0, 0x1.a7993eb5b324p+0, 0x1.a7acfa7bf3c8dp+0,
          0x1.a76da1a29b8b3p+0}},
        {"two points within 2^-12, seen from 2^4 away, preset mode (|exact - value| / radius 0.51)",
         true, -0x1.0042b58b9541bp+4,
         {0x1.fa17eac42f62p-2, 0x1.fa526406e8f1fp-2},
         {}},
        {"three points within 2^-19, seen from 2^0 away, preset mode (|exact - value| / radius 0.76)",
         true, -0x1.3687181865febp-1,
         {-0x1.a589925263466p+0, -0x1.a589aff51a6c3p+0, -0x1.a589b076d2a8ap+0},
         {}},
        {"four points within 2^-11, seen from 2^2 away, preset mode (|exact - value| / radius 0.59)",
         true, -0x1.828a29041a76ap+1,
         {0x1.03c1dd70c4a37p+1, 0x1.03c5e1a333745p+1, 0x1.03c5e0dc130bbp+1, 0x1.03ce64548fb2cp+1},
         {}},
        {"eight points within 2^-10, seen from 2^2 away, preset mode (|exact - value| / radius 0.48)",
         true, -0x1.b333eb6a14f7p+1,
         {0x1.edcb2a4e74561p+0, 0x1.edd4bf52d18dfp+0, 0x1.eddb4490fa238p+0, 0x1.ede3a231f4326p+0,
          0x1.ede3ccfb8bfd2p+0, 0x1.edf6e7578e9a1p+0, 0x1.ee089c8db8a75p+0, 0x1.ee024c7167db1p+0},
         {}},
    };
    return cases;
}

struct Enclosed {
    double exact = 0;
    double value = 0;
    double radius = 0;
    bool usable = false;
};

// The enclosure's value and radius at x alone (in every lane).
void EncloseAt(const LagrangeEnclosure& enclosure, double x, double& value, double& radius)
{
    double lanes[LagrangeEnclosure::Lanes];
    double values[LagrangeEnclosure::Lanes];
    double radii[LagrangeEnclosure::Lanes];
    std::fill(lanes, lanes + LagrangeEnclosure::Lanes, x);
    enclosure.Enclose(lanes, values, radii);
    value = values[0];
    radius = radii[0];
}

Enclosed EncloseCase(const NearTheBound& c, double scale)
{
    PlotState state = StateAt(1, c.presetMode);
    SetPoints(state, c.x, c.presetMode ? std::vector<double>(c.x.size(), 0) : c.y);
    Enclosed out;
    LagrangeEnclosure enclosure(state, c.at, c.at);
    if (!enclosure.Usable())
        return out;
    enclosure.ScaleRadiusForTesting(scale);
    out.exact = LagrangeValue(state, c.at);
    EncloseAt(enclosure, c.at, out.value, out.radius);
    out.usable = true;
    return out;
}

bool Holds(const Enclosed& e)
{
    return std::fabs(static_cast<long double>(e.exact) - e.value) <= e.radius;
}

TEST(LagrangeEnclosure, HoldsTheExactValueInTheCasesNearestItsBound)
{
    for (const NearTheBound& c : CasesNearTheBound()) {
        const Enclosed e = EncloseCase(c, 1.0);
        ASSERT_TRUE(e.usable) << c.what;
        ASSERT_TRUE(std::isfinite(e.radius)) << c.what;
        EXPECT_TRUE(Holds(e)) << c.what << ": exact " << std::hexfloat << e.exact << ", enclosure " << e.value
                              << " +- " << e.radius;
    }
}

// These cases tell a radius cut to half, in either mode, and one cut to
// four fifths (three quarters in preset mode). Should the enclosure's
// arithmetic change (another order of the sum, other weights), they are no
// longer the worst: run enclosure_search again and record what it finds.
TEST(LagrangeEnclosure, ARadiusCutToHalfOrToFourFifthsIsCaught)
{
    for (auto [scale, presetMode] :
         {std::pair{0.5, false}, std::pair{0.5, true}, std::pair{0.8, false}, std::pair{0.75, true}}) {
        bool caught = false;
        for (const NearTheBound& c : CasesNearTheBound())
            if (c.presetMode == presetMode)
                caught = caught || !Holds(EncloseCase(c, scale));
        EXPECT_TRUE(caught) << "a radius cut to " << scale << " went unnoticed in "
                            << (presetMode ? "preset" : "points") << " mode";
    }
}

// Samples of the sweep where a radius cut to half would settle the row
// wrongly, found by enclosure_search with a zoom: the radius as proven leaves
// the row to the exact evaluation (or settles it rightly), the halved one
// settles it in a row where the plain sweep draws nothing in that column. At
// these zooms every sample on the surface is in the sweep's one batch, so
// the enclosure's range is from the first of them to the last.
TEST(LagrangeEnclosure, AHalvedRadiusWouldDrawASampleOfTheSweepInAnotherRow)
{
    struct Case {
        const char* what;
        std::int32_t zoom;
        bool presetMode;
        double at;
        std::vector<double> x;
        std::vector<double> y;
    } cases[] = {
        {"three points, zoom 100, preset mode (|exact - value| / radius 0.57)", 100, true, 0x1.051eb85096f1cp+0,
         {-0x1.1851e84a8e1fcp+1, -0x1.061475ed6e0d8p+3, -0x1.061475ed6deffp+3},
         {}},
        {"three points, zoom 50, preset mode (|exact - value| / radius 0.53)", 50, true, 0x1.c3d70a3d4355bp+1,
         {-0x1.f5b7019803915p-2, 0x1.828f683f252fdp+0, 0x1.828f683f25a7fp+0},
         {}},
        {"three points, zoom 100, points mode (|exact - value| / radius 0.53)", 100, false, 0x1.5eb851ea308b7p+0,
         {-0x1.53333333d96eep+1, -0x1.4cc439ac6d47cp-1, -0x1.4cbe3ac2557c8p-1},
         {0x1.8ed396aaf908p+25, 0x1.8ed8b7bc6248ep+25, 0x1.8ed7913bd10ecp+25}},
        {"three points, zoom 100, points mode (|exact - value| / radius 0.54)", 100, false, -0x1.b333333487c72p+0,
         {-0x1.5ae147ae9ab6ep+1, -0x1.36b85021bd55fp+3, -0x1.36b84d25b027ap+3},
         {-0x1.7291cd2144cffp+22, -0x1.729977ec29bedp+22, -0x1.729995d3b30c5p+22}},
    };
    constexpr TColor kBackground = 0x01000000;  // no colour of the plot has this bit
    for (const Case& c : cases) {
        PlotState state = StateAt(c.zoom, c.presetMode);
        SetPoints(state, c.x, c.presetMode ? std::vector<double>(c.x.size(), 0) : c.y);
        state.Red = 7;
        std::vector<double> samples;
        const SweepRange range = SweepRangeFor(c.zoom);
        for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x))
            if (IsSurfaceColumn(state, ColumnAt(state, x)))
                samples.push_back(x);
        ASSERT_NE(std::find(samples.begin(), samples.end(), c.at), samples.end())
            << c.what << ": not a sample the sweep evaluates";
        LagrangeEnclosure enclosure(state, samples.front(), samples.back());
        ASSERT_TRUE(enclosure.Usable()) << c.what;
        const double exact = LagrangeValue(state, c.at);
        const std::int64_t exactRow = RoundPixel(WorldToScreenY(state, exact));
        const RowFilter rows(state);
        const auto decide = [&](double scale) {
            enclosure.ScaleRadiusForTesting(scale);
            double value = 0;
            double radius = 0;
            EncloseAt(enclosure, c.at, value, radius);
            return rows.Decide(value, radius);
        };
        const RowFilter::Decision proven = decide(1.0);
        EXPECT_TRUE(proven.verdict == RowFilter::Verdict::Undecided ||
                    (proven.verdict == RowFilter::Verdict::Row && proven.row == exactRow))
            << c.what << ": the proven radius settles a row the exact value does not have";
        const RowFilter::Decision halved = decide(0.5);
        ASSERT_EQ(halved.verdict, RowFilter::Verdict::Row) << c.what << ": the halved radius settles nothing";
        EXPECT_NE(halved.row, exactRow) << c.what << ": the halved radius settles the right row";

        MemorySurface plain(W, H, kBackground);
        ASSERT_TRUE(PlainSweep(plain, state, Curve::Lagrange).completed) << c.what;
        const auto column = static_cast<int>(ColumnAt(state, c.at));
        EXPECT_EQ(plain.Pixel(column, halved.row), kBackground)
            << c.what << ": the plain sweep draws that pixel anyway, the picture would not change";
        MemorySurface fast(W, H, kBackground);
        SweepCurve(fast, state, Curve::Lagrange);
        EXPECT_EQ(fast.Pixels(), plain.Pixels()) << c.what << ": the sweep's picture is not the plain sweep's";
    }
}

// Where the bound cannot be shown (a stored basis value could leave a
// double's range, the preset function fails, the table is not one of
// distinct finite points) the enclosure says so rather than guessing.
TEST(LagrangeEnclosure, IsNotUsableWhereItsBoundIsNotShown)
{
    struct Case {
        const char* what;
        std::vector<double> x;
        std::vector<double> y;
        double lo, hi;
        bool presetMode;
    } cases[] = {
        {"repeated abscissa", {0, 1, 1}, {1, 2, 3}, -1, 1, false},
        {"NaN abscissa", {0, NAN, 2}, {1, 2, 3}, -1, 1, false},
        {"infinite ordinate", {0, 1, 2}, {1, INFINITY, 3}, -1, 1, false},
        {"infinite abscissa, preset mode", {0, INFINITY}, {0, 0}, -1, 1, true},
        {"NaN range", {0, 1}, {1, 2}, NAN, 1, false},
        {"inverted range", {0, 1}, {1, 2}, 1, -1, false},
        {"51 points a millionth apart over a range of 100", {}, {}, -50, 50, false},
    };
    for (Case& c : cases) {
        PlotState state = StateAt(10, c.presetMode);
        if (c.x.empty())
            for (int k = 0; k < PointCapacity; ++k) {
                c.x.push_back(1 + 1e-6 * k);
                c.y.push_back(k % 2);
            }
        SetPoints(state, c.x, c.y);
        EXPECT_FALSE(LagrangeEnclosure(state, c.lo, c.hi).Usable()) << c.what;
    }
    PlotState none = StateAt(10, false);
    EXPECT_TRUE(LagrangeEnclosure(none, -1, 1).Usable()) << "no points: the polynomial 0";
}
}  // namespace
