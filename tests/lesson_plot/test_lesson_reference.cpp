// Every number and every pixel of the lesson's plots held to MPFR at 1024
// bits (MpfrLesson.cpp), on a table of point sets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "Convert.h"
#include "Curves.h"
#include "LessonPlots.h"
#include "LessonPrecision.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "MpfrLesson.h"

namespace {
// One parameter of the suite. SetUp writes zoom and preset into the state before it calls enter,
// because the entering functions map pixels through that state.
struct PointSet {
    const char* name;
    std::int32_t zoom;
    bool preset;
    // The points, entered into a 369 x 345 plot at this zoom.
    std::function<void(PlotState&)> enter;
};

// Points at pixel columns, as a click enters them (the row gives the ordinate).
void Click(PlotState& s, std::int32_t X, std::int32_t Y)
{
    const WorldPos w = ScreenToWorld(s, X, Y);
    EnterPoint(s, w.x, w.y);
}

// Needs n of at least 2, as the step divides by n - 1. For n = 8 on [-3, 3] the abscissas are 6/7
// apart with both ends included, and the ordinates climb by 0.25 from -1 to 0.75.
void Equispaced(PlotState& s, int n, double a, double b)
{
    for (int k = 0; k < n; ++k)
        EnterPoint(s, a + (b - a) * k / (n - 1), 0.25 * k - 1);
}

// The abscissas are the roots of the Chebyshev polynomial of degree n stretched to (-half, half),
// entered from right to left: for n = 20 and half = 18 the first is 18 cos(pi/40), about 17.94.
void Chebyshev(PlotState& s, int n, double half)
{
    for (int k = 0; k < n; ++k)
        EnterPoint(s, half * std::cos((2 * k + 1) * std::numbers::pi / (2 * n)), std::sin(3.0 * k));
}

// The zooms keep the points in view: 369 columns reach about 184.5 / zoom to either side of 0, so
// 18.45 at zoom 10 holds the Chebyshev points within 18, and 3.075 at zoom 60 just holds [-3, 3].
// The columns 9 + 7k end at 359.
const PointSet kPointSets[] = {
    {"one point", 10, true, [](PlotState& s) { Click(s, 150, 100); }},
    {"two points", 10, false, [](PlotState& s) { Click(s, 100, 200); Click(s, 240, 80); }},
    {"three clicked", 10, false, [](PlotState& s) { Click(s, 100, 120); Click(s, 184, 200); Click(s, 260, 90); }},
    {"three of the sine", 10, true, [](PlotState& s) { Click(s, 100, 120); Click(s, 184, 200); Click(s, 260, 90); }},
    {"eight equispaced of the sine", 40, true, [](PlotState& s) { Equispaced(s, 8, -3, 3); }},
    {"twenty Chebyshev of the sine", 10, true, [](PlotState& s) { Chebyshev(s, 20, 18); }},
    {"clustered clicked", 10, false,
     [](PlotState& s) { for (int k = 0; k < 6; ++k) EnterPoint(s, 0.5 + k * 1e-4, k % 2 ? 1.0 : -0.5); }},
    {"clustered of the sine", 10, true,
     [](PlotState& s) { for (int k = 0; k < 6; ++k) EnterPoint(s, 0.5 + k * 1e-4, 0); }},
    {"51 Chebyshev clicked", 10, false, [](PlotState& s) { Chebyshev(s, 51, 18); }},
    {"51 on columns of the sine", 10, true, [](PlotState& s) { for (int k = 0; k < 51; ++k) Click(s, 9 + 7 * k, 172); }},
    {"51 equispaced of the sine on [-3, 3]", 60, true, [](PlotState& s) { Equispaced(s, 51, -3, 3); }},
};

// Product and reference work from the same table_ and columns_, so a difference comes from the
// computing or the drawing, not from the input. GoogleTest builds a new fixture for each test and
// parameter, so no points carry over.
class LessonReference : public testing::TestWithParam<PointSet> {
protected:
    void SetUp() override
    {
        // The separator is global and the number texts are compared whole, so it is set before any
        // is made.
        DecimalSeparator = ',';
        InitPlotState(state_, 369, 345);
        state_.Zoom = GetParam().zoom;
        state_.PresetMode = GetParam().preset;
        GetParam().enter(state_);
        // Taken last: both are derived from the state, so points or a zoom set after this would
        // not reach the curves.
        table_ = LessonTableOf(state_);
        columns_ = VisibleColumns(state_);
    }
    PlotState state_;
    LessonTable table_;
    std::vector<double> columns_;
};

TEST_P(LessonReference, MaximaAndLostDigitsAreTheExactValuesCorrectlyRounded)
{
    const LessonCurves curves(table_, columns_);
    const ReferenceCurves reference = ReferenceFor(table_, columns_, 200);
    for (LessonCurve c : {LessonCurve::Error, LessonCurve::Bound, LessonCurve::Floor, LessonCurve::Lebesgue}) {
        const std::optional<LessonNumber> maximum = curves.Maximum(c);
        // An empty reference text means that the curve has no maximum for these points, so
        // presence is checked before the text.
        const std::string& expected = reference.maxima[static_cast<int>(c)];
        ASSERT_EQ(maximum.has_value(), !expected.empty()) << static_cast<int>(c);
        if (maximum) {
            EXPECT_EQ(maximum->Text, expected) << "curve " << static_cast<int>(c);
        }
    }
    // Asserted before the value is dereferenced; unlike the maxima, lost digits are expected for
    // every point set.
    ASSERT_TRUE(curves.LostDigits());
    EXPECT_EQ(curves.LostDigits()->Text, reference.lostDigits);
    const DecadeRange decades = ErrorPlotDecades(curves);
    EXPECT_EQ(decades.Bottom, reference.decades.Bottom);
    EXPECT_EQ(decades.Top, reference.decades.Top);
}

TEST_P(LessonReference, ColumnValuesAreNearTheExactOnes)
{
    const LessonCurves curves(table_, columns_);
    const ReferenceCurves reference = ReferenceFor(table_, columns_, 200);
    // For clicked points curves 0 to 2 are left out and curve 3 alone is compared.
    for (int c = GetParam().preset ? 0 : 3; c < 4; ++c)
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            const double expected = reference.values[c][k];
            // The tolerance is relative: an expected 2e-6 allows a difference of 2e-19, and an
            // expected 0 allows none. A NaN fails too, as no comparison with it holds.
            EXPECT_LE(std::fabs(curves.Value(static_cast<LessonCurve>(c), k) - expected), 1e-13 * std::fabs(expected))
                << "curve " << c << " column " << k;
        }
}

TEST_P(LessonReference, ErrorPlotHasTheRulesPixelsAtTwoSizes)
{
    const LessonCurves curves(table_, columns_);
    for (const auto& [w, h] : {std::pair{369, 200}, std::pair{200, 150}}) {
        MemorySurface surface(w, h);
        DrawErrorPlot(surface, curves);
        const std::vector<TColor> expected = ReferenceErrorPicture(table_, columns_, w, h);
        // Counts every mismatch but reports only the first five, as wrong++ runs only when the
        // pixels differ. Pixels lie row after row: at width 369, index 370 is column 1 of row 1.
        int wrong = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (surface.Pixels()[i] != expected[i] && wrong++ < 5)
                ADD_FAILURE() << w << "x" << h << " pixel " << i % w << "," << i / w;
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(LessonReference, BasisPlotsAndValuesAreTheExactOnes)
{
    const int n = static_cast<int>(table_.X.size());
    // The first, middle and last node. With one point all three are 0, and the other node tried
    // below, (i + 1) % n, is then the node itself; for the last of several it wraps to the first.
    for (int i : {0, n / 2, n - 1}) {
        MemorySurface surface(369, 200);
        DrawBasisPlot(surface, table_, columns_, i);
        const std::vector<TColor> expected = ReferenceBasisPicture(table_, columns_, i, 369, 200);
        int wrong = 0;
        for (std::size_t p = 0; p < expected.size(); ++p)
            if (surface.Pixels()[p] != expected[p] && wrong++ < 5)
                ADD_FAILURE() << "l_" << i << " pixel " << p % 369 << "," << p / 369;
        EXPECT_EQ(wrong, 0);
        // At a column (the crosshair's), at the node itself and at another node.
        for (double x : {columns_[123], table_.X[static_cast<std::size_t>(i)], table_.X[static_cast<std::size_t>((i + 1) % n)]})
            EXPECT_EQ(BasisValueAt(table_, i, x).Text, ReferenceBasisText(table_, i, x)) << "l_" << i << "(" << x << ")";
    }
}

TEST_P(LessonReference, PrecisionIsTheLargestDifferenceAtTheDrawnSamples)
{
    const std::optional<LessonPrecision> precision = MeasurePrecision(state_);
    const std::vector<std::string> expected = ReferencePrecision(state_);
    // An empty vector in the reference means there is no precision to give; otherwise entry 0 is
    // in world units and entry 1 in pixels.
    ASSERT_EQ(precision.has_value(), !expected.empty());
    if (precision) {
        EXPECT_EQ(precision->World.Text, expected[0]);
        EXPECT_EQ(precision->Pixels.Text, expected[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(PointSets, LessonReference, testing::ValuesIn(kPointSets),
                         [](const testing::TestParamInfo<PointSet>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so the rest become underscores: "two points"
                             // gives two_points. The results must stay distinct.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
}  // namespace

namespace {
// Equispaced samples of the sine on [-3, 3], each the double PresetValue
// stores, and the columns 0.01 apart across the same interval.
LessonTable SineSamples(int n)
{
    // Filled directly, without EnterPoint, so that n may exceed what a plot's table holds. For n =
    // 51 the step is 0.12; n must be at least 2.
    LessonTable t;
    t.Preset = true;
    for (int k = 0; k < n; ++k) {
        const double x = -3 + 6.0 * k / (n - 1);
        t.X.push_back(x);
        t.Y.push_back(PresetValue(x));
    }
    return t;
}

std::vector<double> Hundredths()
{
    std::vector<double> columns;
    for (int k = 0; k <= 600; ++k)
        columns.push_back(-3 + k * 0.01);
    return columns;
}
}  // namespace

// The rounding of each sample, multiplied by the Lebesgue constant: the
// exact interpolant of the rounded samples is far from the sine although
// the bound of the formula is tiny. At 60 samples (more than the table
// holds) the error is about 6e-3; at 51 about 8.5e-7.
TEST(LessonTrap, RoundedSamplesOfTheSineAreAmplifiedByTheLebesgueConstant)
{
    DecimalSeparator = ',';
    // Brackets around the errors given above: 6e-3 lies between 1e-3 and 1e-2, and 8.5e-7 between
    // 1e-7 and 1e-5.
    const struct {
        int n;
        double leastError;
        double mostError;
    } cases[] = {{60, 1e-3, 1e-2}, {51, 1e-7, 1e-5}};
    for (const auto& c : cases) {
        const LessonTable table = SineSamples(c.n);
        const std::vector<double> columns = Hundredths();
        const LessonCurves curves(table, columns);
        const ReferenceCurves reference = ReferenceFor(table, columns, 200);
        for (LessonCurve curve : {LessonCurve::Error, LessonCurve::Bound, LessonCurve::Floor, LessonCurve::Lebesgue})
            EXPECT_EQ(curves.Maximum(curve)->Text, reference.maxima[static_cast<int>(curve)]) << c.n;
        EXPECT_EQ(curves.LostDigits()->Text, reference.lostDigits) << c.n;
        const double error = curves.Maximum(LessonCurve::Error)->Rounded;
        EXPECT_GT(error, c.leastError) << c.n;
        EXPECT_LT(error, c.mostError) << c.n;
        // The bound stays under 1e-40 while the error exceeds 1e-7, so the error cannot come from
        // the formula's remainder.
        EXPECT_LT(curves.Maximum(LessonCurve::Bound)->Rounded, 1e-40) << c.n;
        RecordProperty("error_" + std::to_string(c.n), curves.Maximum(LessonCurve::Error)->Text);
        MemorySurface surface(369, 200);
        DrawErrorPlot(surface, curves);
        EXPECT_EQ(surface.Pixels(), ReferenceErrorPicture(table, columns, 369, 200)) << c.n;
    }
}
