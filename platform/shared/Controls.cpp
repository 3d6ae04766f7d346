// What the controls do the same way on every platform; each platform's folder
// has the rest.
#include <utility>

#include "Application.h"
#include "Form.h"
#include "ListBox.h"
#include "PaintBox.h"

TForm::~TForm()
{
    // The controls' widgets or elements are inside the window's: they go
    // first, each with its own control.
    controls_.clear();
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

void TForm::DoCreate()
{
    Application->DispatchEvent([this] {
        if (OnCreate)
            OnCreate(this);
    });
}

void TPaintBox::SetBounds(int left, int top, int width, int height)
{
    const bool resized = width != Width() || height != Height();
    TControl::SetBounds(left, top, width, height);
    if (resized)
        canvas_->Resize(Width(), Height());
}

std::string TStrings::Strings(int index) const
{
    if (index < 0 || index >= Count())
        return std::string();
    return lines_[static_cast<std::size_t>(index)];
}
