#pragma once
// The lesson's two plots drawn on a surface of any size, and told in words.
// The pixel rules are in docs/lesson-plots.md.
#include <string>

#include "LessonCurves.h"
#include "PlotSurface.h"

// The colours of the curves on the logarithmic plot (0x00BBGGRR).
constexpr TColor LessonErrorColor = 0x000000C8;     // the error: red
constexpr TColor LessonBoundColor = 0x00B45A00;     // the bound: blue
constexpr TColor LessonFloorColor = 0x00208C00;     // the rounding floor: green
constexpr TColor LessonLebesgueColor = 0x00902080;  // the Lebesgue function: purple
constexpr TColor LessonBasisColor = 0x00B45A00;     // the basis polynomial: blue
constexpr TColor LessonGridColor = 0x00C8C8C8;      // the decades and the lines 0 and 1: light grey

// The decades the logarithmic plot shows, 10^Bottom to 10^Top.
struct DecadeRange {
    int Bottom = 0;
    int Top = 1;
};
DecadeRange ErrorPlotDecades(const LessonCurves& curves);

// The logarithmic plot: the error, the bound and the floor in preset mode,
// the Lebesgue function otherwise.
void DrawErrorPlot(PlotSurface& surface, const LessonCurves& curves);

// The basis polynomial l_i (0 <= i < the table's size) on a linear plot
// from -2 to 2. std::out_of_range for a bad i.
void DrawBasisPlot(PlotSurface& surface, const LessonTable& table, const std::vector<double>& columns, int i);

// l_i(x) exactly, correctly rounded: 1 at x_i, 0 at the other abscissae.
// std::out_of_range for a bad i, std::invalid_argument for a non-finite x.
LessonNumber BasisValueAt(const LessonTable& table, int i, double x);

// The plots in words, one short Italian sentence each.
std::string ErrorPlotDescription(const LessonCurves& curves);
std::string BasisPlotDescription(const LessonTable& table, int i);
