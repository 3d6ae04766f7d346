// What the page's elements report, passed on to their controls. Called by
// controls.js; each runs one event to its end, after which the pictures it
// changed are on the page.
#include "Application.h"
#include "Button.h"
#include "Form.h"
#include "ListBox.h"
#include "PageAccess.h"
#include "PaintBox.h"
#include "PixelMarks.h"

extern "C" {

// A click on a button, with the mouse or a tap, or Space or Return on it.
void WebClicked(int element)
{
    if (auto* button = dynamic_cast<TButton*>(ControlOfElement(element)))
        RunOnClick(*button);
    ShowChangedPictures();
}

// A mouse button released after a press on a paint box, at (x, y) pixels
// from its top-left corner. button: 0 left, 1 middle, 2 right, 3 back,
// 4 forward; shift: the TShiftKey bits held.
void WebMouseUp(int element, int button, unsigned shift, int x, int y)
{
    auto* box = dynamic_cast<TPaintBox*>(ControlOfElement(element));
    if (box == nullptr)
        return;
    TMouseButton pressed = mbExtra2;
    switch (button) {
    case 0: pressed = mbLeft; break;
    case 1: pressed = mbMiddle; break;
    case 2: pressed = mbRight; break;
    case 3: pressed = mbExtra1; break;
    default: break;
    }
    RunOnMouseUp(*box, pressed, TShiftState{shift}, x, y);
    ShowChangedPictures();
}

// The window's pixel, along one axis, of a position in the screen's pixels
// (the page's CSS pixels times the pixel ratio) from the corner of the
// window's client area: by the rule of every platform.
int WebPlotPixel(double position, double ratio)
{
    return PixelOfDevicePixel(DevicePixelAt(position), ratio);
}

// The plot took (focused 1) or lost the keyboard's focus.
void WebPlotFocus(int element, int focused)
{
    if (auto* box = dynamic_cast<TPaintBox*>(ControlOfElement(element)))
        PlotFocusChanged(*box, focused != 0);
}

// A key on the plot: 0 left, 1 right, 2 up, 3 down, 4 Space or Return, 5 A,
// 6 +, 7 -, any other number another key; shift and repeated 0 or 1. 1 when the key was
// the crosshair's, for the page to take it from the browser.
int WebPlotKey(int element, int key, int shift, int repeated)
{
    auto* box = dynamic_cast<TPaintBox*>(ControlOfElement(element));
    if (box == nullptr)
        return 0;
    constexpr CrosshairKey keys[] = {CrosshairKey::Left,  CrosshairKey::Right,  CrosshairKey::Up,
                                     CrosshairKey::Down,  CrosshairKey::Enter,  CrosshairKey::Listen,
                                     CrosshairKey::Faster, CrosshairKey::Slower};
    const CrosshairKey pressed = key >= 0 && key < 8 ? keys[key] : CrosshairKey::Other;
    const bool taken = PlotKey(*box, pressed, shift != 0, repeated != 0);
    ShowChangedPictures();
    return taken ? 1 : 0;
}

// F1 (key 0) or Escape (1) pressed in a window: 1 when the window took it,
// for the page to take it from the browser.
int WebFormKey(int element, int key)
{
    auto* form = dynamic_cast<TForm*>(ControlOfElement(element));
    if (form == nullptr || key < 0 || key > 1)
        return 0;
    const bool taken = RunOnFormKey(*form, key == 0 ? TFormKey::Help : TFormKey::Cancel);
    ShowChangedPictures();
    return taken ? 1 : 0;
}

// The close box of a window: hidden, as Close hides it.
void WebClose(int element)
{
    if (auto* form = dynamic_cast<TForm*>(ControlOfElement(element)))
        Application->DispatchEvent([form] { form->Close(); });
    ShowChangedPictures();
}

// The user selected the line of a list (-1: none).
void WebListSelected(int element, int line)
{
    if (auto* list = dynamic_cast<TListBox*>(ControlOfElement(element)))
        RunOnSelect(*list, line);
    ShowChangedPictures();
}
}
