// The keyboard's crosshair as the plot shows it: over the picture only while
// the plot has the focus, never drawn into the canvas, where the keys left it.
#include "KeyboardCrosshair.h"
#include "WindowFixture.h"

class Crosshair : public WindowFixture {
protected:
    TColor Shown(int x, int y) const { return ShownPixel(*form->PaintBox1, x, y); }
};

TEST_F(Crosshair, IsSeenOverThePlotOnlyWithTheFocusAndNeverDrawnIntoIt)
{
    OpenWindow();
    Click(form->Button1);
    MemorySurface drawn = EmptyPlot();
    DrawLiteralSweep(drawn, Plot, Curve::Preset);
    ASSERT_TRUE(ScreenMatches(drawn));

    // A click enters a point and leaves the focus where it was: nothing new.
    ReleaseAt(50, 50);
    EXPECT_NE(Focused(), form->PaintBox1);
    EXPECT_EQ(Plot.PointCount, 1);
    EXPECT_TRUE(ScreenMatches(drawn));

    FocusPlot();
    EXPECT_TRUE(CanvasMatches(drawn)) << "the crosshair went into the plot's pixels";
    EXPECT_FALSE(ScreenMatches(drawn)) << "no crosshair on the screen";
    EXPECT_EQ(Shown(184 - 5, 172), KeyboardCrosshair::Colour) << "an arm of the crosshair";
    EXPECT_EQ(Shown(184 - 5, 171), KeyboardCrosshair::HaloColour) << "its halo";
    EXPECT_EQ(Shown(184, 172), drawn.Pixel(184, 172)) << "the pixel itself stays to be seen";
    EXPECT_EQ(Shown(1, 100), KeyboardCrosshair::Colour) << "the focus mark inside the plot's edge";
    EXPECT_EQ(Shown(0, 100), drawn.Pixel(0, 100)) << "the plot's own border";

    // Moved, it is seen at its new place; a curve drawn meanwhile is the sweep's.
    KeyTo(300, 60);
    EXPECT_EQ(Shown(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_NE(Shown(184 - 5, 172), KeyboardCrosshair::Colour);
    Click(form->Button2);
    EXPECT_EQ(Plot.PointCount, 2);
    MemorySurface both = drawn;
    DrawLiteralSweep(both, Plot, Curve::Lagrange);
    EXPECT_TRUE(CanvasMatches(both));
    EXPECT_TRUE(ScreenMatches(both)) << "the button took the focus, the crosshair stayed";

    // Back on the plot, the crosshair is where it was, over the new picture.
    FocusPlot();
    EXPECT_EQ(Shown(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_EQ(CrosshairOf(*form->PaintBox1).x, 300);
    EXPECT_EQ(CrosshairOf(*form->PaintBox1).y, 60);
    EXPECT_TRUE(CanvasMatches(both));

    // The focus gone, so is the crosshair.
    Focus(form->Button1);
    EXPECT_TRUE(ScreenMatches(both));
}
