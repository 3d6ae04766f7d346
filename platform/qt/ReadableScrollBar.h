#pragma once
// A scroll bar whose thumb can be told from its groove.
class QScrollBar;

// Draws the bar's groove in a light shade of the window's colour and its
// thumb in one dark enough to stand out from it by VisibleMarkContrast
// (Fusion draws both from the button colour, about 1.1:1 apart): where a
// list is scrolled can be seen. The arrows stay the style's.
void MakeScrollBarReadable(QScrollBar& bar);
