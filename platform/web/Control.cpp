#include "Control.h"

#include <cstdlib>
#include <unordered_map>

#include "Dom.h"
#include "Label.h"

namespace {
std::unordered_map<int, TControl*>& Elements()
{
    static std::unordered_map<int, TControl*> elements;
    return elements;
}
}  // namespace

TControl::TControl(int element, const TControl* parent) : element_(element), parent_(parent)
{
    Elements()[element] = this;
}

TControl::~TControl()
{
    Elements().erase(element_);
    DomRemove(element_);
}

TControl* TControl::FromElement(int element)
{
    const auto found = Elements().find(element);
    return found == Elements().end() ? nullptr : found->second;
}

void TControl::SetName(const std::string& name)
{
    name_ = name;
    DomSetName(element_, name.c_str());
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    DomSetBounds(element_, left_, top_, width_, height_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    DomSetEnabled(element_, enabled ? 1 : 0);
}

bool TControl::Visible() const
{
    return DomIsVisible(element_) != 0;
}

void TControl::Show()
{
    DomSetVisible(element_, 1);
}

std::string TControl::FontName() const
{
    if (!fontName_.empty() || parent_ == nullptr)
        return fontName_;
    return parent_->FontName();
}

int TControl::FontHeight() const
{
    if (fontHeight_ != 0 || parent_ == nullptr)
        return fontHeight_;
    return parent_->FontHeight();
}

void TControl::SetFontName(const std::string& name)
{
    fontName_ = name;
    DomSetFont(element_, fontName_.c_str(), fontHeight_ < 0 ? -fontHeight_ : fontHeight_);
}

void TControl::SetFontHeight(int height)
{
    fontHeight_ = height < 0 ? height : -height;
    DomSetFont(element_, fontName_.c_str(), -fontHeight_);
}

void TControl::SetFontColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    DomSetTextColor(element_, color);
}

std::string TControl::AccessibleName() const
{
    if (!accessibleName_.empty())
        return accessibleName_;
    if (const auto* label = dynamic_cast<const TLabel*>(namingLabel_))
        return label->Caption();
    return std::string();
}

void TControl::SetAccessibleName(const std::string& name)
{
    accessibleName_ = name;
    DomSetAccessibleName(element_, name.c_str());
}

void TControl::SetNamingLabel(const TControl* label)
{
    namingLabel_ = label;
    DomSetNamingLabel(element_, label != nullptr ? label->element_ : -1);
}
