// The sound output on the page: Web Audio, through Sound.js. The samples
// are copied into the page's AudioBuffer during Play; the end of the sound
// comes back as a page event (WebSoundEnded), run through the dispatcher as
// every other event of the page.
#include "SoundOutput.h"

#include <emscripten.h>

#include "Application.h"
#include "PageAccess.h"

extern "C" {
// Sound.js: 0 where the page has no Web Audio.
int SoundPlay(const std::int16_t* samples, int frames, int rate, int token);
void SoundStop();
}

struct TSoundOutput::Impl {
    // The number of the last buffer given to the page, so that the end of
    // one stopped or replaced is not taken for the end of the one playing.
    int token = 0;
    bool playing = false;
    std::function<void()> finished;
};

TSoundOutput::TSoundOutput() : impl_(std::make_unique<Impl>()) {}
TSoundOutput::~TSoundOutput() = default;

bool TSoundOutput::Play(std::vector<std::int16_t> samples, std::function<void()> finished)
{
    Stop();
    const int frames = static_cast<int>(samples.size() / Channels);
    if (SoundPlay(samples.data(), frames, SampleRate, ++impl_->token) == 0)
        return false;
    impl_->playing = true;
    impl_->finished = std::move(finished);
    return true;
}

void TSoundOutput::Stop()
{
    if (!impl_->playing)
        return;
    impl_->playing = false;
    impl_->finished = {};
    SoundStop();
}

bool TSoundOutput::Playing() const
{
    return impl_->playing;
}

extern "C" {

// The buffer numbered `token` has been played to its end.
EMSCRIPTEN_KEEPALIVE void WebSoundEnded(int token)
{
    TSoundOutput::Impl& impl = ImplOf(TSoundOutput::Instance());
    if (!impl.playing || token != impl.token)
        return;
    impl.playing = false;
    // Taken first, so that it may play the next buffer.
    const std::function<void()> done = std::move(impl.finished);
    impl.finished = {};
    if (done)
        Application->DispatchEvent(done);
    ShowChangedPictures();
}

}  // extern "C"
