#pragma once
// The lesson's curves, maxima and pixels computed afresh with MPFR at 1024
// bits, in the Lagrange form (not the barycentric one the library uses), for
// the reference tests.
#include <string>
#include <vector>

#include "LessonPlots.h"
#include "PlotState.h"
#include "PlotSurface.h"

struct ReferenceCurves {
    std::vector<std::vector<double>> values;  // by LessonCurve, by column (nearest doubles)
    std::vector<std::string> maxima;          // by LessonCurve; empty where not shown
    std::string lostDigits;
    DecadeRange decades;
    std::vector<std::vector<int>> rows;  // by LessonCurve, by column of a plot of height `height` (-1: none)
};

ReferenceCurves ReferenceFor(const LessonTable& table, const std::vector<double>& columns, int height);

// The error plot's picture, width x height, as its rule draws it.
std::vector<TColor> ReferenceErrorPicture(const LessonTable& table, const std::vector<double>& columns, int width,
                                          int height);
std::vector<TColor> ReferenceBasisPicture(const LessonTable& table, const std::vector<double>& columns, int i,
                                          int width, int height);
std::string ReferenceBasisText(const LessonTable& table, int i, double x);

// The largest |LagrangeValue - p| at the samples the sweep draws: world and pixels.
std::vector<std::string> ReferencePrecision(const PlotState& state);

// 17 significant digits in the program's number format, from MPFR's own rounding.
std::string ReferenceText(const std::string& mpfrDigits, long exponent);
