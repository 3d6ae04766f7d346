#include "PaintBox.h"

#include <windowsx.h>

#include <algorithm>
#include <unordered_map>

#include "Application.h"
#include "ControlEvents.h"
#include "Form.h"
#include "KeyboardCrosshair.h"
#include "PixelMarks.h"
#include "PlotDescription.h"
#include "PlotListening.h"
#include "Win32Access.h"

namespace {
// The picture's marks across and down for the paint box's place on its
// window, at the window's scale (the same rule as on every platform).
struct Placement {
    PixelMarks across;
    PixelMarks down;
};

Placement PlacementOf(const TPaintBox& box)
{
    const double scale = DpiOf(HwndOf(box)) / static_cast<double>(USER_DEFAULT_SCREEN_DPI);
    return {PixelMarks(scale, box.Left() * scale, box.Width()), PixelMarks(scale, box.Top() * scale, box.Height())};
}

// A DIB's pixel is 0x00RRGGBB where a TColor is 0x00BBGGRR.
std::uint32_t DibPixel(TColor color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
}  // namespace

// The screen's copy of the canvas: a 32-bit DIB section in the screen's
// pixels, made again from the canvas when the canvas has changed since; and
// the keyboard's crosshair, drawn over the copy while the plot has the focus.
struct TPaintBox::Impl {
    HBITMAP bitmap = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0, height = 0;
    bool stale = true;
    bool paintedOnce = false;
    KeyboardCrosshair crosshair;

    ~Impl()
    {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
    }

    void Rebuild(const TPaintBox& box)
    {
        const Placement place = PlacementOf(box);
        const TCanvas& canvas = *box.Canvas();
        const int extentX = place.across.Extent(), extentY = place.down.Extent();
        if (bitmap == nullptr || width != extentX || height != extentY) {
            if (bitmap != nullptr)
                DeleteObject(bitmap);
            BITMAPINFO info = {};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = extentX;
            info.bmiHeader.biHeight = -extentY;  // top-down, as the canvas
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            void* memory = nullptr;
            bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
            bits = static_cast<std::uint32_t*>(memory);
            width = bitmap != nullptr ? extentX : 0;
            height = bitmap != nullptr ? extentY : 0;
        }
        if (bits == nullptr)
            return;
        // Whatever most of the picture is (the plot's white field) is the
        // ground the marks of the other pixels stand on.
        std::unordered_map<TColor, int> counts;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                ++counts[canvas.Pixel(x, y)];
        const TColor ground =
            counts.empty() ? 0xFFFFFF
                           : std::max_element(counts.begin(), counts.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; })
                                 ->first;
        std::fill(bits, bits + static_cast<std::size_t>(width) * height, DibPixel(ground));
        const int size = place.across.Size();
        for (int y = 0; y < canvas.Height(); ++y) {
            const int top = place.down.Start(y);
            for (int x = 0; x < canvas.Width(); ++x) {
                const TColor color = canvas.Pixel(x, y);
                if (color == ground)
                    continue;
                const int left = place.across.Start(x);
                for (int v = top; v < std::min(top + size, height); ++v)
                    std::fill(bits + static_cast<std::size_t>(v) * width + left,
                              bits + static_cast<std::size_t>(v) * width + std::min(left + size, width),
                              DibPixel(color));
            }
        }
        stale = false;
    }
};

namespace {
TMouseButton ButtonOf(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_LBUTTONUP: return mbLeft;
    case WM_RBUTTONUP: return mbRight;
    case WM_MBUTTONUP: return mbMiddle;
    default: return GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? mbExtra1 : mbExtra2;
    }
}

TShiftState ShiftOf(WPARAM wParam)
{
    TShiftState shift;
    const auto keys = GET_KEYSTATE_WPARAM(wParam);
    if (keys & MK_SHIFT)
        shift.keys |= ssShift;
    if (GetKeyState(VK_MENU) < 0)
        shift.keys |= ssAlt;
    if (keys & MK_CONTROL)
        shift.keys |= ssCtrl;
    if (keys & MK_LBUTTON)
        shift.keys |= ssLeft;
    if (keys & MK_RBUTTON)
        shift.keys |= ssRight;
    if (keys & MK_MBUTTON)
        shift.keys |= ssMiddle;
    return shift;
}

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

CrosshairKey KeyOf(WPARAM key)
{
    switch (key) {
    case VK_LEFT: return CrosshairKey::Left;
    case VK_RIGHT: return CrosshairKey::Right;
    case VK_UP: return CrosshairKey::Up;
    case VK_DOWN: return CrosshairKey::Down;
    case VK_SPACE:
    case VK_RETURN: return CrosshairKey::Enter;
    case 'A': return CrosshairKey::Listen;
    case VK_ADD:
    case VK_OEM_PLUS: return CrosshairKey::Faster;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return CrosshairKey::Slower;
    default: return CrosshairKey::Other;
    }
}

// Over the picture on the screen, never into it: the focus mark just inside
// the plot's edge and the crosshair, each a rectangle of plot pixels covered
// by those pixels' marks, as the picture's own pixels are.
void PaintFocus(const TPaintBox& box, HDC dc)
{
    const Placement place = PlacementOf(box);
    const int size = place.across.Size();
    const auto fill = [&](int x, int y, int w, int h, TColor color) {
        if (w <= 0 || h <= 0)
            return;
        const RECT area = {place.across.Start(x), place.down.Start(y), place.across.Start(x + w - 1) + size,
                           place.down.Start(y + h - 1) + size};
        HBRUSH brush = CreateSolidBrush(GdiColor(color));
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    };
    const int w = box.Width();
    const int h = box.Height();
    const TColor colour = KeyboardCrosshair::Colour;
    fill(1, 1, w - 2, 2, colour);
    fill(1, h - 3, w - 2, 2, colour);
    fill(1, 1, 2, h - 2, colour);
    fill(w - 3, 1, 2, h - 2, colour);
    for (const KeyboardCrosshair::Mark& m : ImplOf(box).crosshair.Marks())
        fill(m.x, m.y, m.width, m.height, m.halo ? KeyboardCrosshair::HaloColour : colour);
}

// Screen readers hear the plot's description anew.
void TellDescriptionChanged(HWND hwnd)
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

// Arrows move the crosshair (Shift: by ten), Space and Return enter a point
// there as a left button's release at that pixel, A, + and - are the plot's
// sound (PlotListening.h); with Ctrl or Alt they are the window's. Whether
// the key was taken.
bool PressKey(TPaintBox& box, HWND hwnd, WPARAM key, LPARAM flags)
{
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool repeated = (flags & (1 << 30)) != 0;
    KeyboardCrosshair& crosshair = ImplOf(box).crosshair;
    crosshair.Fit(box.Width(), box.Height());
    const auto outcome = PressPlotKey(box, crosshair, KeyOf(key), shift, repeated);
    if (outcome == KeyboardCrosshair::Outcome::Ignored)
        return false;
    if (outcome == KeyboardCrosshair::Outcome::Enter)
        RunOnMouseUp(box, mbLeft, TShiftState{shift ? unsigned{ssShift} : 0u}, crosshair.X(), crosshair.Y());
    TellDescriptionChanged(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    return true;
}

LRESULT CALLBACK PaintBoxProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = dynamic_cast<TPaintBox*>(ControlOf(hwnd));
    if (box == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // the picture covers it all
    case WM_PAINT: {
        TPaintBox::Impl& part = ImplOf(*box);
        if (!part.paintedOnce) {
            part.paintedOnce = true;
            RunOnPaint(*box);
        }
        if (part.stale)
            part.Rebuild(*box);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ before = SelectObject(memory, part.bitmap);
        BitBlt(dc, 0, 0, part.width, part.height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, before);
        DeleteDC(memory);
        if (GetFocus() == hwnd) {
            part.crosshair.Fit(box->Width(), box->Height());
            PaintFocus(*box, dc);
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_GETDLGCODE: {
        // The arrows, and Return from the dialog manager (which would press
        // a default button with it); Space comes as any other key. Tab
        // stays the dialog manager's.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key != nullptr && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
                           key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
        if (PressKey(*box, hwnd, wParam, lParam))
            return 0;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TellDescriptionChanged(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
        // The release that follows comes here too, wherever the pointer is
        // by then.
        SetCapture(hwnd);
        return message == WM_XBUTTONDOWN || message == WM_XBUTTONDBLCLK ? TRUE : 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP: {
        if ((wParam & kAnyButton) == 0 && GetCapture() == hwnd)
            ReleaseCapture();
        // The device pixel of the window's client area (the paint box's
        // window begins at its first device pixel) to the design's pixel
        // by the rule of every platform, then from the paint box's corner.
        const Placement place = PlacementOf(*box);
        const double scale = DpiOf(hwnd) / static_cast<double>(USER_DEFAULT_SCREEN_DPI);
        const int x = PixelOfDevicePixel(place.across.First() + GET_X_LPARAM(lParam), scale) - box->Left();
        const int y = PixelOfDevicePixel(place.down.First() + GET_Y_LPARAM(lParam), scale) - box->Top();
        RunOnMouseUp(*box, ButtonOf(message, wParam), ShiftOf(wParam), x, y);
        return message == WM_XBUTTONUP ? TRUE : 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
}  // namespace

void RegisterPaintBoxClass()
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = PaintBoxProcedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kPaintBoxClass;
    RegisterClassExW(&windowClass);
}

// Takes the focus by Tab only (the window puts it last): a click enters a
// point and leaves the focus where it was.
TPaintBox::TPaintBox(TForm& owner) : TControl(PartFor(kPaintBoxClass, WS_VISIBLE | WS_TABSTOP, 0, &owner))
{
    HWND hwnd = HwndOf(*this);
    canvas_ = std::make_unique<TCanvas>(
        0, 0,
        [this, hwnd] {
            if (impl_)
                impl_->stale = true;
            InvalidateRect(hwnd, nullptr, FALSE);
        },
        [hwnd] { TellDescriptionChanged(hwnd); },
        [](const std::string& curve) { Application->Announce(CurveDrawnText(curve)); });
    impl_ = std::make_unique<Impl>();
    Attach(*this);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::Refresh()
{
    RunOnPaint(*this);
    RedrawWindow(HwndOf(*this), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The paint box's window covers the device pixels its picture's marks do.
void PlacePaintBox(TPaintBox& box)
{
    const Placement place = PlacementOf(box);
    MoveWindow(HwndOf(box), static_cast<int>(place.across.First()), static_cast<int>(place.down.First()),
               place.across.Extent(), place.down.Extent(), TRUE);
    ImplOf(box).stale = true;
}

std::string PlotDescription(const TPaintBox& box)
{
    std::string text = box.Canvas()->Description();
    if (GetFocus() == HwndOf(box)) {
        KeyboardCrosshair& crosshair = ImplOf(box).crosshair;
        crosshair.Fit(box.Width(), box.Height());
        if (!text.empty())
            text += ' ';
        text += crosshair.Description(box.Canvas()->State());
    }
    return text;
}
