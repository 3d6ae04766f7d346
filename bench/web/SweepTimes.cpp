// The sweep's times in the browser: the scenarios of sweep_bench
// (bench/SweepBench.cpp), each swept on the page's one thread over and over
// for at least MinSeconds and at least MinRuns times, the median time of one
// sweep printed a line each: "NAME<TAB>MILLISECONDS<TAB>SAMPLES ON THE
// SURFACE<TAB>OF THOSE, EVALUATED EXACTLY<TAB>RUNS". tests/web/bench.mjs runs
// it in headless Chromium.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FloatEnv.h"
#include "MemorySurface.h"
#include "Plotting.h"
#include "PointEntry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double MinSeconds = 0.5;
constexpr int MinRuns = 3;

enum class Command { ApprossimaPoints, ApprossimaPreset, Disegna };

std::string Name(Command command, std::int32_t zoom)
{
    const char* what = command == Command::ApprossimaPoints   ? "Approssima/Polinomio per Punti/51"
                       : command == Command::ApprossimaPreset ? "Approssima/Funzione Preimpostata/51"
                                                              : "Disegna";
    return std::string(what) + "/zoom " + std::to_string(zoom);
}

// As sweep_bench sets them up: 51 points spread over the plot at the zoom.
PlotState StateFor(Command command, std::int32_t zoom)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.Zoom = zoom;
    state.PresetMode = command == Command::ApprossimaPreset;
    if (command != Command::Disegna)
        EnterSpreadPoints(state, PointCapacity);
    return state;
}

}  // namespace

int main()
{
    SetFloatEnvironment();
    for (std::int32_t zoom : {1, 6, 10, 100, 10000, 1000000, 429496729})
        for (Command command : {Command::ApprossimaPoints, Command::ApprossimaPreset, Command::Disegna}) {
            const PlotState state = StateFor(command, zoom);
            const Curve curve = command == Command::Disegna ? Curve::Preset : Curve::Lagrange;
            MemorySurface surface(state.BoxWidth, state.BoxHeight, clWhite);
            std::vector<double> times;
            SweepStats stats;
            double total = 0;
            while (total < MinSeconds || static_cast<int>(times.size()) < MinRuns) {
                const auto start = Clock::now();
                stats = SweepCurveWithStats(surface, state, curve);
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                times.push_back(seconds);
                total += seconds;
            }
            std::sort(times.begin(), times.end());
            std::printf("%s\t%.3f\t%lld\t%lld\t%zu\n", Name(command, zoom).c_str(), times[times.size() / 2] * 1e3,
                        stats.evaluated, stats.exact, times.size());
            std::fflush(stdout);
        }
    std::printf("done\n");
    return 0;
}
