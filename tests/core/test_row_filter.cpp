// RowFilter: the row of a value known within a radius, as the sweep draws
// it. Where it decides a row, every double within has that row by the
// sweep's own mapping; Off where none has a row of the surface; undecided
// across a half-row boundary, whether at the surface's edges or within.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "DesignState.h"
#include "Mapping.h"
#include "RowFilter.h"

namespace {
using Verdict = RowFilter::Verdict;

// The value whose row coordinate is `coordinate` (rows grow downward).
double ValueAtRow(const PlotState& state, double coordinate)
{
    return (state.BoxHeight / 2 - coordinate) / static_cast<double>(state.Zoom);
}

const char* Name(Verdict v)
{
    return v == Verdict::Row ? "row" : v == Verdict::Off ? "off" : "undecided";
}
}  // namespace

TEST(RowFilter, DecidesRowsAtAndBesideHalfRowBoundaries)
{
    struct Case {
        const char* what;
        double coordinate;  // of the value, in rows
        double reach;       // the radius, in rows
        Verdict verdict;
        std::int32_t row;   // for Verdict::Row
    };
    const Case cases[] = {
        {"the centre row", 172.0, 0.0, Verdict::Row, 172},
        {"within a row, up to its boundaries", 172.0, 0.4999, Verdict::Row, 172},
        {"across the row's lower boundary", 172.25, 0.25, Verdict::Undecided, 0},
        {"across the row's upper boundary", 171.75, 0.25, Verdict::Undecided, 0},
        {"the first row", 0.0, 0.4999, Verdict::Row, 0},
        {"the last row", 344.0, 0.4999, Verdict::Row, 344},
        {"across the top edge", -0.25, 0.5, Verdict::Undecided, 0},
        {"across the bottom edge", 344.75, 0.5, Verdict::Undecided, 0},
        {"just above the surface", -1.0, 0.4999, Verdict::Off, 0},
        {"just below the surface", 345.0, 0.4999, Verdict::Off, 0},
        {"far above, with a wide radius", -1e6, 1e5, Verdict::Off, 0},
        {"far below, with a wide radius", 1e9, 1e8, Verdict::Off, 0},
        {"a radius over the whole surface", 172.0, 1e6, Verdict::Undecided, 0},
    };
    for (std::int32_t zoom : {1, 6, 10, 1000, 65536, -7}) {
        const PlotState state = DesignState(zoom);
        const RowFilter rows(state);
        for (const Case& c : cases) {
            const double value = ValueAtRow(state, c.coordinate);
            const double radius = c.reach / std::fabs(static_cast<double>(zoom));
            const RowFilter::Decision d = rows.Decide(value, radius);
            const std::string where = std::string(c.what) + ", zoom " + std::to_string(zoom);
            EXPECT_EQ(d.verdict, c.verdict) << where << ": " << Name(d.verdict);
            if (d.verdict != Verdict::Row || c.verdict != Verdict::Row)
                continue;
            EXPECT_EQ(d.row, c.row) << where;
            // The sweep's own mapping agrees at both ends.
            for (const double v : {value - radius, value + radius})
                EXPECT_EQ(RoundPixel(WorldToScreenY(state, v)), d.row) << where << " at " << v;
        }
    }
}

TEST(RowFilter, NonFiniteValuesOrRadiiAndAZeroZoomDecideNothing)
{
    const RowFilter rows(DesignState(10));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [value, radius] : {std::pair{nan, 0.0}, std::pair{0.0, nan}, std::pair{0.0, inf},
                                        std::pair{inf, 0.0}, std::pair{-inf, 1.0}})
        EXPECT_EQ(rows.Decide(value, radius).verdict, Verdict::Undecided) << value << " +- " << radius;
    EXPECT_EQ(RowFilter(DesignState(0)).Decide(0.0, 0.0).verdict, Verdict::Undecided);
}
