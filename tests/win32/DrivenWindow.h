#pragma once
// The Win32 main window under Wine, made afresh by each test and driven as
// its user drives it: the keys go through the window's own message handling
// (HandleMessage, as its loop runs it), Shift and Ctrl held in the thread's
// keyboard state; the mouse's messages come as the system posts them. The
// error box and the announcements are replaced by lists of their texts.
// The base of each subject's fixture.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "Colors.h"
#include "Unit1.h"

// Colours of pixels, row by row, as TColor (0x00BBGGRR).
using Picture = std::vector<TColor>;

class DrivenWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the main window, shows it in front and lets it paint.
    void OpenWindow();
    void CloseWindow();

    // Every message waiting, handled as the window's loop handles it.
    void Pump();
    // A key pressed and released on the window with the focus, with Shift
    // or Ctrl held; a repeated press as a held key sends it.
    void Key(WORD key, bool shift = false, bool control = false, bool repeated = false);
    void Click(TButton* button);
    // A left button's press and release at a pixel of the plot.
    void ReleaseAt(int x, int y);
    // Shift+Tab from the first control of the design: the plot is last.
    void FocusPlot();
    // The arrows from where the crosshair is to (x, y), by ten with Shift
    // where they can, then `enter` (Space or Return).
    void KeyTo(int x, int y, WORD enter = VK_SPACE);

    // The canvas's pixels (what the plot holds, not what the screen shows).
    Picture CanvasPixels() const;

    std::unique_ptr<TForm1> form;
    HWND window = nullptr;
    HWND plot = nullptr;
    // Where the crosshair is: at the centre of the plot until moved.
    POINT crosshair{184, 172};
    std::vector<std::string> errors;
    std::vector<std::string> announcements;
};
