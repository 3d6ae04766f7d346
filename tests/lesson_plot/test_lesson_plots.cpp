// What the lesson's plots do without a reference: refusals, the empty
// table, the decades and the sentences.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Convert.h"
#include "Curves.h"
#include "LessonPlots.h"
#include "LessonPrecision.h"
#include "MemorySurface.h"

namespace {
// Checks nothing, so malformed tables reach the code under test as written.
LessonTable Table(std::vector<double> x, std::vector<double> y, bool preset)
{
    return {std::move(x), std::move(y), preset};
}

// Ascending, with some abscissae on the nodes used below, some between them and some beyond.
const std::vector<double> kColumns = {-2, -1, -0.5, 0.25, 1, 2};
}  // namespace

// Each table breaks one rule: unequal sizes, a repeated abscissa, an infinite abscissa, a NaN
// ordinate.
TEST(LessonPlots, BadTablesAndIndicesAreRefused)
{
    EXPECT_THROW(LessonCurves(Table({1, 2}, {1}, false), kColumns), std::invalid_argument);
    EXPECT_THROW(LessonCurves(Table({1, 1}, {1, 2}, false), kColumns), std::invalid_argument);
    EXPECT_THROW(LessonCurves(Table({1, std::numeric_limits<double>::infinity()}, {1, 2}, false), kColumns),
                 std::invalid_argument);
    EXPECT_THROW(LessonCurves(Table({1, 2}, {1, std::numeric_limits<double>::quiet_NaN()}, false), kColumns),
                 std::invalid_argument);
    // A valid table of two points, so the index alone is at fault: 2 is the first past the end and
    // -1 lies before the start. The infinite abscissa is tried with the valid index 0.
    const LessonTable table = Table({0, 1}, {1, 2}, false);
    MemorySurface surface(50, 40);
    EXPECT_THROW(DrawBasisPlot(surface, table, kColumns, 2), std::out_of_range);
    EXPECT_THROW(DrawBasisPlot(surface, table, kColumns, -1), std::out_of_range);
    EXPECT_THROW(BasisValueAt(table, 2, 0.5), std::out_of_range);
    EXPECT_THROW(BasisValueAt(table, 0, std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(BasisPlotDescription(table, 5), std::out_of_range);
}

// Runs with both values of the preset flag, since they choose different curves and decades.
TEST(LessonPlots, NoPointsShowAnEmptyFieldAndNoMaximum)
{
    for (bool preset : {false, true}) {
        const LessonCurves curves(Table({}, {}, preset), kColumns);
        for (LessonCurve c : {LessonCurve::Error, LessonCurve::Bound, LessonCurve::Floor, LessonCurve::Lebesgue})
            EXPECT_FALSE(curves.Maximum(c));
        EXPECT_FALSE(curves.LostDigits());
        MemorySurface surface(20, 10);
        DrawErrorPlot(surface, curves);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                // The frame must be black even without points. Inside, grid lines are allowed but
                // no curve colour is.
                const TColor p = surface.Pixel(x, y);
                if (x == 0 || y == 0 || x == 19 || y == 9)
                    EXPECT_EQ(p, clBlack);
                else
                    EXPECT_TRUE(p == clWhite || p == LessonGridColor) << x << "," << y;
            }
        EXPECT_NE(ErrorPlotDescription(curves).find("nessun punto"), std::string::npos);
    }
    // A freshly initialised state has no points, so there is no precision to measure.
    PlotState state;
    InitPlotState(state, 369, 345);
    EXPECT_FALSE(MeasurePrecision(state));
}

// The ordinates play no part in this function, which depends on the abscissae alone.
TEST(LessonPlots, ClickedPointsShowOnlyTheLebesgueFunctionFromOne)
{
    // Lebesgue(x) through 0, 1, 3: 1 at the nodes, largest at x = -2 of these.
    const LessonCurves curves(Table({0, 1, 3}, {5, -1, 2}, false), {-2, 0, 0.5, 1, 2, 3});
    EXPECT_FALSE(curves.Maximum(LessonCurve::Error));
    EXPECT_FALSE(curves.Maximum(LessonCurve::Bound));
    ASSERT_TRUE(curves.Maximum(LessonCurve::Lebesgue));
    // l0(-2) = 5, l1(-2) = -5, l2(-2) = 1: the sum of sizes 11.
    DecimalSeparator = ',';
    EXPECT_EQ(curves.Maximum(LessonCurve::Lebesgue)->Text, "11");
    // Column 1 is x = 0, a node: one basis polynomial is 1 there and the others are 0, so the sum
    // is exactly 1.
    EXPECT_EQ(curves.Value(LessonCurve::Lebesgue, 1), 1.0);
    // The basis polynomials add up to 1, so the sum of their sizes cannot fall below 1 and the
    // scale can start at 10^0. The maximum 11 lies between 10^1 and 10^2, which makes the top 2.
    const DecadeRange decades = ErrorPlotDecades(curves);
    EXPECT_EQ(decades.Bottom, 0);
    EXPECT_EQ(decades.Top, 2);
}

TEST(LessonPlots, TheSentencesTellScaleColoursAndMaxima)
{
    // The separator is global and the sentences follow it; the last expectation needs the comma in
    // 0,5.
    DecimalSeparator = ',';
    const LessonCurves points(Table({0, 1, 3}, {5, -1, 2}, false), {-2, 0, 0.5, 1, 2, 3});
    EXPECT_EQ(ErrorPlotDescription(points),
              "Grafico logaritmico da 1E0 a 1E2: funzione di Lebesgue per 3 punti (massimo 11).");
    // One point checks the singular wording. The maximum's digits are left out of the comparison,
    // which stops just before them.
    const LessonTable one = Table({0.5}, {PresetValue(0.5)}, true);
    const std::string sentence = ErrorPlotDescription(LessonCurves(one, {0.5, 1}));
    EXPECT_NE(sentence.find("per 1 punto di sin x, errore |sin x - p(x)| in rosso (massimo "), std::string::npos)
        << sentence;
    // The index counts from 0 but the sentence from 1, so index 1 is called point 2.
    EXPECT_EQ(BasisPlotDescription(Table({0, 1, 3}, {5, -1, 2}, false), 1),
              "Grafico da -2 a 2 del polinomio di base del punto 2 (x = 1): vale 1 nel suo nodo e 0 negli altri 2.");
    // With two points the ending is singular, for the one other node.
    EXPECT_EQ(BasisPlotDescription(Table({0, 1}, {5, -1}, false), 0),
              "Grafico da -2 a 2 del polinomio di base del punto 1 (x = 0): vale 1 nel suo nodo e 0 nell'altro.");
    // With a single point there is no other node, and the clause about zeros disappears.
    EXPECT_EQ(BasisPlotDescription(one, 0),
              "Grafico da -2 a 2 del polinomio di base del punto 1 (x = 0,5): vale 1 nel suo nodo.");
}
