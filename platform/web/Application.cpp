#include "Application.h"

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

void TApplication::Shutdown()
{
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
