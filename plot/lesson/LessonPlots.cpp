#include "LessonPlots.h"

DecadeRange ErrorPlotDecades(const LessonCurves&) { return {}; }
void DrawErrorPlot(PlotSurface&, const LessonCurves&) {}
void DrawBasisPlot(PlotSurface&, const LessonTable&, const std::vector<double>&, int) {}
LessonNumber BasisValueAt(const LessonTable&, int, double) { return {}; }
std::string ErrorPlotDescription(const LessonCurves&) { return {}; }
std::string BasisPlotDescription(const LessonTable&, int) { return {}; }
