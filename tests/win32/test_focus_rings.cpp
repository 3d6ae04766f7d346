// The focus as the screen shows it under Wine: every control that takes it,
// in the dialog manager's Tab order, is marked by a ring of the focus colour
// drawn by the window round it (the plot by its own mark inside its edge),
// and none is left behind when the focus moves on.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "Contrast.h"
#include "DrivenWindow.h"
#include "KeyboardCrosshair.h"
#include "ScreenShot.h"
#include "win32/Win32Access.h"

namespace {
class WindowsFocusRingsTest : public DrivenWindow {};

TEST_F(WindowsFocusRingsTest, EveryControlThatTakesTheFocusShowsIt)
{
    OpenWindow();
    ReleaseAt(100, 100);
    std::vector<HWND> reached;
    SetFocus(HwndOf(*form->Button1));
    for (int i = 0; i < 20 && (reached.empty() || GetFocus() != reached.front()); ++i) {
        reached.push_back(GetFocus());
        Pump();
        UpdateWindow(window);
        UpdateWindow(GetFocus());
        const ScreenShot shot = ShotOf(window);
        RECT box;
        GetWindowRect(GetFocus(), &box);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
        const TControl* control = ControlOf(GetFocus());
        SCOPED_TRACE(control != nullptr ? control->Name() : "?");
        if (GetFocus() == plot) {
            EXPECT_EQ(shot.At(box.left + 1, box.top + 100), KeyboardCrosshair::Colour);
        } else {
            // The ring's two pixels outside the gap of one, on each side.
            const int middle = (box.top + box.bottom) / 2;
            const int centre = (box.left + box.right) / 2;
            for (const POINT at : {POINT{box.left - 2, middle}, POINT{box.left - 3, middle},
                                   POINT{box.right + 1, middle}, POINT{box.right + 2, middle},
                                   POINT{centre, box.top - 2}, POINT{centre, box.bottom + 1}})
                EXPECT_EQ(shot.At(at.x, at.y), KeyboardCrosshair::Colour) << at.x << ", " << at.y;
            EXPECT_GE(ContrastRatio(KeyboardCrosshair::Colour, shot.At(box.left - 4, middle)), 3.0);
        }
        Key(VK_TAB);
    }
    EXPECT_EQ(reached.size(), 12u) << "eleven designed controls take the focus, and the plot";

    // With the focus on the other control, no ring is left behind.
    SetFocus(HwndOf(*form->Button2));
    Pump();
    UpdateWindow(window);
    RECT list;
    GetWindowRect(HwndOf(*form->ListBox1), &list);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&list), 2);
    EXPECT_NE(ShotOf(window).At(list.left - 2, (list.top + list.bottom) / 2), KeyboardCrosshair::Colour);
}
}  // namespace
