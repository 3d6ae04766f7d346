#include "LessonPrecision.h"

std::optional<LessonPrecision> MeasurePrecision(const PlotState&) { return std::nullopt; }
