// The replay driver on the in-memory platform: the same window with no
// window system at all, its controls given the presses and releases a
// user's mouse gives them (platform/null/NullAccess.h). Plain C++, so it
// runs wherever the program is built; its output is held against the
// window system's driver to show that both windows behave alike.
#include "ReplayDriver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Application.h"
#include "ControlEvents.h"
#include "UntranslatedOutput.h"
#include "null/NullAccess.h"

namespace {
bool FitsInt(std::int64_t v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
}  // namespace

// As when the user presses on the plot (or, for a release off the plot, at
// its nearest pixel) and lets go, wherever the pointer has gone meanwhile.
// The window's points are the plot's moved by its place on the window.
void ReleaseOnPlot(TForm1& form, int x, int y)
{
    TPaintBox& box = *form.PaintBox1;
    MousePress(form, box.Left() + std::clamp(x, 0, std::max(box.Width() - 1, 0)),
               box.Top() + std::clamp(y, 0, std::max(box.Height() - 1, 0)));
    const std::int64_t windowX = std::int64_t{box.Left()} + x;
    const std::int64_t windowY = std::int64_t{box.Top()} + y;
    if (FitsInt(windowX) && FitsInt(windowY)) {
        MouseRelease(form, static_cast<int>(windowX), static_cast<int>(windowY));
        return;
    }
    // Beyond the window's coordinates (no screen is that large): the
    // release the plot would be told of, through the same dispatch. The
    // press stays recorded until the next one, which no release precedes.
    RunOnMouseUp(box, mbLeft, TShiftState{}, x, y);
}

void ClickButton(TButton& button)
{
    TForm& window = WindowOf(button);
    const int x = button.Left() + button.Width() / 2;
    const int y = button.Top() + button.Height() / 2;
    MousePress(window, x, y);
    MouseRelease(window, x, y);
}

// Everything is done the moment it is asked for: nothing waits.
void HandlePendingEvents()
{
}

void PrepareWindowSystem()
{
    WriteOutputUntranslated();
}

void RunOnWindow(TForm1& form, const std::function<void()>& script)
{
    // Shown as the application shows its main window: painted first.
    form.Show();
    script();
    Application->Shutdown();
}
