// The in-memory output: what it is given is recorded, and a test says when
// a buffer has been played to its end, or that there is no audio device.
#include "SoundOutput.h"

#include <utility>

#include "NullAccess.h"

struct TSoundOutput::Impl {
    bool device = true;
    std::vector<std::vector<std::int16_t>> played;
    std::function<void()> finished;
    bool playing = false;
};

TSoundOutput::TSoundOutput() : impl_(std::make_unique<Impl>()) {}
TSoundOutput::~TSoundOutput() = default;

bool TSoundOutput::Play(std::vector<std::int16_t> samples, std::function<void()> finished)
{
    if (!impl_->device)
        return false;
    impl_->played.push_back(std::move(samples));
    impl_->finished = std::move(finished);
    impl_->playing = true;
    return true;
}

void TSoundOutput::Stop()
{
    impl_->playing = false;
    impl_->finished = {};
}

bool TSoundOutput::Playing() const
{
    return impl_->playing;
}

const std::vector<std::vector<std::int16_t>>& SoundsPlayed()
{
    return ImplOf(TSoundOutput::Instance()).played;
}

bool FinishSound()
{
    TSoundOutput::Impl& output = ImplOf(TSoundOutput::Instance());
    if (!output.playing)
        return false;
    output.playing = false;
    // Taken first: what it runs may play the next buffer.
    const std::function<void()> finished = std::move(output.finished);
    output.finished = {};
    if (finished)
        finished();
    return true;
}

void SetAudioDevice(bool present)
{
    ImplOf(TSoundOutput::Instance()).device = present;
}

void ForgetSounds()
{
    TSoundOutput::Impl& output = ImplOf(TSoundOutput::Instance());
    output = TSoundOutput::Impl{};
}
