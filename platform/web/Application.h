#pragma once
// The application object of the page: start-up, and the one place where an
// error that leaves an event handler ends up. The page's own event loop runs
// the events: Run shows the window and returns, and the program stays loaded
// for the events that follow.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FormLoader.h"

class TApplication {
public:
    TApplication();
    ~TApplication();

    // The page has no command line: argc and argv are taken as they are.
    void Initialize(int& argc, char** argv);

    // Builds a window of class Form from its description, with reference
    // pointing to it from the start, and runs its OnCreate. The first window
    // created becomes the main window. A description that fails raises
    // EFormError and leaves no window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        AddForm(BuildForm(reference));
    }

    // Shows the main window with the focus on its first control; the page
    // then brings the events.
    void Run();

    // Destroys the windows.
    void Shutdown();

    // The title of the error box: the program's name.
    std::string Title() const;

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Every event handler runs through here. Whatever it throws (an
    // Exception, any other exception, anything at all) is caught and
    // reported; the program goes on with its state as the handler left it.
    void DispatchEvent(const std::function<void()>& handler) noexcept;

    // Reports an error the way DispatchEvent does.
    void ShowException(const std::exception& error) noexcept;

    // Receives the text of each error box instead of the box; an empty
    // function brings the box back.
    using ErrorReport = std::function<void(const std::string& text)>;
    void SetErrorReport(ErrorReport report);

    // Tells screen readers, politely, what just happened that the window
    // does not show: a point entered or refused and why, a command that did
    // nothing, a curve drawn. Nothing appears on the screen.
    void Announce(const std::string& text) noexcept;
    // Receives the text of each announcement as well (for tests and
    // scripted runs); an empty function stops that.
    using AnnouncementReport = std::function<void(const std::string& text)>;
    void SetAnnouncementReport(AnnouncementReport report);

private:
    void AddForm(std::unique_ptr<TForm> form);
    void Report(const std::string& message) noexcept;
    void ShowErrorBox(const std::string& text);
    void SendAnnouncement(const std::string& text);

    std::vector<std::unique_ptr<TForm>> forms_;
    ErrorReport report_;
    AnnouncementReport announcementReport_;
};

extern TApplication* const Application;
