// The lesson's whole update after a change of the main window, on the
// in-memory platform. WholeUpdate: n equispaced nodes entered, then the
// toggle pressed, which has the open lesson work everything out anew (the
// polynomial, its lists, the curves and their plots, the precision); each
// iteration is one press, the modes taking turns. AfterAPoint: n - 1 nodes
// entered (not timed), then the n-th point by a release on the plot, with
// the preset function.
//   build/release/bench/lesson_update_bench   (pin it: taskset -c N ...)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "Application.h"
#include "BenchmarksInApplication.h"
#include "FormLoader.h"
#include "LessonCurves.h"
#include "LessonPolynomial.h"
#include "LessonPrecision.h"
#include "LessonTable.h"
#include "LessonTexts.h"
#include "Unit1.h"
#include "Unit2.h"
#include "null/NullAccess.h"

namespace {
void Click(TForm& window, TButton& button)
{
    MousePress(window, button.Left() + 1, button.Top() + 1);
    MouseRelease(window, button.Left() + 1, button.Top() + 1);
}

struct Windows {
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm2> lesson;
    Windows() : main(BuildForm(Form1)), lesson(BuildForm(Form2))
    {
        main->Show();
        lesson->Open();
    }
    ~Windows()
    {
        lesson.reset();
        Form2 = nullptr;
        main.reset();
        Form1 = nullptr;
    }
    void Nodes(long n)
    {
        SelectAllText(*lesson->CountEdit);
        TypeText(*lesson->CountEdit, std::to_string(n));
        Click(*lesson, *lesson->EquispacedButton);
    }
};

void WholeUpdate(benchmark::State& state)
{
    Windows windows;
    windows.Nodes(state.range(0));
    if (Plot.PointCount != state.range(0))
        state.SkipWithError("the nodes were not entered");
    for (auto _ : state)
        Click(*windows.main, *windows.main->Button4);
}

void AfterAPoint(benchmark::State& state)
{
    Windows windows;
    TPaintBox& plot = *windows.main->PaintBox1;
    for (auto _ : state) {
        state.PauseTiming();
        windows.Nodes(state.range(0) - 1);
        state.ResumeTiming();
        // Column 1 is none of the equispaced nodes' (0, then 7 and more).
        MousePress(*windows.main, plot.Left() + 1, plot.Top() + 100);
        MouseRelease(*windows.main, plot.Left() + 1, plot.Top() + 100);
    }
    if (Plot.PointCount != state.range(0))
        state.SkipWithError("the point was not entered");
}

// After the change (the n-th point, or the toggle at n points), the main
// window's own answer alone (Part::Answer: the lesson's update held back),
// or one of the lesson's steps run later, each alone: the polynomial and its
// lists, the curves with their plots, the precision (the precision's worst
// table, 51 Chebyshev nodes clicked, is lesson_plot_bench's: the window
// cannot enter them, two fall in one column). The toggle takes turns
// between the modes, each toggled back to the data kept; the first toggle
// of a table, in parts, is TogglePart's.
enum class Change { Point, Toggle };
enum class Part { Answer, Polynomial, Curves, Precision };

void Split(benchmark::State& state, Change change, Part part)
{
    Windows windows;
    TPaintBox& plot = *windows.main->PaintBox1;
    const int step = static_cast<int>(part) - 1;  // the lesson's steps before it
    if (change == Change::Toggle)
        windows.Nodes(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (change == Change::Point)
            windows.Nodes(state.range(0) - 1);
        {
            const HeldCalls held;
            if (part == Part::Answer)
                state.ResumeTiming();
            if (change == Change::Point) {
                MousePress(*windows.main, plot.Left() + 1, plot.Top() + 100);
                MouseRelease(*windows.main, plot.Left() + 1, plot.Top() + 100);
            } else {
                Click(*windows.main, *windows.main->Button4);
            }
            if (part == Part::Answer)
                state.PauseTiming();
            for (int k = 0; k < step; ++k)
                Application->RunFirstLaterCall();
            if (part != Part::Answer) {
                state.ResumeTiming();
                Application->RunFirstLaterCall();
                state.PauseTiming();
            }
            RunWaitingCalls();
        }
        state.ResumeTiming();
    }
}

// The first toggle of a table: the polynomial's parts (FollowInParts), the
// slowest of them timed.
void TogglePart(benchmark::State& state)
{
    Windows windows;
    windows.Nodes(state.range(0));
    PlotState toggled = Plot;
    toggled.PresetMode = !toggled.PresetMode;
    const LessonPolynomial shown(CurrentTable(Plot));
    const PointTable table = CurrentTable(toggled);
    for (auto _ : state) {
        LessonPolynomial p = shown;
        double slowest = 0;
        for (bool done = false; !done;) {
            const auto start = std::chrono::steady_clock::now();
            done = p.FollowInParts(table);
            slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetIterationTime(slowest);
    }
}

// The update's sections one by one, at the table WholeUpdate and AfterAPoint
// leave (n equispaced nodes in preset mode): the polynomial followed from
// n - 1 points (AfterAPoint) or from the other mode's data (Toggled) with
// the four lists' lines; the curves over the visible columns with their
// maxima; the precision of the drawn curve; the two plots painted.
enum class Section { PolynomialAfterAPoint, PolynomialToggled, Curves, Precision, Plots };

void Sections(benchmark::State& state, Section section)
{
    Windows windows;
    windows.Nodes(state.range(0));
    const PlotState now = Plot;
    PlotState before = now;
    if (section == Section::PolynomialToggled)
        before.PresetMode = !before.PresetMode;
    else
        --before.PointCount;
    const LessonPolynomial shown(CurrentTable(before));
    const PointTable table = CurrentTable(now);
    for (auto _ : state) {
        switch (section) {
        case Section::PolynomialAfterAPoint:
        case Section::PolynomialToggled: {
            state.PauseTiming();
            LessonPolynomial p = shown;
            state.ResumeTiming();
            p.Follow(table);
            benchmark::DoNotOptimize(DifferenceLines(p).size() + NewtonLines(p).size() + PowerLines(p).size() +
                                     PointLines(p).size());
            break;
        }
        case Section::Curves: {
            const LessonCurves curves(LessonTableOf(now), VisibleColumns(now));
            benchmark::DoNotOptimize(curves.Maximum(LessonCurve::Error));
            break;
        }
        case Section::Precision:
            benchmark::DoNotOptimize(MeasurePrecision(now));
            break;
        case Section::Plots:
            windows.lesson->ErrorPlot->Refresh();
            windows.lesson->BasisPlot->Refresh();
            break;
        }
    }
}
}  // namespace

BENCHMARK(WholeUpdate)->Arg(5)->Arg(20)->Arg(51)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(AfterAPoint)->Arg(20)->Arg(51)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(Split, answer_after_a_point, Change::Point, Part::Answer)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, step_polynomial_after_a_point, Change::Point, Part::Polynomial)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, step_curves_after_a_point, Change::Point, Part::Curves)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, step_precision_after_a_point, Change::Point, Part::Precision)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, answer_toggled, Change::Toggle, Part::Answer)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, step_polynomial_toggled, Change::Toggle, Part::Polynomial)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, step_curves_toggled, Change::Toggle, Part::Curves)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(Split, step_precision_toggled, Change::Toggle, Part::Precision)->Arg(51)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(TogglePart)->Arg(51)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Sections, polynomial_after_a_point, Section::PolynomialAfterAPoint)->Arg(51)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sections, polynomial_toggled, Section::PolynomialToggled)->Arg(51)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sections, curves, Section::Curves)->Arg(51)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sections, precision, Section::Precision)->Arg(51)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sections, plots, Section::Plots)->Arg(51)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksInApplication(argc, argv);
}
