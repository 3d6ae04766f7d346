#include "Application.h"

#include <utility>

#include "Convert.h"
#include "Dom.h"
#include "PaintBox.h"

namespace {
TApplication TheApplication;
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

void TApplication::ShowErrorBox(const std::string& text)
{
    DomErrorBox(Title().c_str(), text.c_str());
}

void TApplication::SendAnnouncement(const std::string& text)
{
    DomAnnounce(text.c_str());
}
