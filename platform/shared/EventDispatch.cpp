// The dispatcher every event handler runs through and the error report it
// ends in, the calls run later, and the announcements to screen readers: the
// same on every platform, each of which shows the error box, hands an
// announcement on and waits for its events in its own way
// (TApplication::ShowErrorBox, TApplication::SendAnnouncement,
// TApplication::AskForLaterCall).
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

void TApplication::RunLater(std::function<void()> call)
{
    laterCalls_.push_back(std::move(call));
    // One request at a time: each call run asks for the next.
    if (laterCalls_.size() == 1)
        AskForLaterCall();
}

void TApplication::RunFirstLaterCall() noexcept
{
    if (laterCalls_.empty())
        return;
    const std::function<void()> call = std::move(laterCalls_.front());
    laterCalls_.pop_front();
    if (!laterCalls_.empty())
        AskForLaterCall();
    DispatchEvent(call);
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

void TApplication::SetAnnouncementReport(AnnouncementReport report)
{
    announcementReport_ = std::move(report);
}

void TApplication::Announce(const std::string& text) noexcept
{
    // Like a report, an announcement that fails must not end the program.
    try {
        if (announcementReport_)
            announcementReport_(text);
        SendAnnouncement(text);
    } catch (...) {
    }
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
