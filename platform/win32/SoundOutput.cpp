// The sound output on Windows: waveOut (winmm). The device is opened for
// each buffer and given it whole in one header; winmm's callback, on a
// thread of its own, only posts the end to a message-only window of the UI
// thread, where `finished` runs through the dispatcher. The samples and
// their header stay alive until the device is done with them (its end, or
// waveOutReset on Stop); nothing waits on the device.
#include "SoundOutput.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>

#include "Application.h"

namespace {

// Posted by the callback: wParam is the number of the buffer played out.
constexpr UINT SoundDone = WM_APP + 0x50;

HWND SoundWindow = nullptr;

void CALLBACK DeviceCallback(HWAVEOUT, UINT message, DWORD_PTR number, DWORD_PTR, DWORD_PTR)
{
    // winmm allows little else here than posting.
    if (message == WOM_DONE)
        PostMessageW(SoundWindow, SoundDone, static_cast<WPARAM>(number), 0);
}

}  // namespace

struct TSoundOutput::Impl {
    HWAVEOUT device = nullptr;
    WAVEHDR header{};
    std::vector<std::int16_t> samples;
    std::function<void()> finished;
    // The number of the buffer playing now, so that the end of one that was
    // stopped or replaced is not taken for its end.
    WPARAM number = 0;

    // Lets go of the device and the buffer, without running `finished`.
    void Close()
    {
        if (device == nullptr)
            return;
        ++number;
        waveOutReset(device);
        waveOutUnprepareHeader(device, &header, sizeof header);
        waveOutClose(device);
        device = nullptr;
        samples.clear();
        finished = {};
    }

    void Ended(WPARAM ended)
    {
        if (device == nullptr || ended != number)
            return;
        // Taken first, so that it may play the next buffer.
        std::function<void()> done = std::move(finished);
        Close();
        if (done)
            Application->DispatchEvent(done);
    }

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == SoundDone) {
            ImplOf(TSoundOutput::Instance()).Ended(wParam);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // The message-only window that the ends are posted to, made once.
    static bool MakeWindow()
    {
        if (SoundWindow != nullptr)
            return true;
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"InterpolazioneSound";
        RegisterClassExW(&windowClass);
        SoundWindow = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      windowClass.hInstance, nullptr);
        return SoundWindow != nullptr;
    }

    ~Impl() { Close(); }
};

TSoundOutput::TSoundOutput() : impl_(std::make_unique<Impl>()) {}
TSoundOutput::~TSoundOutput() = default;

bool TSoundOutput::Play(std::vector<std::int16_t> samples, std::function<void()> finished)
{
    Stop();
    if (waveOutGetNumDevs() == 0 || !Impl::MakeWindow())
        return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = Channels;
    format.nSamplesPerSec = SampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = Channels * sizeof(std::int16_t);
    format.nAvgBytesPerSec = SampleRate * format.nBlockAlign;
    Impl& impl = *impl_;
    const WPARAM number = ++impl.number;
    if (waveOutOpen(&impl.device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(DeviceCallback), number,
                    CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
        impl.device = nullptr;
        return false;
    }
    // Whole frames only, and at least one (of silence), for a header that
    // the device plays and marks done like any other.
    samples.resize(std::max<std::size_t>(samples.size() / Channels, 1) * Channels);
    impl.samples = std::move(samples);
    impl.header = WAVEHDR{};
    impl.header.lpData = reinterpret_cast<LPSTR>(impl.samples.data());
    impl.header.dwBufferLength = static_cast<DWORD>(impl.samples.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(impl.device, &impl.header, sizeof impl.header) != MMSYSERR_NOERROR) {
        waveOutClose(impl.device);
        impl.device = nullptr;
        impl.samples.clear();
        return false;
    }
    impl.finished = std::move(finished);
    if (waveOutWrite(impl.device, &impl.header, sizeof impl.header) != MMSYSERR_NOERROR) {
        impl.Close();
        return false;
    }
    return true;
}

void TSoundOutput::Stop()
{
    impl_->Close();
}

bool TSoundOutput::Playing() const
{
    return impl_->device != nullptr;
}
