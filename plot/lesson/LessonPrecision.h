#pragma once
// How far the curve the program draws (its own arithmetic, LagrangeValue) is
// from the exact interpolant, at the sweep's samples that it draws on the
// plot: those whose column and row are on the surface.
#include <optional>

#include "LessonCurves.h"
#include "PlotState.h"

struct LessonPrecision {
    LessonNumber World;   // the largest |LagrangeValue(x) - p(x)|, in world units
    LessonNumber Pixels;  // the same times the zoom: in pixels
};

// Absent with no points, or when no sample is drawn. Raises what PresetValue
// raises in preset mode (the sweep would not draw either).
std::optional<LessonPrecision> MeasurePrecision(const PlotState& state);
