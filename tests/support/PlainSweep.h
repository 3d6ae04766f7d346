#pragma once
// The sweep written out plainly: it visits every abscissa and evaluates the
// samples on the surface's columns one by one, in order. The reference the
// fast sweep is held against where the literal sweep, which evaluates every
// sample, would take too long.
#include <cstdint>
#include <string>

#include "Curves.h"
#include "PlotState.h"
#include "PlotSurface.h"

// How many abscissae the sweep at this zoom visits.
long long SampleCount(std::int32_t zoom);

// The surface column of abscissa x, rounded as the sweep rounds it.
std::int64_t ColumnAt(const PlotState& state, double x);

// Whether the column is one of the surface's.
bool IsSurfaceColumn(const PlotState& state, std::int64_t column);

struct PlainResult {
    bool completed = true;  // false: an error ended the sweep
    std::string error;      // its message
};

// Off-plot samples (EOverflow, EInvalidOp) are dropped; any other error ends
// the sweep with the pixels set so far.
PlainResult PlainSweep(PlotSurface& surface, const PlotState& state, Curve curve);
