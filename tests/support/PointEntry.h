#pragma once
// Points entered as a user enters them: releases at surface pixels, mapped
// at the zoom in force, a repeated abscissa or a full table refused.
#include <cstdint>

#include "PlotState.h"

// The release at surface pixel (X, Y); true when it entered a point.
bool ReleaseAt(PlotState& state, std::int32_t X, std::int32_t Y);

struct Pixel {
    std::int32_t x;
    std::int32_t y;
};

// Point k of `count` spread over the plot's columns 20..339, on a gentle wave
// between rows 100 and 250.
Pixel SpreadPixel(int k, int count);

// Releases at the `count` spread pixels, at the state's zoom.
void EnterSpreadPoints(PlotState& state, int count);
