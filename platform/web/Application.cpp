#include "Application.h"

#include <utility>

#include "Convert.h"
#include "Dom.h"
#include "ErrorText.h"
#include "PaintBox.h"

namespace {
TApplication TheApplication;

// Nested dispatches (a handler that repaints) show their pictures with the
// outermost.
int dispatchDepth = 0;
}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() = default;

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
    TPaintBox::FirstShowing();
    TPaintBox::ShowChanges();
    main->FocusFirst();
}

void TApplication::Shutdown()
{
    forms_.clear();
}

std::string TApplication::Title() const
{
    return "interpolazione";
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    forms_.push_back(std::move(form));
}

void TApplication::DispatchEvent(const std::function<void()>& handler) noexcept
{
    ++dispatchDepth;
    try {
        handler();
    } catch (const Exception& error) {
        Report(error.Message());  // whole, where what() stops at a NUL byte
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("Unknown error");
    }
    if (--dispatchDepth == 0) {
        try {
            TPaintBox::ShowChanges();
        } catch (...) {
        }
    }
}

void TApplication::ShowException(const std::exception& error) noexcept
{
    const auto* ours = dynamic_cast<const Exception*>(&error);
    Report(ours != nullptr ? ours->Message() : error.what());
}

void TApplication::SetErrorReport(ErrorReport report)
{
    report_ = std::move(report);
}

void TApplication::Report(const std::string& message) noexcept
{
    // A report that fails in turn must not end the program either.
    try {
        const std::string text = ErrorBoxText(message);
        if (report_)
            report_(text);
        else
            DomErrorBox(Title().c_str(), text.c_str());
    } catch (...) {
    }
}
