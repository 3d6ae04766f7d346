#pragma once
// Everything the window remembers between two events.
#include <array>
#include <cstdint>

constexpr int PointCapacity = 51;

struct PlotState {
    std::int32_t BoxHeight = 0;   // plot surface height in pixels, fixed at creation
    std::int32_t BoxWidth = 0;    // plot surface width in pixels, fixed at creation
    std::int32_t PointCount = 0;  // entered points, 0..PointCapacity
    std::int32_t Zoom = 0;        // pixels per world unit, on both axes
    std::array<double, PointCapacity> PointX{};  // abscissae, pairwise different
    std::array<double, PointCapacity> PointY{};  // ordinates
    // Only the low byte of each component is used for the colour.
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    // true: interpolate the preset function at the entered abscissae;
    // false: interpolate the entered points.
    bool PresetMode = false;
};

// The defaults the window starts with. PointY is left as it is.
void InitPlotState(PlotState& state, std::int32_t boxWidth, std::int32_t boxHeight);

// "Cancella": no points any more; the old entries stay in their slots.
void ClearPoints(PlotState& state);

// Why a point of abscissa x would be refused: its abscissa equals, exactly,
// that of a point already entered (tested first), or the table is full.
enum class PointRefusal { None, SameAbscissa, TableFull };
PointRefusal RefusalOf(const PlotState& state, double x);

// Appends the point (x, y) to the table unless RefusalOf refuses it. True
// when the point was taken.
bool EnterPoint(PlotState& state, double x, double y);
