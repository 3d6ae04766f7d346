#pragma once
// What the window refuses of a script before any of it is run, by the
// replay tool and by the page's sessions in a link alike.
#include <vector>

#include "ReplayScript.h"
#include "Unit1.h"

// Raises EScriptError for the first action the window refuses before any is
// run: a text set into a field that a user cannot type into.
void CheckActions(const TForm1& form, const std::vector<ReplayAction>& actions);
