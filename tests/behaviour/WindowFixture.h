#pragma once
// The window's behaviour, tested on the in-memory platform (platform/null):
// a fresh main window for each test, the user's actions put in as the
// window system would pass them on, and what the window shows and tells
// read back. Every build runs these, the cross builds under their emulator.
//
// A test's fixture derives from WindowFixture, one name per subject:
//
//   class PointEntry : public WindowFixture {};
//   TEST_F(PointEntry, TheFiftySecondPointIsRefused) { OpenWindow(); ... }
//
// What it offers:
//   OpenWindow(show)          builds TForm1 (form, and Form1) and shows it, which
//                             paints the plot; show false only builds it
//   Type(edit, text)          replaces a field's text as a user does (select
//                             all, type); "" empties it; a disabled field
//                             takes nothing; the focus stays where it is
//   Click(button)             a mouse click on the button's centre (the focus
//                             goes to it, as on the desktop)
//   PressAndRelease(p, r, button, shift)
//                             a press at pixel p of the plot and a release at
//                             pixel r (anywhere, off the plot too)
//   ReleaseAt(x, y)           a click at pixel (x, y) of the plot
//   PressAt(control, x, y) / ReleaseOver(control, x, y)
//                             a press or release at (x, y) of any control
//   Key(key, shift, repeated) a key to the control with the focus
//   Focus(control)            the focus given to a control (as by Tab)
//   Focused()                 the control with the focus
//   FocusPlot()               Shift+Tab from the first button: the plot,
//                             last of the tab order, takes the focus
//   KeyTo(x, y, enter)        the arrows take the crosshair to (x, y), by ten
//                             with Shift where they can, then `enter` (Space
//                             or Return) enters a point there; `crosshair`
//                             is where it is (the plot's centre at first)
//   Lines(list)               a list's lines
// and from WindowTestBase (tests/support):
//   EmptyPlot()               the empty plot at the design size, drawn by the
//                             in-memory surface
//   DrawLiteralSweep(surface, state, curve)
//                             a curve drawn sample by sample: the picture the
//                             window's sweep must leave
//   CanvasMatches(reference)  whether the canvas holds exactly its pixels
//   ScreenMatches(reference)  the same for the plot as shown (the focus mark
//                             and crosshair over the canvas while focused)
//   errors                    the text of each error box (the whole text; the
//                             box shows it shortened: null/NullAccess.h's
//                             ErrorBoxes(), once SetErrorReport(nullptr))
//   announcements             what was announced to screen readers
// and null/NullAccess.h for the rest of what the platform shows and tells
// (roles, names and descriptions, lists' scrolling and selection, the
// clipboard, the plot's paints).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTestBase.h"
#include "null/NullAccess.h"

// A pixel of the plot.
struct Pixel {
    int x, y;
};

class WindowFixture : public WindowTestBase {
protected:
    void SetUp() override;

    void OpenWindow(bool show = true);

    void Type(TEdit* edit, const std::string& text);
    void Click(TButton* button);
    void PressAndRelease(Pixel press, Pixel release, TMouseButton button = mbLeft, TShiftState shift = {});
    void ReleaseAt(int x, int y) { PressAndRelease({x, y}, {x, y}); }
    void PressAt(const TControl* control, int x, int y, TMouseButton button = mbLeft);
    void ReleaseOver(const TControl* control, int x, int y, TMouseButton button = mbLeft);

    void Key(NullKey key, TShiftState shift = {}, bool repeated = false);
    void Focus(TControl* control);
    TControl* Focused() const;
    void FocusPlot();
    void KeyTo(int x, int y, NullKey enter = NullKey::Space);
    Pixel crosshair{184, 172};

    static std::vector<std::string> Lines(const TListBox* list);

    ::testing::AssertionResult ScreenMatches(const MemorySurface& reference) const;
};

// Shift state of the given keys (ssShift, ssCtrl, ssAlt).
inline TShiftState Held(unsigned keys)
{
    return TShiftState{keys};
}
