// The state every control keeps alike on every platform; the platform's
// folder shows it (ShowControl.h).
#include "Control.h"

#include "Label.h"
#include "ShowControl.h"

// ShowName gets the control itself, so name_ has to be set before the call.
void TControl::SetName(const std::string& name)
{
    name_ = name;
    ShowName(*this);
}

int TControl::Width() const
{
    return width_;
}

int TControl::Height() const
{
    return height_;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    // A negative size is kept as 0 and the platform is given the corrected one: a width of -5 is
    // stored and shown as 0.
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    ShowBounds(*this, left_, top_, width_, height_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    ShowEnabled(*this);
}

std::string TControl::FontName() const
{
    // An empty name means none of its own; until InsertControl sets window_, that empty name is
    // what the caller gets.
    if (!fontName_.empty() || window_ == nullptr)
        return fontName_;
    return window_->FontName();
}

int TControl::FontHeight() const
{
    if (fontHeight_ != 0 || window_ == nullptr)
        return fontHeight_;
    return window_->FontHeight();
}

void TControl::SetFontName(const std::string& name)
{
    fontName_ = name;
    ShowFont(*this, fontName_, fontHeight_);
}

void TControl::SetFontHeight(int height)
{
    // Kept negative whatever the sign given: 11 and -11 both become -11. 0 stays 0, which
    // FontHeight takes as no height of its own.
    fontHeight_ = height < 0 ? height : -height;
    ShowFont(*this, fontName_, fontHeight_);
}

void TControl::SetFontColor(TColor color)
{
    fontColor_ = color;
    ShowFontColor(*this);
}

std::string TControl::AccessibleName() const
{
    if (!accessibleName_.empty() || namingLabel_ == nullptr)
        return accessibleName_;
    return namingLabel_->Caption();
}

void TControl::SetAccessibleName(const std::string& name)
{
    accessibleName_ = name;
    ShowAccessibleName(*this, accessibleName_);
}
