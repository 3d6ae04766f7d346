// The time from the listening key to the sound: synthesising one curve's
// three seconds from its trace (the sine at zoom 20 and a polynomial
// through 51 points, on the window's plot).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CurveSound.h"
#include "DesignState.h"
#include "FloatEnv.h"
#include "MemorySurface.h"
#include "Plotting.h"

namespace {
// Keeps the trace that a sweep reports through NoteCurve; a later report replaces an earlier one.
class TracingSurface : public MemorySurface {
public:
    TracingSurface() : MemorySurface(369, 345) {}
    void NoteCurve(const std::string&, const CurveTrace& trace) override { this->trace = trace; }
    CurveTrace trace;
};

CurveTrace TraceOf(Curve curve)
{
    // BENCHMARK_MAIN supplies a main that doesn't set the arithmetic, so it is set here, before
    // the state is built and swept.
    SetFloatEnvironment();
    PlotState state = DesignState(20);
    state.PresetMode = true;
    if (curve == Curve::Lagrange)
        for (int i = 0; i < PointCapacity; ++i) {
            // With 51 points the abscissae run evenly from -9 (i = 0) through 0 (i = 25) to 9 (i =
            // 50).
            state.PointX[static_cast<std::size_t>(i)] = -9 + 0.36 * i;
            ++state.PointCount;
        }
    TracingSurface surface;
    SweepCurve(surface, state, curve);
    return surface.trace;
}

void BenchCurveSound(benchmark::State& state, Curve curve)
{
    // The sweep runs once, before the loop, so that only the synthesis is timed.
    const CurveTrace trace = TraceOf(curve);
    for (auto _ : state)
        benchmark::DoNotOptimize(CurveSound(trace, 1.0));
}

void BenchColumnSound(benchmark::State& state)
{
    const CurveTrace sine = TraceOf(Curve::Preset);
    const CurveTrace polynomial = TraceOf(Curve::Lagrange);
    // The traces are passed by address, so both must outlive the loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(ColumnSound({&sine, &polynomial}, 200));
}
}  // namespace

BENCHMARK_CAPTURE(BenchCurveSound, sine zoom 20, Curve::Preset)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchCurveSound, polynomial 51 points zoom 20, Curve::Lagrange)->Unit(benchmark::kMillisecond);
BENCHMARK(BenchColumnSound)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
