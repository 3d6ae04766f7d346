#pragma once
// How a platform shows the state that TControl keeps (shared/Control.cpp):
// each setter there keeps the new state, then calls one of these, which
// every platform's folder defines, to give it to the widget, element or
// window that stands for the control. They read the control's state back
// through its getters; what they are given is what the getters would not
// tell (the control's own font, not the one it takes from its window).
#include <string>

class TControl;

void ShowName(TControl& control);
// The bounds as kept: for a window its place on the screen and its outer
// size; for a control of the window, where it is and how large (a label
// that sizes itself may report another size by Width and Height).
void ShowBounds(TControl& control, int left, int top, int width, int height);
void ShowEnabled(TControl& control);
// The control's own font: empty and 0 to take the window's.
void ShowFont(TControl& control, const std::string& name, int height);
void ShowFontColor(TControl& control);
// The control's own name: empty for none (then a label may name it).
void ShowAccessibleName(TControl& control, const std::string& name);

// An action the program performs as its user would (TButton::Click,
// TPaintBox::ReleaseAt), told before and after it runs to what watches the
// user's actions where the home has such (the page's record of the session).
class TButton;
class TPaintBox;
enum class Performed { Before, After };
void ShowPerformedClick(TButton& button, Performed when);
void ShowPerformedRelease(TPaintBox& box, int x, int y, Performed when);

// The client area that the design gives a window of this outer size (its
// frame and caption bar taken off: TForm::DesignFrame, DesignCaptionBar).
struct ClientArea {
    int width;
    int height;
};
ClientArea DesignClientArea(int width, int height);
