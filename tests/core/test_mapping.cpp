// The colours and the mappings between world coordinates and surface pixels.
#include <gtest/gtest.h>

#include "DesignState.h"
#include "Mapping.h"

// The result is laid out as 0x00BBGGRR and each component is masked, not clamped: 300 is 0x12C and
// leaves 0x2C, -1 leaves 0xFF, and 256 and -256 both leave 0.
TEST(RGB, UsesTheLowByteOfEachComponent)
{
    struct Case {
        std::int32_t r, g, b;
        TColor expected;
    } cases[] = {
        {100, 20, 100, 0x00641464},
        {300, 20, 70, 0x0046142C},
        {-1, 0, 0, 0x000000FF},
        {0, 256, -256, 0x00000000},
        {255, 255, 255, 0x00FFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RGB(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

// The halves are 184.5 and 172.5, and y grows upward: pixel 100, 100 at zoom 10 gives (100 -
// 184.5) / 10 = -8.45 and (172.5 - 100) / 10 = 7.25.
TEST(ScreenToWorld, UsesTheRealHalves)
{
    const WorldPos p = ScreenToWorld(DesignState(10), 100, 100);
    EXPECT_EQ(p.x, -8.45);
    EXPECT_EQ(p.y, 7.25);
    const WorldPos centre = ScreenToWorld(DesignState(1), 184, 172);
    EXPECT_EQ(centre.x, -0.5);
    EXPECT_EQ(centre.y, 0.5);
    const WorldPos outside = ScreenToWorld(DesignState(2), -30, 400);
    EXPECT_EQ(outside.x, -107.25);
    EXPECT_EQ(outside.y, -113.75);
}

TEST(ScreenToWorld, ZeroZoomIsADivisionByZero)
{
    try {
        ScreenToWorld(DesignState(0), 100, 100);
        FAIL();
    } catch (const EZeroDivide& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

TEST(WorldToScreen, UsesTheIntegerHalves)
{
    const PlotState state = DesignState(10);
    const ScreenPos origin = WorldToScreen(state, 0, 0);
    EXPECT_EQ(origin.px, 184.0);
    EXPECT_EQ(origin.py, 172.0);
    // With halves of 184 and 172 both coordinates come to about 99.5, so it is the rounding that
    // leads back to pixel 100.
    const ScreenPos p = WorldToScreen(state, -8.45, 7.25);
    EXPECT_EQ(RoundPixel(p.px), 100);
    EXPECT_EQ(RoundPixel(p.py), 100);
}

TEST(WorldToScreen, RowBeyondADoubleOverflowsAndBeyondTwoTo63IsInvalid)
{
    const PlotState state = DesignState(1000);
    // 1e306 * 1000 is above the largest double, about 1.8e308.
    EXPECT_THROW(WorldToScreenY(state, 1e306), EOverflow);
    // 1e20 fits a double but not a 64-bit integer, so the error comes from the rounding.
    EXPECT_THROW(RoundPixel(WorldToScreenY(state, 1e17)), EInvalidOp);
}
