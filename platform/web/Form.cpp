#include "Form.h"

#include "Dom.h"
#include "PageAccess.h"

TForm::TForm() : TWinControl(PartFor(DomForm, nullptr))
{
}

int TForm::Width() const
{
    return TControl::Width();
}

int TForm::Height() const
{
    return TControl::Height();
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
}

int TForm::ClientWidth() const
{
    const int width = Width() - 2 * DesignFrame;
    return width < 0 ? 0 : width;
}

int TForm::ClientHeight() const
{
    const int height = Height() - DesignCaptionBar - 2 * DesignFrame;
    return height < 0 ? 0 : height;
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

void TForm::Close()
{
    DomSetVisible(ElementOf(*this), 0);
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    std::vector<int> elements;
    for (const TWinControl* control : chain)
        elements.push_back(ElementOf(*control));
    DomSetTabChain(elements.data(), static_cast<int>(elements.size()));
}
