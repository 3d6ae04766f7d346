// The lesson's polynomial section, updated as the window updates it: after
// the 51st point (the table followed from 50 points) and for a whole table
// anew (the mode toggled), each with every text the section shows and p and
// one basis polynomial at the crosshair; and p and one basis polynomial at
// one abscissa alone. 51 points spread over the plot's
// columns, at the Chebyshev nodes, and an ulp apart; in both modes.
#include <benchmark/benchmark.h>

#include <string>

#include "LessonPointSets.h"
#include "LessonPolynomial.h"

namespace {

enum class Points { Spread, Chebyshev, Clustered };

PlotState StateFor(Points points, bool preset)
{
    switch (points) {
    case Points::Spread: return SpreadState(PointCapacity, preset);
    case Points::Chebyshev: return ChebyshevState(PointCapacity, preset);
    case Points::Clustered: break;
    }
    return ClusteredState(PointCapacity, preset);
}

// What the section shows besides the tables' own numbers.
std::size_t ShowSection(const LessonPolynomial& p, double crosshair)
{
    std::size_t size = p.NewtonText().size() + p.PowerText().size() + p.CopyText().size() + p.CopyLatex().size();
    size += p.Evaluate(crosshair).Text.size() + p.Basis(p.PointCount() / 2, crosshair).Text.size();
    return size;
}

void AfterAPoint(benchmark::State& bench, Points points, bool preset)
{
    const PointTable table = CurrentTable(StateFor(points, preset));
    PointTable before = table;
    before.X.pop_back();
    before.Y.pop_back();
    const LessonPolynomial fifty(before);
    for (auto _ : bench) {
        bench.PauseTiming();
        LessonPolynomial p = fifty;
        bench.ResumeTiming();
        p.Follow(table);
        benchmark::DoNotOptimize(ShowSection(p, table.X[7] / 2 + table.X[8] / 2));
    }
}

void WholeTable(benchmark::State& bench, Points points, bool preset)
{
    const PointTable table = CurrentTable(StateFor(points, preset));
    for (auto _ : bench) {
        const LessonPolynomial p(table);
        benchmark::DoNotOptimize(ShowSection(p, table.X[7] / 2 + table.X[8] / 2));
    }
}

// p and a basis polynomial at one abscissa, exactly, with their texts: what a
// plot of them costs a column.
void AtAnAbscissa(benchmark::State& bench, Points points, bool preset, bool basis)
{
    const PointTable table = CurrentTable(StateFor(points, preset));
    const LessonPolynomial p(table);
    const double x = table.X[7] / 2 + table.X[8] / 2;
    for (auto _ : bench)
        benchmark::DoNotOptimize(basis ? p.Basis(PointCapacity / 2, x) : p.Evaluate(x));
}

void Register()
{
    const struct {
        const char* name;
        Points points;
    } sets[] = {{"spread", Points::Spread}, {"Chebyshev", Points::Chebyshev}, {"clustered", Points::Clustered}};
    for (const auto& set : sets)
        for (bool preset : {false, true}) {
            const std::string mode = preset ? "Funzione Preimpostata" : "Polinomio per Punti";
            const std::string name = std::string(set.name) + " 51/" + mode;
            benchmark::RegisterBenchmark(("LessonAfterAPoint/" + name).c_str(), AfterAPoint, set.points, preset)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("LessonWholeTable/" + name).c_str(), WholeTable, set.points, preset)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("LessonEvaluate/" + name).c_str(), AtAnAbscissa, set.points, preset, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("LessonBasis/" + name).c_str(), AtAnAbscissa, set.points, preset, true)
                ->Unit(benchmark::kMicrosecond);
        }
}

} // namespace

int main(int argc, char** argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
