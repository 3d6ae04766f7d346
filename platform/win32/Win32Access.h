#pragma once
// The Windows side of the controls, for this folder's sources and the code
// that drives the window from outside (the replay tool, the tests). The
// window's unit itself never includes this.
#include <windows.h>

#include <oleauto.h>

#include <memory>
#include <string>

#include "Control.h"

// Every control stands for one window of USER (a child window: EDIT, BUTTON,
// STATIC, LISTBOX, or a class of ours), which it owns. TControl keeps
// positions and sizes in the design's logical pixels (96 per inch); they are
// given to the window system scaled to the screen's pixels.
struct TControl::Impl {
    explicit Impl(HWND hwnd) : hwnd(hwnd) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    HWND hwnd;
    // A window's: its background, and the outer size it keeps at least (in
    // the screen's pixels; 0 for none).
    TColor background = clBtnFace;
    SIZE minimum = {0, 0};
    // A window's: the control that had the focus when it was last
    // deactivated, to have it again when the window is activated.
    HWND lastFocus = nullptr;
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
// Answers WM_GETOBJECT with the control's AccessibleName while it has one,
// and for the plot with its role and description (AccessibleName.cpp).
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
// Places the window, its frame around the client area the design gives it.
class TForm;
void PlaceForm(TForm& form);
// What the plot shows, in words, and where the crosshair is while the plot
// has the focus: its description for screen readers.
std::string PlotDescription(const TPaintBox& box);

// Draws a line of a list box (they are drawn by their window): the selected
// line of the list with the focus marked as the system marks a selection,
// that of the list without it paler, so that of two lists kept in step the
// focused one stands out.
void DrawListLine(const DRAWITEMSTRUCT& item);
// The text, as Unicode, on the clipboard, which the owner opens.
void PutOnClipboard(HWND owner, const std::wstring& text);
// The tooltip that shows the list's selected line whole while it is cut
// short and chosen from the keyboard; null while none shows.
class TListBox;
HWND SelectedLineTip(const TListBox& box);

// The focus mark: a ring of the crosshair's colour in the gap around the
// control with the focus, drawn by its window. FollowFocus has the control
// redraw the ring when it takes or loses the focus (Attach does this for
// every control but the plot, which marks its own focus inside its edge);
// PaintFocusRing draws the ring, if a control of the window has the focus.
void FollowFocus(HWND control);
void PaintFocusRing(HWND window, HDC dc);

// Screen readers' announcements through UI Automation's notification event
// (Windows 10 from 1709 on; looked up when first needed, so that the
// program still starts where it is missing, as on Wine 8). The event comes
// from the main window, which answers UI Automation's WM_GETOBJECT with a
// provider while the event can be raised.
struct IRawElementProviderSimple;
using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind, int processing,
                                           BSTR text, BSTR activity);
// For tests: what raises the event instead of the system's function; null
// brings the system's back (or none, where it is missing).
void SetNotificationRaiser(RaiseNotification raiser);
// Announces the text from the window, if it can be announced.
void RaiseAnnouncement(HWND window, const std::string& text);
// The window's answer to WM_GETOBJECT for UI Automation's root object, or
// 0 where the window has none (no announcements).
LRESULT AnnouncingProvider(HWND window, WPARAM wParam, LPARAM lParam);

// One message of the window's loop: Return on a focused button, Tab and the
// dialog keys among the controls, then the window's own handling.
void HandleMessage(HWND window, MSG& message);

// The module's instance, for creating windows and loading resources.
HINSTANCE Instance();

// The window classes of ours, registered by Initialize.
void RegisterFormClass();
void RegisterPaintBoxClass();

// The names of the window classes of ours.
inline constexpr const wchar_t* kFormClass = L"InterpolazioneForm";
inline constexpr const wchar_t* kPaintBoxClass = L"InterpolazionePaintBox";
