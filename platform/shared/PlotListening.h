#pragma once
// The plot heard, on every platform alike: with the plot focused, A plays
// every curve on it one after the other, each told first in its own words,
// A again or Escape stops, + and - change the speed; while the crosshair
// moves, its column sounds (plot/sound). A platform passes the plot's keys
// here through PressPlotKey, in place of the crosshair's own Press.
#include "KeyboardCrosshair.h"
#include "PaintBox.h"

// A key pressed on the plot: the listening's keys, or the crosshair's,
// whose moves are heard at the column it reaches.
KeyboardCrosshair::Outcome PressPlotKey(TPaintBox& box, KeyboardCrosshair& crosshair, CrosshairKey key, bool shift,
                                        bool repeated);

// Stops the plot's sound: true when it was playing (Escape is then taken).
bool StopPlotSound();

// A fresh start, as a new run of the program has (nothing playing, the
// speed as at first, the missing audio device not yet told): for tests.
void ResetPlotListening();
