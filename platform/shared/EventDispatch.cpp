// The dispatcher every event handler runs through and the error report it
// ends in: the same on every platform, each of which shows the error box in
// its own way (TApplication::ShowErrorBox).
#include "Application.h"

#include <utility>

#include "ErrorText.h"

void TApplication::DispatchEvent(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const Exception& error) {
        Report(error.Message());  // whole, where what() stops at a NUL byte
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("Unknown error");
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
            ShowErrorBox(text);
    } catch (...) {
    }
}
