/*
 * Paints plots into an in-memory surface and compares pixels, so that painting, erasing and the
 * surface's own drawing rules are checked without a window. PaintPlotSurface must cover whatever
 * was there before, be it a fill colour or a swept curve. The last test pins down the edge rules
 * of the surface, on which the expected borders rest.
 */
#include <gtest/gtest.h>

#include "MemorySurface.h"
#include "Plotting.h"

TEST(PaintPlotSurface, EmptyPlotAtTheDesignSizePixelByPixel)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    // The fill is neither black nor white, so a pixel that painting misses fails the comparison.
    MemorySurface surface(369, 345, 0x00123456);
    PaintPlotSurface(surface, state);
    for (int y = 0; y < 345; ++y)
        for (int x = 0; x < 369; ++x) {
            const bool border = x == 0 || x == 368 || y == 0 || y == 344;
            // The axes lie at the integer halves, 345 / 2 = 172 and 369 / 2 = 184.
            const bool axis = y == 172 || x == 184;
            const TColor expected = border || axis ? clBlack : clWhite;
            ASSERT_EQ(surface.Pixel(x, y), expected) << x << "," << y;
        }
}

TEST(PaintPlotSurface, ErasesEveryCurve)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    MemorySurface painted(369, 345);
    PaintPlotSurface(painted, state);
    MemorySurface surface(369, 345);
    PaintPlotSurface(surface, state);
    SweepCurve(surface, state, Curve::Preset);
    // Without this check a sweep that drew nothing would let the final comparison pass.
    ASSERT_NE(surface.Pixels(), painted.Pixels());
    PaintPlotSurface(surface, state);
    EXPECT_EQ(surface.Pixels(), painted.Pixels());
}

TEST(MemorySurface, RectangleHasExclusiveEdgesAndLineToSkipsItsEnd)
{
    MemorySurface surface(6, 5, 0x00AAAAAA);
    surface.SetBrushColor(0x00112233);
    // The right and bottom edges are excluded: columns 1 to 4 and rows 1 to 3 are covered, outline
    // included.
    surface.Rectangle(1, 1, 5, 4);
    const char* expected[] = {
        "......",
        ".####.",
        ".#oo#.",
        ".####.",
        "......",
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const char c = expected[y][x];
            const TColor want = c == '#' ? clBlack : c == 'o' ? 0x00112233 : 0x00AAAAAA;
            EXPECT_EQ(surface.Pixel(x, y), want) << x << "," << y;
        }

    MemorySurface line(4, 1, clWhite);
    line.MoveTo(0, 0);
    line.LineTo(3, 0);
    EXPECT_EQ(line.Pixel(2, 0), clBlack);
    EXPECT_EQ(line.Pixel(3, 0), clWhite);

    line.SetPixel(-1, 0, clBlack);
    line.SetPixel(4, 0, clBlack);
    line.SetPixel(0, 1, clBlack);
    EXPECT_EQ(line.Pixel(3, 0), clWhite) << "writes outside the surface are ignored";
}
