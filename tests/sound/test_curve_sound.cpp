// The curve heard: the sound of real sweeps' traces, measured back from the
// buffer column by column (pitch by zero crossings, pan by the channels'
// levels), against the mapping of the rows the sweep drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "CurveSound.h"
#include "DesignState.h"
#include "FloatEnv.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "Plotting.h"

namespace {
// A surface that keeps what it is told of each curve.
class TracingSurface : public MemorySurface {
public:
    TracingSurface() : MemorySurface(369, 345, clWhite) {}
    void NoteCurve(const std::string&, const CurveTrace& trace) override { traces.push_back(trace); }
    std::vector<CurveTrace> traces;
};

struct Point {
    double x, y;
};

struct CurveCase {
    const char* name;
    int zoom;
    Curve curve;
    std::vector<Point> points;  // the polynomial's, entered points
    bool leavesPlot;            // some columns are silent
    bool allBelow;              // every lit column below the axis
};

// Its name, for the test's name (which CTest lists once and runs again).
void PrintTo(const CurveCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<CurveCase> Cases()
{
    return {
        {"sine_zoom_1", 1, Curve::Preset, {}, true, false},  // 11 columns of the plot
        {"sine_zoom_20", 20, Curve::Preset, {}, false, false},
        {"sine_zoom_1000", 1000, Curve::Preset, {}, true, false},  // a dot each 10 columns, beyond the plot at its ends
        {"parabola_leaving", 20, Curve::Lagrange, {{-2, 0}, {0, 1}, {2, 0}}, true, false},
        {"line_below", 20, Curve::Lagrange, {{-3, -5}, {3, -6}}, false, true},
    };
}

CurveTrace TraceOf(const CurveCase& c)
{
    PlotState state = DesignState(c.zoom);
    state.PresetMode = false;
    state.Red = 200;
    state.Green = 10;
    state.Blue = 10;
    for (const Point& p : c.points) {
        state.PointX[static_cast<std::size_t>(state.PointCount)] = p.x;
        state.PointY[static_cast<std::size_t>(state.PointCount)] = p.y;
        ++state.PointCount;
    }
    TracingSurface surface;
    SweepCurve(surface, state, c.curve);
    EXPECT_EQ(surface.traces.size(), 1u);
    const CurveTrace& trace = surface.traces.at(0);
    // The trace is the pixels drawn: in each column the topmost and
    // bottommost of the curve's colour (on a blank surface), or none.
    const TColor colour = RGB(state.Red, state.Green, state.Blue);
    EXPECT_EQ(trace.Width(), surface.Width());
    EXPECT_EQ(trace.height, surface.Height());
    for (int x = 0; x < surface.Width(); ++x) {
        TraceColumn drawn;
        for (int y = 0; y < surface.Height(); ++y)
            if (surface.Pixel(x, y) == colour) {
                drawn.top = drawn.top < 0 ? y : drawn.top;
                drawn.bottom = y;
            }
        const TraceColumn& traced = trace.columns.at(static_cast<std::size_t>(x));
        EXPECT_EQ(traced.top, drawn.top) << "column " << x;
        EXPECT_EQ(traced.bottom, drawn.bottom) << "column " << x;
    }
    return trace;
}

std::size_t Frames(const std::vector<std::int16_t>& sound)
{
    return sound.size() / 2;
}

// One channel of a column's frames.
std::vector<double> Channel(const std::vector<std::int16_t>& sound, std::size_t first, std::size_t frames, int channel)
{
    std::vector<double> v;
    for (std::size_t i = first; i < first + frames && 2 * i + 1 < sound.size(); ++i)
        v.push_back(sound[2 * i + static_cast<std::size_t>(channel)]);
    return v;
}

// The pitch from the zero crossings within the frames (placed between
// samples by linear interpolation); 0 where there are fewer than three.
double MeasuredPitch(const std::vector<double>& v)
{
    // Samples faded to 0 at a tone's edges are passed over.
    std::vector<double> crossings;
    std::size_t last = v.size();
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == 0)
            continue;
        if (last < v.size() && (v[last] < 0) != (v[i] < 0))
            crossings.push_back(static_cast<double>(last) +
                                static_cast<double>(i - last) * v[last] / (v[last] - v[i]));
        last = i;
    }
    if (crossings.size() < 3)
        return 0;
    const double halfPeriods = static_cast<double>(crossings.size() - 1);
    return SoundRate * halfPeriods / (2 * (crossings.back() - crossings.front()));
}

double Rms(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x * x;
    return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

double Peak(const std::vector<double>& v)
{
    double peak = 0;
    for (double x : v)
        peak = std::max(peak, std::abs(x));
    return peak;
}

class CurveSoundOfSweep : public ::testing::TestWithParam<CurveCase> {
protected:
    void SetUp() override { SetFloatEnvironment(); }
};

TEST_P(CurveSoundOfSweep, PitchPanTimbreAndSilenceFollowTheDrawnRows)
{
    const CurveCase& c = GetParam();
    CurveTrace trace = TraceOf(c);
    trace.marks.clear();  // the ticks are checked on their own
    const int width = trace.Width();
    ASSERT_EQ(width, 369);
    const std::vector<std::int16_t> sound = CurveSound(trace, 1.0);
    const std::size_t n = FramesPerColumn(width, 1.0);
    ASSERT_EQ(sound.size(), 2 * n * static_cast<std::size_t>(width));
    EXPECT_NEAR(static_cast<double>(sound.size() / 2) / SoundRate, CurveSeconds, 0.05);
    const std::vector<double> rows = HeardRows(trace);
    const auto heard = [&](int col) { return col >= 0 && col < width && !std::isnan(rows[static_cast<std::size_t>(col)]); };
    int lit = 0, unlit = 0, below = 0;
    for (int col = 0; col < width; ++col) {
        SCOPED_TRACE("column " + std::to_string(col));
        const TraceColumn& column = trace.columns[static_cast<std::size_t>(col)];
        if (column.Lit()) {
            EXPECT_EQ(rows[static_cast<std::size_t>(col)], (column.top + column.bottom) / 2.0);
        }
        const std::size_t first = n * static_cast<std::size_t>(col);
        const std::vector<double> left = Channel(sound, first, n, 0);
        const std::vector<double> right = Channel(sound, first, n, 1);
        if (!heard(col)) {
            ++unlit;
            // Silent, but for the click where the curve has just left.
            const auto from = [](const std::vector<double>& v, std::size_t begin, std::size_t end) {
                return std::vector<double>(v.begin() + static_cast<long>(begin), v.begin() + static_cast<long>(end));
            };
            EXPECT_EQ(Peak(from(left, ClickFrames, n)) + Peak(from(right, ClickFrames, n)), 0);
            const double click = Peak(from(left, 0, ClickFrames)) + Peak(from(right, 0, ClickFrames));
            if (heard(col - 1))
                EXPECT_GT(click, 3000);
            else
                EXPECT_EQ(click, 0);
            continue;
        }
        ++lit;
        const double row = rows[static_cast<std::size_t>(col)];
        const double expected = PitchOfRow(row, trace.height);
        const std::vector<double>& louder = Rms(left) > Rms(right) ? left : right;
        EXPECT_NEAR(MeasuredPitch(louder) / expected, 1.0, 0.02) << "row " << row;
        // Equal power: right/left = tan(pan * pi / 2).
        const double pan = std::atan2(Rms(right), Rms(left)) / (std::numbers::pi / 2);
        EXPECT_NEAR(pan, static_cast<double>(col) / (width - 1), 0.01);
        // Below the axis the wave is harder: nearer a square, its RMS
        // nearer its peak (a sine's is 0.71 of it).
        const bool isBelow = row > trace.axisRow;
        below += isBelow;
        const bool inside = heard(col - 1) && heard(col + 1);
        if (inside && expected * static_cast<double>(n) / SoundRate >= 2) {
            if (isBelow)
                EXPECT_GT(Rms(louder) / Peak(louder), 0.8);
            else
                EXPECT_LT(Rms(louder) / Peak(louder), 0.75);
        }
    }
    EXPECT_GT(lit, 0);
    // Between the dots the curve is heard, not silence.
    if (c.zoom >= 1000) {
        EXPECT_GT(lit, 300);
    }
    EXPECT_EQ(unlit > 0, c.leavesPlot);
    if (c.allBelow) {
        EXPECT_EQ(below, lit);
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveSoundOfSweep, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

class CurveSoundMarks : public ::testing::Test {
protected:
    void SetUp() override { SetFloatEnvironment(); }
};

TEST_F(CurveSoundMarks, EachEnteredPointTicksAtTheStartOfItsColumnAndNowhereElse)
{
    const CurveTrace trace = TraceOf(Cases()[3]);
    // The points at x = -2, 0, 2, at zoom 20: columns 184 - 40, 184, 184 + 40.
    ASSERT_EQ(trace.marks, (std::vector<int>{144, 184, 224}));
    CurveTrace unmarked = trace;
    unmarked.marks.clear();
    const std::vector<std::int16_t> with = CurveSound(trace, 1.0);
    const std::vector<std::int16_t> without = CurveSound(unmarked, 1.0);
    ASSERT_EQ(with.size(), without.size());
    const std::size_t n = FramesPerColumn(trace.Width(), 1.0);
    std::vector<int> ticked;
    for (std::size_t frame = 0; frame < with.size() / 2; ++frame)
        if (with[2 * frame] != without[2 * frame] || with[2 * frame + 1] != without[2 * frame + 1]) {
            const int column = static_cast<int>(frame / n);
            EXPECT_LT(frame % n, TickFrames) << "column " << column;
            if (ticked.empty() || ticked.back() != column)
                ticked.push_back(column);
        }
    EXPECT_EQ(ticked, trace.marks);
}

TEST(CurveSoundSpeed, AFasterSpeedShortensTheCurveWithinItsLimits)
{
    const CurveTrace trace = CurveTrace::Blank(369, 345, 172);
    const auto seconds = [&](double speed) { return static_cast<double>(CurveSound(trace, speed).size() / 2) / SoundRate; };
    EXPECT_NEAR(seconds(1), 3.0, 0.01);
    EXPECT_NEAR(seconds(2), 1.5, 0.01);
    EXPECT_NEAR(seconds(0.5), 6.0, 0.01);
    EXPECT_NEAR(seconds(100), seconds(FastestSpeed), 1e-9);
    EXPECT_NEAR(seconds(0.01), seconds(SlowestSpeed), 1e-9);
}

TEST(ColumnSound, ATonePerCurveLitThereInTurnAfterADoubleTickAtAPoint)
{
    CurveTrace high = CurveTrace::Blank(369, 345, 172);
    CurveTrace low = high;
    high.Light(100, 0);
    low.Light(100, 344);
    low.Light(50, 300);
    low.Mark(50);
    // Nothing lit and no point: nothing.
    EXPECT_TRUE(ColumnSound({&high, &low}, 10).empty());
    const std::vector<std::int16_t> both = ColumnSound({&high, &low}, 100);
    ASSERT_FALSE(both.empty());
    const std::size_t half = both.size() / 4;  // each tone with its pause
    const double first = MeasuredPitch(Channel(both, 0, half * 9 / 10, 0));
    const double second = MeasuredPitch(Channel(both, half, half * 9 / 10, 0));
    EXPECT_NEAR(first / HighestPitch, 1, 0.02);
    EXPECT_NEAR(second / LowestPitch, 1, 0.02);
    // A column with an entered point begins with its ticks, then the tone.
    const std::vector<std::int16_t> marked = ColumnSound({&high, &low}, 50);
    EXPECT_TRUE(ColumnSound({&high}, 50).empty());
    CurveTrace lowUnmarked = low;
    lowUnmarked.marks.clear();
    const std::vector<std::int16_t> unmarked = ColumnSound({&high, &lowUnmarked}, 50);
    ASSERT_EQ(Frames(marked), Frames(unmarked) + 4 * TickFrames);
    EXPECT_GT(Peak(Channel(marked, 0, TickFrames, 0)), 3000);
    // The ticks' pitch: high, beyond any curve's.
    EXPECT_GT(MeasuredPitch(Channel(marked, 0, TickFrames, 0)), 1.5 * HighestPitch);
    EXPECT_NEAR(MeasuredPitch(Channel(marked, 4 * TickFrames + 400, 2000, 0)) / PitchOfRow(300, 345), 1, 0.02);
}

TEST(PitchOfRow, LogarithmicFromTheBottomRowToTheTop)
{
    EXPECT_DOUBLE_EQ(PitchOfRow(344, 345), LowestPitch);
    EXPECT_DOUBLE_EQ(PitchOfRow(0, 345), HighestPitch);
    // Each third of the height an octave.
    EXPECT_NEAR(PitchOfRow(344 - 344.0 / 3, 345), 400, 1e-9);
    EXPECT_DOUBLE_EQ(PanOfColumn(0, 369), 0);
    EXPECT_DOUBLE_EQ(PanOfColumn(368, 369), 1);
}
}  // namespace
