#pragma once
// Between world coordinates (doubles, y upward, origin at the centre of the
// plot) and surface pixels (y downward, origin top-left).
#include <cstdint>

#include "Exceptions.h"
#include "PlotState.h"
#include "PlotSurface.h"

// 0x00BBGGRR from the low bytes of the three components.
TColor RGB(std::int32_t r, std::int32_t g, std::int32_t b);

struct ScreenPos {
    double px;  // stored surface column, before rounding
    double py;  // stored surface row, before rounding
};

struct WorldPos {
    double x;
    double y;
};

// px = Zoom*x + BoxWidth div 2, py = BoxHeight div 2 - Zoom*y, each evaluated
// in Extended and stored as a double (EOverflow beyond a double's range).
double WorldToScreenX(const PlotState& state, double x);
double WorldToScreenY(const PlotState& state, double y);
ScreenPos WorldToScreen(const PlotState& state, double x, double y);

// The stored coordinate rounded to the nearest integer, ties to even
// (EInvalidOp at a magnitude of 2^63 or more).
std::int64_t RoundPixel(double coordinate);

// x = -(BoxWidth/2 - X) / Zoom, y = (BoxHeight/2 - Y) / Zoom with the real
// halves; EZeroDivide at zoom 0.
WorldPos ScreenToWorld(const PlotState& state, std::int32_t X, std::int32_t Y);
