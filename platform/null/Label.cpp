#include "Label.h"

#include "Form.h"
#include "NullAccess.h"
#include "WindowedLabel.h"

struct TLabel::Impl {
    bool namedFocusControl = false;  // its focus control's name is this label's caption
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

// The link is the label's own (NamingLabel reads it there).
void ShowFocusControl(TLabel&)
{
}

bool& NamesFocusControl(TLabel& label)
{
    return ImplOf(label).namedFocusControl;
}
