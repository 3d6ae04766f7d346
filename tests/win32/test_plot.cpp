// The plot from the keyboard under Wine: Space and Return reach it through
// the dialog manager and enter the crosshair's point as a mouse release
// there would; the crosshair and the plot's focus mark are seen on the
// screen over the picture, never in it; to screen readers the plot is a
// chart (MSAA) described with the crosshair while it has the focus.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Contrast.h"
#include "DrivenWindow.h"
#include "KeyboardCrosshair.h"
#include "MemorySurface.h"
#include "Msaa.h"
#include "Plotting.h"
#include "ScreenShot.h"
#include "win32/Win32Access.h"

namespace {
Picture PixelsOf(const MemorySurface& surface)
{
    Picture pixels;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            pixels.push_back(surface.Pixel(x, y));
    return pixels;
}

// The empty plot as the in-memory surface draws it.
MemorySurface EmptyPlot()
{
    MemorySurface surface(369, 345, clWhite);
    PaintPlotSurface(surface, Plot);
    return surface;
}

// The descriptions screen readers were told had changed, and of which
// window, as a WinEvent hook of this process hears them.
std::vector<HWND> describedWindows;
void CALLBACK HearDescription(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        describedWindows.push_back(hwnd);
}

class WindowsPlotTest : public DrivenWindow {};

// Return on the plot enters a point, however long it is held, and presses
// no button; a click on the plot leaves the focus where it was.
TEST_F(WindowsPlotTest, ReturnOnThePlotEntersOnePointAndPressesNoButton)
{
    OpenWindow();
    Click(form->Button1);
    const Picture drawn = CanvasPixels();
    SetFocus(HwndOf(*form->Button3));
    ReleaseAt(50, 50);
    EXPECT_EQ(GetFocus(), HwndOf(*form->Button3)) << "the click took the focus";
    EXPECT_EQ(Plot.PointCount, 1);
    FocusPlot();
    Key(VK_RETURN);
    const std::size_t told = announcements.size();
    Key(VK_RETURN, false, false, true);
    Key(VK_SPACE, false, false, true);
    EXPECT_EQ(announcements.size(), told) << "a held key was taken for another press (refused at the same pixel)";
    EXPECT_EQ(Plot.PointCount, 2);
    EXPECT_EQ(form->ListBox1->Items()->Count(), 2);
    EXPECT_EQ(GetFocus(), plot);
    EXPECT_TRUE(CanvasPixels() == drawn) << "a button was pressed";
}

// A second point in a column, entered with the keyboard (Space again where
// the crosshair stands) or by the mouse, is refused alike: the same errors
// (none), counter, lines and announcement.
TEST_F(WindowsPlotTest, TheKeyboardMeetsTheMousesRefusalOfAnEnteredAbscissa)
{
    std::vector<std::string> seen[2];
    for (const bool byKeyboard : {false, true}) {
        OpenWindow();
        form->Edit3->SetText("10");
        Click(form->Button1);
        if (byKeyboard)
            FocusPlot();
        for (int k = 0; k < 2; ++k) {
            if (byKeyboard)
                KeyTo(0, 100);
            else
                ReleaseAt(0, 100);
        }
        seen[byKeyboard] = errors;
        seen[byKeyboard].push_back(form->Edit1->Text());
        seen[byKeyboard].push_back(std::to_string(form->ListBox1->Items()->Count()));
        seen[byKeyboard].push_back(announcements.empty() ? "(nothing announced)" : announcements.back());
        CloseWindow();
        errors.clear();
        announcements.clear();
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"1", "1", "Punto rifiutato: l'ascissa -18.45 è già inserita."}));
}

TEST_F(WindowsPlotTest, TheCrosshairIsSeenOverThePlotOnlyWithTheFocusAndNeverDrawnIntoIt)
{
    OpenWindow();
    Click(form->Button1);
    MemorySurface reference = EmptyPlot();
    SweepCurve(reference, Plot, Curve::Preset);
    const Picture drawn = PixelsOf(reference);
    ASSERT_TRUE(CanvasPixels() == drawn);
    EXPECT_TRUE(ShotOf(plot).pixels == drawn) << "the screen is not the canvas";

    FocusPlot();
    UpdateWindow(plot);
    const ScreenShot focused = ShotOf(plot);
    EXPECT_TRUE(CanvasPixels() == drawn) << "the crosshair went into the plot's pixels";
    EXPECT_EQ(focused.At(184 - 5, 172), KeyboardCrosshair::Colour) << "an arm of the crosshair";
    EXPECT_EQ(focused.At(184 - 5, 171), KeyboardCrosshair::HaloColour) << "its halo";
    EXPECT_EQ(focused.At(184, 172), drawn[172 * 369 + 184]) << "the pixel itself stays to be seen";
    EXPECT_EQ(focused.At(1, 100), KeyboardCrosshair::Colour) << "the focus mark inside the plot's edge";
    EXPECT_EQ(focused.At(0, 100), drawn[100 * 369]) << "the plot's own border";
    EXPECT_GE(ContrastRatio(KeyboardCrosshair::Colour, clWhite), 3.0);

    // Moved, it is seen at its new place; a curve drawn meanwhile is the sweep's.
    KeyTo(300, 60);
    UpdateWindow(plot);
    const ScreenShot moved = ShotOf(plot);
    EXPECT_EQ(moved.At(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_NE(moved.At(184 - 5, 172), KeyboardCrosshair::Colour);
    Click(form->Button2);
    EXPECT_EQ(Plot.PointCount, 1);
    SweepCurve(reference, Plot, Curve::Lagrange);
    const Picture both = PixelsOf(reference);
    EXPECT_TRUE(CanvasPixels() == both) << "the curve is not the sweep's";

    // The button took the focus; back on the plot, the crosshair is where
    // it was, over the new picture.
    FocusPlot();
    UpdateWindow(plot);
    EXPECT_EQ(ShotOf(plot).At(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_TRUE(CanvasPixels() == both);

    // The focus gone, so is the crosshair.
    SetFocus(HwndOf(*form->Button1));
    Pump();
    UpdateWindow(plot);
    EXPECT_TRUE(ShotOf(plot).pixels == both);
}

TEST_F(WindowsPlotTest, ThePlotIsAChartDescribedWithTheCrosshairWhileFocused)
{
    OpenWindow();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                                               nullptr, HearDescription, GetCurrentProcessId(), 0,
                                               WINEVENT_OUTOFCONTEXT);
    describedWindows.clear();
    EXPECT_EQ(RoleOf(plot), ROLE_SYSTEM_CHART);
    IAccessible* system = nullptr;
    ASSERT_TRUE(SUCCEEDED(CreateStdAccessibleObject(HwndOf(*form->ListBox1), OBJID_CLIENT, __uuidof(IAccessible),
                                                    reinterpret_cast<void**>(&system))));
    VARIANT role;
    VariantInit(&role);
    system->get_accRole(ChildVariant(CHILDID_SELF), &role);
    system->Release();
    EXPECT_EQ(RoleOf(HwndOf(*form->ListBox1)), role.lVal) << "the other controls keep the system's";
    form->Edit3->SetText("10");
    Click(form->Button1);
    const std::string canvas = form->PaintBox1->Canvas()->Description();
    ASSERT_FALSE(canvas.empty());
    EXPECT_EQ(DescriptionOf(plot), canvas);

    FocusPlot();
    EXPECT_EQ(DescriptionOf(plot), canvas + " Mirino in colonna 184, riga 172: x -0.05, y 0.05.");
    Key(VK_RIGHT, true);
    Key(VK_DOWN);
    EXPECT_EQ(DescriptionOf(plot), canvas + " Mirino in colonna 194, riga 173: x 0.95, y -0.05.");
    Key(VK_SPACE);
    EXPECT_EQ(DescriptionOf(plot), form->PaintBox1->Canvas()->Description() +
                                       " Mirino in colonna 194, riga 173: x 0.95, y -0.05, ascissa già inserita.");
    SetFocus(HwndOf(*form->Button1));
    Pump();
    EXPECT_EQ(DescriptionOf(plot), form->PaintBox1->Canvas()->Description());
    if (hook != nullptr) {
        Pump();
        UnhookWinEvent(hook);
        int toldOfPlot = 0;
        for (HWND hwnd : describedWindows)
            toldOfPlot += hwnd == plot;
        // The curve drawn, the focus taken, two moves, the point, the focus gone.
        EXPECT_GE(toldOfPlot, 6);
    }
}
}  // namespace
