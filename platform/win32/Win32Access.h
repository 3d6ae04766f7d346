#pragma once
// The Windows side of the controls, for this folder's sources and the code
// that drives the window from outside (the replay tool, the tests). The
// window's unit itself never includes this.
#include <windows.h>

#include <memory>
#include <string>

#include "Control.h"

// Every control stands for one window of USER (a child window: EDIT, BUTTON,
// STATIC, LISTBOX, or a class of ours), which it owns. Positions and sizes
// are kept in the design's logical pixels (96 per inch) and given to the
// window system scaled to the screen's pixels.
struct TControl::Impl {
    explicit Impl(HWND hwnd) : hwnd(hwnd) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    HWND hwnd;
    int left = 0, top = 0, width = 0, height = 0;
    // The control's own font; empty and 0 to take the window's.
    std::string fontName;
    int fontHeight = 0;
    std::string accessibleName;
    TColor fontColor = clWindowText;
    // A window's: its background, and the outer size it keeps at least (in
    // the screen's pixels; 0 for none).
    TColor background = clBtnFace;
    SIZE minimum = {0, 0};
};

// The GDI colour of a TColor that is not a system colour (0x00BBGGRR is
// GDI's COLORREF).
inline COLORREF GdiColor(TColor color)
{
    return static_cast<COLORREF>(color & 0x00FFFFFF);
}

// A new child window of a class of the system or of ours, on the owner's
// window (nullptr for a top-level one), attached to control when it is made.
std::unique_ptr<TControl::Impl> PartFor(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                                        const TControl* owner);
// Binds the window to its control, for the window procedures to find it, and
// has it answer screen readers with the control's AccessibleName.
void Attach(TControl& control);
// Answers WM_GETOBJECT with the control's AccessibleName while it has one
// (AccessibleName.cpp).
void ExposeAccessibleName(HWND hwnd);
TControl* ControlOf(HWND hwnd);

inline HWND HwndOf(const TControl& control)
{
    return ImplOf(control).hwnd;
}

// UTF-8 inside, UTF-16 at the API.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);
std::wstring WindowText(HWND hwnd);

// Logical pixels to the screen's for the window (its monitor's scale).
int ToScreen(HWND hwnd, int logical);
int FromScreen(HWND hwnd, int device);
UINT DpiOf(HWND hwnd);

// The font that the control shows: its own, or its window's.
HFONT FontFor(const TControl& control);
// Gives the control and, for a window, every control on it that has no font
// of its own, the font it should show now.
void ApplyFonts(TControl& control);

// Places the paint box's window over the device pixels its picture covers.
class TPaintBox;
void PlacePaintBox(TPaintBox& box);

// The module's instance, for creating windows and loading resources.
HINSTANCE Instance();

// The window classes of ours, registered by Initialize.
void RegisterFormClass();
void RegisterPaintBoxClass();

// The names of the window classes of ours.
inline constexpr const wchar_t* kFormClass = L"InterpolazioneForm";
inline constexpr const wchar_t* kPaintBoxClass = L"InterpolazionePaintBox";
