#pragma once
// The nodes the lesson enters: n abscissae across the plot's visible width,
// equispaced or Chebyshev's, each taken to the pixel column nearest to it
// and to the preset curve's pixel in that column, as a release of the mouse
// there would enter it.
#include <string>
#include <vector>

#include "PlotState.h"

enum class NodeKind { Equispaced, Chebyshev };

// Equispaced: from the first column's abscissa a to the last's b, both
// included (the middle for n = 1). Chebyshev: the zeros of T_n mapped onto
// [a, b]. In increasing order.
std::vector<double> NodeAbscissae(const PlotState& state, NodeKind kind, int n);

struct NodePixel {
    int x, y;  // of the plot
};

struct NodePixels {
    std::vector<NodePixel> pixels;  // left to right; empty where two share a column
    int sharedColumn = -1;          // the first column two nodes fall in; -1: none
};

// The pixels of the nodes at the state's zoom. Raises the mapping's errors
// (EZeroDivide at zoom 0).
NodePixels PixelsOfNodes(const PlotState& state, const std::vector<double>& abscissae);

// n read from the field's text as the main window's fields are read
// (EConvertError: "'%s' is not a valid integer value"); Exception with an
// Italian text where it is not from 1 to PointCapacity.
int NodeCount(const std::string& text);
