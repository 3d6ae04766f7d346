/*
 * Drives a real main window with posted and sent messages, then exposes its canvas for comparison.
 * OpenWindow must come before any input, since it fills the form and the handles the other methods
 * use. Each input method pumps the queue before returning, so its effects can be checked at once.
 */
#include "DrivenWindow.h"

#include "Application.h"
#include "FormLoader.h"
#include "win32/Win32Access.h"

void DrivenWindow::SetUp()
{
    Application->SetErrorReport([this](const std::string& text) { errors.push_back(text); });
    Application->SetAnnouncementReport([this](const std::string& text) { announcements.push_back(text); });
}

void DrivenWindow::TearDown()
{
    // Closing pumps messages too, so the handlers stay installed until it is done.
    CloseWindow();
    Application->SetErrorReport(nullptr);
    Application->SetAnnouncementReport(nullptr);
    SetNotificationRaiser(nullptr);
}

void DrivenWindow::OpenWindow()
{
    form = BuildForm(Form1);
    window = HwndOf(*form);
    plot = HwndOf(*form->PaintBox1);
    form->Show();
    SetForegroundWindow(window);
    UpdateWindow(window);
    Pump();
}

void DrivenWindow::CloseWindow()
{
    form.reset();
    Form1 = nullptr;
    window = plot = nullptr;
    // Back to the centre, where the next window's crosshair starts.
    crosshair = {184, 172};
    Pump();
}

void DrivenWindow::Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        HandleMessage(window, message);
}

void DrivenWindow::Key(WORD key, bool shift, bool control, bool repeated)
{
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
    // Read once, so the key-up goes to the same window even if the key-down moves the focus, as
    // Tab does.
    HWND focus = GetFocus();
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // Bit 0 is a repeat count of 1, bits 16 to 23 the scan code, bit 30 a key already down. With
    // Tab's usual scan code 0x0F this is 0x000F0001, and its key-up 0xC00F0001.
    const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16) | (repeated ? LPARAM{1} << 30 : 0);
    PostMessageW(focus, WM_KEYDOWN, key, down);
    Pump();
    PostMessageW(focus, WM_KEYUP, key, down | (LPARAM{1} << 30) | (LPARAM{1} << 31));
    Pump();
    // Posted keys do not change the keyboard state, so the modifiers are released by hand or they
    // would affect later input.
    state[VK_SHIFT] = state[VK_CONTROL] = 0;
    SetKeyboardState(state);
}

void DrivenWindow::Click(TButton* button)
{
    SendMessageW(HwndOf(*button), BM_CLICK, 0, 0);
    Pump();
}

void DrivenWindow::ReleaseAt(int x, int y)
{
    PostMessageW(plot, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(plot, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Pump();
}

void DrivenWindow::FocusPlot()
{
    SetFocus(HwndOf(*form->Button1));
    Key(VK_TAB, true);
    ASSERT_EQ(GetFocus(), plot);
}

void DrivenWindow::KeyTo(int x, int y, WORD enter)
{
    // From 172 to 100 the distance is -72: seven presses with Shift, then two without. The
    // position is counted here, not read from the form, so arrows sent through Key directly would
    // put it out of step.
    const auto step = [this](LONG& at, int to, WORD less, WORD more) {
        while (at != to) {
            const int distance = to - at;
            const bool ten = distance >= 10 || distance <= -10;
            Key(distance < 0 ? less : more, ten);
            at += (distance < 0 ? -1 : 1) * (ten ? 10 : 1);
        }
    };
    step(crosshair.x, x, VK_LEFT, VK_RIGHT);
    step(crosshair.y, y, VK_UP, VK_DOWN);
    Key(enter);
}

Picture DrivenWindow::CanvasPixels() const
{
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    Picture pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}
