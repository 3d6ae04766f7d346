#pragma once
// Where a drawn curve lies on the plot, column by column: what the plot
// sounds like is read from it (plot/sound), so that what is heard is what
// was drawn, pixel for pixel.
#include <cstdint>
#include <vector>

struct TraceColumn {
    // The topmost and bottommost rows the curve lit in this column; top < 0
    // where it lit none (it is off the plot there).
    std::int32_t top = -1;
    std::int32_t bottom = -1;
    bool Lit() const { return top >= 0; }
};

// A row (of the plot) lit in the column.
inline void LightColumn(TraceColumn& column, std::int32_t row)
{
    if (column.top < 0) {
        column.top = row;
        column.bottom = row;
    } else if (row < column.top) {
        column.top = row;
    } else if (row > column.bottom) {
        column.bottom = row;
    }
}

struct CurveTrace {
    int height = 0;                    // the plot's rows
    int axisRow = -1;                  // the x axis's row (values below it lie on greater rows); -1: none
    std::vector<TraceColumn> columns;  // one for each column of the plot
    std::vector<int> marks;            // the columns of the entered points, ascending, each once
    // The curve's samples lie up to this many columns apart (a dotted curve
    // at a large zoom): an unlit gap narrower than this between two lit
    // columns is the dots' own, not the curve leaving the plot.
    int stride = 1;

    // A trace of nothing yet, for a plot of width x height pixels.
    static CurveTrace Blank(int width, int height, int axisRow);

    int Width() const { return static_cast<int>(columns.size()); }

    // The pixel (column, row) drawn; outside the plot it is ignored, as the
    // surface ignores it.
    void Light(int column, int row)
    {
        if (column < 0 || column >= Width() || row < 0 || row >= height)
            return;
        LightColumn(columns[static_cast<std::size_t>(column)], row);
    }

    // A column of an entered point (outside the plot: ignored).
    void Mark(int column);
};
