#pragma once
// A script's actions done to the real window, as the user would do them, and
// what the window shows afterwards. Each window system has its own driver
// (ReplayDriverQt.cpp for Qt, ReplayDriverWin32.cpp for Windows), and so has
// the in-memory platform (ReplayDriverNull.cpp).
#include <functional>
#include <ostream>
#include <string>

#include "ReplayScript.h"
#include "Unit1.h"

// Before the application starts: no screen is to be needed (Qt's offscreen
// platform; on Windows the window is never shown), and the output is written
// as it is (no line ends translated).
void PrepareWindowSystem();

// Runs the script once the window is up, as a user's actions would be run,
// then closes the window down; returns when it is done.
void RunOnWindow(TForm1& form, const std::function<void()>& script);

// A release or a click reaches its control as mouse events, through the same
// dispatch as the user's, so the handlers run, and fail, as they would for
// the user; a field's text is set as if typed (ReplayControls.cpp).
void PerformAction(TForm1& form, const ReplayAction& action);

// Each driver's own part of that: a press on the plot, then the release at
// (x, y), wherever that is; a click on a button; the events that the action
// left waiting, handled.
void ReleaseOnPlot(TForm1& form, int x, int y);
void ClickButton(TButton& button);
void HandlePendingEvents();

// "NAME<TAB>TEXT" for the text of every field and the caption of every
// button, then "NAME<TAB>ITEM" for each line of the two lists, in order.
void WriteControls(const TForm1& form, std::ostream& out);

// The plot's pixels as a PNG of the paint box's size. False, with the reason,
// if the file cannot be written whole.
bool SavePicture(const TForm1& form, const std::string& path, std::string& reason);
