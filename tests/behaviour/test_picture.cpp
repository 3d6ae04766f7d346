// The plot's picture: drawn on a canvas that keeps it, painted afresh only
// when first shown and by "Cancella".
#include <functional>

#include "Plotting.h"
#include "WindowFixture.h"

class Picture : public WindowFixture {};

// Whatever else the window is put through, the curves stay as drawn and
// OnPaint does not run again.
TEST_F(Picture, CurvesSurviveEverythingButCancella)
{
    OpenWindow(false);
    EXPECT_EQ(PaintCount(*form->PaintBox1), 0);
    form->Show();
    EXPECT_EQ(PaintCount(*form->PaintBox1), 1);

    Click(form->Button1);
    MemorySurface drawn = EmptyPlot();
    DrawLiteralSweep(drawn, Plot, Curve::Preset);
    ASSERT_TRUE(CanvasMatches(drawn));

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"window closed and shown again",
         [this] {
             form->Close();
             form->Show();
         }},
        {"a point entered, and one refused in its column",
         [this] {
             ReleaseAt(100, 100);
             ReleaseAt(100, 10);
         }},
        {"the mode toggled twice",
         [this] {
             Click(form->Button4);
             Click(form->Button4);
         }},
        {"a command stopped by a bad field",
         [this] {
             Type(form->Edit3, "dieci");
             Click(form->Button1);
             Type(form->Edit3, "10");
         }},
        {"the focus on the plot and away",
         [this] {
             FocusPlot();
             Focus(form->Button2);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(PaintCount(*form->PaintBox1), 1);
        EXPECT_TRUE(CanvasMatches(drawn));
        EXPECT_TRUE(ScreenMatches(drawn));
    }
    EXPECT_EQ(errors, std::vector<std::string>{"'dieci' is not a valid integer value."});

    Click(form->Button3);
    EXPECT_EQ(PaintCount(*form->PaintBox1), 2);
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
    EXPECT_TRUE(ScreenMatches(EmptyPlot()));
}

// The canvas's operations set exactly the pixels the in-memory surface's
// do, off its edges too.
TEST_F(Picture, TheCanvasHoldsExactlyThePixelsOfTheInMemorySurface)
{
    OpenWindow();
    TCanvas& canvas = *form->PaintBox1->Canvas();
    MemorySurface expected = EmptyPlot();
    const auto draw = [](PlotSurface& surface) {
        surface.SetBrushColor(0x00336699);
        surface.Rectangle(10, 10, 60, 40);
        surface.Rectangle(80, 90, 70, 50);      // corners given the other way round
        surface.Rectangle(350, 330, 400, 400);  // partly off the surface
        surface.MoveTo(5, 200);
        surface.LineTo(120, 260);
        surface.LineTo(130, 150);
        surface.LineTo(-20, 340);
        surface.LineTo(368, 344);
        for (int i = 0; i < 40; ++i)
            surface.SetPixel(200 + i, 20 + (i * 7) % 30, static_cast<TColor>(0x00010203 * (i + 1)));
        surface.SetPixel(-1, 5, 0x000000FF);
        surface.SetPixel(369, 5, 0x000000FF);
        surface.SetPixel(5, 345, 0x000000FF);
    };
    draw(canvas);
    draw(expected);
    EXPECT_TRUE(CanvasMatches(expected));
    EXPECT_TRUE(ScreenMatches(expected));
    EXPECT_EQ(canvas.Pixel(-1, 5), TCanvas::InvalidColor);
    EXPECT_EQ(canvas.Pixel(369, 0), TCanvas::InvalidColor);
    EXPECT_EQ(canvas.Pixel(5, 345), TCanvas::InvalidColor);
}
