#pragma once
// What the window tells screen readers of what it does not show: a point
// entered or refused, and "Approssima" with no point to go through.
#include <string>

#include "PlotState.h"

// The count-th point entered, at the coordinates its lists show.
std::string PointEnteredText(int count, const std::string& x, const std::string& y);
// A point of abscissa x refused, and why.
std::string PointRefusedText(PointRefusal why, const std::string& x);
// "Approssima" pressed with no point entered.
std::string NothingToApproximateText();
