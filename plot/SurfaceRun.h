#pragma once
// The sweep's samples that fall on the surface's columns. Columns grow with
// x at a positive zoom and shrink at a negative one (a negative zoom sweeps
// when its fivefold wraps), so they are one contiguous run of the abscissae
// the sweep visits: from `first` up to, not including, `end`, the first
// sample past the columns or the first not before the sweep's bound. Empty
// where !(first < end).
#include "PlotState.h"

struct SurfaceRun {
    double first;
    double end;
};

SurfaceRun SurfaceRunOf(const PlotState& state);
