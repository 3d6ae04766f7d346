#pragma once
// The lesson's plots and the numbers read from them: the error (or the
// Lebesgue function) over the main plot's visible width, the basis
// polynomial of a chosen point, the precision of the program's own curve.
#include <string>
#include <vector>

#include "Canvas.h"
#include "LessonPolynomial.h"
#include "PaintBox.h"
#include "PlotState.h"

// The error plot: with the preset function |sin - p|, the bound and the
// rounding floor; otherwise the Lebesgue function. Described in words.
void PaintErrorPlot(TCanvas& canvas, const LessonPolynomial& polynomial, const PlotState& state);
// Their maxima, a line each.
std::vector<std::string> MaximaLines(const LessonPolynomial& polynomial, const PlotState& state);
// The precision of the program's own curve, and "cifre perse".
std::vector<std::string> PrecisionLines(const LessonPolynomial& polynomial, const PlotState& state);
// Told to screen readers after a change: the largest error (or the
// Lebesgue constant).
std::string ChangeAnnouncement(const LessonPolynomial& polynomial, const PlotState& state);

// The basis polynomial of point `chosen` (-1: none) over the visible width.
void PaintBasisPlot(TCanvas& canvas, const LessonPolynomial& polynomial, const PlotState& state, int chosen);
// Its value at the abscissa of the basis plot's column (-1: its middle).
std::string BasisValueLine(const LessonPolynomial& polynomial, const PlotState& state, int chosen,
                           const TPaintBox& plot, int column);
