// The focus kept while the window is not the active one: the control that
// had it when another window was activated, or when the window was
// minimised, has it again (with its ring on the screen) when the window is
// active and shown again, and takes the keys; one disabled meanwhile leaves
// it to the first control of the tab order. (The error box, the real one
// closed by the keyboard, is tests/win32/error_box.py's.)
#include <gtest/gtest.h>
#include <windows.h>

#include "DrivenWindow.h"
#include "KeyboardCrosshair.h"
#include "ScreenShot.h"
#include "win32/Win32Access.h"

namespace {
class WindowsFocusKeptTest : public DrivenWindow {
protected:
    // Another program's window, as far as ours can tell: a top-level window
    // it does not own, in front.
    void ActivateAnotherWindow()
    {
        other = CreateWindowExW(0, L"STATIC", L"un'altra finestra", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(other, nullptr);
        SetForegroundWindow(other);
        SetActiveWindow(other);
        Pump();
        ASSERT_NE(GetActiveWindow(), window);
    }

    void ActivateOurs()
    {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        Pump();
        ASSERT_EQ(GetActiveWindow(), window);
    }

    void TearDown() override
    {
        if (other != nullptr)
            DestroyWindow(other);
        DrivenWindow::TearDown();
    }

    // The ring's pixels two outside the control on its left and right, on
    // the screen.
    ::testing::AssertionResult RingShownAround(HWND control)
    {
        Pump();
        UpdateWindow(window);
        const ScreenShot shot = ShotOf(window);
        RECT box;
        GetWindowRect(control, &box);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
        const int middle = (box.top + box.bottom) / 2;
        for (const POINT at : {POINT{box.left - 2, middle}, POINT{box.right + 1, middle}})
            if (shot.At(at.x, at.y) != KeyboardCrosshair::Colour)
                return ::testing::AssertionFailure() << "no ring at " << at.x << ", " << at.y;
        return ::testing::AssertionSuccess();
    }

    HWND other = nullptr;
};

TEST_F(WindowsFocusKeptTest, AnotherWindowActivatedAndThenOursGivesTheFocusBack)
{
    OpenWindow();
    HWND field = HwndOf(*form->Edit3);
    SetFocus(field);
    Pump();
    ActivateAnotherWindow();
    ActivateOurs();
    EXPECT_EQ(GetFocus(), field);
    EXPECT_TRUE(RingShownAround(field));

    // "Disegna" with the focus, and Space on it once the window is ours
    // again: the sine drawn.
    SetWindowTextW(HwndOf(*form->Edit3), L"10");
    HWND disegna = HwndOf(*form->Button1);
    SetFocus(disegna);
    Pump();
    ActivateAnotherWindow();
    ActivateOurs();
    ASSERT_EQ(GetFocus(), disegna);
    EXPECT_TRUE(RingShownAround(disegna));
    const Picture before = CanvasPixels();
    Key(VK_SPACE);
    EXPECT_NE(CanvasPixels(), before) << "Space on \"Disegna\" drew nothing";
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowsFocusKeptTest, MinimisedAndRestoredTheWindowGivesTheFocusBack)
{
    OpenWindow();
    HWND list = HwndOf(*form->ListBox1);
    SetFocus(list);
    Pump();
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    ASSERT_TRUE(IsIconic(window));
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    ASSERT_FALSE(IsIconic(window));
    SetForegroundWindow(window);
    Pump();
    EXPECT_EQ(GetFocus(), list);
    EXPECT_TRUE(RingShownAround(list));
}

TEST_F(WindowsFocusKeptTest, AControlDisabledMeanwhileLeavesTheFocusToTheFirstOfTheTabOrder)
{
    OpenWindow();
    SetFocus(HwndOf(*form->Button2));
    Pump();
    ActivateAnotherWindow();
    form->Button2->SetEnabled(false);
    ActivateOurs();
    // "Disegna": the counter before it in the tab order is disabled.
    EXPECT_EQ(GetFocus(), HwndOf(*form->Button1));
    EXPECT_TRUE(RingShownAround(HwndOf(*form->Button1)));
}
}  // namespace
