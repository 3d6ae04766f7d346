#include "Form.h"

#include <algorithm>

#include "NullAccess.h"
#include "PaintBox.h"
#include "ShowControl.h"

namespace {
// The window in front, and its part, by which its going is told.
const TForm* front = nullptr;
const TControl::Impl* frontPart = nullptr;
}  // namespace

TForm::TForm() : TWinControl(PartFor(AccessibleRole::Window, nullptr))
{
}

void NoteFrontWindow(const TForm* window)
{
    front = window;
    frontPart = window != nullptr ? &ImplOf(*window) : nullptr;
}

void ForgetWindow(const TControl::Impl* part)
{
    if (part == frontPart)
        NoteFrontWindow(nullptr);
}

const TForm* FrontWindow()
{
    return front != nullptr && front->Visible() ? front : nullptr;
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
}

void TForm::SetColor(TColor color)
{
    if (!IsSystemColor(color))
        ImplOf(*this).background = color;
}

void TForm::KeepDesignSizeAsMinimum()
{
    ImplOf(*this).minimumWidth = TControl::Width();
    ImplOf(*this).minimumHeight = TControl::Height();
}

// Nothing to place it on: it stays where it was put.
void TForm::Show()
{
    // Shown anew, it comes to the front; shown already, it stays where it is
    // (BringToFront raises it), as on the desktop.
    if (!Visible())
        NoteFrontWindow(this);
    TControl::Show();
    for (const auto& control : controls_)
        if (auto* box = dynamic_cast<TPaintBox*>(control.get()))
            PlotShown(*box);
}

void TForm::Close()
{
    ImplOf(*this).shown = false;
}

void TForm::BringToFront()
{
    if (Visible())
        NoteFrontWindow(this);
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    // The designed order, then the other controls that take the focus from
    // the keyboard (the plot), as on the other platforms.
    std::vector<TControl*>& order = ImplOf(*this).tabChain;
    order.assign(chain.begin(), chain.end());
    for (const auto& control : controls_)
        if (dynamic_cast<TPaintBox*>(control.get()) != nullptr)
            order.push_back(control.get());
    // The focus starts on the first control of the designed order that takes it.
    for (TWinControl* control : chain)
        if (TakesFocus(*control)) {
            MoveFocus(*this, *control, FocusReason::Keyboard);
            break;
        }
}

bool TakesFocus(const TControl& control)
{
    return control.Enabled() && (dynamic_cast<const TWinControl*>(&control) != nullptr ||
                                 dynamic_cast<const TPaintBox*>(&control) != nullptr) &&
           dynamic_cast<const TForm*>(&control) == nullptr;
}

void MoveFocus(TForm& window, TControl& control, FocusReason reason)
{
    TControl*& focused = ImplOf(window).focused;
    if (focused == &control)
        return;
    TControl* before = focused;
    focused = &control;
    if (before != nullptr)
        FocusLeft(*before);
    FocusReached(control, reason);
}

void MoveFocusAlongChain(TForm& window, bool forward)
{
    const std::vector<TControl*>& order = ImplOf(window).tabChain;
    const auto count = static_cast<long>(order.size());
    if (count == 0)
        return;
    const auto at = std::find(order.begin(), order.end(), ImplOf(window).focused);
    // From nowhere, forward starts at the first, back at the last.
    long index = at == order.end() ? (forward ? -1 : count) : at - order.begin();
    for (long step = 0; step < count; ++step) {
        index = ((forward ? index + 1 : index - 1) % count + count) % count;
        if (TakesFocus(*order[static_cast<std::size_t>(index)])) {
            MoveFocus(window, *order[static_cast<std::size_t>(index)], FocusReason::Keyboard);
            return;
        }
    }
}

TControl* FocusedControl(const TForm& window)
{
    return ImplOf(window).focused;
}

const std::vector<TControl*>& FocusOrder(const TForm& window)
{
    return ImplOf(window).tabChain;
}
