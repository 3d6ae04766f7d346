// The sound output on Qt Multimedia: a QAudioSink on the default output
// device pulls the buffer from a QBuffer, driven by the UI thread's event
// loop (the sink's own timer and the audio server's callbacks), so nothing
// here waits. The sink turns Idle once it has handed the server the last of
// the data, while the server still holds some of it (up to the sink's
// buffer): stopped then, that tail would be lost, so `finished` runs once
// the server says it has played it too, through the dispatcher as every
// event of the window.
#include "SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QTimer>

#include "Application.h"

namespace {
// What a sound server adds to the sink's buffer before the sound is heard.
constexpr int ServerLatencyMs = 50;
// How long after the buffer's own length its end is waited for at most.
constexpr qint64 MostLateMs = 5000;
}  // namespace

struct TSoundOutput::Impl {
    // What plays now (its QBuffer its child), or null.
    QAudioSink* sink = nullptr;
    std::function<void()> finished;
    // How long the buffer plays, and whether the sink has had all of it.
    qint64 microseconds = 0;
    bool handedOver = false;
    QDeadlineTimer giveUp;

    // Lets go of what plays, without running `finished`. Inside the sink's
    // own signal the sink is deleted later, once the signal has returned.
    void Release(bool later)
    {
        QAudioSink* const old = sink;
        sink = nullptr;
        finished = {};
        if (old == nullptr)
            return;
        QObject::disconnect(old, nullptr, nullptr, nullptr);
        old->stop();
        if (later)
            old->deleteLater();
        else
            delete old;
    }

    void StateChanged(QAudio::State state)
    {
        if (sink == nullptr)
            return;
        const auto* source = static_cast<const QBuffer*>(sink->findChild<QBuffer*>());
        if (state == QAudio::IdleState && !handedOver && source != nullptr && source->atEnd()) {
            handedOver = true;
            giveUp = QDeadlineTimer(microseconds / 1000 + MostLateMs);
            AwaitPlayedOut();
        } else if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) {
            // The device went away (the sound server ended): silence, and
            // nothing was played to the end.
            Release(true);
        }
    }

    // Waits, on timers that go with the sink (so that a Stop cancels them),
    // until the server has played what it holds, by its own clock, which
    // may run behind the wall's; a server that stops playing is given up on.
    void AwaitPlayedOut()
    {
        const qint64 left = microseconds - sink->processedUSecs();
        if (left <= 0 || giveUp.hasExpired()) {
            QTimer::singleShot(ServerLatencyMs, sink, [this] { Finish(); });
            return;
        }
        QTimer::singleShot(static_cast<int>(left / 1000) + 1, sink, [this] { AwaitPlayedOut(); });
    }

    void Finish()
    {
        // Taken before the sink goes, so that it may play the next buffer.
        std::function<void()> done = std::move(finished);
        Release(true);
        if (done)
            Application->DispatchEvent(done);
    }

    ~Impl()
    {
        // Once the application has gone, so has Qt's audio engine: the sink
        // can no longer be stopped, and the process is ending.
        if (QCoreApplication::instance() != nullptr)
            Release(false);
    }
};

namespace {
// While the application ends, before Qt's audio engine does: what plays is
// stopped, and a sink let go inside its own signal (deleted later, by an
// event loop that will not run again) is deleted now. A sink left to the
// end of the process had the sound server's client abort there
// ("Assertion '!m->rebuild_pollfds' failed"), once in a few runs.
void EndSoundWithApplication()
{
    ImplOf(TSoundOutput::Instance()).Release(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

TSoundOutput::TSoundOutput() : impl_(std::make_unique<Impl>())
{
    if (QCoreApplication::instance() != nullptr)
        qAddPostRoutine(EndSoundWithApplication);
}
TSoundOutput::~TSoundOutput() = default;

bool TSoundOutput::Play(std::vector<std::int16_t> samples, std::function<void()> finished)
{
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(Channels);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;

    auto* sink = new QAudioSink(device, format);
    auto* source = new QBuffer(sink);
    // Whole frames only: a left sample without its right one is not played.
    const std::size_t frames = samples.size() / Channels;
    source->setData(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qsizetype>(frames * Channels * sizeof(std::int16_t)));
    source->open(QIODevice::ReadOnly);
    sink->start(source);
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        delete sink;
        return false;
    }
    // Connected once started: the end of the data comes later, from the
    // event loop, never from within start().
    impl_->sink = sink;
    impl_->finished = std::move(finished);
    impl_->microseconds = static_cast<qint64>(frames) * 1000000 / SampleRate;
    impl_->handedOver = false;
    QObject::connect(sink, &QAudioSink::stateChanged, sink,
                     [impl = impl_.get()](QAudio::State state) { impl->StateChanged(state); });
    return true;
}

void TSoundOutput::Stop()
{
    impl_->Release(false);
}

bool TSoundOutput::Playing() const
{
    return impl_->sink != nullptr;
}
