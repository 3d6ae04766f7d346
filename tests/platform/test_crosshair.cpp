// The keyboard's crosshair by itself: where the keys take it, when it enters
// a point, what it tells a screen reader and how it is drawn.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Convert.h"
#include "KeyboardCrosshair.h"
#include "Mapping.h"
#include "PlotState.h"

namespace {
// Both are odd, so the centre pixel is (184, 172), the halves rounded down.
constexpr int Width = 369;
constexpr int Height = 345;

KeyboardCrosshair OnDesignPlot()
{
    KeyboardCrosshair crosshair;
    // A crosshair that was not fitted has no pixels to move over, so Fit comes before the keys.
    crosshair.Fit(Width, Height);
    return crosshair;
}

PlotState DesignState()
{
    // The expected coordinates below rest on the zoom InitPlotState sets: at 10, column 100 is
    // (100 - 184.5) / 10 = -8.45 and row 100 is (172.5 - 100) / 10 = 7.25.
    PlotState state;
    InitPlotState(state, Width, Height);
    return state;
}

// Moves the crosshair from the centre to (x, y) with single steps.
void MoveTo(KeyboardCrosshair& crosshair, int x, int y)
{
    // The target must lie within the plot: Press stops at the edge, so a position outside would
    // not be reached and the loop would not end.
    while (crosshair.X() != x)
        crosshair.Press(crosshair.X() < x ? CrosshairKey::Right : CrosshairKey::Left, false, false);
    while (crosshair.Y() != y)
        crosshair.Press(crosshair.Y() < y ? CrosshairKey::Down : CrosshairKey::Up, false, false);
}
}  // namespace

TEST(KeyboardCrosshair, StartsAtTheCentreAndMovesByOneOrTenPixelsWithinThePlot)
{
    struct Case {
        const char* what;
        CrosshairKey key;
        bool shift;
        int presses;
        int x, y;  // where it is after them, from the centre
    };
    // Shift moves by ten: two presses take column 184 to 204. The edge cases press further than
    // there is room: 30 steps of ten to the left would give -116, and the crosshair stays at 0.
    const Case cases[] = {
        {"right", CrosshairKey::Right, false, 1, 185, 172},
        {"left", CrosshairKey::Left, false, 3, 181, 172},
        {"up", CrosshairKey::Up, false, 2, 184, 170},
        {"down", CrosshairKey::Down, false, 5, 184, 177},
        {"Shift+right", CrosshairKey::Right, true, 2, 204, 172},
        {"Shift+up", CrosshairKey::Up, true, 1, 184, 162},
        {"to the left edge", CrosshairKey::Left, true, 30, 0, 172},
        {"to the right edge", CrosshairKey::Right, true, 30, Width - 1, 172},
        {"to the top edge", CrosshairKey::Up, false, 400, 184, 0},
        {"to the bottom edge", CrosshairKey::Down, true, 20, 184, Height - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardCrosshair crosshair = OnDesignPlot();
        ASSERT_EQ(std::make_pair(crosshair.X(), crosshair.Y()), std::make_pair(184, 172));
        // Every press after the first counts as a repeat of a held key. Arrows keep moving on
        // repeats and are still Handled at an edge, where nothing moves.
        for (int i = 0; i < c.presses; ++i)
            EXPECT_EQ(crosshair.Press(c.key, c.shift, i > 0), KeyboardCrosshair::Outcome::Handled);
        EXPECT_EQ(std::make_pair(crosshair.X(), crosshair.Y()), std::make_pair(c.x, c.y));
    }
}

TEST(KeyboardCrosshair, ReturnEntersOncePerPressAndOtherKeysAreLeftAlone)
{
    KeyboardCrosshair crosshair = OnDesignPlot();
    EXPECT_EQ(crosshair.Press(CrosshairKey::Enter, false, false), KeyboardCrosshair::Outcome::Enter);
    EXPECT_EQ(crosshair.Press(CrosshairKey::Enter, true, false), KeyboardCrosshair::Outcome::Enter)
        << "the shift state is ignored, as a release ignores it";
    EXPECT_EQ(crosshair.Press(CrosshairKey::Enter, false, true), KeyboardCrosshair::Outcome::Handled)
        << "a held key enters no second point";
    EXPECT_EQ(crosshair.Press(CrosshairKey::Other, false, false), KeyboardCrosshair::Outcome::Ignored);
    EXPECT_EQ(std::make_pair(crosshair.X(), crosshair.Y()), std::make_pair(184, 172));

    // Not fitted, so it has no size. Return is still Handled, not Ignored, though it enters
    // nothing.
    KeyboardCrosshair unsized;
    EXPECT_EQ(unsized.Press(CrosshairKey::Enter, false, false), KeyboardCrosshair::Outcome::Handled)
        << "no point on a plot of no pixels";
}

TEST(KeyboardCrosshair, KeepsItsPlaceWhenThePlotIsFittedAgainWithinIt)
{
    KeyboardCrosshair crosshair = OnDesignPlot();
    MoveTo(crosshair, 300, 20);
    crosshair.Fit(Width, Height);
    EXPECT_EQ(std::make_pair(crosshair.X(), crosshair.Y()), std::make_pair(300, 20));
    // Shrinking clamps each coordinate by itself: column 300 becomes 99, the last one left, and
    // row 20 still fits.
    crosshair.Fit(100, 100);
    EXPECT_EQ(std::make_pair(crosshair.X(), crosshair.Y()), std::make_pair(99, 20));
}

TEST(KeyboardCrosshair, TellsThePointAReleaseThereWouldEnter)
{
    KeyboardCrosshair crosshair = OnDesignPlot();
    // Without a state there are no world coordinates to tell, only the pixel.
    EXPECT_EQ(crosshair.Description(nullptr), "Mirino in colonna 184, riga 172.");

    PlotState state = DesignState();
    MoveTo(crosshair, 100, 100);
    EXPECT_EQ(crosshair.Description(&state), "Mirino in colonna 100, riga 100: x -8.45, y 7.25.");

    // The point there entered (as the window enters it): the same column is refused.
    const WorldPos point = ScreenToWorld(state, 100, 100);
    ASSERT_TRUE(EnterPoint(state, point.x, point.y));
    // Ten rows down in the same column: the refusal goes by the abscissa alone, so another
    // ordinate does not help.
    crosshair.Press(CrosshairKey::Down, true, false);
    EXPECT_EQ(crosshair.Description(&state), "Mirino in colonna 100, riga 110: x -8.45, y 6.25, ascissa già inserita.");

    // The zoom is read when the words are made: a zoom changed since counts.
    state.Zoom = 20;
    // At zoom 20 column 100 stands for -4.225, no longer the entered -8.45, so the refusal is
    // gone.
    EXPECT_EQ(crosshair.Description(&state), "Mirino in colonna 100, riga 110: x -4.225, y 3.125.");

    // Fills the remaining places with abscissas from 1001 on, distinct and far from the crosshair,
    // so the words change because of the full table and not a duplicate.
    for (int k = state.PointCount; k < PointCapacity; ++k)
        ASSERT_TRUE(EnterPoint(state, 1000.0 + k, 0.0));
    EXPECT_EQ(crosshair.Description(&state), "Mirino in colonna 100, riga 110: x -4.225, y 3.125, tabella piena.");

    // The table is still full here: zoom 0 takes precedence in the words, as no pixel maps to a
    // point.
    state.Zoom = 0;
    EXPECT_EQ(crosshair.Description(&state), "Mirino in colonna 100, riga 110: nessun punto a zoom 0.");
}

TEST(KeyboardCrosshair, WritesRealsWithTheUsersDecimalSeparator)
{
    const char before = DecimalSeparator;
    DecimalSeparator = ',';
    KeyboardCrosshair crosshair = OnDesignPlot();
    MoveTo(crosshair, 100, 100);
    const PlotState state = DesignState();
    const std::string told = crosshair.Description(&state);
    // Put back before the check, so that later tests find the separator as it was.
    DecimalSeparator = before;
    EXPECT_EQ(told, "Mirino in colonna 100, riga 100: x -8,45, y 7,25.");
}

TEST(KeyboardCrosshair, IsDrawnAroundItsPixelWithinThePlot)
{
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"the centre", 184, 172},
        {"the top-left corner", 0, 0},
        {"the bottom-right corner", Width - 1, Height - 1},
        {"near the left edge", 3, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardCrosshair crosshair = OnDesignPlot();
        MoveTo(crosshair, c.x, c.y);
        std::set<std::pair<int, int>> arms, halo;
        // Each mark is a rectangle that must be non-empty and inside the plot. Spreading them into
        // sets lets the checks below ask about single pixels, however the marks overlap.
        for (const KeyboardCrosshair::Mark& m : crosshair.Marks()) {
            ASSERT_GT(m.width, 0);
            ASSERT_GT(m.height, 0);
            ASSERT_GE(m.x, 0);
            ASSERT_GE(m.y, 0);
            ASSERT_LE(m.x + m.width, Width);
            ASSERT_LE(m.y + m.height, Height);
            for (int x = m.x; x < m.x + m.width; ++x)
                for (int y = m.y; y < m.y + m.height; ++y)
                    (m.halo ? halo : arms).insert({x, y});
        }
        EXPECT_FALSE(arms.count({c.x, c.y}) || halo.count({c.x, c.y})) << "the pixel itself stays to be seen";
        // Its row and column are marked on each side that has room.
        if (c.x >= 9) {
            EXPECT_TRUE(arms.count({c.x - 9, c.y}));
        }
        // Only probed where the pixel exists: from column 3 the left probe would fall at -6 and is
        // skipped, while this one looks at column 12.
        if (c.x + 9 < Width) {
            EXPECT_TRUE(arms.count({c.x + 9, c.y}));
        }
        if (c.y + 2 < Height) {
            EXPECT_TRUE(arms.count({c.x, c.y + 2}));
        }
        EXPECT_FALSE(arms.count({c.x + 1, c.y})) << "a gap around the pixel";
        for (const auto& pixel : arms)
            EXPECT_TRUE(halo.count(pixel)) << "every arm pixel lies on the halo, drawn first";
        EXPECT_FALSE(arms.empty());
    }
}
