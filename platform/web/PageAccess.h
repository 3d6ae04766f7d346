#pragma once
// The page's side of the controls, for the code that has to reach it: this
// folder's sources and the page's own code around the window (web/, which
// includes it as "web/PageAccess.h"). The window's unit never includes this.
#include <memory>
#include <string>

#include "Control.h"
#include "ControlEvents.h"

// Every control stands for one element of the page (see Dom.h), which it
// owns. The page keeps no state of the control that the program reads back
// but its texts; the rest is kept here.
struct TControl::Impl {
    // The element, which the control then owns; the font is the parent's
    // until set.
    explicit Impl(int element, const TControl* parent = nullptr);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    int element;
    const TControl* parent;
    std::string fontName;  // empty: the parent's
    int fontHeight = 0;    // 0: the parent's
    std::string accessibleName;             // its own: empty for none
    const TControl* namingLabel = nullptr;  // otherwise this label's caption
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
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

// For TLabel: the label that names the control.
void SetNamingLabel(TControl& control, const TControl* label);

// Paints every paint box for the first time (their window is shown).
void PaintFirstTime();

// Brings the pictures of every paint box that changed to the page: after
// each event of the page.
void ShowChangedPictures();
