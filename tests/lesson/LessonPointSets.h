#pragma once
// Point tables for the lesson's tests and benchmark, entered as the program
// enters them (releases at pixels, mapped at the zoom) where a pixel can
// hold them, and through EnterPoint where it cannot (Chebyshev nodes, which
// crowd several to a column at the ends, and abscissae an ulp apart).
#include <ostream>
#include <string>
#include <vector>

#include "PlotState.h"

struct LessonCase {
    std::string Name;
    PlotState State;
};

// The case as a test's name shows it (gtest would print its bytes).
inline void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.Name; }

// `count` releases spread over the plot's columns (PointEntry's SpreadPixel).
PlotState SpreadState(int count, bool preset);
// The Chebyshev nodes of `count` points over [-18, 18], ordinates on a wave.
PlotState ChebyshevState(int count, bool preset);
// Abscissae 1, 1 + u, 1 + 2u, ... (u = 2^-52, one ulp apart), ordinates on a wave.
PlotState ClusteredState(int count, bool preset);
// The table's points as given, in points mode.
PlotState StateOf(const std::vector<double>& x, const std::vector<double>& y);

// The table of cases: 1 and 2 points, a few, many, equispaced and Chebyshev,
// clustered, magnitudes far apart, both modes, 51 points.
std::vector<LessonCase> LessonCases();
