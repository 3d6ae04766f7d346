// What the page's elements report, passed on to their controls. Called by
// controls.js; each runs one event to its end, after which the pictures it
// changed are on the page.
#include "Button.h"
#include "PageAccess.h"
#include "PaintBox.h"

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
}
