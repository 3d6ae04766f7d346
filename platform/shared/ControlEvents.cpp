#include "ControlEvents.h"

#include "Application.h"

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
