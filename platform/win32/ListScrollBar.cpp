// A list's vertical scroll bar, drawn by the program where the system's would
// be (the list's non-client area, at its right), so that where the list is
// scrolled can be seen: the system's themed bar outlines its thumb in a grey
// too close to the groove's, and neither a list's own bar nor its theme can
// be given other colours. The groove is the window's colour shaded a little
// towards the text's, the thumb and the arrows the first colour towards the
// text that stands out from the groove by VisibleMarkContrast and a margin.
//
// It does what a scroll bar does with the mouse: the arrows step a line, the
// groove a page (both repeating while held, until the thumb reaches the
// pointer), the thumb is dragged, the wheel turns the list. The list itself
// keeps its keyboard and its top line; the bar follows both, and shows only
// while the lines do not all fit.
#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "Contrast.h"
#include "Win32Access.h"

namespace {
constexpr UINT_PTR kScrollBarSubclass = 5;
// Distinct from the list's own timers, which it uses while a drag selects.
constexpr UINT_PTR kRepeatTimer = 0x5342;
// The first repetition of a held arrow or groove, then the next ones (ms),
// as the system's scroll bars repeat.
constexpr UINT FirstRepeat = 400;
constexpr UINT NextRepeat = 50;

// In the design's pixels: the bar as wide as the system's is at 96 dots per
// inch, and the least length of its thumb.
constexpr int BarWidth = 17;
constexpr int LeastThumb = 10;

// How far the groove is shaded from the window's colour towards the text's,
// and what the thumb is given: a little more than the contrast it needs.
constexpr double GrooveShade = 0.06;
constexpr double ThumbContrast = VisibleMarkContrast + 0.5;
// The dragged thumb, darker still.
constexpr double PressedShade = 0.35;

enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct Bar {
    bool shown = false;
    int width = 0;
    // What the bar shows now: the list's lines, the first in view, and how
    // many fit (-1 until first drawn).
    int count = -1, top = -1, rows = -1;
    // The part held with the mouse, where the pointer is (on the screen),
    // and for the thumb how far below its top it was taken.
    Part pressed = Part::None;
    POINT pointer = {0, 0};
    int grab = 0;
    // The wheel's turn not yet made into whole lines.
    int wheel = 0;
    bool syncing = false;
};

// The parts of the bar on the screen.
struct Layout {
    RECT strip, lineUp, lineDown, track, thumb;
    int count, top, rows;
    int Range() const { return std::max(count - rows, 0); }
};

int RowsOf(HWND list)
{
    RECT area;
    GetClientRect(list, &area);
    const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return height > 0 ? std::max<int>(area.bottom / height, 1) : 1;
}

Layout LayoutOf(HWND list, const Bar& bar)
{
    Layout layout = {};
    layout.count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    layout.rows = RowsOf(list);
    layout.top = std::clamp(static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0)), 0, layout.Range());
    RECT client;
    GetClientRect(list, &client);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&client), 2);
    layout.strip = {client.right, client.top, client.right + bar.width, client.bottom};
    const int arrow = std::min<int>(bar.width, (client.bottom - client.top) / 2);
    layout.lineUp = {client.right, client.top, layout.strip.right, client.top + arrow};
    layout.lineDown = {client.right, client.bottom - arrow, layout.strip.right, client.bottom};
    layout.track = {client.right, layout.lineUp.bottom, layout.strip.right, layout.lineDown.top};
    const int length = layout.track.bottom - layout.track.top;
    const int thumb = std::min(length, std::max(ToScreen(list, LeastThumb), MulDiv(length, layout.rows,
                                                                                   std::max(layout.count, 1))));
    const int start = layout.track.top +
                      (layout.Range() > 0 ? MulDiv(length - thumb, layout.top, layout.Range()) : 0);
    layout.thumb = {client.right, start, layout.strip.right, start + thumb};
    return layout;
}

Part PartAt(const Layout& layout, POINT at)
{
    if (!PtInRect(&layout.strip, at))
        return Part::None;
    if (PtInRect(&layout.lineUp, at))
        return Part::LineUp;
    if (PtInRect(&layout.lineDown, at))
        return Part::LineDown;
    if (at.y < layout.thumb.top)
        return Part::PageUp;
    return at.y < layout.thumb.bottom ? Part::Thumb : Part::PageDown;
}

void Fill(HDC dc, const RECT& area, TColor colour)
{
    HBRUSH brush = CreateSolidBrush(GdiColor(colour));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

// An arrow's triangle, pointing up or down, in the middle of its square.
void Arrow(HDC dc, const RECT& square, bool up, TColor colour)
{
    const int side = square.right - square.left;
    const int half = std::max(side / 4, 2);
    const int cx = (square.left + square.right) / 2;
    const int cy = (square.top + square.bottom) / 2;
    const int tip = up ? cy - half / 2 - 1 : cy + half / 2 + 1;
    const int base = up ? tip + half : tip - half;
    const POINT corners[] = {{cx, tip}, {cx - half, base}, {cx + half, base}};
    HBRUSH brush = CreateSolidBrush(GdiColor(colour));
    HPEN pen = CreatePen(PS_SOLID, 1, GdiColor(colour));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, corners, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// Draws the bar into the list's window DC, through a bitmap of its own so
// that a dragged thumb does not flicker.
void Paint(HWND list, const Bar& bar)
{
    if (!bar.shown || bar.width <= 0)
        return;
    const Layout layout = LayoutOf(list, bar);
    RECT window;
    GetWindowRect(list, &window);
    const int width = layout.strip.right - layout.strip.left;
    const int height = layout.strip.bottom - layout.strip.top;
    if (height <= 0)
        return;
    const auto local = [&layout](RECT r) {
        OffsetRect(&r, -layout.strip.left, -layout.strip.top);
        return r;
    };
    const TColor text = GetSysColor(COLOR_BTNTEXT);
    const TColor groove = Mix(GetSysColor(COLOR_BTNFACE), text, GrooveShade);
    const TColor mark = TowardsContrast(groove, text, groove, ThumbContrast);

    HDC dc = GetWindowDC(list);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ before = SelectObject(memory, bitmap);
    Fill(memory, local(layout.strip), groove);
    const struct {
        const RECT& square;
        bool up;
        Part part;
    } arrows[] = {{layout.lineUp, true, Part::LineUp}, {layout.lineDown, false, Part::LineDown}};
    for (const auto& arrow : arrows) {
        // A held arrow shows its colours the other way round.
        const bool held = bar.pressed == arrow.part;
        if (held)
            Fill(memory, local(arrow.square), mark);
        Arrow(memory, local(arrow.square), arrow.up, held ? groove : mark);
    }
    // The thumb, a pixel of groove around it.
    RECT thumb = local(layout.thumb);
    const int inset = ToScreen(list, 1);
    InflateRect(&thumb, -inset, -inset);
    if (thumb.bottom > thumb.top)
        Fill(memory, thumb, bar.pressed == Part::Thumb ? Mix(mark, text, PressedShade) : mark);
    BitBlt(dc, layout.strip.left - window.left, layout.strip.top - window.top, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(list, dc);
}

void ScrollTo(HWND list, const Layout& layout, int top)
{
    top = std::clamp(top, 0, layout.Range());
    if (top != layout.top)
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
}

// One step of the held part, while the pointer is still over it (a page
// stops where the thumb reaches the pointer).
void Step(HWND list, const Bar& bar)
{
    const Layout layout = LayoutOf(list, bar);
    if (PartAt(layout, bar.pointer) != bar.pressed)
        return;
    const int page = std::max(layout.rows, 1);
    switch (bar.pressed) {
    case Part::LineUp: ScrollTo(list, layout, layout.top - 1); break;
    case Part::LineDown: ScrollTo(list, layout, layout.top + 1); break;
    case Part::PageUp: ScrollTo(list, layout, layout.top - page); break;
    case Part::PageDown: ScrollTo(list, layout, layout.top + page); break;
    default: break;
    }
}

// The top line that puts the dragged thumb's top where the pointer holds it.
void Drag(HWND list, const Bar& bar)
{
    const Layout layout = LayoutOf(list, bar);
    const int free = (layout.track.bottom - layout.track.top) - (layout.thumb.bottom - layout.thumb.top);
    if (free <= 0)
        return;
    const int offset = bar.pointer.y - bar.grab - layout.track.top;
    ScrollTo(list, layout, MulDiv(std::clamp(offset, 0, free), layout.Range(), free));
}

void Press(HWND list, Bar& bar, POINT at)
{
    const Layout layout = LayoutOf(list, bar);
    bar.pressed = PartAt(layout, at);
    bar.pointer = at;
    if (bar.pressed == Part::None)
        return;
    SetCapture(list);
    if (bar.pressed == Part::Thumb) {
        bar.grab = at.y - layout.thumb.top;
    } else {
        Step(list, bar);
        SetTimer(list, kRepeatTimer, FirstRepeat, nullptr);
    }
    Paint(list, bar);
}

void Release(HWND list, Bar& bar)
{
    if (bar.pressed == Part::None)
        return;
    bar.pressed = Part::None;
    KillTimer(list, kRepeatTimer);
    if (GetCapture() == list)
        ReleaseCapture();
    Paint(list, bar);
}

// The wheel turns the list by the system's lines a notch (a page, where the
// system says so), a turn of less than a line kept for the next.
void Turn(HWND list, Bar& bar, int delta)
{
    const Layout layout = LayoutOf(list, bar);
    UINT perNotch = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
    const int lines = perNotch == WHEEL_PAGESCROLL ? std::max(layout.rows, 1) : static_cast<int>(perNotch);
    if (lines == 0)
        return;
    bar.wheel += delta;
    const int turned = bar.wheel * lines / WHEEL_DELTA;
    bar.wheel -= turned * WHEEL_DELTA / lines;
    ScrollTo(list, layout, layout.top - turned);
}

// The bar shown while the lines do not all fit, and drawn anew when what it
// shows has changed.
void Follow(HWND list, Bar& bar)
{
    if (bar.syncing)
        return;
    bar.syncing = true;
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    // The bar narrows the list, never shortens it: the rows stay as they are.
    const int rows = RowsOf(list);
    if ((count > rows) != bar.shown) {
        bar.shown = count > rows;
        if (!bar.shown)
            Release(list, bar);
        SetWindowPos(list, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(list, nullptr, TRUE);
        bar.count = -1;
    }
    const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    if (bar.shown && (count != bar.count || top != bar.top || rows != bar.rows))
        Paint(list, bar);
    bar.count = count;
    bar.top = top;
    bar.rows = rows;
    bar.syncing = false;
}

// The messages after which the list may show other lines, or be of
// another size.
bool MayMoveTheLines(UINT message)
{
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETTOPINDEX:
    case LB_SETCURSEL:
    case LB_SETCARETINDEX:
    case LB_SETITEMHEIGHT:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_TIMER:
    case WM_VSCROLL:
    case WM_SIZE:
    case WM_SETFONT:
        return true;
    default:
        return false;
    }
}

POINT ScreenPoint(HWND list, LPARAM lParam, bool client)
{
    POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (client)
        ClientToScreen(list, &at);
    return at;
}

LRESULT CALLBACK ScrollBarProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR data)
{
    Bar& bar = *reinterpret_cast<Bar*>(data);
    switch (message) {
    case WM_NCCALCSIZE: {
        const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
        // The client area, whether lParam holds the calculation's three
        // rectangles or only the window's.
        RECT& client = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                              : *reinterpret_cast<RECT*>(lParam);
        bar.width = bar.shown ? std::clamp<int>(ToScreen(list, BarWidth), 0, client.right - client.left) : 0;
        client.right -= bar.width;
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
        Paint(list, bar);
        return result;
    }
    case WM_NCHITTEST:
        if (bar.shown && PartAt(LayoutOf(list, bar), ScreenPoint(list, lParam, false)) != Part::None)
            return HTVSCROLL;
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTVSCROLL && bar.shown) {
            Press(list, bar, ScreenPoint(list, lParam, false));
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (bar.pressed != Part::None) {
            bar.pointer = ScreenPoint(list, lParam, true);
            if (bar.pressed == Part::Thumb)
                Drag(list, bar);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (bar.pressed != Part::None) {
            Release(list, bar);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != list)
            Release(list, bar);
        break;
    case WM_TIMER:
        if (wParam == kRepeatTimer) {
            SetTimer(list, kRepeatTimer, NextRepeat, nullptr);
            Step(list, bar);
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        Turn(list, bar, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_NCDESTROY: {
        KillTimer(list, kRepeatTimer);
        RemoveWindowSubclass(list, ScrollBarProcedure, kScrollBarSubclass);
        delete &bar;
        return DefSubclassProc(list, message, wParam, lParam);
    }
    default:
        break;
    }
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    if (MayMoveTheLines(message))
        Follow(list, bar);
    return result;
}
}  // namespace

void GiveReadableScrollBar(HWND list)
{
    auto* bar = new Bar;
    SetWindowSubclass(list, ScrollBarProcedure, kScrollBarSubclass, reinterpret_cast<DWORD_PTR>(bar));
    Follow(list, *bar);
}
