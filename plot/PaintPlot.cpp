/*
 * Paints the empty plot: the surface gets the state first and the note once field and axes are
 * drawn.
 */
#include "Plotting.h"

void PaintPlotSurface(PlotSurface& surface, const PlotState& state)
{
    const int width = state.BoxWidth;
    const int height = state.BoxHeight;
    surface.NoteState(state);
    surface.SetBrushColor(clWhite);
    surface.Rectangle(0, 0, width, height);
    surface.MoveTo(0, height / 2);
    // The end point is not drawn, so column width - 1 is the last.
    surface.LineTo(width, height / 2);
    surface.MoveTo(width / 2, 0);
    surface.LineTo(width / 2, height);
    surface.NoteEmptyPlot();
}
