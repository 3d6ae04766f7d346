/*
 * Converts between world and pixel coordinates, computing in Extended and storing each result as a
 * double, which RoundPixel then turns into a whole pixel.
 */
#include "Mapping.h"

#include "Extended.h"

TColor RGB(std::int32_t r, std::int32_t g, std::int32_t b)
{
    // The unsigned conversion wraps, so a negative component keeps its low byte: -1 gives 255.
    const auto low = [](std::int32_t c) { return static_cast<TColor>(c) & 0xFFu; };
    return low(r) | (low(g) << 8) | (low(b) << 16);
}

double WorldToScreenX(const PlotState& state, double x)
{
    // The half is an integer division: a width of 101 puts x = 0 at 50, not 50.5.
    return StoreDouble(Extended(state.Zoom) * x + (state.BoxWidth / 2));
}

double WorldToScreenY(const PlotState& state, double y)
{
    return StoreDouble((state.BoxHeight / 2) - Extended(state.Zoom) * y);
}

ScreenPos WorldToScreen(const PlotState& state, double x, double y)
{
    const double px = WorldToScreenX(state, x);
    return {px, WorldToScreenY(state, y)};
}

std::int64_t RoundPixel(double coordinate)
{
    return RoundToInt64(coordinate);
}

WorldPos ScreenToWorld(const PlotState& state, std::int32_t X, std::int32_t Y)
{
    // The real halves: the mouse reads pixel centres, half a pixel off the
    // integer origin that drawing uses.
    const Extended halfWidth = Extended(state.BoxWidth) / 2;
    const Extended halfHeight = Extended(state.BoxHeight) / 2;
    // With a width of 100 and zoom 10, X = 75 gives -(50 - 75) / 10 = 2.5.
    const double x = StoreDouble(Divide(-(halfWidth - X), state.Zoom));
    const double y = StoreDouble(Divide(halfHeight - Y, state.Zoom));
    return {x, y};
}
