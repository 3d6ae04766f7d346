// Points entered with the mouse on a screen of more than one device pixel
// per pixel, by the rule of every platform: the device pixel the pointer is
// on belongs to the pixel its centre falls in (tests/support/DevicePixelCases.h).
#include "DevicePixelCases.h"
#include "WindowFixture.h"

class ScaledScreen : public WindowFixture {};

// Each case on both axes: the point entered is that of the pixel.
TEST_F(ScaledScreen, TheDevicePixelEntersThePointOfThePixelItsCentreFallsIn)
{
    for (const DevicePixelCase& c : DevicePixelCases()) {
        SCOPED_TRACE("device pixel " + std::to_string(c.device) + " at a scale of " + std::to_string(c.scale));
        OpenWindow();
        MousePressOnDevice(*form, c.device, c.device, c.scale);
        MouseReleaseOnDevice(*form, c.device, c.device, c.scale);
        EXPECT_TRUE(OnePointAtThePixelOf(*form, c));
    }
}

TEST_F(ScaledScreen, AtOneHundredFiftyPercentTheRowsFrom198To202)
{
    OpenWindow();
    std::vector<std::string> xs, ys;
    for (const ScreenRowCase& c : RowsAtOneHundredFiftyPercent()) {
        MousePressOnDevice(*form, c.column, c.row, 1.5);
        MouseReleaseOnDevice(*form, c.column, c.row, 1.5);
        xs.push_back(c.x);
        ys.push_back(c.y);
    }
    EXPECT_EQ(Lines(form->ListBox1), xs);
    EXPECT_EQ(Lines(form->ListBox2), ys);
}
