// PixelRounding, the last step of the enclosure's proof: where it settles a
// value within a radius, every double there has that pixel by the sweep's
// own mapping (Mapping.h, in Extended); at and beside the half-pixel
// boundaries, where the double arithmetic here and the mapping's roundings
// could disagree, it settles nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "DesignState.h"
#include "Mapping.h"
#include "PixelRounding.h"

namespace {
// Columns or rows of the design's surface at a zoom, the way the sweep
// settles them, with the mapping they must agree with.
struct Axis {
    PlotState state;
    bool rows;

    PixelRounding Rounding() const
    {
        return rows ? PixelRounding(state.Zoom, state.BoxHeight / 2, state.BoxHeight, true)
                    : PixelRounding(state.Zoom, state.BoxWidth / 2, state.BoxWidth, false);
    }
    std::int64_t Mapped(double v) const
    {
        return RoundPixel(rows ? WorldToScreenY(state, v) : WorldToScreenX(state, v));
    }
    // The nearest double to the value whose coordinate is `coordinate`.
    double ValueAt(double coordinate) const
    {
        const double offset = rows ? state.BoxHeight / 2 : state.BoxWidth / 2;
        const double v = (coordinate - offset) / static_cast<double>(state.Zoom);
        return rows ? -v : v;
    }
    std::string Describe() const
    {
        return (rows ? "rows" : "columns") + std::string(" at zoom ") + std::to_string(state.Zoom);
    }
};

std::vector<Axis> Axes()
{
    std::vector<Axis> axes;
    for (std::int32_t zoom : {1, 6, 10, 37, 1000, 65536, -3, 2147483647})
        for (bool rows : {false, true})
            axes.push_back({DesignState(zoom), rows});
    return axes;
}

// Coordinates at half-pixel boundaries: the surface's edges, the centre, a
// pixel between, and those just outside the range that is settled at all.
const double Boundaries[] = {-0.5, 0.5, 99.5, 171.5, 172.5, 183.5, 184.5, 344.5, 368.5, -345.5, 737.5};

std::string Hex(double v)
{
    std::ostringstream text;
    text << std::hexfloat << v;
    return text.str();
}

// What Settle says for value +- radius, checked against the mapping at the
// ends and the middle; returns whether it settled.
bool SettlesAsTheMapping(const Axis& axis, const PixelRounding& rounding, double value, double radius)
{
    double pixel = 0;
    if (!rounding.Settle(value, radius, pixel))
        return false;
    for (const double v : {std::nextafter(value - radius, value), value, std::nextafter(value + radius, value)}) {
        EXPECT_EQ(static_cast<std::int64_t>(pixel), axis.Mapped(v))
            << axis.Describe() << ": " << Hex(value) << " +- " << Hex(radius) << " settled as pixel " << pixel
            << ", but " << Hex(v) << " maps to " << axis.Mapped(v);
    }
    return true;
}
}  // namespace

// Ten doubles on either side of each boundary: what is settled is the
// mapping's pixel, and within a few units of the boundary nothing is.
TEST(PixelRounding, BesideHalfPixelBoundariesSettlesOnlyTheMappingsPixel)
{
    for (const Axis& axis : Axes()) {
        const PixelRounding rounding = axis.Rounding();
        for (const double boundary : Boundaries) {
            const double atBoundary = axis.ValueAt(boundary);
            double below = atBoundary;
            double above = atBoundary;
            for (int step = 0; step < 10; ++step) {
                for (const double v : {below, above}) {
                    const bool settled = SettlesAsTheMapping(axis, rounding, v, 0.0);
                    if (step < 3) {
                        EXPECT_FALSE(settled) << axis.Describe() << ": " << Hex(v) << ", " << step
                                              << " doubles from the boundary at " << boundary;
                    }
                }
                below = std::nextafter(below, -INFINITY);
                above = std::nextafter(above, INFINITY);
            }
        }
    }
}

// A radius reaching across a boundary settles nothing; one that stops short
// of it settles the pixel; the range beyond the surface by a surface's size
// is not settled at all.
TEST(PixelRounding, ARadiusUpToTheBoundarySettlesAndOneAcrossItDoesNot)
{
    struct Case {
        double centre;    // a coordinate
        double reach;     // the radius, in pixels
        bool settles;
    };
    const Case cases[] = {
        {184.0, 0.0, true},
        {184.0, 0.4999, true},
        {184.0, 0.5, false},
        {184.0, 0.5001, false},
        {184.25, 0.2499, true},
        {184.25, 0.25, false},
        {0.0, 0.4999, true},
        {-1.0, 0.4999, true},       // just off the surface, still settled (as off it)
        {-345.0, 0.0, true},
        {-400.0, 0.0, false},       // beyond the range that is settled
        {1e6, 0.0, false},
    };
    for (const Axis& axis : Axes()) {
        const PixelRounding rounding = axis.Rounding();
        const double magnitude = std::fabs(static_cast<double>(axis.state.Zoom));
        for (const Case& c : cases) {
            const double value = axis.ValueAt(c.centre);
            const double radius = c.reach / magnitude;
            EXPECT_EQ(SettlesAsTheMapping(axis, rounding, value, radius), c.settles)
                << axis.Describe() << ": coordinate " << c.centre << " +- " << c.reach;
        }
    }
}

// NaNs and infinities settle nothing; nor does a zoom of 0.
TEST(PixelRounding, NonFiniteInputsAndAZeroZoomSettleNothing)
{
    const PixelRounding rounding(10, 184, 369, false);
    double pixel = 0;
    for (const auto& [value, radius] : std::vector<std::pair<double, double>>{
             {NAN, 0.0}, {0.0, NAN}, {INFINITY, 0.0}, {0.0, INFINITY}, {-INFINITY, 1.0}})
        EXPECT_FALSE(rounding.Settle(value, radius, pixel)) << value << " +- " << radius;
    EXPECT_FALSE(PixelRounding(0, 184, 369, false).Settle(0.0, 0.0, pixel));
}
