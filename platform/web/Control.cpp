/*
 * Ties each control to one page element. PartFor creates the element, the constructor enters its
 * number in a shared map, and the destructor takes it out again. Events of the page find their
 * control through that map, while the Show functions carry a control's state the other way, to its
 * element.
 */
#include "Control.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "Button.h"
#include "Dom.h"
#include "PaintBox.h"
#include "PageAccess.h"
#include "ShowControl.h"

namespace {
std::unordered_map<int, TControl*>& Elements()
{
    // Built at first use, so a control constructed during static initialisation finds it ready.
    static std::unordered_map<int, TControl*> elements;
    return elements;
}
}  // namespace

TControl::Impl::Impl(int element) : element(element)
{
}

TControl::Impl::~Impl()
{
    DomRemove(element);
}

std::unique_ptr<TControl::Impl> PartFor(int kind, const TControl* parent)
{
    return std::make_unique<TControl::Impl>(DomCreate(kind, parent != nullptr ? ElementOf(*parent) : -1));
}

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    Elements()[impl_->element] = this;
}

TControl::~TControl()
{
    // The body runs before the members are destroyed, so impl_ still gives the number here; only
    // afterwards does the part remove the element from the page.
    Elements().erase(impl_->element);
}

TControl* ControlOfElement(int element)
{
    // An element with no control gives nullptr; find, unlike operator[], adds no entry for it.
    const auto found = Elements().find(element);
    return found == Elements().end() ? nullptr : found->second;
}

bool TControl::Visible() const
{
    return DomIsVisible(impl_->element) != 0;
}

void TControl::Show()
{
    DomSetVisible(impl_->element, 1);
}

void ShowName(TControl& control)
{
    DomSetName(ElementOf(control), control.Name().c_str());
}

void ShowBounds(TControl& control, int left, int top, int width, int height)
{
    DomSetBounds(ElementOf(control), left, top, width, height);
}

void ShowEnabled(TControl& control)
{
    DomSetEnabled(ElementOf(control), control.Enabled() ? 1 : 0);
}

// The rest of the font the element takes from its window's, as the page
// passes a style on to the elements inside.
void ShowFont(TControl& control, const std::string& name, int height)
{
    // The page takes a positive size, so a height of -13 or 13 gives 13 pixels.
    DomSetFont(ElementOf(control), name.c_str(), height < 0 ? -height : height);
}

void ShowFontColor(TControl& control)
{
    if (IsSystemColor(control.FontColor()))
        return;
    DomSetTextColor(ElementOf(control), control.FontColor());
}

void ShowAccessibleName(TControl& control, const std::string& name)
{
    DomSetAccessibleName(ElementOf(control), name.c_str());
}

// Told to the page's watchers of the user (its record of the session).
void ShowPerformedClick(TButton& button, Performed when)
{
    DomPerformed(ElementOf(button), 0, 0, 0, when == Performed::After ? 1 : 0);
}

void ShowPerformedRelease(TPaintBox& box, int x, int y, Performed when)
{
    DomPerformed(ElementOf(box), 1, x, y, when == Performed::After ? 1 : 0);
}
