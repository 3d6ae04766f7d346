#include "Application.h"

#include <memory>

#include "ErrorText.h"
#include "NullAccess.h"

namespace {
TApplication TheApplication;
}  // namespace

TApplication* const Application = &TheApplication;

struct TApplication::Impl {
    std::string programName;  // the program file's, without folder or extension
};

TApplication::TApplication() : impl_(std::make_unique<Impl>())
{
}

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr)
        return;
    // Both separators: the program may have been started on Windows.
    std::string name = argv[0];
    const std::size_t folder = name.find_last_of("/\\");
    if (folder != std::string::npos)
        name.erase(0, folder + 1);
    // Up to the first dot, as Qt names an application by its file.
    name = name.substr(0, name.find('.'));
    impl_->programName = name;
}

// No window system to wait for: the main window is shown (painted, with the
// focus on its first control) and the program ends.
void TApplication::Run()
{
    if (TForm* main = MainForm())
        main->Show();
    Shutdown();
}

void TApplication::Shutdown()
{
    laterCalls_.clear();
    forms_.clear();
}

std::string TApplication::Title() const
{
    return impl_->programName.empty() ? std::string("interpolazione") : impl_->programName;
}

void TApplication::ShowErrorBox(const std::string& text)
{
    RecordErrorBox(Title(), ErrorBoxShownText(text));
}

void TApplication::SendAnnouncement(const std::string& text)
{
    RecordAnnouncement(text);
}

void TApplication::CopyToClipboard(const std::string& text)
{
    Clipboard() = text;
}
