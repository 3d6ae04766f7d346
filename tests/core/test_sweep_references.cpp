// The reference sweeps the fast one is held against (tests/support): they
// visit exactly the abscissae of stepping by 0.01 from -5 Zoom up to the
// bound, however many there are.
#include <gtest/gtest.h>

#include "DesignState.h"
#include "MemorySurface.h"
#include "PlainSweep.h"
#include "SweepOracle.h"

TEST(LiteralSweep, VisitsTheSamplesOfTheStepAndBound)
{
    PlotState state = DesignState();
    MemorySurface scratch(state.BoxWidth, state.BoxHeight);
    struct Case {
        std::int32_t zoom;
        long long samples;
    } cases[] = {{10, 10001}, {1, 1001}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        state.Zoom = c.zoom;
        EXPECT_EQ(LiteralSweep(scratch, state, Curve::Preset, OracleFaults::EndSweep).samples, c.samples)
            << "zoom " << c.zoom;
        EXPECT_EQ(SampleCount(c.zoom), c.samples) << "zoom " << c.zoom;
    }
}
