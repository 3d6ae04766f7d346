// The sweep against the literal one, in the same run: for each scenario the
// literal sweep's time (measured whole, or, where the whole would run for
// minutes or hours, on contiguous slices of its samples spread over it and
// extrapolated by its sample count), the fast sweep's time, their ratio and
// the threads used.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "AbscissaSkip.h"
#include "Extended.h"
#include "FloatEnv.h"
#include "MemorySurface.h"
#include "Parallel.h"
#include "PlainSweep.h"
#include "Plotting.h"
#include "PointEntry.h"
#include "PreparedLagrange.h"
#include "SweepOracle.h"
#include "SweepRange.h"

namespace {
using Clock = std::chrono::steady_clock;

// The literal sweep is run whole when that takes at most this long (seconds;
// --literal_whole_budget=S to change it, e.g. to check an extrapolation).
double wholeBudget = 4.0;
// Otherwise slices of it, together about this long, are timed, spread evenly
// over the sweep.
constexpr double kSliceBudget = 1.5;
constexpr int kSlices = 32;

enum class Command { ApprossimaPoints, ApprossimaPreset, Disegna };

struct Scenario {
    Command command;
    std::int32_t zoom;

    std::string Name() const
    {
        const char* what = command == Command::ApprossimaPoints   ? "Approssima/Polinomio per Punti/51"
                           : command == Command::ApprossimaPreset ? "Approssima/Funzione Preimpostata/51"
                                                                  : "Disegna";
        return std::string(what) + "/zoom " + std::to_string(zoom);
    }
    Curve SweptCurve() const { return command == Command::Disegna ? Curve::Preset : Curve::Lagrange; }
};

// 51 points clicked over the plot's columns 20..339 on a gentle wave between
// rows 100 and 250, at the zoom in force.
PlotState StateFor(const Scenario& s)
{
    PlotState state;
    InitPlotState(state, 369, 345);
    state.Zoom = s.zoom;
    state.PresetMode = s.command == Command::ApprossimaPreset;
    if (s.command != Command::Disegna)
        EnterSpreadPoints(state, PointCapacity);
    return state;
}

template <class F>
double Seconds(F&& f)
{
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct LiteralTiming {
    double seconds = 0;
    long long samples = 0;   // of the whole literal sweep
    long long measured = 0;  // samples actually run
    bool extrapolated = false;
};

// The sample at about index k of the sweep, exactly one of its abscissae.
double SampleNear(const PlotState& state, long long k)
{
    const SweepRange range = SweepRangeFor(state.Zoom);
    const double target = range.start + 0.01 * static_cast<double>(k);
    return AdvanceAbscissa(range.start, AbscissaStep, range.bound, [target](double x) { return x >= target; });
}

LiteralTiming TimeLiteral(const Scenario& s)
{
    const PlotState state = StateFor(s);
    MemorySurface surface(state.BoxWidth, state.BoxHeight, clWhite);
    const Curve curve = s.SweptCurve();
    const double start = SweepRangeFor(s.zoom).start;
    LiteralTiming timing;
    timing.samples = SampleCount(s.zoom);
    const long long probe = std::min(timing.samples, 2000LL);
    const double perSample = Seconds([&] { LiteralSweepSlice(surface, state, curve, OracleFaults::DropSample, start, probe); }) / probe;
    if (perSample * timing.samples <= wholeBudget) {
        timing.measured = timing.samples;
        timing.seconds = Seconds([&] { LiteralSweep(surface, state, curve, OracleFaults::DropSample); });
        return timing;
    }
    // A sample costs more the nearer it lies to the points (far out the
    // polynomial overflows early), so the slices are spread over the sweep.
    const long long perSlice =
        std::max(static_cast<long long>(kSliceBudget / perSample) / kSlices, 100LL);
    double seconds = 0;
    for (int k = 0; k < kSlices; ++k) {
        const double from = SampleNear(state, (2 * k + 1) * (timing.samples / (2 * kSlices)));
        seconds += Seconds([&] {
            timing.measured +=
                LiteralSweepSlice(surface, state, curve, OracleFaults::DropSample, from, perSlice).samples;
        });
    }
    timing.seconds = seconds / static_cast<double>(timing.measured) * static_cast<double>(timing.samples);
    timing.extrapolated = true;
    return timing;
}

struct Row {
    Scenario scenario;
    LiteralTiming literal;
    double fast = 0;
    long long evaluated = 0;
    long long exact = 0;
    unsigned threads = 0;
};

std::map<std::string, Row>& Rows()
{
    static std::map<std::string, Row> rows;
    return rows;
}
std::vector<std::string>& Order()
{
    static std::vector<std::string> order;
    return order;
}

// The share of the samples on the surface's columns that needed the exact
// evaluation (the rest were settled by an enclosure).
double ExactShare(const Row& row)
{
    return row.evaluated > 0 ? static_cast<double>(row.exact) / static_cast<double>(row.evaluated) : 0.0;
}

void BenchSweep(benchmark::State& bench, Scenario s)
{
    Row& row = Rows()[s.Name()];
    if (row.literal.samples == 0 && SampleCount(s.zoom) > 0) {
        row.scenario = s;
        row.literal = TimeLiteral(s);
        Order().push_back(s.Name());
    }
    const PlotState state = StateFor(s);
    MemorySurface surface(state.BoxWidth, state.BoxHeight, clWhite);
    double total = 0;
    SweepStats stats;
    for (auto _ : bench) {
        total += Seconds([&] { stats = SweepCurveWithStats(surface, state, s.SweptCurve()); });
        benchmark::DoNotOptimize(surface.Pixels().data());
    }
    row.fast = total / static_cast<double>(bench.iterations());
    row.evaluated = stats.evaluated;
    row.exact = stats.exact;
    row.threads = stats.threads;
    bench.counters["literal_ms"] = row.literal.seconds * 1e3;
    bench.counters["fast_ms"] = row.fast * 1e3;
    bench.counters["ratio"] = row.literal.seconds / row.fast;
    bench.counters["threads"] = stats.threads;
    bench.counters["exact_share"] = ExactShare(row);
    bench.SetLabel(row.literal.extrapolated ? "literal extrapolated from " + std::to_string(kSlices) + " slices, " +
                                                  std::to_string(row.literal.measured) + " of " +
                                                  std::to_string(row.literal.samples) + " samples"
                                            : "literal measured whole");
}

// The prepared evaluator alone on abscissae among the points, where every
// value is finite: the time of one basis step of Extended (a subtraction
// shared by the chains, a product, a quotient, a rounding to double).
void BenchBasisSteps(benchmark::State& bench)
{
    const PlotState state = StateFor({Command::ApprossimaPoints, 10});
    const PreparedLagrange prepared(state);
    std::vector<double> abscissae;
    for (int k = 0; k < 256 * PreparedLagrange::Lanes; ++k)
        abscissae.push_back(-15.0 + 30.0 * k / (256.0 * PreparedLagrange::Lanes));
    double y[PreparedLagrange::Lanes];
    std::size_t next = 0;
    double seconds = 0;
    long long calls = 0;
    for (auto _ : bench) {
        seconds += Seconds([&] { prepared.FiniteValues(&abscissae[next], y); });
        benchmark::DoNotOptimize(y);
        next = (next + PreparedLagrange::Lanes) % abscissae.size();
        ++calls;
    }
    const double steps = static_cast<double>(calls) * PreparedLagrange::Lanes * state.PointCount * (state.PointCount - 1);
    bench.counters["basis_step_ns"] = seconds * 1e9 / steps;
}

void PrintTable()
{
#if defined(EXTENDED_IN_SOFTWARE)
    const char* arithmetic = "Extended in software";
#else
    const char* arithmetic = "Extended on the x87 unit";
#endif
    std::printf("\nSweep, literal against fast, %u usable cores, %s\n", UsableCores(), arithmetic);
    std::printf("%-48s %14s %-22s %10s %10s %7s %12s %8s\n", "scenario", "literal ms", "literal measured", "fast ms",
                "ratio", "threads", "on surface", "exact");
    for (const std::string& name : Order()) {
        const Row& r = Rows()[name];
        char how[64];
        if (r.literal.extrapolated)
            std::snprintf(how, sizeof how, "extrapolated %.1e", static_cast<double>(r.literal.measured));
        else
            std::snprintf(how, sizeof how, "whole");
        std::printf("%-48s %14.1f %-22s %10.3f %10.0f %7u %12lld %7.2f%%\n", name.c_str(),
                    r.literal.seconds * 1e3, how, r.fast * 1e3, r.literal.seconds / r.fast, r.threads, r.evaluated,
                    100 * ExactShare(r));
    }
    std::printf("(literal: the literal sweep that drops off-plot samples; \"extrapolated N\": timed on N of its "
                "samples, in %d contiguous slices spread evenly over it, and scaled by its whole sample count; exact: the "
                "share of the samples on the surface's columns evaluated exactly)\n",
                kSlices);
}
}  // namespace

int main(int argc, char** argv)
{
    SetFloatEnvironment();
    const std::string budgetFlag = "--literal_whole_budget=";
    int kept = 1;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]).rfind(budgetFlag, 0) == 0)
            wholeBudget = std::stod(argv[a] + budgetFlag.size());
        else
            argv[kept++] = argv[a];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (std::int32_t zoom : {1, 6, 10, 100, 10000, 1000000, 429496729})
        for (Command command : {Command::ApprossimaPoints, Command::ApprossimaPreset, Command::Disegna}) {
            const Scenario s{command, zoom};
            benchmark::RegisterBenchmark(s.Name().c_str(), BenchSweep, s)->UseRealTime()->Unit(benchmark::kMillisecond);
        }
    benchmark::RegisterBenchmark("Basis steps/51 points", BenchBasisSteps)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
