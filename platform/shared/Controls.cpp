// What the controls do the same way on every platform; each platform's folder
// has the rest.
#include <utility>

#include "Application.h"
#include "Form.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "ShowControl.h"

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

ClientArea DesignClientArea(int width, int height)
{
    const int clientWidth = width - 2 * TForm::DesignFrame;
    const int clientHeight = height - TForm::DesignCaptionBar - 2 * TForm::DesignFrame;
    return {clientWidth < 0 ? 0 : clientWidth, clientHeight < 0 ? 0 : clientHeight};
}

int TForm::Width() const
{
    return ClientWidth() + 2 * DesignFrame;
}

int TForm::Height() const
{
    return ClientHeight() + DesignCaptionBar + 2 * DesignFrame;
}

void TForm::InsertControl(std::unique_ptr<TControl> control)
{
    // On the window, the control takes the window's font where it has none
    // of its own.
    control->window_ = this;
    ShowFont(*control, control->fontName_, control->fontHeight_);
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
