// The lesson's whole update after a change of the main window, on the
// in-memory platform: n equispaced nodes entered, then the toggle pressed,
// which has the open lesson work everything out anew (the polynomial, its
// lists, the curves and their plots, the precision). Each iteration is one
// press, the modes taking turns.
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

void WholeUpdate(benchmark::State& state)
{
    std::unique_ptr<TForm1> main = BuildForm(Form1);
    main->Show();
    std::unique_ptr<TForm2> lesson = BuildForm(Form2);
    lesson->Open();
    SelectAllText(*lesson->CountEdit);
    TypeText(*lesson->CountEdit, std::to_string(state.range(0)));
    Click(*lesson, *lesson->EquispacedButton);
    if (Plot.PointCount != state.range(0))
        state.SkipWithError("the nodes were not entered");
    for (auto _ : state)
        Click(*main, *main->Button4);
    lesson.reset();
    Form2 = nullptr;
    main.reset();
    Form1 = nullptr;
}
}  // namespace

BENCHMARK(WholeUpdate)->Arg(5)->Arg(20)->Arg(51)->Unit(benchmark::kMillisecond)->MinTime(0.5);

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
