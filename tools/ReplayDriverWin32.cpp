// The replay driver on Windows: the real Win32 window, built but never
// shown, its controls sent the mouse messages a user's actions send them.
#include "ReplayDriver.h"

#include <windows.h>

#include <algorithm>

#include "Application.h"
#include "ControlEvents.h"
#include "UntranslatedOutput.h"
#include "win32/Win32Access.h"

void HandlePendingEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

namespace {
// The place as a mouse message carries it (16 bits each way).
LPARAM At(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

bool FitsMessage(int v)
{
    return v >= -32768 && v <= 32767;
}
}  // namespace

// As when the user presses on the plot (or, for a release off the plot, at
// its nearest pixel) and lets go, wherever the pointer has gone meanwhile.
void ReleaseOnPlot(TForm1& form, int x, int y)
{
    TPaintBox& box = *form.PaintBox1;
    HWND hwnd = HwndOf(box);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON,
                 At(std::clamp(x, 0, std::max(box.Width() - 1, 0)), std::clamp(y, 0, std::max(box.Height() - 1, 0))));
    if (FitsMessage(x) && FitsMessage(y)) {
        SendMessageW(hwnd, WM_LBUTTONUP, 0, At(x, y));
        return;
    }
    // Farther than a mouse message reaches (no screen is that large): the
    // release the message would bring, through the same dispatch.
    ReleaseCapture();
    RunOnMouseUp(box, mbLeft, TShiftState{}, x, y);
}

void ClickButton(TButton& button)
{
    HWND hwnd = HwndOf(button);
    RECT area;
    GetClientRect(hwnd, &area);
    const LPARAM centre = At(area.right / 2, area.bottom / 2);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, centre);
}

void PrepareWindowSystem()
{
    // The lines as they are, "\n" and not "\r\n", as on every system.
    WriteOutputUntranslated();
}

void RunOnWindow(TForm1& form, const std::function<void()>& script)
{
    // The paint the window gets when it is first shown, without showing it.
    form.PaintBox1->Refresh();
    HandlePendingEvents();
    script();
    Application->Shutdown();
}
