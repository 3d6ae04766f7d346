// No audio device yet on this platform: the window goes on silent.
#include "SoundOutput.h"

struct TSoundOutput::Impl {};

TSoundOutput::TSoundOutput() : impl_(std::make_unique<Impl>()) {}
TSoundOutput::~TSoundOutput() = default;

TSoundOutput& TSoundOutput::Instance()
{
    static TSoundOutput output;
    return output;
}

bool TSoundOutput::Play(std::vector<std::int16_t>, std::function<void()>)
{
    return false;
}

void TSoundOutput::Stop() {}

bool TSoundOutput::Playing() const
{
    return false;
}
