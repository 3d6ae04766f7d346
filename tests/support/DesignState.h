#pragma once
// The plot state as the window makes it (a surface of 369 x 345 pixels), at
// a zoom.
#include <cstdint>

#include "PlotState.h"

inline PlotState DesignState(std::int32_t zoom = 10)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.Zoom = zoom;
    return state;
}
