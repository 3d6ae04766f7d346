#pragma once
// What a platform does when its window system reports an event of a control:
// the control's handler runs through the application's dispatcher, so that
// whatever it throws ends in the error box.
#include "Button.h"
#include "Events.h"
#include "Form.h"
#include "ListBox.h"
#include "PaintBox.h"

// A click; a disabled button is not clicked.
void RunOnClick(TButton& button);

// A mouse button released after a press on the paint box, at (x, y) from its
// top-left corner, wherever that is.
void RunOnMouseUp(TPaintBox& box, TMouseButton button, TShiftState shift, int x, int y);

// The paint box is to be painted (first shown, or refreshed).
void RunOnPaint(TPaintBox& box);

// The user selected the line of the list (-1: none): kept as its ItemIndex,
// and its OnClick run where the line is another than before.
void RunOnSelect(TListBox& list, int line);

// F1 or Escape pressed in the window, before its focused control sees it:
// true when the window's OnFormKey took it (the key then goes no further).
bool RunOnFormKey(TForm& form, TFormKey key);
