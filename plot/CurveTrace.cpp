/*
 * Builds an unlit trace and records marked columns, using a binary search to keep them ascending
 * and free of duplicates.
 */
#include "CurveTrace.h"

#include <algorithm>

CurveTrace CurveTrace::Blank(int width, int height, int axisRow)
{
    CurveTrace trace;
    // A negative height counts as 0, so Light then ignores every row.
    trace.height = std::max(height, 0);
    trace.axisRow = axisRow;
    trace.columns.assign(static_cast<std::size_t>(std::max(width, 0)), TraceColumn{});
    return trace;
}

void CurveTrace::Mark(int column)
{
    if (column < 0 || column >= Width())
        return;
    const auto at = std::lower_bound(marks.begin(), marks.end(), column);
    if (at == marks.end() || *at != column)
        marks.insert(at, column);
}
