// What the user does, put in by a test: the mouse, the keys, the focus.
#include "Button.h"
#include "ControlEvents.h"
#include "Edit.h"
#include "Form.h"
#include "ListBox.h"
#include "NullAccess.h"
#include "PaintBox.h"
#include "PixelMarks.h"

namespace {
bool Contains(const TControl& control, int x, int y)
{
    return x >= control.Left() && x < control.Left() + control.Width() && y >= control.Top() &&
           y < control.Top() + control.Height();
}

// The control under (x, y) of the window's client area: the last made of
// those there, as the later lies over the earlier; the window where none is.
TControl& ControlAt(TForm& window, int x, int y)
{
    for (int i = window.ControlCount() - 1; i >= 0; --i)
        if (Contains(*window.Controls(i), x, y))
            return *window.Controls(i);
    return window;
}

void Press(TForm& window, int x, int y)
{
    TControl& control = ControlAt(window, x, y);
    ImplOf(window).pressed = &control;
    if (!control.Enabled())
        return;
    // The plot takes the focus from the keyboard only: a click enters a
    // point and leaves the focus where it was.
    if (dynamic_cast<TPaintBox*>(&control) == nullptr && TakesFocus(control))
        MoveFocus(window, control, FocusReason::Mouse);
    if (auto* list = dynamic_cast<TListBox*>(&control))
        ListPressed(*list, y - list->Top());
}

void Release(TForm& window, int x, int y, TMouseButton button, TShiftState shift)
{
    TControl* pressed = ImplOf(window).pressed;
    ImplOf(window).pressed = nullptr;
    if (pressed == nullptr || !pressed->Enabled())
        return;
    if (auto* box = dynamic_cast<TPaintBox*>(pressed))
        RunOnMouseUp(*box, button, shift, x - box->Left(), y - box->Top());
    else if (auto* clicked = dynamic_cast<TButton*>(pressed); clicked != nullptr && Contains(*clicked, x, y))
        RunOnClick(*clicked);
}

void Key(TForm& window, NullKey key, TShiftState shift, bool repeated)
{
    if (key == NullKey::Tab && (shift.keys & (ssCtrl | ssAlt)) == 0) {
        MoveFocusAlongChain(window, (shift.keys & ssShift) == 0);
        return;
    }
    if (key == NullKey::F1 || key == NullKey::Escape)
        if (RunOnFormKey(window, key == NullKey::F1 ? TFormKey::Help : TFormKey::Cancel))
            return;
    TControl* focused = FocusedControl(window);
    if (focused == nullptr || !focused->Enabled())
        return;
    if (auto* button = dynamic_cast<TButton*>(focused))
        ButtonKey(*button, key, shift, repeated);
    else if (auto* edit = dynamic_cast<TEdit*>(focused))
        EditKey(*edit, key, shift);
    else if (auto* list = dynamic_cast<TListBox*>(focused))
        ListKey(*list, key, shift);
    else if (auto* box = dynamic_cast<TPaintBox*>(focused))
        PlotKey(*box, key, shift, repeated);
}
}  // namespace

// Each input handled, the calls it left run, as the event loop runs them
// before the next input.
void MousePress(TForm& window, int x, int y, TMouseButton, TShiftState)
{
    Press(window, x, y);
    RunCallsAfterInput();
}

void MouseRelease(TForm& window, int x, int y, TMouseButton button, TShiftState shift)
{
    Release(window, x, y, button, shift);
    RunCallsAfterInput();
}

void MousePressOnDevice(TForm& window, long x, long y, double scale, TMouseButton button, TShiftState shift)
{
    MousePress(window, PixelOfDevicePixel(x, scale), PixelOfDevicePixel(y, scale), button, shift);
}

void MouseReleaseOnDevice(TForm& window, long x, long y, double scale, TMouseButton button, TShiftState shift)
{
    MouseRelease(window, PixelOfDevicePixel(x, scale), PixelOfDevicePixel(y, scale), button, shift);
}

void PressKey(TForm& window, NullKey key, TShiftState shift, bool repeated)
{
    Key(window, key, shift, repeated);
    RunCallsAfterInput();
}

bool SetFocus(TControl& control)
{
    if (!TakesFocus(control))
        return false;
    MoveFocus(WindowOf(control), control, FocusReason::Keyboard);
    return true;
}

void FocusLeft(TControl& control)
{
    if (auto* list = dynamic_cast<TListBox*>(&control))
        ListFocusChanged(*list, false, FocusReason::Keyboard);
    else if (auto* box = dynamic_cast<TPaintBox*>(&control))
        PlotFocusChanged(*box);
    else if (dynamic_cast<TEdit*>(&control) != nullptr)
        ImplOf(control).allSelected = false;
}

void FocusReached(TControl& control, FocusReason reason)
{
    if (auto* list = dynamic_cast<TListBox*>(&control))
        ListFocusChanged(*list, true, reason);
    else if (auto* box = dynamic_cast<TPaintBox*>(&control))
        PlotFocusChanged(*box);
    else if (auto* edit = dynamic_cast<TEdit*>(&control))
        // By Tab the whole text is selected, to be typed over; a click puts
        // the caret in it.
        ImplOf(control).allSelected = reason == FocusReason::Keyboard && !edit->Text().empty();
}
