/*
 * Enters test points by mapping surface pixels to world coordinates at the state's current zoom.
 */
#include "PointEntry.h"

#include <algorithm>
#include <cmath>

#include "Mapping.h"

bool ReleaseAt(PlotState& state, std::int32_t X, std::int32_t Y)
{
    const WorldPos point = ScreenToWorld(state, X, Y);
    return EnterPoint(state, point.x, point.y);
}

Pixel SpreadPixel(int k, int count)
{
    // The max keeps a single point from dividing by zero; with count 5, k = 1 gives (99, 208).
    return {20 + (319 * k) / std::max(count - 1, 1), 175 + static_cast<std::int32_t>(std::lround(75 * std::sin(0.45 * k)))};
}

void EnterSpreadPoints(PlotState& state, int count)
{
    for (int k = 0; k < count; ++k) {
        const Pixel at = SpreadPixel(k, count);
        ReleaseAt(state, at.x, at.y);
    }
}
