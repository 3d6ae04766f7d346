#include "WindowedLabel.h"

#include "Label.h"

namespace {
// The focus control takes the caption as its name, unless it has a name of
// its own that no label gave it.
void NameFocusControl(TLabel& label)
{
    TWinControl* control = label.FocusControl();
    if (control == nullptr)
        return;
    bool& named = NamesFocusControl(label);
    if (named || control->AccessibleName().empty()) {
        control->SetAccessibleName(label.Caption());
        named = true;
    }
}
}  // namespace

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption(*this);
    FitText(*this);
    NameFocusControl(*this);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText(*this);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitText(*this);
}

int TLabel::Width() const
{
    return TControl::Width();
}

int TLabel::Height() const
{
    return TControl::Height();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    bool& named = NamesFocusControl(*this);
    if (focusControl_ != nullptr && named)
        focusControl_->SetAccessibleName("");
    focusControl_ = control;
    named = false;
    ShowFocusControl(*this);
    NameFocusControl(*this);
}
