/*
 * Spreads n nodes over the plot's visible width and finds the pixels where mouse releases would
 * enter them. NodeCount checks n, NodeAbscissae places the nodes, and PixelsOfNodes takes them to
 * whole pixels or reports a collision.
 */
#include "LessonNodes.h"

#include <cmath>
#include <numbers>

#include "Convert.h"
#include "Curves.h"
#include "Exceptions.h"
#include "Mapping.h"

std::vector<double> NodeAbscissae(const PlotState& state, NodeKind kind, int n)
{
    const double a = ScreenToWorld(state, 0, 0).x;
    const double b = ScreenToWorld(state, state.BoxWidth - 1, 0).x;
    const double middle = (a + b) / 2;
    const double half = (b - a) / 2;
    std::vector<double> nodes;
    for (int k = 0; k < n; ++k) {
        // Equispaced nodes on [-2, 2] with n = 5 are -2, -1, 0, 1, 2; n = 1 is apart because n - 1
        // would divide by zero. Chebyshev with n = 2 starts at cos(3 pi / 4), about -0.71 of the
        // half width.
        if (kind == NodeKind::Equispaced)
            nodes.push_back(n == 1 ? middle : a + (b - a) * k / (n - 1));
        else
            // k = n - 1 first: the smallest of cos((2j + 1) pi / 2n).
            nodes.push_back(middle + half * std::cos((2.0 * (n - 1 - k) + 1) * std::numbers::pi / (2.0 * n)));
    }
    return nodes;
}

NodePixels PixelsOfNodes(const PlotState& state, const std::vector<double>& abscissae)
{
    NodePixels result;
    int previous = -1;
    for (double x : abscissae) {
        const int column = static_cast<int>(RoundPixel(WorldToScreenX(state, x)));
        // Comparing with the previous column is enough because the abscissae come in increasing
        // order.
        if (column == previous) {
            result.pixels.clear();
            result.sharedColumn = column;
            return result;
        }
        previous = column;
        // The preset curve's pixel at the column's own abscissa: the one a
        // release in that column enters.
        const double abscissa = ScreenToWorld(state, column, 0).x;
        const int row = static_cast<int>(RoundPixel(WorldToScreenY(state, PresetValue(abscissa))));
        result.pixels.push_back({column, row});
    }
    return result;
}

int NodeCount(const std::string& text)
{
    const int n = StrToInt(text);
    if (n < 1 || n > PointCapacity)
        throw Exception("Il numero dei nodi n deve essere un intero da 1 a " + std::to_string(PointCapacity) +
                        ", non " + text + ".");
    return n;
}
