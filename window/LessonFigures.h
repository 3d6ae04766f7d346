#pragma once
// The lesson's plots and the numbers read from them, worked out once for
// each state of the main window: the error (or the Lebesgue function) over
// the main plot's visible columns with its maxima, the basis polynomial of
// a chosen point, the precision of the program's own curve.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "LessonCurves.h"
#include "LessonPolynomial.h"
#include "LessonPrecision.h"
#include "LessonTable.h"
#include "PaintBox.h"
#include "PlotState.h"

struct LessonFigures {
    LessonTable table;
    std::vector<double> columns;  // the main plot's visible columns' abscissae
    LessonCurves curves;
    std::optional<LessonPrecision> precision;  // MeasurePrecision(state), once measured
};

// Everything but the precision, which costs as much again and is measured
// apart (MeasurePrecision). Raises what the curves raise (the sine's errors
// among them).
std::unique_ptr<LessonFigures> WorkOutCurves(const PlotState& state);

// The error plot; a blank one, described so, where nothing could be worked out.
void PaintErrorPlot(TCanvas& canvas, const LessonFigures* figures);
// The maxima, a line each named with its curve's colour on the plot: the
// error, the bound and the floor with the preset function, the Lebesgue
// constant otherwise.
std::vector<std::string> MaximaLines(const LessonFigures& figures);
// The program's curve against the exact polynomial, and "cifre perse".
std::vector<std::string> PrecisionLines(const LessonFigures& figures);
// Told to screen readers after a change: the largest error, or the
// Lebesgue constant.
std::string ChangeAnnouncement(const LessonFigures* figures);

// The basis polynomial of point `chosen` (-1: none).
void PaintBasisPlot(TCanvas& canvas, const LessonFigures* figures, int chosen);
// Its value at the abscissa of the basis plot's column (-1: its middle).
std::string BasisValueLine(const LessonPolynomial& polynomial, const LessonFigures* figures, int chosen,
                           const TPaintBox& plot, int column);
