/*
 * Collects error and announcement texts for window tests and compares the window's canvas with
 * reference pictures drawn in memory. SetUp installs the handlers but builds no form, so a derived
 * fixture must fill form before CanvasMatches is called. RunWindowTests prepares the process-wide
 * state the tests run under.
 */
#include "WindowTestBase.h"

#include <sstream>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"
#include "Plotting.h"
#include "SweepOracle.h"

void WindowTestBase::SetUp()
{
    Application->SetErrorReport([this](const std::string& text) { errors.push_back(text); });
    Application->SetAnnouncementReport([this](const std::string& text) { announcements.push_back(text); });
}

void WindowTestBase::TearDown()
{
    // The form goes first, while the handlers can still catch anything its destruction reports.
    // They capture this, so they must be cleared before the fixture dies.
    form.reset();
    Form1 = nullptr;
    Application->SetErrorReport(nullptr);
    Application->SetAnnouncementReport(nullptr);
}

MemorySurface WindowTestBase::EmptyPlot()
{
    PlotState state;
    InitPlotState(state, 369, 345);
    MemorySurface surface(369, 345, clWhite);
    PaintPlotSurface(surface, state);
    return surface;
}

void WindowTestBase::DrawLiteralSweep(MemorySurface& surface, const PlotState& state, Curve curve)
{
    // DropSample leaves a gap where a value overflows instead of stopping the picture there.
    const OracleResult result = LiteralSweep(surface, state, curve, OracleFaults::DropSample);
    EXPECT_TRUE(result.completed) << "the literal sweep ends with " << result.error;
}

::testing::AssertionResult WindowTestBase::PixelsMatch(const MemorySurface& reference, int width, int height,
                                                       const std::function<TColor(int x, int y)>& pixelAt)
{
    // Sizes are compared first, so the loops below stay within the reference.
    if (width != reference.Width() || height != reference.Height())
        return ::testing::AssertionFailure() << "size " << width << " x " << height << ", the reference is "
                                             << reference.Width() << " x " << reference.Height();
    int count = 0;
    std::ostringstream first;
    // count++ is reached only for a differing pixel, so just the first one in row order is written
    // to the text.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelAt(x, y) != reference.Pixel(x, y) && count++ == 0)
                first << " first at " << x << ", " << y << ": " << std::hex << pixelAt(x, y) << " instead of "
                      << reference.Pixel(x, y);
    if (count == 0)
        return ::testing::AssertionSuccess() << "all " << width * height << " pixels are the reference's";
    return ::testing::AssertionFailure() << count << " pixels differ from the reference," << first.str();
}

::testing::AssertionResult WindowTestBase::CanvasMatches(const MemorySurface& reference) const
{
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    return PixelsMatch(reference, canvas.Width(), canvas.Height(), [&](int x, int y) { return canvas.Pixel(x, y); });
}

int RunWindowTests(int argc, char** argv)
{
    SetFloatEnvironment();
    DecimalSeparator = '.';
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has already taken its own flags out of argv, and the application must be up
    // before a fixture's SetUp runs.
    Application->Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application->Shutdown();
    return result;
}
