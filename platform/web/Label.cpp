#include "Label.h"

#include "Dom.h"
#include "Form.h"
#include "PageAccess.h"

// The page keeps nothing of a label beside its control's part.
struct TLabel::Impl {};

TLabel::TLabel(TForm& owner) : TControl(PartFor(DomLabel, &owner)), impl_(std::make_unique<Impl>())
{
    SetAutoSize(true);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    DomSetText(ElementOf(*this), caption.c_str());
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
        DomSetBounds(ElementOf(*this), Left(), Top(), -1, -1);
}

int TLabel::Width() const
{
    return autoSize_ ? DomNaturalWidth(ElementOf(*this)) : TControl::Width();
}

int TLabel::Height() const
{
    return autoSize_ ? DomNaturalHeight(ElementOf(*this)) : TControl::Height();
}

// The page links the label to the control it names (aria-labelledby), which
// takes the caption as its name while it has none of its own.
void TLabel::SetFocusControl(TWinControl* control)
{
    if (focusControl_ != nullptr) {
        focusControl_->namingLabel_ = nullptr;
        DomSetNamingLabel(ElementOf(*focusControl_), -1);
    }
    focusControl_ = control;
    if (control != nullptr) {
        control->namingLabel_ = this;
        DomSetNamingLabel(ElementOf(*control), ElementOf(*this));
    }
}
