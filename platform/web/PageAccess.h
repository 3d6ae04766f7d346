#pragma once
// The page's side of the controls, for the code that has to reach it: this
// folder's sources and the page's own code around the window (web/, which
// includes it as "web/PageAccess.h"). The window's unit never includes this.
#include <memory>
#include <string>

#include "Control.h"
#include "ControlEvents.h"
#include "KeyboardCrosshair.h"

// Every control stands for one element of the page (see Dom.h), which it
// owns. The page keeps no state of the control that the program reads back
// but its texts; TControl keeps the rest.
struct TControl::Impl {
    // The element, which the control then owns.
    explicit Impl(int element);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    int element;
};

// The control's side for a new element of the kind (a DomKind), inside the
// client area of the window parent (none: a window).
std::unique_ptr<TControl::Impl> PartFor(int kind, const TControl* parent);

inline int ElementOf(const TControl& control)
{
    return ImplOf(control).element;
}

// The control whose element an event of the page came from, if any.
TControl* ControlOfElement(int element);

// Paints every paint box for the first time (their window is shown).
void PaintFirstTime();

// The plot took or lost the keyboard's focus: its crosshair is shown or
// hidden, and its description tells where it is or no longer does.
void PlotFocusChanged(TPaintBox& box, bool focused);
// A key pressed on the plot with the focus: true when it was the
// crosshair's (moved it, or entered a point where it is).
bool PlotKey(TPaintBox& box, CrosshairKey key, bool shift, bool repeated);

// Brings the pictures of every paint box that changed to the page: after
// each event of the page.
void ShowChangedPictures();
