// Long random use of the real window: releases over the plot and off it with
// every button and any keys held, texts of every kind typed or set in the
// fields, the four buttons in any order. After every action the table of
// points, the two lists and the two counters agree, and every error that
// reached the error report is one the program names, in the text it names.
//
// Each run is one seed; a failing run prints its seed and the actions before
// the failure, and SOAK_SEED, SOAK_ACTIONS and SOAK_TRACE (SoakSettings.h)
// replay it. The slowest action is printed, not asserted.
#include <QApplication>
#include <chrono>
#include <deque>
#include <iostream>
#include <sstream>

#include "RandomUse.h"
#include "SoakSettings.h"

namespace {

// Qt Test warns of every mouse event outside the window; the soak sends
// thousands on purpose.
QtMessageHandler PreviousMessageHandler = nullptr;

void DropOutsideWindowWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window")))
        return;
    PreviousMessageHandler(type, context, message);
}

}  // namespace

void RandomUse::SetUp()
{
    WindowTest::SetUp();
    PreviousMessageHandler = qInstallMessageHandler(DropOutsideWindowWarnings);
}

void RandomUse::TearDown()
{
    qInstallMessageHandler(PreviousMessageHandler);
    WindowTest::TearDown();
}

TEST_P(RandomUse, KeepsTheWindowConsistent)
{
    const std::uint64_t seed = GetParam();
    const int actions = SoakActions();
    const bool trace = SoakTrace();
    const std::string replay = "SOAK_SEED=" + std::to_string(seed) + " SOAK_ACTIONS=" + std::to_string(actions);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", replay with " + replay + " SOAK_TRACE=1");
    // Printed first, so that a run the process does not survive names it too.
    std::cout << "random use, seed " << seed << ", " << actions << " actions (" << replay << ")" << std::endl;

    random.seed(seed);
    OpenWindow();
    // As the window starts: zoom 10, the colour 100, 20, 70, no points.
    Expectation atStart;
    atStart.zoom = 10;
    atStart.colour = {100, 20, 70};
    ASSERT_TRUE(Consistent(atStart, 0));

    using Clock = std::chrono::steady_clock;
    Clock::duration slowest{};
    std::string slowestAction;
    std::deque<std::string> recent;
    for (int i = 0; i < actions; ++i) {
        Expectation expected;
        const std::size_t errorsBefore = errors.size();
        const Action action = NextAction(expected);
        const std::string numbered = (std::ostringstream() << "#" << i << " " << action.description).str();
        if (trace)
            std::cout << numbered << std::endl;

        const Clock::time_point start = Clock::now();
        action.perform();
        QApplication::processEvents();
        const Clock::duration took = Clock::now() - start;
        if (took > slowest) {
            slowest = took;
            slowestAction = numbered;
        }
        for (std::size_t e = errorsBefore; e < errors.size(); ++e)
            ++errorCounts[errors[e].substr(0, 1) == "'" ? "'...' is not a valid integer value." : errors[e]];

        if (const ::testing::AssertionResult consistent = Consistent(expected, errorsBefore); !consistent) {
            std::ostringstream before;
            for (const std::string& line : recent)
                before << "\n  " << line;
            FAIL() << "after action " << numbered << ":\n" << consistent.message() << "\nthe actions before it:"
                   << before.str();
        }
        recent.push_back(numbered);
        if (recent.size() > 12)
            recent.pop_front();
    }

    std::cout << "seed " << seed << ": " << actions << " actions, " << sweeps << " sweeps ("
              << referenceSweeps[0] << " checked against the literal sweep, " << referenceSweeps[1]
              << " against the plain one, " << referenceSweeps[2] << " too long for either), the table full "
              << window.FullTables()
              << " times; slowest action " << std::chrono::duration<double, std::milli>(slowest).count()
              << " ms: " << slowestAction << "\n";
    for (const auto& [text, n] : errorCounts)
        std::cout << "  " << n << " x " << text << "\n";
    std::cout.flush();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(SoakSeeds()),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });
