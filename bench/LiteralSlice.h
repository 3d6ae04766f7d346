#pragma once
// The literal sweep's first samples only, for timing it where the whole of it
// would run for minutes or hours.
#include "Curves.h"
#include "PlotState.h"
#include "PlotSurface.h"

// Does to the first `count` samples (fewer if the sweep has fewer) what
// LiteralSweep(..., OracleFaults::DropSample) does to them; returns how many
// it did, or stops early, like it, at an error that ends the sweep.
long long LiteralSlice(PlotSurface& surface, const PlotState& state, Curve curve, long long count);
