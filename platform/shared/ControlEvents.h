#pragma once
// What a platform does when its window system reports an event of a control:
// the control's handler runs through the application's dispatcher, so that
// whatever it throws ends in the error box.
#include "Button.h"
#include "Events.h"
#include "PaintBox.h"

// A click; a disabled button is not clicked.
void RunOnClick(TButton& button);

// A mouse button released after a press on the paint box, at (x, y) from its
// top-left corner, wherever that is.
void RunOnMouseUp(TPaintBox& box, TMouseButton button, TShiftState shift, int x, int y);

// The paint box is to be painted (first shown, or refreshed).
void RunOnPaint(TPaintBox& box);
