#include "Label.h"

#include "Form.h"
#include "NullAccess.h"
#include "WindowedLabel.h"

struct TLabel::Impl {
    bool namedFocusControl = false;  // its focus control's name is this label's caption
    TControl* named = nullptr;       // the control told it is named by this label
};

TLabel::TLabel(TForm& owner) : TControl(PartFor(AccessibleRole::StaticText, &owner)), impl_(std::make_unique<Impl>())
{
}

TLabel::~TLabel() = default;

// The caption is the label's state, read as it is.
void ShowCaption(TLabel&)
{
}

// Without fonts there is no size of the text to take: an autosized label
// keeps the size it was given (the design's).
void FitText(TLabel&)
{
}

void ShowFocusControl(TLabel& label)
{
    TControl*& named = ImplOf(label).named;
    if (named != nullptr && ImplOf(*named).namingLabel == &label)
        ImplOf(*named).namingLabel = nullptr;
    named = label.FocusControl();
    if (named != nullptr)
        ImplOf(*named).namingLabel = &label;
}

bool& NamesFocusControl(TLabel& label)
{
    return ImplOf(label).namedFocusControl;
}
