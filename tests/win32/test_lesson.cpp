// The lesson's window under Wine: F1 from a control of the main window
// opens it as a top-level window of its own with the keyboard in it, the
// dialog manager's Tab goes through its controls, Escape hides it and the
// main window goes on. What it shows is tested on the in-memory platform
// (tests/behaviour).
#include <gtest/gtest.h>
#include <windows.h>

#include "DrivenWindow.h"
#include "FormLoader.h"
#include "Unit2.h"
#include "win32/Win32Access.h"

class LessonWindow : public DrivenWindow {
protected:
    void TearDown() override
    {
        lesson.reset();
        Form2 = nullptr;
        DrivenWindow::TearDown();
    }

    std::unique_ptr<TForm2> lesson;
};

TEST_F(LessonWindow, F1OpensItTabWorksInItAndEscapeClosesIt)
{
    OpenWindow();
    lesson = BuildForm(Form2);
    HWND shown = HwndOf(*lesson);
    ASSERT_FALSE(IsWindowVisible(shown));
    EXPECT_EQ(GetAncestor(shown, GA_ROOT), shown) << "a top-level window";

    SetFocus(HwndOf(*form->Edit3));
    Key(VK_F1);
    ASSERT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(WindowText(shown), L"Lezione");
    EXPECT_EQ(GetFocus(), HwndOf(*lesson->DifferencesList)) << "the keyboard in its first control";
    EXPECT_EQ(form->Edit3->Text(), "") << "F1 typed nothing into the field";

    // The dialog manager's Tab and Shift+Tab among its own controls.
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), HwndOf(*lesson->NewtonList));
    Key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), HwndOf(*lesson->DifferencesList));

    Key(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_TRUE(IsWindowVisible(window));

    // From the plot too, and the close box hides it as Escape does.
    SetForegroundWindow(window);
    FocusPlot();
    Key(VK_F1);
    EXPECT_TRUE(IsWindowVisible(shown));
    SendMessageW(shown, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(errors.empty());
}
