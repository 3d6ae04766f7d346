/*
 * Passes the events of buttons, paint boxes, lists and windows to their handlers, inside
 * Application's DispatchEvent. An event whose handler is not set passes without effect. Click and
 * ReleaseAt go the same way as the window system's events, between a Before and an After call to
 * the platform.
 */
#include "ControlEvents.h"

#include "Application.h"
#include "PlotListening.h"
#include "ShowControl.h"

void RunOnClick(TButton& button)
{
    if (!button.Enabled())
        return;
    Application->DispatchEvent([&button] {
        if (button.OnClick)
            button.OnClick(&button);
    });
}

void RunOnMouseUp(TPaintBox& box, TMouseButton button, TShiftState shift, int x, int y)
{
    Application->DispatchEvent([&] {
        if (box.OnMouseUp)
            box.OnMouseUp(&box, button, shift, x, y);
    });
}

void RunOnPaint(TPaintBox& box)
{
    Application->DispatchEvent([&box] {
        if (box.OnPaint)
            box.OnPaint(&box);
    });
}

void RunOnSelect(TListBox& list, int line)
{
    if (line == list.itemIndex_)
        return;
    // Kept before the handler runs, so that OnClick already finds the new line in the list.
    list.itemIndex_ = line;
    Application->DispatchEvent([&list] {
        if (list.OnClick)
            list.OnClick(&list);
    });
}

bool RunOnFormKey(TForm& form, TFormKey key)
{
    // While the plot is heard, Escape stops it and is the window's no more.
    if (key == TFormKey::Cancel && StopPlotSound())
        return true;
    if (!form.OnFormKey)
        return false;
    // Stays false when the handler throws before setting it: the dispatcher reports the error and
    // the key goes on.
    bool handled = false;
    Application->DispatchEvent([&] { form.OnFormKey(&form, key, handled); });
    return handled;
}

void TButton::Click()
{
    if (!Enabled())
        return;
    ShowPerformedClick(*this, Performed::Before);
    RunOnClick(*this);
    ShowPerformedClick(*this, Performed::After);
}

void TPaintBox::ReleaseAt(int x, int y)
{
    ShowPerformedRelease(*this, x, y, Performed::Before);
    RunOnMouseUp(*this, mbLeft, TShiftState{}, x, y);
    ShowPerformedRelease(*this, x, y, Performed::After);
}
