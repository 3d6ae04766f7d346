/*
 * Turns the plot's keys into sound: it plays the curves one after another, changes their speed, or
 * sounds the crosshair's column after a move. PressPlotKey takes the listening keys itself and
 * passes the others to the crosshair. One state, shared by all plots, holds the copied curves and
 * the place among them. Playback is a chain in which the end of each buffer calls PlayNextCurve,
 * until the curves run out or the playing flag is cleared.
 */
#include "PlotListening.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Application.h"
#include "CurveSound.h"
#include "SoundOutput.h"

namespace {
// Each + or - multiplies or divides the speed by this.
constexpr double kSpeedStep = 1.5;

struct Listening {
    std::vector<TCanvas::HeardCurve> curves;  // a copy: the plot may be repainted meanwhile
    // Already points past the curve that is sounding, since it advances before the buffer is
    // handed over.
    std::size_t next = 0;
    bool playing = false;  // the curves are being played
    double speed = 1.0;
    bool noDeviceTold = false;
};

Listening& State()
{
    static Listening listening;
    return listening;
}

// Plays a buffer; where there is no audio device, says so once a run.
bool Play(std::vector<std::int16_t> samples, std::function<void()> finished)
{
    if (TSoundOutput::Instance().Play(std::move(samples), std::move(finished)))
        return true;
    Listening& state = State();
    if (!state.noDeviceTold) {
        state.noDeviceTold = true;
        Application->Announce("Nessun dispositivo audio: il grafico non si può ascoltare.");
    }
    return false;
}

// Forgets the curves but keeps the speed and the note that the missing device was told, which last
// until ResetPlotListening.
void EndCurves()
{
    Listening& state = State();
    state.playing = false;
    state.curves.clear();
    state.next = 0;
}

// Passes itself on as the completion callback. With three curves it runs four times, and the
// fourth call finds next equal to 3 and clears the state. The playing check also ends the chain if
// a callback arrives after EndCurves.
void PlayNextCurve()
{
    Listening& state = State();
    if (!state.playing || state.next >= state.curves.size()) {
        EndCurves();
        return;
    }
    const TCanvas::HeardCurve& curve = state.curves[state.next];
    Application->Announce("Curva " + std::to_string(state.next + 1) + " di " + std::to_string(state.curves.size()) +
                          ": " + curve.words + ".");
    // The speed is read here, once for each curve, so a change made during playback is heard from
    // the next curve on.
    std::vector<std::int16_t> samples = CurveSound(curve.trace, state.speed);
    ++state.next;
    if (!Play(std::move(samples), [] { PlayNextCurve(); }))
        EndCurves();
}

void Listen(const TPaintBox& box)
{
    // The same key starts and stops: if curves were playing, this press has only stopped them.
    if (StopPlotSound())
        return;
    const std::vector<TCanvas::HeardCurve>& curves = box.Canvas()->Curves();
    if (curves.empty()) {
        Application->Announce("Nessuna curva sul grafico da ascoltare.");
        return;
    }
    Listening& state = State();
    state.curves = curves;
    state.next = 0;
    state.playing = true;
    PlayNextCurve();
}

void ChangeSpeed(bool faster)
{
    Listening& state = State();
    const double speed = std::clamp(faster ? state.speed * kSpeedStep : state.speed / kSpeedStep, SlowestSpeed,
                                    FastestSpeed);
    // Exact comparison is enough: at a limit, clamp returns the very value already stored. From
    // 1.0, faster gives 1.5, then 2.25, as far as the limits allow.
    if (speed == state.speed) {
        Application->Announce(faster ? "Velocità massima." : "Velocità minima.");
        return;
    }
    state.speed = speed;
    Application->Announce(faster ? "Più veloce." : "Più lento.");
}

// The curves' values at the crosshair's column.
void SoundColumn(const TPaintBox& box, int column)
{
    // These point into the canvas's own list, so they must not outlive this call.
    std::vector<const CurveTrace*> traces;
    for (const TCanvas::HeardCurve& curve : box.Canvas()->Curves())
        traces.push_back(&curve.trace);
    std::vector<std::int16_t> samples = ColumnSound(traces, column);
    // With nothing to sound in this column, curves being played go on undisturbed.
    if (samples.empty())
        return;
    // In place of the curves being played, if they were.
    EndCurves();
    Play(std::move(samples), {});
}
}  // namespace

KeyboardCrosshair::Outcome PressPlotKey(TPaintBox& box, KeyboardCrosshair& crosshair, CrosshairKey key, bool shift,
                                        bool repeated)
{
    switch (key) {
    case CrosshairKey::Listen:
        if (!repeated)
            Listen(box);
        return KeyboardCrosshair::Outcome::Handled;
    case CrosshairKey::Faster:
    // Repeats are not filtered here, unlike for Listen, so a held key goes on changing the speed.
    case CrosshairKey::Slower:
        ChangeSpeed(key == CrosshairKey::Faster);
        return KeyboardCrosshair::Outcome::Handled;
    default: break;
    }
    const KeyboardCrosshair::Outcome outcome = crosshair.Press(key, shift, repeated);
    const bool moved = key == CrosshairKey::Left || key == CrosshairKey::Right || key == CrosshairKey::Up ||
                       key == CrosshairKey::Down;
    // Handled also covers a held Return, which the moved test leaves out. A move pushed against
    // the edge still sounds its column again.
    if (outcome == KeyboardCrosshair::Outcome::Handled && moved)
        SoundColumn(box, crosshair.X());
    return outcome;
}

bool StopPlotSound()
{
    Listening& state = State();
    // A column's sound does not set the flag, so it is not stopped here and the result is false.
    if (!state.playing)
        return false;
    TSoundOutput::Instance().Stop();
    EndCurves();
    return true;
}

void ResetPlotListening()
{
    State() = Listening{};
}
