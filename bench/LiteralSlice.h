#pragma once
// The literal sweep's first samples only, for timing it where the whole of it
// would run for minutes or hours.
#include "Curves.h"
#include "PlotState.h"
#include "PlotSurface.h"

// Does to `count` samples from the sample `from` on (fewer if the bound comes
// first) what LiteralSweep(..., OracleFaults::DropSample) does to them;
// returns how many it did, or stops early, like it, at an error that ends
// the sweep.
long long LiteralSlice(PlotSurface& surface, const PlotState& state, Curve curve, double from, long long count);
