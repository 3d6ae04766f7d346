/*
 * Passes a window's caption, background, visibility and tab order to its page element. A window
 * has no parent, so its element goes on the page itself.
 */
#include "Form.h"

#include "Dom.h"
#include "PageAccess.h"
#include "ShowControl.h"

TForm::TForm() : TWinControl(PartFor(DomForm, nullptr))
{
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    DomSetText(ElementOf(*this), caption.c_str());
}

void TForm::SetColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    DomSetBackground(ElementOf(*this), color);
}

// The page always shows the window at its designed size.
void TForm::KeepDesignSizeAsMinimum()
{
}

// The page places the window itself.
void TForm::Show()
{
    TControl::Show();
}

void TForm::Close()
{
    // Only hides the element: the window and its controls live on, and Show can bring them back.
    DomSetVisible(ElementOf(*this), 0);
}

void TForm::BringToFront()
{
    // A hidden window is not brought forward; it has to be shown first.
    if (Visible())
        DomBringToFront(ElementOf(*this));
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    std::vector<int> elements;
    for (const TWinControl* control : chain)
        elements.push_back(ElementOf(*control));
    DomSetTabChain(elements.data(), static_cast<int>(elements.size()));
}
