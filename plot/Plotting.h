#pragma once
// Painting the empty plot and sweeping a curve onto it.
#include "Curves.h"
#include "PlotState.h"
#include "PlotSurface.h"

// White field with a black border and the two axes through the centre.
void PaintPlotSurface(PlotSurface& surface, const PlotState& state);

// Plots the curve as single pixels for x from -5*Zoom towards 5*Zoom in steps
// of 0.01, in the colour of the state. Samples whose value or row is out of a
// double's or a pixel's range are dropped; any other error ends the sweep
// with the pixels drawn so far and passes to the caller.
void SweepCurve(PlotSurface& surface, const PlotState& state, Curve curve);

// How a sweep went about it.
struct SweepStats {
    long long evaluated = 0;  // samples on the surface's columns
    long long exact = 0;      // of those, the ones evaluated exactly (the rest were settled by an enclosure,
                              // or a sine's by FastSine)
    unsigned threads = 0;     // the most threads that evaluated them at once
};

// SweepCurve, telling how it went.
SweepStats SweepCurveWithStats(PlotSurface& surface, const PlotState& state, Curve curve);
