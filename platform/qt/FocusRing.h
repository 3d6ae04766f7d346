#pragma once
// The mark around the control that has the keyboard focus: a ring of the
// focus colour in the gap around it, the same on every kind of control and
// on every style, with at least 3:1 against the window and the control.
class QWidget;

// Follows the focus among the children of window from now on. A child that
// draws its own mark (the plot, whose edge is the window's) is left out.
void KeepFocusRing(QWidget* window);
