// What the window system would show or tell, kept for the tests to read.
#include "Button.h"
#include "Form.h"
#include "Label.h"
#include "NullAccess.h"

namespace {
struct Records {
    std::vector<ShownErrorBox> errorBoxes;
    std::vector<std::string> announcements;
    std::string clipboard;
};

Records& TheRecords()
{
    static Records records;
    return records;
}
}  // namespace

void RecordErrorBox(const std::string& title, const std::string& text)
{
    TheRecords().errorBoxes.push_back({title, text});
}

void RecordAnnouncement(const std::string& text)
{
    TheRecords().announcements.push_back(text);
}

const std::vector<ShownErrorBox>& ErrorBoxes()
{
    return TheRecords().errorBoxes;
}

const std::vector<std::string>& AnnouncementsMade()
{
    return TheRecords().announcements;
}

std::string& Clipboard()
{
    return TheRecords().clipboard;
}

void ForgetRecords()
{
    TheRecords() = Records();
}

AccessibleRole RoleOf(const TControl& control)
{
    return ImplOf(control).role;
}

std::string ReadName(const TControl& control)
{
    if (!control.AccessibleName().empty())
        return control.AccessibleName();
    // A screen reader reads a caption where no name is given.
    if (const auto* button = dynamic_cast<const TButton*>(&control))
        return button->Caption();
    if (const auto* label = dynamic_cast<const TLabel*>(&control))
        return label->Caption();
    if (const auto* window = dynamic_cast<const TForm*>(&control))
        return window->Caption();
    return std::string();
}

std::string ReadDescription(const TControl& control)
{
    return ImplOf(control).description;
}

// The label whose focus control it is, as the form keeps it: the link is
// the label's own, read where it is.
const TLabel* NamingLabel(const TControl& control)
{
    const TForm& window = WindowOf(control);
    for (int i = 0; i < window.ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(window.Controls(i)); label && label->FocusControl() == &control)
            return label;
    return nullptr;
}
