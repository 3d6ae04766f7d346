#pragma once
// The application object: start-up, the event loop, and the one place where
// an error that leaves an event handler ends up.
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FormLoader.h"

class TApplication {
public:
    // The platform's side of the application, defined in the platform's own
    // folder.
    struct Impl;

    TApplication();
    ~TApplication();

    // Starts the window system (once). argc and argv are the program's; the
    // program has no command line, so at most its name (argv[0], which must
    // outlive the application) reaches the window system, and none of the
    // window system's own options (Qt's -platform, -stylesheet, ...) is
    // taken. The environment still chooses the display.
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

    // Shows the main window and handles events until it is closed, then
    // closes down the window system. Where the window system runs the event
    // loop itself (the page), it shows the window with the focus on its
    // first control and returns; the program stays loaded for the events
    // that follow.
    void Run();

    // Destroys the windows and closes down the window system. Run does this
    // at its end; a program that stops before Run calls it itself.
    void Shutdown();

    // The title of the error box: the program's name (the program file's,
    // where it has one).
    std::string Title() const;

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Every event handler runs through here. Whatever it throws (an
    // Exception, any other exception, anything at all) is caught and
    // reported; the program goes on with its state as the handler left it.
    void DispatchEvent(const std::function<void()>& handler) noexcept;

    // Reports an error the way DispatchEvent does.
    void ShowException(const std::exception& error) noexcept;

    // Receives the text of each error box instead of the box (for tests and
    // scripted runs); an empty function brings the box back.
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

    // Puts the text (UTF-8) on the system's clipboard, as the user's Copy
    // does.
    void CopyToClipboard(const std::string& text);

    // Runs `call` later on this thread, as an event of its own (through
    // DispatchEvent), once the window system has handled what already waits:
    // the user's input and the windows' paints, so that what a handler
    // changed is on the screen first. Calls run in the order given, one per
    // turn of the event loop, so that input that comes in between is
    // answered between them. Calls still waiting are dropped by Shutdown.
    // On the in-memory platform they run when the test's input has been
    // handled (null/NullAccess.h).
    void RunLater(std::function<void()> call);
    // For the homes: whether a call waits, and the first one run (the next
    // one asked for again where more wait).
    bool LaterCallWaiting() const { return !laterCalls_.empty(); }
    void RunFirstLaterCall() noexcept;

private:
    void AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }
    void Report(const std::string& message) noexcept;
    // Each platform's own: the error box, modal, captioned with Title().
    void ShowErrorBox(const std::string& text);
    // Each platform's own: the announcement handed to screen readers.
    void SendAnnouncement(const std::string& text);
    // Each platform's own: RunFirstLaterCall called once the events waiting
    // now have been handled (nothing on the in-memory platform).
    void AskForLaterCall();

    std::vector<std::unique_ptr<TForm>> forms_;
    std::deque<std::function<void()>> laterCalls_;
    ErrorReport report_;
    AnnouncementReport announcementReport_;
    std::unique_ptr<Impl> impl_;
};

extern TApplication* const Application;
