// The page's sound output by itself, for sound.test.mjs: the page's buttons
// play known buffers through TSoundOutput (from a click, as the program's
// keys will), and the test reads back what Web Audio was handed. Not part of
// the program's site.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "SoundOutput.h"

namespace {

struct Stretch {
    double hertz;
    double left;
    double right;
};

// A quarter of a second a stretch: a stepped sweep panned left, right and
// between.
std::vector<std::int16_t> Tones(const std::vector<Stretch>& stretches)
{
    constexpr int frames = TSoundOutput::SampleRate / 4;
    std::vector<std::int16_t> samples;
    for (const Stretch& s : stretches)
        for (int i = 0; i < frames; ++i) {
            const double wave = 12000 * std::cos(2 * std::numbers::pi * s.hertz * i / TSoundOutput::SampleRate);
            samples.push_back(static_cast<std::int16_t>(std::lround(wave * s.left)));
            samples.push_back(static_cast<std::int16_t>(std::lround(wave * s.right)));
        }
    return samples;
}

std::vector<std::int16_t> played;
int finished = 0;

}  // namespace

extern "C" {

// Plays buffer `which` (0: the sweep, 1: two seconds of 440 Hz); 1 when
// Play took it. What was played stays readable (SoundTestSamples).
EMSCRIPTEN_KEEPALIVE int SoundTestPlay(int which)
{
    played = which == 0 ? Tones({{300, 1, 0}, {450, 0, 1}, {675, 1, 1}, {1012, 1, 0.25}, {1518, 0.25, 1}})
                        : Tones(std::vector<Stretch>(8, {440, 1, 1}));
    return TSoundOutput::Instance().Play(played, [] { ++finished; }) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void SoundTestStop()
{
    TSoundOutput::Instance().Stop();
}

EMSCRIPTEN_KEEPALIVE int SoundTestPlaying()
{
    return TSoundOutput::Instance().Playing() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int SoundTestFinished()
{
    return finished;
}

EMSCRIPTEN_KEEPALIVE const std::int16_t* SoundTestSamples()
{
    return played.data();
}

EMSCRIPTEN_KEEPALIVE int SoundTestSampleCount()
{
    return static_cast<int>(played.size());
}

}  // extern "C"

int main()
{
    return 0;
}
