#pragma once
// The plot in words, for a screen reader: the window's texts are Italian,
// and so are these.
#include <cstddef>
#include <string>
#include <vector>

#include "Curves.h"
#include "PlotState.h"

// One curve as the sweep draws it with this state: which function, through
// how many points, at what zoom and in what colour (the one drawn, each
// component's low byte). whole is false when an error ended the sweep.
std::string CurveDescription(const PlotState& state, Curve curve, bool whole);

// A curve just drawn, as a screen reader announces it.
std::string CurveDrawnText(const std::string& curve);

// No more curves than this are told one by one: the last ones drawn.
constexpr std::size_t DescribedCurves = 10;

// The empty plot with the count curves drawn on it since; latest are the
// descriptions of the last of them (at most DescribedCurves), oldest first.
std::string PlotDescription(long long count, const std::vector<std::string>& latest);
