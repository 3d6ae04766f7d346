#include "Control.h"

#include <utility>

#include "Form.h"
#include "NullAccess.h"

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
    if (role == AccessibleRole::Window)
        --windows;
}

int WindowCount()
{
    return windows;
}

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

TControl::~TControl() = default;

void TControl::SetName(const std::string& name)
{
    name_ = name;
}

int TControl::Left() const
{
    return impl_->left;
}

int TControl::Top() const
{
    return impl_->top;
}

int TControl::Width() const
{
    return impl_->width;
}

int TControl::Height() const
{
    return impl_->height;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    impl_->left = left;
    impl_->top = top;
    impl_->width = width < 0 ? 0 : width;
    impl_->height = height < 0 ? 0 : height;
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    // A control disabled with the focus passes it on, as Qt's do.
    if (!enabled && impl_->window != nullptr && FocusedControl(WindowOf(*this)) == this)
        MoveFocusAlongChain(WindowOf(*this), true);
}

bool TControl::Visible() const
{
    return impl_->window != nullptr ? ImplOf(*impl_->window).shown : impl_->shown;
}

void TControl::Show()
{
    impl_->shown = true;
}

std::string TControl::FontName() const
{
    if (!impl_->fontName.empty() || impl_->window == nullptr)
        return impl_->fontName;
    return impl_->window->FontName();
}

int TControl::FontHeight() const
{
    if (impl_->fontHeight != 0 || impl_->window == nullptr)
        return impl_->fontHeight;
    return impl_->window->FontHeight();
}

void TControl::SetFontName(const std::string& name)
{
    impl_->fontName = name;
}

void TControl::SetFontHeight(int height)
{
    impl_->fontHeight = height < 0 ? height : -height;
}

void TControl::SetFontColor(TColor color)
{
    if (!IsSystemColor(color))
        impl_->fontColor = color;
}

std::string TControl::AccessibleName() const
{
    return impl_->accessibleName;
}

void TControl::SetAccessibleName(const std::string& name)
{
    impl_->accessibleName = name;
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
