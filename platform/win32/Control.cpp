/*
 * Ties the program's controls to Win32 windows. PartFor makes the window, Attach writes the
 * control's address into the window's user data, and ControlOf reads it back, so a handle from a
 * message or an enumeration leads to its control again. Positions and fonts are held in the
 * design's pixels and scaled by the window's DPI on their way to the screen. Text is UTF-8 in the
 * program and UTF-16 in the system's calls, with Widen and Narrow between them.
 */
#include "Control.h"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "Form.h"
#include "Label.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "ShowControl.h"
#include "Win32Access.h"

TControl::Impl::~Impl()
{
    if (hwnd != nullptr)
        DestroyWindow(hwnd);
}

// Runs before the control's base is constructed, so messages sent during creation find no control
// through ControlOf until Attach has run. The window starts with no size; ShowBounds gives it its
// place.
std::unique_ptr<TControl::Impl> PartFor(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                                        const TControl* owner)
{
    HWND parent = owner != nullptr ? HwndOf(*owner) : nullptr;
    if (parent != nullptr)
        style |= WS_CHILD;
    HWND hwnd = CreateWindowExW(extendedStyle, windowClass, L"", style, 0, 0, 0, 0, parent, nullptr, Instance(),
                                nullptr);
    if (hwnd == nullptr)
        throw std::runtime_error("the window system made no window of class " + Narrow(windowClass) + " (error " +
                                 std::to_string(GetLastError()) + ")");
    return std::make_unique<TControl::Impl>(hwnd);
}

void Attach(TControl& control)
{
    // The pointer is stored as a TControl* and must be read back as one: ControlOf's callers start
    // their dynamic_casts from that type. The window does not own the control.
    SetWindowLongPtrW(HwndOf(control), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    ExposeAccessibleName(HwndOf(control));
    // The focus ring is painted in the parent's client area, so a top-level window has nowhere to
    // show one.
    if (GetParent(HwndOf(control)) != nullptr)
        FollowFocus(HwndOf(control));
    ApplyFonts(control);
}

TControl* ControlOf(HWND hwnd)
{
    return hwnd == nullptr ? nullptr : reinterpret_cast<TControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::wstring Widen(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    // The first call only measures. With an explicit length no terminator is counted: the two
    // bytes of "è" give a size of 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

std::wstring WindowText(HWND hwnd)
{
    // One more for the terminator, which GetWindowTextW writes within the size it is given. The
    // length asked for may exceed the real one, so the count actually copied sets the final size.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

UINT DpiOf(HWND hwnd)
{
    // GetDpiForWindow only from Windows 10 on: looked up, so that the
    // program still starts on older systems, where the screen's one scale
    // holds for every window.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (forWindow != nullptr && hwnd != nullptr) {
        // Zero means the handle is not a valid window; the screen's scale then serves.
        const UINT dpi = forWindow(hwnd);
        if (dpi != 0)
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// MulDiv rounds to the nearest whole number: at 144 DPI, 10 becomes 15 and 1 becomes 2.
int ToScreen(HWND hwnd, int logical)
{
    return MulDiv(logical, static_cast<int>(DpiOf(hwnd)), USER_DEFAULT_SCREEN_DPI);
}

int FromScreen(HWND hwnd, int device)
{
    return MulDiv(device, USER_DEFAULT_SCREEN_DPI, static_cast<int>(DpiOf(hwnd)));
}

namespace {
// One font object for each face, height and scale, kept for the run.
HFONT FontObject(const std::string& name, int height, UINT dpi)
{
    // The fonts are shared between controls and stay selected in their windows, so no caller may
    // delete one. The DPI is part of the key because the same face and height need another font at
    // another scale.
    static std::map<std::tuple<std::string, int, UINT>, HFONT> fonts;
    const auto key = std::make_tuple(name, height, dpi);
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    LOGFONTW font = {};
    // A negative lfHeight asks for the height of the characters, without the internal leading. A
    // height of 12 or -12 at 144 DPI gives -18.
    font.lfHeight = -MulDiv(height < 0 ? -height : height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = Widen(name);
    // At most 31 characters are copied; the zeroed structure supplies the terminator.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    HFONT made = CreateFontIndirectW(&font);
    fonts.emplace(key, made);
    return made;
}

}  // namespace

HFONT FontFor(const TControl& control)
{
    const std::string name = control.FontName();
    const int height = control.FontHeight();
    if (name.empty() || height == 0)
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return FontObject(name, height, DpiOf(HwndOf(control)));
}

namespace {
// Returns TRUE even for a window without a control, since FALSE would end the enumeration and
// leave the remaining children with their old font.
BOOL CALLBACK ApplyFont(HWND child, LPARAM)
{
    TControl* control = ControlOf(child);
    if (control == nullptr)
        return TRUE;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(*control)), TRUE);
    if (auto* label = dynamic_cast<TLabel*>(control))  // its text's size changed
        label->SetBounds(label->Left(), label->Top(), label->Width(), label->Height());
    if (auto* list = dynamic_cast<TListBox*>(control))  // a new font sets the lines' height anew
        list->SetItemHeight(list->ItemHeight());
    return TRUE;
}
}  // namespace

void ApplyFonts(TControl& control)
{
    HWND hwnd = HwndOf(control);
    // A child changes alone. A top-level window passes the change on to its descendants, since
    // those without a font of their own take it from there.
    if (GetParent(hwnd) != nullptr) {
        ApplyFont(hwnd, 0);
        return;
    }
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control)), TRUE);
    EnumChildWindows(hwnd, ApplyFont, 0);
}

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

TControl::~TControl() = default;

bool TControl::Visible() const
{
    // Also false while a parent is hidden, whatever the control's own state.
    return IsWindowVisible(impl_->hwnd) != FALSE;
}

void TControl::Show()
{
    ShowWindow(impl_->hwnd, SW_SHOW);
}

void ShowName(TControl&)
{
}

void ShowBounds(TControl& control, int left, int top, int width, int height)
{
    HWND hwnd = HwndOf(control);
    if (auto* box = dynamic_cast<TPaintBox*>(&control)) {
        PlacePaintBox(*box);
        return;
    }
    if (auto* form = dynamic_cast<TForm*>(&control)) {
        PlaceForm(*form);
        return;
    }
    // Position and size are rounded separately, so edges can shift by a pixel: at 144 DPI a left
    // of 1 and a width of 1 end at 4, while 2 alone scales to 3.
    MoveWindow(hwnd, ToScreen(hwnd, left), ToScreen(hwnd, top), ToScreen(hwnd, width), ToScreen(hwnd, height), TRUE);
}

void ShowEnabled(TControl& control)
{
    EnableWindow(HwndOf(control), control.Enabled() ? TRUE : FALSE);
}

// The font of a control without one of its own is its window's: FontFor
// finds it.
void ShowFont(TControl& control, const std::string&, int)
{
    ApplyFonts(control);
}

// Drawn by the window's WM_CTLCOLOR* answers (Form.cpp) and the lists' own
// drawing of their lines (ListBox.cpp).
void ShowFontColor(TControl& control)
{
    InvalidateRect(HwndOf(control), nullptr, TRUE);
}

// Read when a screen reader asks (AccessibleName.cpp).
void ShowAccessibleName(TControl&, const std::string&)
{
}

// Nothing watches the user's actions here.
void ShowPerformedClick(TButton&, Performed)
{
}

void ShowPerformedRelease(TPaintBox&, int, int, Performed)
{
}
