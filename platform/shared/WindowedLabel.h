#pragma once
// The label where it is a widget or window of the window system's own,
// sized by the platform to its text (Qt, Win32), or state of its own (the
// in-memory platform, which keeps the size given): WindowedLabel.cpp defines
// TLabel's members there from these, which each such platform defines. (The
// page sizes a label by the browser's layout, and names controls by it.)
class TLabel;

// The caption on the screen.
void ShowCaption(TLabel& label);
// An autosized label takes the size of its text in its font.
void FitText(TLabel& label);
// Tells the window system which control the label names (nothing, where it
// keeps no such link).
void ShowFocusControl(TLabel& label);
// Whether the focus control's accessible name is this label's caption (so
// that the label may change it again, or take it back).
bool& NamesFocusControl(TLabel& label);
