#include "Control.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "Dom.h"
#include "Label.h"
#include "PageAccess.h"

namespace {
std::unordered_map<int, TControl*>& Elements()
{
    static std::unordered_map<int, TControl*> elements;
    return elements;
}
}  // namespace

TControl::Impl::Impl(int element, const TControl* parent) : element(element), parent(parent)
{
}

TControl::Impl::~Impl()
{
    DomRemove(element);
}

std::unique_ptr<TControl::Impl> PartFor(int kind, const TControl* parent)
{
    return std::make_unique<TControl::Impl>(DomCreate(kind, parent != nullptr ? ElementOf(*parent) : -1), parent);
}

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    Elements()[impl_->element] = this;
}

TControl::~TControl()
{
    Elements().erase(impl_->element);
}

TControl* ControlOfElement(int element)
{
    const auto found = Elements().find(element);
    return found == Elements().end() ? nullptr : found->second;
}

void TControl::SetName(const std::string& name)
{
    name_ = name;
    DomSetName(impl_->element, name.c_str());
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
    Impl& part = *impl_;
    part.left = left;
    part.top = top;
    part.width = width < 0 ? 0 : width;
    part.height = height < 0 ? 0 : height;
    DomSetBounds(part.element, part.left, part.top, part.width, part.height);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    DomSetEnabled(impl_->element, enabled ? 1 : 0);
}

bool TControl::Visible() const
{
    return DomIsVisible(impl_->element) != 0;
}

void TControl::Show()
{
    DomSetVisible(impl_->element, 1);
}

std::string TControl::FontName() const
{
    if (!impl_->fontName.empty() || impl_->parent == nullptr)
        return impl_->fontName;
    return impl_->parent->FontName();
}

int TControl::FontHeight() const
{
    if (impl_->fontHeight != 0 || impl_->parent == nullptr)
        return impl_->fontHeight;
    return impl_->parent->FontHeight();
}

void TControl::SetFontName(const std::string& name)
{
    Impl& part = *impl_;
    part.fontName = name;
    DomSetFont(part.element, part.fontName.c_str(), part.fontHeight < 0 ? -part.fontHeight : part.fontHeight);
}

void TControl::SetFontHeight(int height)
{
    Impl& part = *impl_;
    part.fontHeight = height < 0 ? height : -height;
    DomSetFont(part.element, part.fontName.c_str(), -part.fontHeight);
}

void TControl::SetFontColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    DomSetTextColor(impl_->element, color);
}

std::string TControl::AccessibleName() const
{
    if (!impl_->accessibleName.empty())
        return impl_->accessibleName;
    if (const auto* label = dynamic_cast<const TLabel*>(impl_->namingLabel))
        return label->Caption();
    return std::string();
}

void TControl::SetAccessibleName(const std::string& name)
{
    impl_->accessibleName = name;
    DomSetAccessibleName(impl_->element, name.c_str());
}

void SetNamingLabel(TControl& control, const TControl* label)
{
    ImplOf(control).namingLabel = label;
    DomSetNamingLabel(ElementOf(control), label != nullptr ? ElementOf(*label) : -1);
}
