// The mark around the control that has the keyboard focus, as on the other
// platforms: a ring of the focus colour in the gap around it, the same on
// every kind of control, with at least 3:1 against the window and the
// control. The system's own marks (a button's dotted rectangle, an edit's
// caret) are faint or missing on some controls, a list's on all of them.
#include <windows.h>

#include <commctrl.h>

#include "KeyboardCrosshair.h"
#include "PaintBox.h"
#include "Win32Access.h"

namespace {
constexpr UINT_PTR kFocusSubclass = 4;
// The ring's width, and its distance from the control it surrounds, in the
// design's pixels.
constexpr int RingWidth = 2;
constexpr int RingGap = 1;

// The ring's outer edge around the control, in its window's client area.
RECT RingAround(HWND control)
{
    RECT ring;
    GetWindowRect(control, &ring);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&ring), 2);
    const int margin = ToScreen(control, RingGap + RingWidth);
    InflateRect(&ring, margin, margin);
    return ring;
}

LRESULT CALLBACK FocusProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        const RECT ring = RingAround(control);
        InvalidateRect(GetParent(control), &ring, TRUE);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, FocusProcedure, kFocusSubclass);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}
}  // namespace

void FollowFocus(HWND control)
{
    SetWindowSubclass(control, FocusProcedure, kFocusSubclass, 0);
}

void PaintFocusRing(HWND window, HDC dc)
{
    HWND focus = GetFocus();
    const TControl* control = ControlOf(focus);
    if (focus == nullptr || GetParent(focus) != window || control == nullptr ||
        dynamic_cast<const TPaintBox*>(control) != nullptr)
        return;
    const RECT outer = RingAround(focus);
    const int width = ToScreen(focus, RingWidth);
    HBRUSH brush = CreateSolidBrush(GdiColor(KeyboardCrosshair::Colour));
    const RECT sides[] = {
        {outer.left, outer.top, outer.right, outer.top + width},
        {outer.left, outer.bottom - width, outer.right, outer.bottom},
        {outer.left, outer.top, outer.left + width, outer.bottom},
        {outer.right - width, outer.top, outer.right, outer.bottom},
    };
    for (const RECT& side : sides)
        FillRect(dc, &side, brush);
    DeleteObject(brush);
}
