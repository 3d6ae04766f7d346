// The plot's mouse on a screen of Windows' 125, 150, 175 or 200 % (one run
// of the program for each, on a prefix of that scale: at_scale.sh): the
// release at a device pixel of the window enters the point of the pixel
// that device pixel belongs to, by the rule of every platform
// (tests/support/DevicePixelCases.h).
// First: it includes the plot's Mapping.h, which must come before windows.h.
#include "DevicePixelCases.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>

#include "DrivenWindow.h"
#include "win32/Win32Access.h"

namespace {
class WindowsScaledPointsTest : public DrivenWindow {
protected:
    // A press and a release at a device pixel of the window's client area,
    // as the system posts them to the plot's window: from its own corner.
    void ClickDevicePixel(long x, long y)
    {
        RECT placed;
        GetWindowRect(plot, &placed);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
        const LPARAM at = MAKELPARAM(static_cast<int>(x - placed.left), static_cast<int>(y - placed.top));
        PostMessageW(plot, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(plot, WM_LBUTTONUP, 0, at);
        Pump();
    }
};

TEST_F(WindowsScaledPointsTest, ADevicePixelEntersThePointOfItsPixel)
{
    const char* percent = std::getenv("SCALE_PERCENT");
    ASSERT_NE(percent, nullptr) << "run through at_scale.sh";
    OpenWindow();
    const double scale = DpiOf(window) / static_cast<double>(USER_DEFAULT_SCREEN_DPI);
    ASSERT_NEAR(scale, std::atof(percent) / 100, 1e-9) << "the screen is not at the scale asked for";
    const std::vector<DevicePixelCase> cases = DevicePixelCasesAt(scale);
    ASSERT_FALSE(cases.empty());
    for (const DevicePixelCase& c : cases) {
        SCOPED_TRACE("device pixel " + std::to_string(c.device));
        Click(form->Button3);  // "Cancella": a column of its own
        ClickDevicePixel(c.device, c.device);
        EXPECT_TRUE(OnePointAtThePixelOf(*form, c));
    }
    if (std::abs(scale - 1.5) < 1e-6) {
        Click(form->Button3);
        std::vector<std::string> ys, shown;
        for (const ScreenRowCase& c : RowsAtOneHundredFiftyPercent()) {
            ClickDevicePixel(c.column, c.row);
            ys.push_back(c.y);
        }
        for (int i = 0; i < form->ListBox2->Items()->Count(); ++i)
            shown.push_back(form->ListBox2->Items()->Strings(i));
        EXPECT_EQ(shown, ys);
    }
    EXPECT_TRUE(errors.empty());
}
}  // namespace
