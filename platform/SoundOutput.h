#pragma once
// The program's way to the loudspeakers: one buffer of sound at a time,
// played while the window goes on. Every platform has it; where the machine
// has no audio device, Play says so and nothing else happens.
//
// Sound is 16-bit stereo PCM at 44100 frames a second, interleaved (left,
// right, left, right...).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TSoundOutput final {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // The platform's side of the output.
    struct Impl;

    // The program's one output (made on first use, in the UI thread).
    static TSoundOutput& Instance();

    // Starts playing `samples` at once, in place of whatever was playing
    // (which is stopped, its `finished` not run). `finished` runs on the UI
    // thread once the last frame has been played, never when stopped or
    // replaced. False when there is no audio device to play on (nothing is
    // played, `finished` never runs); the window goes on silent.
    bool Play(std::vector<std::int16_t> samples, std::function<void()> finished = {});
    // Stops what is playing, if anything: its `finished` does not run.
    void Stop();
    bool Playing() const;

    ~TSoundOutput();

private:
    TSoundOutput();
    friend Impl& ImplOf(const TSoundOutput& output) { return *output.impl_; }
    std::unique_ptr<Impl> impl_;
};
