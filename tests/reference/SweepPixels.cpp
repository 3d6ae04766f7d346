// Prints the pixels a sweep sets, then the abscissa and the polynomial's value
// (in hexadecimal, exactly) of every sample whose column is on the surface, for
// the exact-arithmetic reference to check.
// Usage: sweep_pixels ZOOM points|preset X1 Y1 [X2 Y2 ...]
// The points are given as the pixels a user clicked, at the zoom given.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FloatEnv.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "PlainSweep.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "SweepRange.h"

int main(int argc, char** argv)
{
    if (argc < 3 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: sweep_pixels ZOOM points|preset X1 Y1 [X2 Y2 ...]\n");
        return 2;
    }
    SetFloatEnvironment();
    PlotState state;
    InitPlotState(state, 369, 345);
    state.Zoom = std::atoi(argv[1]);
    state.PresetMode = std::strcmp(argv[2], "preset") == 0;
    for (int i = 3; i + 1 < argc; i += 2)
        ReleaseAt(state, std::atoi(argv[i]), std::atoi(argv[i + 1]));
    constexpr TColor background = 0x01000000;  // no colour of the plot has this bit
    MemorySurface surface(state.BoxWidth, state.BoxHeight, background);
    SweepCurve(surface, state, Curve::Lagrange);
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if (surface.Pixel(x, y) != background)
                std::printf("pixel %d %d\n", x, y);
    const SweepRange range = SweepRangeFor(state.Zoom);
    for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x)) {
        if (!IsSurfaceColumn(state, ColumnAt(state, x)))
            continue;
        try {
            std::printf("value %a %a\n", x, LagrangeValue(state, x));
        } catch (const EOverflow&) {
            std::printf("value %a overflow\n", x);
        }
    }
    return 0;
}
