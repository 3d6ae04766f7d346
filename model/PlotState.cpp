/*
 * Sets the starting state and guards the point table: EnterPoint writes only what RefusalOf
 * accepts, so abscissae stay distinct and the count within PointCapacity.
 */
#include "PlotState.h"

void InitPlotState(PlotState& state, std::int32_t boxWidth, std::int32_t boxHeight)
{
    state.BoxHeight = boxHeight;
    state.BoxWidth = boxWidth;
    state.PointCount = 0;
    state.Zoom = 10;
    state.PointX.fill(0.0);
    state.Red = 100;
    state.Green = 20;
    state.Blue = 70;
    state.PresetMode = true;
}

void ClearPoints(PlotState& state)
{
    state.PointCount = 0;
}

PointRefusal RefusalOf(const PlotState& state, double x)
{
    // Only the first PointCount slots are compared, so entries left by ClearPoints refuse nothing.
    for (int k = 0; k < state.PointCount; ++k)
        if (state.PointX[k] == x)
            return PointRefusal::SameAbscissa;
    if (state.PointCount >= PointCapacity)
        return PointRefusal::TableFull;
    return PointRefusal::None;
}

bool EnterPoint(PlotState& state, double x, double y)
{
    if (RefusalOf(state, x) != PointRefusal::None)
        return false;
    // The old count is the free slot: with 50 points entered, slot 50, the last.
    state.PointX[state.PointCount] = x;
    state.PointY[state.PointCount] = y;
    ++state.PointCount;
    return true;
}
