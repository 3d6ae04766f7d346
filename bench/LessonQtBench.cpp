// The lesson's update after a point on Qt (offscreen), both windows shown:
// the main window's handler (the release that enters the 51st point), and
// then Qt's event loop, a round at a time, until the lesson shows the point:
// the whole of it and its longest round, which is the longest any input
// that came meanwhile would wait. Each iteration enters 50 equispaced nodes
// first (not timed).
//   build/release/bench/lesson_qt_bench   (pin it: taskset -c N ...)
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "Application.h"
#include "BenchmarksInApplication.h"
#include "FormLoader.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void AfterAPoint(benchmark::State& state)
{
    std::unique_ptr<TForm1> main(BuildForm(Form1));
    std::unique_ptr<TForm2> lesson(BuildForm(Form2));
    main->Show();
    lesson->Open();
    QApplication::processEvents();
    const auto followed = [&] { return lesson->PointsList->Items()->Count() == Plot.PointCount; };
    double longestRound = 0;
    double handler = 0;
    double whole = 0;
    for (auto _ : state) {
        lesson->CountEdit->SetText("50");
        lesson->EquispacedButton->Click();
        while (!followed())
            QApplication::processEvents();
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        main->PaintBox1->ReleaseAt(1, 100);
        handler += Since(start);
        while (!followed()) {
            const Clock::time_point round = Clock::now();
            QApplication::processEvents();
            longestRound = std::max(longestRound, Since(round));
        }
        const double took = Since(start);
        whole += took;
        state.SetIterationTime(took);
    }
    if (Plot.PointCount != 51)
        state.SkipWithError("the point was not entered");
    const auto runs = static_cast<double>(state.iterations());
    state.counters["handler_ms"] = handler / runs * 1e3;
    state.counters["whole_ms"] = whole / runs * 1e3;
    state.counters["longest_round_ms"] = longestRound * 1e3;
    lesson.reset();
    Form2 = nullptr;
    main.reset();
    Form1 = nullptr;
}
}  // namespace

BENCHMARK(AfterAPoint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return RunBenchmarksInApplication(argc, argv);
}
