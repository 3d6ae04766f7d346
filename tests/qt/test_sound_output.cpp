// The sound output on Qt Multimedia, played to a real sound server: a
// PulseAudio daemon of the test's own (with_sound_server.sh) whose one device
// is a null sink; its monitor, recorded with parec, is held against what was
// played. Without a server (PULSE_SERVER naming none) Play says so.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "SoundOutput.h"

namespace {

constexpr int Rate = TSoundOutput::SampleRate;

// A stretch of the played buffer: a tone on the left, the right or both.
struct Stretch {
    double hertz;
    double left;
    double right;
};
constexpr double StretchSeconds = 0.25;
constexpr int StretchFrames = static_cast<int>(StretchSeconds * Rate);
// A stepped sweep, panned left, right and centre: every channel is told
// apart and every step's pitch from its neighbours'.
const std::vector<Stretch> Stretches = {
    {300, 1, 0}, {450, 0, 1}, {675, 1, 1}, {1012, 1, 0.25}, {1518, 0.25, 1},
};

std::vector<std::int16_t> Tones(const std::vector<Stretch>& stretches)
{
    std::vector<std::int16_t> samples;
    samples.reserve(stretches.size() * StretchFrames * 2);
    for (const Stretch& s : stretches)
        for (int i = 0; i < StretchFrames; ++i) {
            // Cosine: the first frame is loud, so the start is found exactly.
            const double wave = 12000 * std::cos(2 * std::numbers::pi * s.hertz * i / Rate);
            samples.push_back(static_cast<std::int16_t>(std::lround(wave * s.left)));
            samples.push_back(static_cast<std::int16_t>(std::lround(wave * s.right)));
        }
    return samples;
}

// One channel (0 left, 1 right) of frames [first, first + count).
struct Channel {
    const std::vector<std::int16_t>& samples;
    int channel;
    std::size_t first;
    std::size_t count;

    double Rms() const
    {
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double v = samples[(first + i) * 2 + channel];
            sum += v * v;
        }
        return std::sqrt(sum / static_cast<double>(count));
    }
    // The pitch from the upward zero crossings, between the first and the last.
    double Hertz() const
    {
        long firstCrossing = -1, lastCrossing = -1, crossings = 0;
        for (std::size_t i = 1; i < count; ++i) {
            const int before = samples[(first + i - 1) * 2 + channel];
            const int now = samples[(first + i) * 2 + channel];
            if (before < 0 && now >= 0) {
                if (firstCrossing < 0)
                    firstCrossing = static_cast<long>(i);
                lastCrossing = static_cast<long>(i);
                ++crossings;
            }
        }
        if (crossings < 2)
            return 0;
        return (crossings - 1) * static_cast<double>(Rate) / static_cast<double>(lastCrossing - firstCrossing);
    }
};

// The sink's monitor, recorded while the test plays. parec is started with
// posix_spawn rather than QProcess, whose way of starting a process qemu-user
// (the arm64 build's tests) refuses; what goes wrong with it is said in the
// test's output.
class Recording {
public:
    Recording()
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, File().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> words = {"parec", "--device=recorded.monitor", "--raw", "--format=s16le",
                                          "--rate=44100", "--channels=2", "--latency-msec=10"};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        error_ = posix_spawnp(&pid_, "parec", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error_ != 0)
            pid_ = -1;
        // The monitor gives silence while nothing plays: recording has begun
        // once some has come.
        started_ = pid_ > 0 && QTest::qWaitFor([this] { return QFileInfo(QString::fromStdString(File())).size() > 0; }, 10000);
    }
    ~Recording() { Stop(); }
    bool Started() const { return started_; }
    std::string Error() const { return error_ != 0 ? std::strerror(error_) : "nothing came"; }

    // Everything recorded, once the recorder has ended.
    std::vector<std::int16_t> Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        QFile file(QString::fromStdString(File()));
        std::vector<std::int16_t> samples;
        if (!file.open(QIODevice::ReadOnly))
            return samples;
        const QByteArray bytes = file.readAll();
        samples.resize(static_cast<std::size_t>(bytes.size()) / 4 * 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

private:
    std::string File() const { return dir_.filePath(QStringLiteral("recorded.raw")).toStdString(); }
    QTemporaryDir dir_;
    pid_t pid_ = -1;
    int error_ = 0;
    bool started_ = false;
};

// The frames from the first sound to the last (the monitor's silence is
// exact zeros).
std::pair<std::size_t, std::size_t> Sounding(const std::vector<std::int16_t>& samples)
{
    std::size_t first = samples.size() / 2, last = 0;
    for (std::size_t i = 0; i < samples.size() / 2; ++i)
        if (samples[2 * i] != 0 || samples[2 * i + 1] != 0) {
            first = std::min(first, i);
            last = i;
        }
    return {first, last + 1};
}

TEST(SoundOutputOnServer, WhatIsPlayedReachesTheDevice)
{
    Recording recording;
    ASSERT_TRUE(recording.Started()) << "parec could not record the null sink's monitor: " << recording.Error();
    TSoundOutput& output = TSoundOutput::Instance();
    int finished = 0;
    const std::vector<std::int16_t> played = Tones(Stretches);
    ASSERT_TRUE(output.Play(played, [&] { ++finished; }));
    EXPECT_TRUE(output.Playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished > 0; }, 10000)) << "finished never ran";
    EXPECT_FALSE(output.Playing());
    QTest::qWait(300);
    EXPECT_EQ(finished, 1);
    const std::vector<std::int16_t> recorded = recording.Stop();

    const auto [first, end] = Sounding(recorded);
    ASSERT_LT(first, end) << "nothing reached the sink";
    const double seconds = static_cast<double>(end - first) / Rate;
    EXPECT_NEAR(seconds, Stretches.size() * StretchSeconds, 0.02);
    // Each stretch, a little inside its edges, in each channel.
    const std::size_t margin = Rate / 100, inside = StretchFrames - 2 * margin;
    for (std::size_t k = 0; k < Stretches.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "stretch " << k << " at " << Stretches[k].hertz << " Hz");
        const std::size_t at = first + k * StretchFrames + margin;
        const Channel left{recorded, 0, at, inside}, right{recorded, 1, at, inside};
        const double wantedRms = 12000 / std::sqrt(2.0);
        EXPECT_NEAR(left.Rms(), wantedRms * Stretches[k].left, wantedRms * 0.02);
        EXPECT_NEAR(right.Rms(), wantedRms * Stretches[k].right, wantedRms * 0.02);
        for (const Channel* channel : {&left, &right}) {
            if (channel->Rms() > 1000) {
                EXPECT_NEAR(channel->Hertz(), Stretches[k].hertz, Stretches[k].hertz * 0.005);
            }
        }
    }
}

TEST(SoundOutputOnServer, StopSilencesAtOnceAndFinishedNeverRuns)
{
    Recording recording;
    ASSERT_TRUE(recording.Started());
    TSoundOutput& output = TSoundOutput::Instance();
    int finished = 0;
    // Two seconds of sound, stopped after a fifth of one.
    ASSERT_TRUE(output.Play(Tones(std::vector<Stretch>(8, {440, 1, 1})), [&] { ++finished; }));
    QTest::qWait(200);
    output.Stop();
    EXPECT_FALSE(output.Playing());
    QTest::qWait(2500);
    EXPECT_EQ(finished, 0);
    const std::vector<std::int16_t> recorded = recording.Stop();
    const auto [first, end] = Sounding(recorded);
    ASSERT_LT(first, end) << "nothing reached the sink";
    EXPECT_LT(static_cast<double>(end - first) / Rate, 0.6);
}

TEST(SoundOutputOnServer, APlayReplacesWhatPlaysWithoutItsFinished)
{
    TSoundOutput& output = TSoundOutput::Instance();
    int firstFinished = 0, secondFinished = 0;
    ASSERT_TRUE(output.Play(Tones({{440, 1, 1}, {440, 1, 1}}), [&] { ++firstFinished; }));
    QTest::qWait(50);
    ASSERT_TRUE(output.Play(Tones({{880, 1, 1}}), [&] { ++secondFinished; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondFinished > 0; }, 10000));
    QTest::qWait(800);
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(secondFinished, 1);
}

TEST(SoundOutputOnServer, TheNextBufferCanBePlayedFromFinished)
{
    TSoundOutput& output = TSoundOutput::Instance();
    int finished = 0;
    std::function<void()> next = [&] {
        if (++finished < 3) {
            EXPECT_TRUE(output.Play(Tones({{660, 1, 1}}), next));
        }
    };
    ASSERT_TRUE(output.Play(Tones({{660, 1, 1}}), next));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 3; }, 10000));
    EXPECT_FALSE(output.Playing());
}

// PULSE_SERVER names a socket where no server is.
TEST(SoundOutputWithoutServer, PlayIsRefusedAndNothingRuns)
{
    TSoundOutput& output = TSoundOutput::Instance();
    bool finished = false;
    EXPECT_FALSE(output.Play(Tones({{440, 1, 1}}), [&] { finished = true; }));
    EXPECT_FALSE(output.Playing());
    output.Stop();
    QTest::qWait(500);
    EXPECT_FALSE(finished);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
