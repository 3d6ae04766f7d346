// The sound output on waveOut, under Wine. Run twice: with Wine's audio
// drivers turned off, where there is no device and Play refuses; and on a
// PulseAudio server of the test's own (tests/qt/with_sound_server.sh), whose
// null sink Wine's winepulse plays to, where the buffer plays out, its
// finished runs once on the UI thread's messages, and Stop and a second Play
// never run a finished (each run its suite, by --gtest_filter).
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mmsystem.h>
#include <vector>

#include "SoundOutput.h"

namespace {

// The UI thread's messages, as the program's loop dispatches them, until
// `done` or `seconds` have gone.
bool PumpUntil(const std::function<bool()>& done, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

void Pump(double seconds)
{
    PumpUntil([] { return false; }, seconds);
}

// `seconds` of a 440 Hz square wave, both channels.
std::vector<std::int16_t> Tone(double seconds)
{
    std::vector<std::int16_t> samples;
    const int frames = static_cast<int>(seconds * TSoundOutput::SampleRate);
    for (int i = 0; i < frames; ++i) {
        const std::int16_t value = (i * 440 * 2 / TSoundOutput::SampleRate) % 2 == 0 ? 8000 : -8000;
        samples.push_back(value);
        samples.push_back(value);
    }
    return samples;
}

TEST(SoundOutputWithoutDevice, PlayRefusesAndNothingRuns)
{
    EXPECT_EQ(waveOutGetNumDevs(), 0u);
    TSoundOutput& output = TSoundOutput::Instance();
    int finished = 0;
    EXPECT_FALSE(output.Play(Tone(0.2), [&] { ++finished; }));
    EXPECT_FALSE(output.Playing());
    output.Stop();
    Pump(0.5);
    EXPECT_EQ(finished, 0);
}

TEST(SoundOutputOnDevice, ABufferPlaysOutAndFinishedRunsOnce)
{
    ASSERT_GT(waveOutGetNumDevs(), 0u);
    TSoundOutput& output = TSoundOutput::Instance();
    int finished = 0;
    const DWORD thread = GetCurrentThreadId();
    DWORD finishedOn = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(output.Play(Tone(0.5), [&] {
        ++finished;
        finishedOn = GetCurrentThreadId();
    }));
    EXPECT_TRUE(output.Playing());
    ASSERT_TRUE(PumpUntil([&] { return finished > 0; }, 10));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, 0.45) << "finished before the buffer could have played";
    EXPECT_EQ(finishedOn, thread);
    EXPECT_FALSE(output.Playing());
    Pump(0.5);
    EXPECT_EQ(finished, 1);
}

TEST(SoundOutputOnDevice, StopAndASecondPlayRunNoFinished)
{
    TSoundOutput& output = TSoundOutput::Instance();
    int stopped = 0, replaced = 0, last = 0;
    ASSERT_TRUE(output.Play(Tone(2), [&] { ++stopped; }));
    Pump(0.2);
    output.Stop();
    EXPECT_FALSE(output.Playing());
    ASSERT_TRUE(output.Play(Tone(2), [&] { ++replaced; }));
    Pump(0.2);
    ASSERT_TRUE(output.Play(Tone(0.3), [&] { ++last; }));
    ASSERT_TRUE(PumpUntil([&] { return last > 0; }, 10));
    Pump(2.5);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(last, 1);
}

}  // namespace
