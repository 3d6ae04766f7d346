/*
 * Turns the traces of drawn curves into interleaved 16-bit stereo samples. HeardRows first reduces
 * a trace to one row per column, NaN meaning silence, and pitch, timbre and the edges of each run
 * of tone follow from those rows. Tones, clicks and ticks are summed as doubles in a Mix and
 * become integers only in Samples. CurveSound must take the columns in order, since the tone's
 * phase carries over from one to the next; ColumnSound builds separate tones for a single column.
 */
#include "CurveSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
// A tone and one tick together peak at about 9830 + 8192 = 18022, within 16 bits; sounds piled up
// further rely on the clamp in Samples.
constexpr double kAmplitude = 0.3 * 32767;
constexpr double kClickAmplitude = 0.15 * 32767;
constexpr double kTickAmplitude = 0.25 * 32767;
constexpr double kTickPitch = 3000.0;
// Tones fade in and out over this many frames (2 ms), where a run of lit
// columns begins and ends, so that only the click marks the curve's leaving.
constexpr std::size_t kRampFrames = 88;
// The crosshair's tone for each curve, and the pause after it.
constexpr std::size_t kColumnToneFrames = SoundRate * 90 / 1000;
constexpr std::size_t kColumnPauseFrames = SoundRate * 20 / 1000;
// The harder tone below the axis: the sine through tanh, which keeps its
// zero crossings (and so its pitch) and adds odd overtones.
constexpr double kHardness = 4.0;

// Two channels of samples being mixed, in the 16-bit scale.
class Mix {
public:
    explicit Mix(std::size_t frames) : left_(frames, 0.0), right_(frames, 0.0) {}

    std::size_t Frames() const { return left_.size(); }

    void Add(std::size_t frame, double value, double pan)
    {
        // Clicks and ticks have fixed lengths and may run past the last column; their tail is
        // dropped here, so callers need not shorten them.
        if (frame >= left_.size())
            return;
        // Equal power across the stereo field.
        left_[frame] += value * std::cos(pan * std::numbers::pi / 2);
        right_[frame] += value * std::sin(pan * std::numbers::pi / 2);
    }

    // A short decaying tick of `frames` at `first`.
    void Tick(std::size_t first, std::size_t frames, double pitch, double amplitude, double pan)
    {
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / SoundRate;
            // Squared below, this falls from 1 to nearly 0 at the last frame, so the tick ends
            // without a jump.
            const double decay = 1.0 - static_cast<double>(i) / static_cast<double>(frames);
            Add(first + i, amplitude * decay * decay * std::sin(2 * std::numbers::pi * pitch * t), pan);
        }
    }

    // A soft click at `first`: one smooth bump, no tone.
    void Click(std::size_t first, double pan)
    {
        for (std::size_t i = 0; i < ClickFrames; ++i) {
            // Half a sine period, squared below: it starts at 0, peaks at frame 33 of 66 and
            // returns to about 0.
            const double s = std::sin(std::numbers::pi * static_cast<double>(i) / ClickFrames);
            Add(first + i, kClickAmplitude * s * s, pan);
        }
    }

    std::vector<std::int16_t> Samples() const
    {
        std::vector<std::int16_t> samples(left_.size() * 2);
        const auto pcm = [](double v) {
            // Clamping comes before the cast because a sum beyond the 16-bit range would not
            // survive it.
            return static_cast<std::int16_t>(std::lround(std::clamp(v, -32767.0, 32767.0)));
        };
        for (std::size_t i = 0; i < left_.size(); ++i) {
            samples[2 * i] = pcm(left_[i]);
            samples[2 * i + 1] = pcm(right_[i]);
        }
        return samples;
    }

private:
    std::vector<double> left_;
    std::vector<double> right_;
};

double Wave(double phase, bool below)
{
    const double s = std::sin(phase);
    // Dividing by tanh(kHardness) brings the peaks back to 1, so both timbres have the same peak
    // amplitude.
    return below ? std::tanh(kHardness * s) / std::tanh(kHardness) : s;
}

double MiddleRow(const TraceColumn& column)
{
    // The cast comes before the sum so that halves are kept: rows 10 and 13 give 11.5.
    return (static_cast<double>(column.top) + column.bottom) / 2;
}

bool Below(const CurveTrace& trace, double row)
{
    // Rows grow downwards, so a larger row is lower on the plot. A negative axisRow makes this
    // false for every row, and so does a row exactly on the axis.
    return trace.axisRow >= 0 && row > trace.axisRow;
}

// Gain of frame i of n at the edges of a run of tone (fade in where it
// begins, out where it ends).
double Ramp(std::size_t i, std::size_t n, bool fadeIn, bool fadeOut)
{
    // At most half the run, so that the two fades never overlap: with 55 frames the ramp is 27,
    // not 88.
    const std::size_t ramp = std::min(kRampFrames, n / 2);
    double gain = 1.0;
    if (ramp == 0)
        return gain;
    if (fadeIn && i < ramp)
        gain = std::min(gain, static_cast<double>(i) / static_cast<double>(ramp));
    if (fadeOut && n - 1 - i < ramp)
        gain = std::min(gain, static_cast<double>(n - 1 - i) / static_cast<double>(ramp));
    return gain;
}
}  // namespace

std::vector<double> HeardRows(const CurveTrace& trace)
{
    const int width = trace.Width();
    std::vector<double> rows(static_cast<std::size_t>(width), std::nan(""));
    int lastLit = -1;
    for (int c = 0; c < width; ++c) {
        const TraceColumn& column = trace.columns[static_cast<std::size_t>(c)];
        if (!column.Lit())
            continue;
        rows[static_cast<std::size_t>(c)] = MiddleRow(column);
        // Only a gap within the stride is bridged. With stride 4, row 20 at column 10 and row 40
        // at column 14, columns 11 to 13 get 25, 30 and 35. A wider gap stays NaN, as do the
        // columns before the first lit one and after the last.
        if (lastLit >= 0 && c - lastLit > 1 && c - lastLit <= trace.stride) {
            const double from = rows[static_cast<std::size_t>(lastLit)];
            const double to = rows[static_cast<std::size_t>(c)];
            for (int g = lastLit + 1; g < c; ++g)
                rows[static_cast<std::size_t>(g)] = from + (to - from) * (g - lastLit) / (c - lastLit);
        }
        lastLit = c;
    }
    return rows;
}

double PitchOfRow(double row, int height)
{
    if (height <= 1)
        return LowestPitch;
    const double up = std::clamp((height - 1 - row) / (height - 1), 0.0, 1.0);
    // Equal steps in row are equal musical intervals: halfway up gives 200 * sqrt(8), about 566
    // Hz.
    return LowestPitch * std::pow(HighestPitch / LowestPitch, up);
}

double PanOfColumn(int column, int width)
{
    if (width <= 1)
        return 0.5;
    return std::clamp(static_cast<double>(column) / (width - 1), 0.0, 1.0);
}

std::size_t FramesPerColumn(int width, double speed)
{
    if (width <= 0)
        return 0;
    const double s = std::clamp(speed, SlowestSpeed, FastestSpeed);
    // The floor of 16 frames keeps a column audible on very wide plots, which then last longer
    // than CurveSeconds / s. A width of 600 at speed 1 gives 221 frames, at speed 4 it gives 55.
    return std::max<std::size_t>(
        static_cast<std::size_t>(std::lround(CurveSeconds * SoundRate / s / width)), 16);
}

std::vector<std::int16_t> CurveSound(const CurveTrace& trace, double speed)
{
    const int width = trace.Width();
    const std::size_t n = FramesPerColumn(width, speed);
    Mix mix(n * static_cast<std::size_t>(width));
    const std::vector<double> rows = HeardRows(trace);
    // Columns outside the plot count as silent, so a tone fades in at column 0 and out at the last
    // column.
    const auto heard = [&rows](int c) { return c >= 0 && c < static_cast<int>(rows.size()) && !std::isnan(rows[static_cast<std::size_t>(c)]); };
    double phase = 0;
    for (int c = 0; c < width; ++c) {
        const std::size_t first = n * static_cast<std::size_t>(c);
        const double pan = PanOfColumn(c, width);
        const bool litBefore = heard(c - 1);
        if (!heard(c)) {
            // Only the first silent column after a lit one clicks; the click starts where the
            // faded tone has just ended.
            if (litBefore)
                mix.Click(first, pan);
            continue;
        }
        const bool litAfter = heard(c + 1);
        const double row = rows[static_cast<std::size_t>(c)];
        const double step = 2 * std::numbers::pi * PitchOfRow(row, trace.height) / SoundRate;
        const bool below = Below(trace, row);
        for (std::size_t i = 0; i < n; ++i) {
            mix.Add(first + i, kAmplitude * Ramp(i, n, !litBefore, !litAfter) * Wave(phase, below), pan);
            // Advancing the phase by each column's step, rather than computing it from the frame
            // number, avoids a jump when the pitch changes. Wrapping at a full turn keeps it small
            // and precise.
            phase = std::fmod(phase + step, 2 * std::numbers::pi);
        }
    }
    // Ticks are added on top of the tones, and sound even where the curve is off the plot.
    for (int mark : trace.marks)
        mix.Tick(n * static_cast<std::size_t>(mark), TickFrames, kTickPitch, kTickAmplitude, PanOfColumn(mark, width));
    return mix.Samples();
}

std::vector<std::int16_t> ColumnSound(const std::vector<const CurveTrace*>& traces, int column)
{
    bool marked = false;
    std::vector<std::pair<const CurveTrace*, double>> tones;  // each curve lit here, its middle row
    int width = 0;
    for (const CurveTrace* trace : traces) {
        if (column < 0 || column >= trace->Width())
            continue;
        width = trace->Width();
        // The binary search needs the marks in ascending order. One curve with a mark here is
        // enough for the double tick.
        marked = marked || std::binary_search(trace->marks.begin(), trace->marks.end(), column);
        const double row = HeardRows(*trace)[static_cast<std::size_t>(column)];
        if (!std::isnan(row))
            tones.emplace_back(trace, row);
    }
    if (!marked && tones.empty())
        return {};
    const double pan = PanOfColumn(column, width);
    // The double tick: two ticks a tick apart.
    const std::size_t markFrames = marked ? 4 * TickFrames : 0;
    // A marked column with two lit curves takes 880 + 2 * (3969 + 882) = 10582 frames.
    Mix mix(markFrames + tones.size() * (kColumnToneFrames + kColumnPauseFrames));
    if (marked) {
        mix.Tick(0, TickFrames, kTickPitch, kTickAmplitude, pan);
        mix.Tick(2 * TickFrames, TickFrames, kTickPitch, kTickAmplitude, pan);
    }
    std::size_t first = markFrames;
    for (const auto& [trace, row] : tones) {
        const double step = 2 * std::numbers::pi * PitchOfRow(row, trace->height) / SoundRate;
        const bool below = Below(*trace, row);
        const std::size_t fade = kColumnToneFrames / 18;  // 5 ms
        for (std::size_t i = 0; i < kColumnToneFrames; ++i) {
            // The first and last frames have gain 0, so each tone can start at phase 0 and stop at
            // any phase without a click.
            const double gain = std::min({1.0, static_cast<double>(i) / fade,
                                          static_cast<double>(kColumnToneFrames - 1 - i) / fade});
            mix.Add(first + i, kAmplitude * gain * Wave(step * static_cast<double>(i), below), pan);
        }
        first += kColumnToneFrames + kColumnPauseFrames;
    }
    return mix.Samples();
}
