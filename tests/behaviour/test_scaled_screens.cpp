// Points entered with the mouse on a screen of more than one device pixel
// per pixel: the device pixel the pointer is on belongs to the pixel its
// centre falls in, a centre on the edge between two to the later one. The
// cases are worked out by hand from where each pixel begins (p times the
// scale); the comments name the rules a case tells apart from this one: the
// device pixel's start rounded down, the start rounded to the nearest pixel,
// or an edge's centre given to the earlier pixel.
#include "Mapping.h"
#include "WindowFixture.h"

namespace {
struct DeviceCase {
    double scale;
    long device;  // a device pixel of the window's client area, across and down
    int pixel;    // the window's pixel it belongs to
};

const DeviceCase Cases[] = {
    {1, 57, 57},
    // 125 %: pixels begin at 8.75, 10, 11.25, 12.5, 13.75, 15, 16.25.
    {1.25, 11, 9},   // centre 11.5 (start rounded down: 8)
    {1.25, 12, 10},  // centre 12.5 on the edge (rounded down, or the earlier pixel: 9)
    {1.25, 13, 10},
    {1.25, 16, 13},  // centre 16.5 (rounded down: 12)
    // 150 %: pixels begin at 196.5, 198, 199.5, 201, 202.5.
    {1.5, 198, 132},
    {1.5, 199, 133},  // centre 199.5 on the edge (rounded down, or the earlier pixel: 132)
    {1.5, 200, 133},
    {1.5, 201, 134},
    {1.5, 202, 135},  // centre 202.5 on the edge (rounded down, or the earlier pixel: 134)
    // 175 %: pixels begin at 7, 8.75, 10.5, 12.25, 14, 15.75.
    {1.75, 8, 4},    // centre 8.5 (rounded to the nearest: 5)
    {1.75, 10, 6},   // centre 10.5 on the edge (rounded down, or the earlier pixel: 5)
    {1.75, 12, 7},   // centre 12.5 (rounded down: 6)
    {1.75, 15, 8},   // centre 15.5 (rounded to the nearest: 9)
    // 200 %: two device pixels to a pixel, never an edge at a centre.
    {2, 20, 10},
    {2, 21, 10},  // (rounded to the nearest: 11)
    {2, 22, 11},
    {2, 399, 199},  // (rounded to the nearest: 200)
};
}  // namespace

class ScaledScreen : public WindowFixture {};

// Each case on both axes: the point entered is that of the pixel, on the
// plot (which begins at the window's pixel 4 across and 1 down).
TEST_F(ScaledScreen, TheDevicePixelEntersThePointOfThePixelItsCentreFallsIn)
{
    for (const DeviceCase& c : Cases) {
        SCOPED_TRACE("device pixel " + std::to_string(c.device) + " at a scale of " + std::to_string(c.scale));
        OpenWindow();
        MousePressOnDevice(*form, c.device, c.device, c.scale);
        MouseReleaseOnDevice(*form, c.device, c.device, c.scale);
        const TPaintBox& box = *form->PaintBox1;
        ASSERT_EQ(Plot.PointCount, 1);
        const WorldPos expected = ScreenToWorld(Plot, c.pixel - box.Left(), c.pixel - box.Top());
        EXPECT_EQ(Plot.PointX[0], expected.x);
        EXPECT_EQ(Plot.PointY[0], expected.y);
    }
}

// Five rows of the screen at 150 %, each in a column of its own: two of
// them on an edge, each row the point of its own pixel's row (the plot's
// rows 131 to 134).
TEST_F(ScaledScreen, AtOneHundredFiftyPercentTheRowsFrom198To202)
{
    OpenWindow();
    for (long row = 198; row <= 202; ++row) {
        const long column = 300 + 3 * (row - 198);  // the pixels 200, 202, ... 208
        MousePressOnDevice(*form, column, row, 1.5);
        MouseReleaseOnDevice(*form, column, row, 1.5);
    }
    EXPECT_EQ(Lines(form->ListBox2), (std::vector<std::string>{"4.15", "4.05", "4.05", "3.95", "3.85"}));
    EXPECT_EQ(Lines(form->ListBox1), (std::vector<std::string>{"1.15", "1.35", "1.55", "1.75", "1.95"}));
}
