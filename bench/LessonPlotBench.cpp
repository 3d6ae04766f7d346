// The lesson's plots after a point: the curves over the visible columns with
// their maxima, both plots drawn on a 369 x 200 surface, a basis value at the
// crosshair and the precision of the drawn curve, through 51 points.
//   cmake --build --preset release --target lesson_plot_bench &&
//   taskset -c 0 build/release/bench/lesson_plot_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "LessonPlots.h"
#include "LessonPrecision.h"
#include "Mapping.h"
#include "MemorySurface.h"

namespace {
enum class Nodes { Equispaced, Chebyshev, Columns };

// 51 points on the design's plot, of the sine (preset) or clicked.
PlotState FiftyOne(Nodes nodes, bool preset, std::int32_t zoom)
{
    PlotState s;
    InitPlotState(s, 369, 345);
    s.Zoom = zoom;
    s.PresetMode = preset;
    const double half = 180.0 / zoom;
    for (int k = 0; k < 51; ++k) {
        double x = 0;
        if (nodes == Nodes::Equispaced)
            x = -half + 2 * half * k / 50;
        else if (nodes == Nodes::Chebyshev)
            x = half * std::cos((2 * k + 1) * std::numbers::pi / 102);
        else
            x = ScreenToWorld(s, 9 + 7 * k, 0).x;
        EnterPoint(s, x, std::sin(2.0 * k) * 3 / zoom);
    }
    return s;
}

void Update(benchmark::State& bench, Nodes nodes, bool preset, std::int32_t zoom)
{
    const PlotState state = FiftyOne(nodes, preset, zoom);
    MemorySurface errors(369, 200);
    MemorySurface basis(369, 200);
    for (auto _ : bench) {
        const LessonTable table = LessonTableOf(state);
        const std::vector<double> columns = VisibleColumns(state);
        const LessonCurves curves(table, columns);
        DrawErrorPlot(errors, curves);
        DrawBasisPlot(basis, table, columns, 50);
        benchmark::DoNotOptimize(BasisValueAt(table, 50, columns[200]));
        benchmark::DoNotOptimize(MeasurePrecision(state));
        benchmark::DoNotOptimize(ErrorPlotDescription(curves));
    }
}
}  // namespace

BENCHMARK_CAPTURE(Update, equispaced_preset_zoom10, Nodes::Equispaced, true, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, equispaced_preset_zoom60, Nodes::Equispaced, true, 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, chebyshev_points_zoom6, Nodes::Chebyshev, false, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, chebyshev_preset_zoom10, Nodes::Chebyshev, true, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, columns_preset_zoom10, Nodes::Columns, true, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, columns_points_zoom6, Nodes::Columns, false, 6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
