#pragma once
// The sweep written out plainly, sample by sample, as the reference the real
// sweep is measured against.
#include "Curves.h"
#include "PlotState.h"
#include "PlotSurface.h"

enum class OracleFaults {
    // Any error ends the sweep, as a straight reading of the algorithm does.
    EndSweep,
    // EOverflow and EInvalidOp drop the sample (it is off the plot); any
    // other error ends the sweep.
    DropSample,
};

struct OracleResult {
    bool completed = true;     // false: an error ended the sweep
    std::string error;         // its message
    long long samples = 0;     // abscissae visited
};

// Evaluates every sample from -5*Zoom towards 5*Zoom; a rounded coordinate of
// magnitude 2^31 or more is dropped rather than wrapped.
OracleResult LiteralSweep(PlotSurface& surface, const PlotState& state, Curve curve,
                          OracleFaults faults);

// The same, from the abscissa `from` (one the sweep visits) for at most
// `maxSamples` samples: a slice of the sweep, for timing it where the whole
// would take hours.
OracleResult LiteralSweepSlice(PlotSurface& surface, const PlotState& state, Curve curve,
                               OracleFaults faults, double from, long long maxSamples);
