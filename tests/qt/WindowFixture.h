#pragma once
// A fresh main window for each test, shown on the offscreen platform, the
// user's actions as Qt Test events (the records and pictures of every
// platform's fixture: WindowTestBase).
#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "WindowTestBase.h"

class WindowTest : public WindowTestBase {
protected:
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

    // Whether the paint box shows exactly the reference's pixels on the
    // screen (CanvasMatches, of WindowTestBase, for the canvas).
    ::testing::AssertionResult ScreenMatches(const MemorySurface& reference) const;
    // What the canvas holds, as a surface to compare with.
    MemorySurface CanvasCopy() const;
};
