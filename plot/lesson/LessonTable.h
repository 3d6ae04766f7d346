#pragma once
// What the lesson's plots are computed from: the point table in the current
// mode and the abscissae of the main plot's visible columns.
#include <string>
#include <vector>

#include "PlotState.h"

struct LessonTable {
    std::vector<double> X;  // the abscissae, pairwise different
    std::vector<double> Y;  // the data: the entered ordinates, or the sine's stored doubles at X
    bool Preset = false;    // the data are the sine's (the error curves are shown)
};

// The table the program's own curve interpolates (the very doubles
// LagrangeValue uses) and its mode. Raises what PresetValue raises.
LessonTable LessonTableOf(const PlotState& state);

// The abscissa of each column X = 0..BoxWidth-1 of the main plot, as a mouse
// release there reads it (ScreenToWorld). Empty at zoom 0.
std::vector<double> VisibleColumns(const PlotState& state);

// A number of the lesson: the double nearest the exact value and the exact
// value correctly rounded to 17 significant digits in the program's number
// format (ExactToStr).
struct LessonNumber {
    double Rounded = 0.0;
    std::string Text;
};
