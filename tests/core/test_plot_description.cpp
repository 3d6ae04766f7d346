// The plot in words: what the empty plot and each sweep tell the surface.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "MemorySurface.h"
#include "PlotDescription.h"
#include "Plotting.h"

namespace {
// Keeps what the plot layer tells it.
class ListeningSurface : public MemorySurface {
public:
    // The size matches the one State() gives the plot state, so painting and sweeping use the same
    // box.
    ListeningSurface() : MemorySurface(369, 345) {}
    void NoteEmptyPlot() override { told.push_back("empty"); }
    void NoteCurve(const std::string& curve, const CurveTrace&) override { told.push_back(curve); }
    // Keeps the address only, so the state passed in must outlive any later use of the list.
    void NoteState(const PlotState& state) override { states.push_back(&state); }
    std::vector<std::string> told;
    std::vector<const PlotState*> states;
};

// The creation defaults at the design size: zoom 10, colour 100, 20, 70 and preset mode on.
PlotState State()
{
    PlotState state;
    InitPlotState(state, 369, 345);
    return state;
}
}  // namespace

// The wording depends on the curve, the mode and the count. The sine ignores the point count, as
// its case with 3 points shows, while the polynomial names its points as taken from sin x or as
// entered, with a singular form for one. Colours are told as drawn, by their low byte, so 300, -1,
// 256 reads 44, 255, 0, whereas the zoom keeps its sign.
TEST(PlotDescription, TellsEachCurveAsDrawn)
{
    struct Case {
        const char* what;
        Curve curve;
        int points;
        bool presetMode;
        int zoom, red, green, blue;
        bool whole;
        const char* text;
    };
    const Case cases[] = {
        {"the sine", Curve::Preset, 0, true, 10, 100, 20, 100, true, "sin x, zoom 10, colore 100, 20, 100"},
        {"components by their low byte", Curve::Preset, 3, true, -7, 300, -1, 256, true,
         "sin x, zoom -7, colore 44, 255, 0"},
        {"the polynomial of the sine", Curve::Lagrange, 5, true, 10, 1, 2, 3, true,
         "polinomio di Lagrange per 5 punti di sin x, zoom 10, colore 1, 2, 3"},
        {"the polynomial of the points", Curve::Lagrange, 51, false, 40, 0, 0, 0, true,
         "polinomio di Lagrange per 51 punti inseriti, zoom 40, colore 0, 0, 0"},
        {"one point", Curve::Lagrange, 1, false, 10, 0, 0, 0, true,
         "polinomio di Lagrange per 1 punto inserito, zoom 10, colore 0, 0, 0"},
        {"ended by an error", Curve::Preset, 0, true, 10, 100, 20, 100, false,
         "sin x, zoom 10, colore 100, 20, 100, interrotto da un errore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlotState state = State();
        state.PointCount = c.points;
        state.PresetMode = c.presetMode;
        state.Zoom = c.zoom;
        state.Red = c.red;
        state.Green = c.green;
        state.Blue = c.blue;
        EXPECT_EQ(CurveDescription(state, c.curve, c.whole), c.text);
    }
}

// The count and the list are separate arguments because the list may hold only the latest curves.
// When it is shorter than the count, the text says how many are listed: 12 curves with two
// descriptions gives "le ultime 2". No curve and a single curve have wordings of their own.
TEST(PlotDescription, CountsTheCurvesAndTellsTheLastOnes)
{
    EXPECT_EQ(CurveDrawnText("sin x, zoom 10, colore 100, 20, 100"),
              "Curva disegnata: sin x, zoom 10, colore 100, 20, 100.");
    EXPECT_EQ(PlotDescription(0, {}), "Assi cartesiani, nessuna curva.");
    EXPECT_EQ(PlotDescription(1, {"a"}), "Assi cartesiani, una curva: a.");
    EXPECT_EQ(PlotDescription(3, {"a", "b", "c"}), "Assi cartesiani, 3 curve: a; b; c.");
    EXPECT_EQ(PlotDescription(12, {"c", "d"}), "Assi cartesiani, 12 curve, le ultime 2: c; d.");
}

// The surface is told once for the painted plot and once for each sweep, in call order. The same
// state object serves all the calls, so the three recorded pointers must be equal even though its
// zoom changes in between.
TEST(PlotDescription, ThePlotAndEverySweepTellTheSurface)
{
    ListeningSurface surface;
    PlotState state = State();
    PaintPlotSurface(surface, state);
    SweepCurve(surface, state, Curve::Preset);
    // A sweep that no sample of reaches the plot is told all the same.
    state.Zoom = 0;
    SweepCurve(surface, state, Curve::Preset);
    EXPECT_EQ(surface.told, (std::vector<std::string>{"empty", "sin x, zoom 10, colore 100, 20, 70",
                                                      "sin x, zoom 0, colore 100, 20, 70"}));
    // The state itself, not a copy, before each: its zoom can be read later.
    EXPECT_EQ(surface.states, (std::vector<const PlotState*>{&state, &state, &state}));

    // One ended by the preset function's error is told as such, and the error
    // still reaches the caller.
    state.Zoom = 10;
    // The sweep at zoom 0 ended without an exception, so the zoom is set back to 10 for the
    // samples to reach the polynomial.
    state.PresetMode = true;
    state.PointCount = 1;
    // In preset mode the ordinate is the sine of the abscissa, and the sine of infinity raises
    // ETrigError.
    state.PointX[0] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(SweepCurve(surface, state, Curve::Lagrange), ETrigError);
    // The note must have been made before the exception left SweepCurve, with the ending that
    // CurveDescription adds when the curve is not whole.
    EXPECT_EQ(surface.told.back(), "polinomio di Lagrange per 1 punto di sin x, zoom 10, colore 100, 20, 70, "
                                   "interrotto da un errore");
}
