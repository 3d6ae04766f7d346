#pragma once
// A fresh main window for each test, shown on the offscreen platform, with
// the error box replaced by a list of the texts it would have shown, and
// the user's actions as Qt Test events.
#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "Curves.h"
#include "MemorySurface.h"
#include "PlotState.h"
#include "Unit1.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window and shows it; with show false, only builds it.
    void OpenWindow(bool show = true);

    // Replaces the text of the field as the user would: select all, type.
    void Type(TEdit* edit, const std::string& text);
    void Click(TButton* button);
    // A press and a release of the button at points of the paint box (its
    // pixels), sent to the window as the window system would send them.
    void PressAndRelease(QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ReleaseAt(int x, int y) { PressAndRelease({x, y}, {x, y}); }
    // Shift+Tab gives the plot the focus (as the last control).
    void FocusPlot();

    // The empty plot at the design size, as the in-memory surface draws it.
    static MemorySurface EmptyPlot();
    // The curve drawn onto the surface by the literal sweep, which evaluates
    // every sample one by one: the picture the window's sweep must leave.
    static void DrawLiteralSweep(MemorySurface& surface, const PlotState& state, Curve curve);
    // Whether the canvas holds exactly the reference's pixels; if not, how
    // many differ and where the first is.
    ::testing::AssertionResult CanvasMatches(const MemorySurface& reference) const;
    // The same for the pixels the paint box shows on the screen.
    ::testing::AssertionResult ScreenMatches(const MemorySurface& reference) const;
    // What the canvas holds, as a surface to compare with.
    MemorySurface CanvasCopy() const;

    std::unique_ptr<TForm1> form;
    std::vector<std::string> errors;
    // What was announced to screen readers.
    std::vector<std::string> announcements;
};
