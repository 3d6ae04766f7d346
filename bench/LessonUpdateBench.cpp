// The lesson's whole update after a change of the main window, on the
// in-memory platform. WholeUpdate: n equispaced nodes entered, then the
// toggle pressed, which has the open lesson work everything out anew (the
// polynomial, its lists, the curves and their plots, the precision); each
// iteration is one press, the modes taking turns. AfterAPoint: n - 1 nodes
// entered (not timed), then the n-th point by a release on the plot, with
// the preset function.
//   build/release/bench/lesson_update_bench   (pin it: taskset -c N ...)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"
#include "FormLoader.h"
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
}  // namespace

BENCHMARK(WholeUpdate)->Arg(5)->Arg(20)->Arg(51)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(AfterAPoint)->Arg(20)->Arg(51)->Unit(benchmark::kMillisecond)->MinTime(0.5);

int main(int argc, char** argv)
{
    SetFloatEnvironment();
    DecimalSeparator = '.';
    Application->Initialize(argc, argv);
    Application->SetErrorReport([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Shutdown();
    return 0;
}
