#include "Label.h"

#include "Dom.h"
#include "Form.h"

TLabel::TLabel(TForm& owner) : TControl(DomCreate(DomLabel, owner.Element()), &owner)
{
    SetAutoSize(true);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    DomSetText(Element(), caption.c_str());
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    SetBounds(Left(), Top(), TControl::Width(), TControl::Height());
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    // An autosized label's element has no size of its own: the page sizes it
    // to its text.
    if (autoSize_)
        DomSetBounds(Element(), Left(), Top(), -1, -1);
}

int TLabel::Width() const
{
    return autoSize_ ? DomNaturalWidth(Element()) : TControl::Width();
}

int TLabel::Height() const
{
    return autoSize_ ? DomNaturalHeight(Element()) : TControl::Height();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    if (focusControl_ != nullptr)
        focusControl_->SetNamingLabel(nullptr);
    focusControl_ = control;
    if (control != nullptr)
        control->SetNamingLabel(this);
}
