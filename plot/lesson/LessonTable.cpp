/*
 * Derives the inputs of the lesson's plots from the plot state, through the main plot's own table
 * and coordinate functions.
 */
#include "LessonTable.h"

#include "LessonPolynomial.h"
#include "Mapping.h"

LessonTable LessonTableOf(const PlotState& state)
{
    PointTable table = CurrentTable(state);
    return {std::move(table.X), std::move(table.Y), state.PresetMode};
}

std::vector<double> VisibleColumns(const PlotState& state)
{
    std::vector<double> columns;
    if (state.Zoom == 0)
        return columns;
    // A negative width cast to size_t would be huge, and reserve would throw.
    columns.reserve(static_cast<std::size_t>(std::max(state.BoxWidth, 0)));
    for (std::int32_t X = 0; X < state.BoxWidth; ++X)
        columns.push_back(ScreenToWorld(state, X, 0).x);
    return columns;
}
