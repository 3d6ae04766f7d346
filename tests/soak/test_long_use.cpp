// Long use: "Approssima" pressed over and over with the table full, in both
// modes. The memory the process holds stays where it was after the first
// presses; the figures (and the time a press took) are printed.
#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator interface; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "ProcessStatus.h"
#include "SoakSettings.h"
#include "WindowFixture.h"

namespace {
// Beyond what the allocator and Qt's caches may still settle into after the
// warm-up: a leak of even a few hundred bytes a press shows well above it.
constexpr long AllowedGrowthKiB = 20 * 1024;
constexpr int WarmUpPresses = 20;

// The memory a leak shows in, in kB: the resident size; under
// AddressSanitizer, which keeps freed blocks in quarantine (so the resident
// size grows by some hundred megabytes by design), the bytes allocated and
// not yet freed.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
long HeldKiB()
{
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
constexpr bool UnderAddressSanitizer = false;
long HeldKiB()
{
    return ProcessStatus("VmRSS");
}
#endif
constexpr const char* HeldName = UnderAddressSanitizer ? "heap in use" : "VmRSS";
}  // namespace

class LongUse : public WindowTest {};

TEST_F(LongUse, ApprossimaOverAndOverWithFiftyOnePointsKeepsTheMemoryFlat)
{
    const int presses = SoakApprossima();
    OpenWindow();
    // 51 points in different columns, on a wave across the plot.
    for (int k = 0; k < PointCapacity; ++k)
        ReleaseAt(4 + 7 * k, 172 + static_cast<int>(std::lround(120 * std::sin(0.37 * k))));
    ASSERT_EQ(Plot.PointCount, PointCapacity);
    const PlotState entered = Plot;

    for (const char* mode : {"preset", "points"}) {
        SCOPED_TRACE(std::string(mode) + " mode");
        if (std::string(mode) == "points")
            Click(form->Button4);
        ASSERT_EQ(Plot.PresetMode, std::string(mode) == "preset");
        const auto press = [&] {
            Click(form->Button2);
            QApplication::processEvents();  // the new pixels reach the screen
        };
        for (int i = 0; i < WarmUpPresses; ++i)
            press();
        const long before = HeldKiB();
        const long residentBefore = ProcessStatus("VmRSS");
        const long threadsBefore = ProcessStatus("Threads");
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < presses; ++i)
            press();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        const long after = HeldKiB();
        const long residentAfter = ProcessStatus("VmRSS");
        const long threadsAfter = ProcessStatus("Threads");
        std::cout << presses << " x Approssima, 51 points, " << mode << " mode, zoom " << Plot.Zoom << ": "
                  << HeldName << " " << before << " kB before, " << after << " kB after (" << after - before
                  << " kB); ";
        if (UnderAddressSanitizer)
            std::cout << "VmRSS " << residentBefore << " kB before, " << residentAfter << " kB after; ";
        std::cout << "threads " << threadsBefore << " before, " << threadsAfter << " after; "
                  << (presses > 0 ? took.count() / presses : 0.0) << " ms a press" << std::endl;
        ASSERT_GT(before, 0) << "no " << HeldName;
        EXPECT_LT(after - before, AllowedGrowthKiB);
        EXPECT_EQ(threadsAfter, threadsBefore) << "threads are left behind";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Plot.PointCount, PointCapacity);
    EXPECT_EQ(Plot.PointX, entered.PointX);
    EXPECT_EQ(Plot.PointY, entered.PointY);
    EXPECT_EQ(form->ListBox1->Items()->Count(), PointCapacity);
}
