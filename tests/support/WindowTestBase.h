#pragma once
// What the window's test fixtures of every platform share: a fresh main
// window for each test (built by the platform's fixture), the texts the error
// box and the announcements would have carried instead of the box and the
// screen reader, and the pictures the plot is held to.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Colors.h"
#include "Curves.h"
#include "MemorySurface.h"
#include "PlotState.h"
#include "Unit1.h"

class WindowTestBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The empty plot at the design size, as the in-memory surface draws it.
    static MemorySurface EmptyPlot();
    // The curve drawn onto the surface by the literal sweep, which evaluates
    // every sample one by one: the picture the window's sweep must leave.
    static void DrawLiteralSweep(MemorySurface& surface, const PlotState& state, Curve curve);
    // Whether the canvas holds exactly the reference's pixels; if not, how
    // many differ and where the first is.
    ::testing::AssertionResult CanvasMatches(const MemorySurface& reference) const;
    // The same for a picture of that size whose pixels pixelAt gives (what
    // the platform shows on the screen).
    static ::testing::AssertionResult PixelsMatch(const MemorySurface& reference, int width, int height,
                                                  const std::function<TColor(int x, int y)>& pixelAt);

    std::unique_ptr<TForm1> form;
    std::vector<std::string> errors;
    // What was announced to screen readers.
    std::vector<std::string> announcements;
};

// The main of a window test program: one application for all its tests, as
// the program has one, with the decimal separator the tests write.
int RunWindowTests(int argc, char** argv);
