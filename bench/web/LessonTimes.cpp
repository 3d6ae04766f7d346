// The lesson's polynomial section in the browser: the scenarios of
// lesson_bench (bench/LessonBench.cpp), each run on the page's one thread
// over and over for at least MinSeconds and at least MinRuns times, the
// median time of one printed a line each: "NAME<TAB>MILLISECONDS<TAB>RUNS".
// And the other steps of the window's update after a change, each alone:
// the slowest part of the mode toggled (LessonPolynomial::FollowInParts),
// the curves over the visible columns, the precision of the drawn curve.
// bench/web/lesson-bench.mjs runs it in headless Chromium.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "LessonCurves.h"
#include "LessonPointSets.h"
#include "LessonPolynomial.h"
#include "LessonPrecision.h"
#include "LessonTable.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double MinSeconds = 0.5;
constexpr int MinRuns = 5;

// Adding up the lengths makes the returned value depend on every text, so each is built while the
// caller's clock runs. With 51 points the basis shown is number 25.
std::size_t ShowSection(const LessonPolynomial& p, double crosshair)
{
    std::size_t size = p.NewtonText().size() + p.PowerText().size() + p.CopyText().size() + p.CopyLatex().size();
    size += p.Evaluate(crosshair).Text.size() + p.Basis(p.PointCount() / 2, crosshair).Text.size();
    return size;
}

// run does its own timing: it writes the seconds to count into its argument and returns a size
// derived from its work. Whatever it prepares before starting its clock, such as copying a
// polynomial, therefore stays out of the result.
template <typename Run>
void Time(const std::string& name, Run run)
{
    std::vector<double> times;
    double total = 0;
    std::size_t sink = 0;
    // Both minimums must be met: runs of 0.2 s stop after five, at 1 s in total, while runs of 1
    // ms go on for about 500.
    while (total < MinSeconds || static_cast<int>(times.size()) < MinRuns) {
        double seconds = 0;
        sink += run(seconds);
        times.push_back(seconds);
        total += seconds;
    }
    std::sort(times.begin(), times.end());
    // The times are sorted, so five runs give the third; an even count gives the upper of the
    // middle two, the fourth of six. The sink is used here but adds nothing to the count.
    std::printf("%s\t%.3f\t%zu\n", name.c_str(), times[times.size() / 2] * 1e3, times.size() + sink * 0);
    std::fflush(stdout);
}

} // namespace

int main()
{
    const struct {
        const char* name;
        PlotState (*make)(int, bool);
    } sets[] = {{"spread", SpreadState}, {"Chebyshev", ChebyshevState}, {"clustered", ClusteredState}};
    for (const auto& set : sets)
        for (bool preset : {false, true}) {
            const std::string name = std::string(set.name) + " 51/" + (preset ? "Funzione Preimpostata" : "Polinomio per Punti");
            const PointTable table = CurrentTable(set.make(PointCapacity, preset));
            // Halfway between the eighth and ninth abscissae in the table. Halving before adding
            // keeps the sum from overflowing.
            const double crosshair = table.X[7] / 2 + table.X[8] / 2;
            PointTable before = table;
            // Both columns lose their last entry together, leaving 50 points, so that Follow has
            // one point to catch up with.
            before.X.pop_back();
            before.Y.pop_back();
            const LessonPolynomial fifty(before);
            Time("LessonAfterAPoint/" + name, [&](double& seconds) {
                // Follow changes the polynomial, so every run needs a fresh copy of the 50-point
                // one; without it, later runs would start from a polynomial that already follows
                // the table.
                LessonPolynomial p = fifty;
                const auto start = Clock::now();
                p.Follow(table);
                const std::size_t shown = ShowSection(p, crosshair);
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                return shown;
            });
            const PointTable other = CurrentTable(set.make(PointCapacity, !preset));
            const LessonPolynomial toggledFrom(other);
            Time("LessonTogglePart/" + name, [&](double& seconds) {
                LessonPolynomial p = toggledFrom;
                seconds = 0;
                // Calls continue until FollowInParts returns true, and only the longest is kept:
                // parts of 2, 5 and 3 ms count as 5. Time adds up these maxima, so the real
                // duration can exceed its total.
                for (bool done = false; !done;) {
                    const auto start = Clock::now();
                    done = p.FollowInParts(table);
                    seconds = std::max(seconds, std::chrono::duration<double>(Clock::now() - start).count());
                }
                return static_cast<std::size_t>(p.PointCount());
            });
            const PlotState state = set.make(PointCapacity, preset);
            Time("LessonCurves/" + name, [&](double& seconds) {
                const auto start = Clock::now();
                // The table and the visible columns are computed inside the timed span too.
                const LessonCurves curves(LessonTableOf(state), VisibleColumns(state));
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                return static_cast<std::size_t>(curves.PointCount());
            });
            Time("LessonPrecision/" + name, [&](double& seconds) {
                const auto start = Clock::now();
                const auto precision = MeasurePrecision(state);
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                return static_cast<std::size_t>(precision.has_value());
            });
            Time("LessonWholeTable/" + name, [&](double& seconds) {
                const auto start = Clock::now();
                // Built from the full table at each run, where LessonAfterAPoint starts from 50
                // points.
                const LessonPolynomial p(table);
                const std::size_t shown = ShowSection(p, crosshair);
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                return shown;
            });
        }
    std::printf("done\n");
    return 0;
}
