// Points entered by releasing a mouse button over the plot.
#include "Convert.h"
#include "Mapping.h"
#include "WindowFixture.h"

// Presses and releases the mouse at plot pixels and checks that the point reaches three places in
// step: the Plot arrays, the two list boxes and the fields for count and degree. The expected
// values follow from the 369 by 345 box: x is (column - 184.5) / zoom and y is (172.5 - row) /
// zoom, with zoom 10 at opening. A test opens its window first, since the releases act on that
// form and on the shared Plot. Refusals are checked by what stays unchanged and by an empty error
// list; only a zoom of 0 reports an error.
class PointEntry : public WindowFixture {};

TEST_F(PointEntry, TheFirstPointShowsOnePointOfDegreeZero)
{
    OpenWindow();
    ReleaseAt(100, 100);
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(form->Edit2->Text(), "0");
    EXPECT_EQ(Lines(form->ListBox1), std::vector<std::string>{"-8.45"});
    EXPECT_EQ(Lines(form->ListBox2), std::vector<std::string>{"7.25"});
    // Stops the test here if no point was stored, before index 0 is read.
    ASSERT_EQ(Plot.PointCount, 1);
    // Compared without tolerance: (100 - 184.5) / 10 = -8.45, and for the row (172.5 - 100) / 10 =
    // 7.25.
    EXPECT_EQ(Plot.PointX[0], -8.45);
    EXPECT_EQ(Plot.PointY[0], 7.25);
    // Nothing is drawn at the point.
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PointEntry, PointsAreListedInTheOrderOfEntry)
{
    OpenWindow();
    ReleaseAt(100, 100);
    ReleaseAt(300, 20);
    // The pixel just right of and below the centre: 0.5 / 10 gives 0.05 across and -0.05 down. Its
    // x lies between the other two, so a list sorted by x would fail here.
    ReleaseAt(185, 173);
    EXPECT_EQ(Lines(form->ListBox1), (std::vector<std::string>{"-8.45", "11.55", "0.05"}));
    EXPECT_EQ(Lines(form->ListBox2), (std::vector<std::string>{"7.25", "15.25", "-0.05"}));
    EXPECT_EQ(form->Edit1->Text(), "3");
    EXPECT_EQ(form->Edit2->Text(), "2");
}

TEST_F(PointEntry, ASecondPointInTheSameColumnIsRefusedWhateverItsRow)
{
    OpenWindow();
    ReleaseAt(100, 100);
    // The same pixel again, then the top and bottom rows of the plot, then one between.
    for (const int row : {100, 0, 344, 250}) {
        ReleaseAt(100, row);
        EXPECT_EQ(Plot.PointCount, 1) << "row " << row;
    }
    EXPECT_EQ(form->ListBox1->Items()->Count(), 1);
    EXPECT_EQ(form->ListBox2->Items()->Count(), 1);
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(form->Edit2->Text(), "0");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PointEntry, TheFiftySecondPointIsRefused)
{
    OpenWindow();
    // Columns 0, 7, ... 350 are all different, so none of the 51 is refused as a repeated column.
    for (int column = 0; column < 51; ++column)
        ReleaseAt(column * 7, 50);
    ASSERT_EQ(Plot.PointCount, 51);
    // Column 360 is still unused, so only the full count can refuse this point.
    ReleaseAt(360, 60);
    EXPECT_EQ(Plot.PointCount, 51);
    EXPECT_EQ(form->ListBox1->Items()->Count(), 51);
    EXPECT_EQ(form->ListBox2->Items()->Count(), 51);
    EXPECT_EQ(form->Edit1->Text(), "51");
    EXPECT_EQ(form->Edit2->Text(), "50");
    EXPECT_EQ(form->ListBox1->Items()->Strings(50), FloatToStr(Plot.PointX[50]));
    EXPECT_TRUE(errors.empty());
}

// Any button, any keys held, and the release counts where it happens, even
// off the plot, as long as the press was on it.
TEST_F(PointEntry, EveryReleaseAfterAPressOnThePlotEntersAPoint)
{
    struct Case {
        const char* what;
        Pixel press, release;
        TMouseButton button;
        unsigned held;
    };
    // One window serves all the cases, so the release columns must differ: a repeated one would be
    // refused and the count would fall behind.
    const Case cases[] = {
        {"left button", {100, 100}, {100, 100}, mbLeft, 0},
        {"right button", {110, 100}, {110, 100}, mbRight, 0},
        {"middle button with Shift and Ctrl", {120, 10}, {120, 10}, mbMiddle, ssShift | ssCtrl},
        {"back button with Alt", {130, 10}, {130, 10}, mbExtra1, ssAlt},
        {"released over a list box", {50, 50}, {520, 150}, mbLeft, 0},
        {"released left of the window", {60, 50}, {-30, 400}, mbLeft, 0},
        {"right button released below the window", {70, 50}, {70, 500}, mbRight, 0},
    };
    OpenWindow();
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressAndRelease(c.press, c.release, c.button, Held(c.held));
        ASSERT_EQ(Plot.PointCount, ++count);
        // Taken from the release, not the press: released at column 520, the point has x = (520 -
        // 184.5) / 10 = 33.55.
        const WorldPos expected = ScreenToWorld(Plot, c.release.x, c.release.y);
        EXPECT_EQ(Plot.PointX[count - 1], expected.x);
        EXPECT_EQ(Plot.PointY[count - 1], expected.y);
        EXPECT_EQ(form->ListBox1->Items()->Strings(count - 1), FloatToStr(expected.x));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PointEntry, AReleaseWithoutAPressOnThePlotEntersNothing)
{
    OpenWindow();
    PressAt(form->ListBox1, 5, 5);
    ReleaseOver(form->PaintBox1, 100, 100);
    EXPECT_EQ(Plot.PointCount, 0);
}

TEST_F(PointEntry, AfterCancellaAnOldPointsColumnIsAcceptedAgain)
{
    OpenWindow();
    ReleaseAt(100, 100);
    ReleaseAt(200, 100);
    Click(form->Button3);
    // Column 200 held a point before the clearing; another row alone would not get it accepted.
    ReleaseAt(200, 300);
    ASSERT_EQ(Plot.PointCount, 1);
    EXPECT_EQ(Plot.PointX[0], 1.55);
    EXPECT_EQ(Lines(form->ListBox1), std::vector<std::string>{"1.55"});
    EXPECT_EQ(form->Edit1->Text(), "1");
}

TEST_F(PointEntry, NewPointsAreMappedWithTheZoomOfTheLastCommand)
{
    OpenWindow();
    ReleaseAt(100, 100);
    Type(form->Edit3, "20");
    Click(form->Button1);
    ASSERT_EQ(Plot.Zoom, 20);
    ReleaseAt(300, 100);
    EXPECT_EQ(Plot.PointX[0], -8.45);  // the old point keeps its coordinates
    // At zoom 20, (300 - 184.5) / 20 = 5.775; at the old zoom it would be 11.55.
    EXPECT_EQ(Plot.PointX[1], 5.775);
    EXPECT_EQ(Plot.PointY[1], 3.625);
    EXPECT_EQ(Lines(form->ListBox1), (std::vector<std::string>{"-8.45", "5.775"}));
}

TEST_F(PointEntry, AReleaseAtZoomZeroReportsTheDivisionAndChangesNothing)
{
    OpenWindow();
    ReleaseAt(100, 100);
    Type(form->Edit3, "0");
    Click(form->Button1);  // stores the zoom; a zoom of 0 draws nothing
    ASSERT_EQ(Plot.Zoom, 0);
    ASSERT_TRUE(errors.empty());
    ReleaseAt(200, 200);
    EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero."});
    // The failed release must leave no half-entered point: count, list and fields still agree on
    // one.
    EXPECT_EQ(Plot.PointCount, 1);
    EXPECT_EQ(Lines(form->ListBox1), std::vector<std::string>{"-8.45"});
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(form->Edit2->Text(), "0");
    // The window goes on: with a zoom again, points are entered.
    Type(form->Edit3, "10");
    Click(form->Button1);
    // The same pixel that failed is now accepted, so the failure did not mark its column as taken.
    ReleaseAt(200, 200);
    EXPECT_EQ(Plot.PointCount, 2);
    EXPECT_EQ(errors.size(), 1u);
}
