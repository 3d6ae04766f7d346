// The four buttons.
#include <set>
#include <utility>

#include "Curves.h"
#include "Mapping.h"
#include "Plotting.h"
#include "WindowFixture.h"

// Works the buttons as a user would: a test opens the window, fills fields or enters points by
// mouse releases, clicks, and then looks at Plot, the fields, the reported errors and the pixels.
// Expected pictures start from EmptyPlot() and take one DrawLiteralSweep for each curve, in the
// order drawn, with the values Plot held for that curve. Tests that run through a table of cases
// destroy the form at the end of each round, so that no case inherits the zoom, colour or points
// of the one before.
class Commands : public WindowFixture {};

namespace {
// The pixels of the given colour.
std::set<std::pair<int, int>> PixelsOf(const TCanvas& canvas, TColor color)
{
    // Pairs are column then row. As sets, two curves can be compared whole with == and a single
    // pixel looked up with count().
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) == color)
                pixels.insert({x, y});
    return pixels;
}

// Gives the colour as drawn, which is less than what is stored: a red of 300 comes out as 44 and a
// blue of -1 as 255. Tests that care about the stored number compare the components themselves.
TColor ColorOf(const PlotState& state)
{
    return RGB(state.Red, state.Green, state.Blue);
}
}  // namespace

TEST_F(Commands, DisegnaRightAfterStartDrawsTheSineInTheFieldsColour)
{
    OpenWindow();
    Click(form->Button1);
    EXPECT_EQ(Plot.Zoom, 10);
    // The stored blue starts at 70 while the field holds 100, so a blue of 100 shows that the
    // fields were read.
    EXPECT_EQ(ColorOf(Plot), RGB(100, 20, 100));
    MemorySurface expected = EmptyPlot();
    DrawLiteralSweep(expected, Plot, Curve::Preset);
    EXPECT_TRUE(CanvasMatches(expected));
    EXPECT_TRUE(ScreenMatches(expected));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Commands, DisegnaTakesTheColourOnlyWhenAllThreeFieldsAreFilled)
{
    struct Case {
        const char* red;
        const char* green;
        const char* blue;
        std::int32_t storedRed, storedGreen, storedBlue;
    };
    // One empty field keeps all three stored components, even where the other two are filled. In
    // the last row $FF and 0x10 are hexadecimal, 255 and 16, and a leading blank is accepted; a
    // trailing one is refused, as the next test shows.
    const Case cases[] = {
        {"100", "20", "", 100, 20, 70},  // the stored defaults
        {"", "255", "255", 100, 20, 70},
        {"300", "20", "-1", 300, 20, -1},  // drawn with 44 and 255
        {"$FF", " 0x10", "7", 255, 16, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.red) + "," + c.green + "," + c.blue);
        OpenWindow();
        Type(form->Edit4, c.red);
        Type(form->Edit5, c.green);
        Type(form->Edit6, c.blue);
        // The zoom must be applied in every row, also in those where the colour is left alone.
        Type(form->Edit3, "3");
        Click(form->Button1);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(Plot.Zoom, 3);
        EXPECT_EQ(Plot.Red, c.storedRed);
        EXPECT_EQ(Plot.Green, c.storedGreen);
        EXPECT_EQ(Plot.Blue, c.storedBlue);
        MemorySurface expected = EmptyPlot();
        DrawLiteralSweep(expected, Plot, Curve::Preset);
        EXPECT_TRUE(CanvasMatches(expected));
        form.reset();
    }
}

// A field that is not an integer ends the command there: what was read
// before it is stored, nothing is drawn, and the window goes on.
TEST_F(Commands, ABadFieldStopsTheCommandAtThatField)
{
    struct Case {
        // A pointer to member, because each case builds a new form and the table exists before any
        // of them. It is applied to form.get(), the plain pointer inside the smart one.
        TButton* TForm1::*button;
        const char* zoom;
        const char* red;
        const char* green;
        const char* blue;
        const char* message;
        std::int32_t zoomAfter, redAfter, greenAfter, blueAfter;
    };
    // The fields are read in the order zoom, red, green, blue, and each is stored before the next
    // is read. With zoom 7, red 1 and green "2.5", Plot ends with 7 and 1 but keeps green 20 and
    // blue 70. In the last row the bad zoom also stops "Approssima" before it changes the colour.
    const Case cases[] = {
        {&TForm1::Button1, "ten", "1", "2", "3", "'ten' is not a valid integer value.", 10, 100, 20, 70},
        {&TForm1::Button1, "7", "red", "2", "3", "'red' is not a valid integer value.", 7, 100, 20, 70},
        {&TForm1::Button1, "7", "1", "2.5", "3", "'2.5' is not a valid integer value.", 7, 1, 20, 70},
        {&TForm1::Button1, "7", "1", "2", "3 ", "'3 ' is not a valid integer value.", 7, 1, 2, 70},
        {&TForm1::Button1, "99999999999", "1", "2", "3", "'99999999999' is not a valid integer value.", 10, 100,
         20, 70},
        {&TForm1::Button2, "<b>5</b>", "1", "2", "3", "'<b>5</b>' is not a valid integer value.", 10, 100, 20, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        OpenWindow();
        ReleaseAt(100, 100);  // "Approssima" needs a point
        errors.clear();
        Type(form->Edit3, c.zoom);
        Type(form->Edit4, c.red);
        Type(form->Edit5, c.green);
        Type(form->Edit6, c.blue);
        Click(form.get()->*c.button);
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
        EXPECT_EQ(Plot.Zoom, c.zoomAfter);
        EXPECT_EQ(Plot.Red, c.redAfter);
        EXPECT_EQ(Plot.Green, c.greenAfter);
        EXPECT_EQ(Plot.Blue, c.blueAfter);
        EXPECT_TRUE(CanvasMatches(EmptyPlot()));
        // Still usable: with the zoom mended, the same command draws.
        Type(form->Edit3, "10");
        Type(form->Edit4, "1");
        Type(form->Edit5, "2");
        Type(form->Edit6, "3");
        Click(form.get()->*c.button);
        // Still the one error from the first click: the repeated command added none.
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(CanvasMatches(EmptyPlot()));
        form.reset();
    }
}

TEST_F(Commands, ApprossimaWithoutPointsDoesNothingEvenWithAGarbageZoom)
{
    OpenWindow();
    // Would be reported as an error if it were read, so the empty error list shows that the
    // command gives up before reaching the zoom.
    Type(form->Edit3, "garbage");
    const PlotState before = Plot;
    Click(form->Button2);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Plot.Zoom, before.Zoom);
    EXPECT_EQ(ColorOf(Plot), ColorOf(before));
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
}

TEST_F(Commands, TwoApprossimaDrawTheSamePolynomialInTwoColours)
{
    OpenWindow();
    Click(form->Button4);  // through the points themselves
    ReleaseAt(60, 200);
    ReleaseAt(150, 120);
    ReleaseAt(250, 180);
    ReleaseAt(330, 90);
    Click(form->Button2);
    const PlotState first = Plot;
    // Collected before the second click, which paints the same pixels over in another colour.
    const auto firstPixels = PixelsOf(*form->PaintBox1->Canvas(), ColorOf(first));
    Click(form->Button2);
    const PlotState second = Plot;
    // With equal colours the comparison below would hold whatever the second curve looked like.
    ASSERT_NE(ColorOf(first), ColorOf(second));
    EXPECT_EQ(PixelsOf(*form->PaintBox1->Canvas(), ColorOf(second)), firstPixels);
    // Keeps two empty sets from passing as the same curve.
    EXPECT_GT(firstPixels.size(), 300u);
    for (const std::int32_t component : {second.Red, second.Green, second.Blue}) {
        EXPECT_GE(component, 0);
        EXPECT_LE(component, 254);
    }
    // The colour fields are neither read nor changed.
    EXPECT_EQ(form->Edit4->Text(), "100");
    MemorySurface expected = EmptyPlot();
    DrawLiteralSweep(expected, first, Curve::Lagrange);
    DrawLiteralSweep(expected, second, Curve::Lagrange);
    EXPECT_TRUE(CanvasMatches(expected));
    EXPECT_TRUE(ScreenMatches(expected));
}

TEST_F(Commands, InPresetModeThePolynomialMeetsTheSineAtTheEnteredAbscissae)
{
    OpenWindow();
    // Close together, so that near them the polynomial follows the sine to
    // within a fraction of a pixel, and far from the clicked rows, which do
    // not matter in this mode.
    Type(form->Edit3, "20");
    // The 20 typed above is not applied until "Disegna", so these points are mapped at the stored
    // zoom of 10: column 170 becomes x = -1.45 and column 210 becomes 2.55. The curves are then
    // drawn at 20, where neighbouring points lie 20 pixels apart instead of 10.
    for (const int column : {170, 180, 190, 200, 210})
        ReleaseAt(column, 300);
    Click(form->Button1);
    // Taken before the polynomial is drawn, since it covers the sine's pixels where the two meet.
    const auto sine = PixelsOf(*form->PaintBox1->Canvas(), RGB(100, 20, 100));
    Click(form->Button2);
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    const TColor polynomial = ColorOf(Plot);
    for (int k = 0; k < Plot.PointCount; ++k) {
        const double x = Plot.PointX[k];
        // Exact equality, without a tolerance: at an entered abscissa that point's Lagrange basis
        // polynomial is 1 and the others are 0.
        EXPECT_EQ(LagrangeValue(Plot, x), PresetValue(x));
        // The clicked column cannot be used here, because the zoom has changed since the click.
        const int column = static_cast<int>(RoundPixel(WorldToScreenX(Plot, x)));
        bool meets = false;
        for (int row = 0; row < canvas.Height(); ++row)
            meets = meets || (canvas.Pixel(column, row) == polynomial && sine.count({column, row}) != 0);
        EXPECT_TRUE(meets) << "at x = " << x;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Commands, CancellaEmptiesPlotPointsAndCountersAndKeepsZoomAndColour)
{
    OpenWindow();
    Type(form->Edit3, "20");
    Type(form->Edit6, "5");
    Click(form->Button1);
    ReleaseAt(100, 100);
    ReleaseAt(200, 100);
    Click(form->Button4);
    Click(form->Button2);
    // Copied after "Approssima", which picks a new colour; that colour, not the one in the fields,
    // must survive "Cancella".
    const PlotState before = Plot;
    Click(form->Button3);
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
    EXPECT_TRUE(ScreenMatches(EmptyPlot()));
    EXPECT_EQ(Plot.PointCount, 0);
    EXPECT_EQ(Plot.PointX, before.PointX);  // the old slots stay
    EXPECT_EQ(form->Edit1->Text(), "");
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_EQ(form->ListBox1->Items()->Count(), 0);
    EXPECT_EQ(form->ListBox2->Items()->Count(), 0);
    EXPECT_EQ(form->Edit3->Text(), "20");
    EXPECT_EQ(form->Edit4->Text(), "100");
    EXPECT_EQ(form->Edit5->Text(), "20");
    EXPECT_EQ(form->Edit6->Text(), "5");
    EXPECT_EQ(Plot.Zoom, 20);
    EXPECT_EQ(ColorOf(Plot), ColorOf(before));
    EXPECT_FALSE(Plot.PresetMode);
    EXPECT_EQ(form->Button4->Caption(), "Polinomio per Punti");

    // The next "Approssima" draws at the zoom last applied.
    Type(form->Edit3, "");
    // "Cancella" removed the points, and without a new one "Approssima" would return before
    // touching the zoom.
    ReleaseAt(150, 100);
    Click(form->Button2);
    EXPECT_EQ(Plot.Zoom, 20);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Commands, TheToggleCaptionAlwaysNamesTheMode)
{
    OpenWindow();
    ReleaseAt(100, 100);
    for (int press = 1; press <= 4; ++press) {
        Click(form->Button4);
        // The window opens in preset mode, so odd presses switch to the entered points and even
        // ones switch back.
        const bool preset = press % 2 == 0;
        EXPECT_EQ(Plot.PresetMode, preset);
        EXPECT_EQ(form->Button4->Caption(), preset ? "Funzione Preimpostata" : "Polinomio per Punti");
    }
    // The toggle draws nothing and leaves the points alone.
    EXPECT_EQ(Plot.PointCount, 1);
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
}
