#include "Control.h"

#include <algorithm>
#include <utility>

#include "Form.h"
#include "NullAccess.h"
#include "ShowControl.h"

namespace {
int windows = 0;
}  // namespace

TControl::Impl::Impl(AccessibleRole role, TControl* window) : role(role), window(window)
{
    if (role == AccessibleRole::Window)
        ++windows;
}

TControl::Impl::~Impl()
{
    if (role == AccessibleRole::Window) {
        --windows;
        ForgetWindow(this);
    }
}

int WindowCount()
{
    return windows;
}

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

TControl::~TControl() = default;

bool TControl::Visible() const
{
    return impl_->window != nullptr ? ImplOf(*impl_->window).shown : impl_->shown;
}

void TControl::Show()
{
    impl_->shown = true;
}

// The state is TControl's own and read from there: nothing else shows it.
void ShowName(TControl&)
{
}

void ShowBounds(TControl& control, int left, int top, int width, int height)
{
    // A window is never smaller than it keeps itself, as a window system
    // keeps it: the size it refuses is set again at that least.
    const TControl::Impl& part = ImplOf(control);
    if (part.role == AccessibleRole::Window && (width < part.minimumWidth || height < part.minimumHeight))
        control.SetBounds(left, top, std::max(width, part.minimumWidth), std::max(height, part.minimumHeight));
}

void ShowEnabled(TControl& control)
{
    // A control disabled with the focus passes it on, as Qt's do.
    if (!control.Enabled() && ImplOf(control).window != nullptr && FocusedControl(WindowOf(control)) == &control)
        MoveFocusAlongChain(WindowOf(control), true);
}

void ShowFont(TControl&, const std::string&, int)
{
}

void ShowFontColor(TControl&)
{
}

void ShowAccessibleName(TControl&, const std::string&)
{
}

TForm& WindowOf(TControl& control)
{
    TControl* window = ImplOf(control).window;
    return static_cast<TForm&>(window != nullptr ? *window : control);
}

const TForm& WindowOf(const TControl& control)
{
    const TControl* window = ImplOf(control).window;
    return static_cast<const TForm&>(window != nullptr ? *window : control);
}

// Nothing watches the user's actions here.
void ShowPerformedClick(TButton&, Performed)
{
}

void ShowPerformedRelease(TPaintBox&, int, int, Performed)
{
}
