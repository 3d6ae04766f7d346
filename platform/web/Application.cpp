#include "Application.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <memory>

#include "Convert.h"
#include "Dom.h"
#include "PageAccess.h"

namespace {
TApplication TheApplication;
}  // namespace

TApplication* const Application = &TheApplication;

// The page keeps nothing of the application.
struct TApplication::Impl {};

TApplication::TApplication() : impl_(std::make_unique<Impl>())
{
}

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::Initialize(int&, char**)
{
    // Reals are written with the separator of the page's language, as the
    // desktop takes it from the user's regional settings.
    DecimalSeparator = static_cast<char>(DomDecimalSeparator());
}

void TApplication::Run()
{
    TForm* main = MainForm();
    if (main == nullptr)
        return;
    main->Show();
    PaintFirstTime();
    ShowChangedPictures();
    DomFocusFirst(ElementOf(*main));
}

namespace {
// The request for the next call run later: its number, 0 for none. Two
// ways lead to the call and the first taken ends the request: a frame,
// then a task after it, which comes once the browser has drawn what the
// handler changed (a task queued at once may run before the drawing); and,
// for a page that draws no frames while it is hidden, a timer.
std::uintptr_t laterRequest = 0;
constexpr int HiddenPageMilliseconds = 100;

void RunLaterCall(void* request)
{
    if (reinterpret_cast<std::uintptr_t>(request) != laterRequest)
        return;
    laterRequest = 0;
    Application->RunFirstLaterCall();
    ShowChangedPictures();
}

EM_BOOL AfterFrame(double, void* request)
{
    emscripten_async_call(RunLaterCall, request, 0);
    return EM_FALSE;
}
}  // namespace

void TApplication::AskForLaterCall()
{
    static std::uintptr_t requests = 0;
    laterRequest = ++requests;
    void* request = reinterpret_cast<void*>(laterRequest);
    emscripten_request_animation_frame(AfterFrame, request);
    emscripten_async_call(RunLaterCall, request, HiddenPageMilliseconds);
}

void TApplication::Shutdown()
{
    laterCalls_.clear();
    laterRequest = 0;
    forms_.clear();
}

std::string TApplication::Title() const
{
    return "interpolazione";
}

void TApplication::ShowErrorBox(const std::string& text)
{
    DomErrorBox(Title().c_str(), text.c_str());
}

void TApplication::CopyToClipboard(const std::string& text)
{
    DomCopyText(text.c_str());
}

void TApplication::SendAnnouncement(const std::string& text)
{
    DomAnnounce(text.c_str());
}
