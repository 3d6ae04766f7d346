#include "Form.h"

#include <utility>

#include "Application.h"
#include "Dom.h"

TForm::TForm() : TWinControl(DomCreate(DomForm, -1))
{
}

TForm::~TForm()
{
    // The controls' elements are inside the window's: they go first.
    controls_.clear();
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
    DomSetText(Element(), caption.c_str());
}

void TForm::SetColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    DomSetBackground(Element(), color);
}

void TForm::Close()
{
    DomSetVisible(Element(), 0);
}

TControl* TForm::FindControl(const std::string& name) const
{
    for (const auto& control : controls_)
        if (control->Name() == name)
            return control.get();
    return nullptr;
}

void TForm::InsertControl(std::unique_ptr<TControl> control)
{
    controls_.push_back(std::move(control));
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    std::vector<int> elements;
    for (const TWinControl* control : chain)
        elements.push_back(control->Element());
    DomSetTabChain(elements.data(), static_cast<int>(elements.size()));
}

void TForm::DoCreate()
{
    Application->DispatchEvent([this] {
        if (OnCreate)
            OnCreate(this);
    });
}

void TForm::FocusFirst()
{
    DomFocusFirst(Element());
}
