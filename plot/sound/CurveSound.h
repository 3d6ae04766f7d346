#pragma once
// The plot heard: a drawn curve's trace (CurveTrace.h) as sound, 16-bit
// stereo PCM at SoundRate frames a second, interleaved (left, right...).
//
// A curve takes about CurveSeconds from the plot's left column to its
// right, each column the same number of frames: its pitch follows the
// curve's row in that column, from LowestPitch at the bottom row to
// HighestPitch at the top on a logarithmic scale, continuous in phase; it
// pans from left to right with the column; below the x axis the tone is
// harder (the same pitch, with its overtones). Where the curve leaves the
// plot there is a soft click and then silence until it comes back (the gaps
// between a dotted curve's dots are heard as the curve between them); the
// column of each entered point begins with a short, high tick.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CurveTrace.h"

constexpr int SoundRate = 44100;
constexpr double CurveSeconds = 3.0;
constexpr double LowestPitch = 200.0;
constexpr double HighestPitch = 1600.0;
// How fast a curve is played: a factor on its speed, from SlowestSpeed to
// FastestSpeed.
constexpr double SlowestSpeed = 0.25;
constexpr double FastestSpeed = 4.0;

// The pitch of a row (fractional: the middle of the rows a column lit) on
// a plot `height` rows high, in Hz.
double PitchOfRow(double row, int height);
// Where a column sounds, from 0 (left only) to 1 (right only).
double PanOfColumn(int column, int width);
// The frames each column of a plot `width` columns wide takes at `speed`.
std::size_t FramesPerColumn(int width, double speed);
// The frames a click and a tick last.
constexpr std::size_t ClickFrames = 66;   // 1.5 ms
constexpr std::size_t TickFrames = 220;   // 5 ms

// The row heard in each column: the middle of the rows the curve lit there,
// or, across a gap between its dots (CurveTrace::stride), the row between
// its neighbours'; NaN where it is off the plot.
std::vector<double> HeardRows(const CurveTrace& trace);

// The curve played from left to right at `speed` (kept within the speeds
// above).
std::vector<std::int16_t> CurveSound(const CurveTrace& trace, double speed);

// The curves' values at one column, as the crosshair there tells them: a
// short tone for each curve the column lights, one after the other, after
// a double tick where an entered point's column is. Empty where there is
// nothing to hear.
std::vector<std::int16_t> ColumnSound(const std::vector<const CurveTrace*>& traces, int column);
