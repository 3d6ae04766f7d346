// The window's plot state: its defaults and what clearing the points keeps.
#include <gtest/gtest.h>

#include "DesignState.h"
#include "PlotState.h"

TEST(PlotState, CreationDefaults)
{
    PlotState state;
    // A marker set before initialisation, to show that InitPlotState leaves the ordinates alone.
    state.PointY[3] = 4.5;
    InitPlotState(state, 369, 345);
    EXPECT_EQ(state.BoxWidth, 369);
    EXPECT_EQ(state.BoxHeight, 345);
    EXPECT_EQ(state.PointCount, 0);
    EXPECT_EQ(state.Zoom, 10);
    EXPECT_EQ(state.Red, 100);
    EXPECT_EQ(state.Green, 20);
    EXPECT_EQ(state.Blue, 70);
    EXPECT_TRUE(state.PresetMode);
    EXPECT_EQ(state.PointY[3], 4.5) << "ordinates are not touched at creation";
}

// Clearing only resets the count. Slots at or beyond PointCount may therefore hold old
// coordinates, and code reading the table must stop at the count.
TEST(PlotState, ClearingKeepsTheOldSlots)
{
    PlotState state = DesignState();
    state.PointX[0] = -8.45;
    state.PointY[0] = 7.25;
    state.PointCount = 1;
    ClearPoints(state);
    EXPECT_EQ(state.PointCount, 0);
    EXPECT_EQ(state.PointX[0], -8.45);
    EXPECT_EQ(state.PointY[0], 7.25);
}
