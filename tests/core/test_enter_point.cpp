/*
 * Checks how points join the plot's table: RefusalOf names the reason an abscissa would be
 * refused, and EnterPoint must agree with it, appending the point or returning false. Each test
 * starts from its own Fresh state, and PointCount decides which slots hold entered points,
 * whatever the arrays keep beyond it.
 */
#include <gtest/gtest.h>

#include "PlotState.h"

namespace {
PlotState Fresh()
{
    PlotState state;
    InitPlotState(state, 369, 345);
    return state;
}
}  // namespace

TEST(EnterPoint, AppendsInOrderAndRefusesARepeatedAbscissa)
{
    PlotState state = Fresh();
    struct Case {
        double x, y;
        bool taken;
    } cases[] = {
        {-8.45, 7.25, true},
        {1.5, 2.0, true},
        {-8.45, -3.0, false},  // only the abscissa is compared
        {0.0, 1.0, true},
        {-0.0, 4.0, false},    // equal under exact comparison
        {1.5 + 1e-15, 2.0, true},
    };
    // Also the slot the next accepted point must land in; a refused case leaves it as it is.
    int count = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(RefusalOf(state, c.x), c.taken ? PointRefusal::None : PointRefusal::SameAbscissa) << c.x;
        EXPECT_EQ(EnterPoint(state, c.x, c.y), c.taken) << c.x;
        if (c.taken) {
            EXPECT_EQ(state.PointX[count], c.x);
            EXPECT_EQ(state.PointY[count], c.y);
            ++count;
        }
        EXPECT_EQ(state.PointCount, count);
    }
}

TEST(EnterPoint, RefusesThe52ndPointAndTakesStaleAbscissaeAfterAClear)
{
    PlotState state = Fresh();
    for (int k = 0; k < PointCapacity; ++k)
        ASSERT_TRUE(EnterPoint(state, k, -k));
    // Taken before the refused entry, so that a write made ahead of the refusal would show in the
    // arrays.
    const PlotState full = state;
    EXPECT_EQ(RefusalOf(state, 100.0), PointRefusal::TableFull);
    // A repeated abscissa is told before a full table.
    EXPECT_EQ(RefusalOf(state, 7.0), PointRefusal::SameAbscissa);
    EXPECT_FALSE(EnterPoint(state, 100.0, 1.0));
    EXPECT_EQ(state.PointCount, PointCapacity);
    EXPECT_EQ(state.PointX, full.PointX);
    EXPECT_EQ(state.PointY, full.PointY);

    ClearPoints(state);
    EXPECT_TRUE(EnterPoint(state, 7.0, 0.5));  // 7 is still in slot 7
    EXPECT_EQ(state.PointCount, 1);
    EXPECT_EQ(state.PointX[0], 7.0);
}
