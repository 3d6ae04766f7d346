#include "ListBox.h"

#include <algorithm>

#include "Form.h"
#include "NullAccess.h"

namespace {
// The frame around the lines, on each side.
constexpr int Frame = 2;
// Lines a notch of the wheel scrolls.
constexpr int WheelLines = 3;

ListView& View(TListBox& list)
{
    return ImplOf(list).list;
}

int LastTop(const TListBox& list)
{
    return std::max(list.Items()->Count() - ShownLines(list), 0);
}

bool HasFocus(TListBox& list)
{
    return FocusedControl(WindowOf(list)) == &list;
}

// Scrolled to `top`, and those kept in step with it to the same line, each
// within its own lines (as a scroll bar follows another's value).
void ScrollTop(TListBox& list, int top)
{
    const int kept = std::clamp(top, 0, LastTop(list));
    if (kept == View(list).top)
        return;
    View(list).top = kept;
    for (TListBox* other : View(list).inStep)
        ScrollTop(*other, kept);
}

void ScrollIntoView(TListBox& list, int line)
{
    const ListView& view = View(list);
    if (line < view.top)
        ScrollTop(list, line);
    else if (line >= view.top + ShownLines(list))
        ScrollTop(list, line - ShownLines(list) + 1);
}
}  // namespace

int TStrings::Add(const std::string& line)
{
    lines_.push_back(line);
    // The newest line in view (the list kept in step scrolls with it).
    ScrollIntoView(owner_, Count() - 1);
    return Count() - 1;
}

void TStrings::Clear()
{
    lines_.clear();
    owner_.itemIndex_ = -1;
    ListView& view = View(owner_);
    view.selected = -1;
    view.current = -1;
    // Back to the top, and those kept in step with it (their scroll bars
    // follow its own).
    ScrollTop(owner_, 0);
}

TListBox::TListBox(TForm& owner) : TWinControl(PartFor(AccessibleRole::List, &owner))
{
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    ScrollTop(*this, View(*this).top);
}

void TListBox::KeepInStep(TListBox& a, TListBox& b)
{
    View(a).inStep.push_back(&b);
    View(b).inStep.push_back(&a);
}

void MoveCurrentLine(TListBox& list, int line)
{
    ListView& view = View(list);
    if (line < 0 || line >= list.Items()->Count())
        return;
    view.current = line;
    view.selected = line;
    ScrollIntoView(list, line);
    // The same line selected in the others, which are not given a current
    // line: only the list with the focus has one.
    for (TListBox* other : view.inStep) {
        if (line >= other->Items()->Count())
            continue;
        View(*other).selected = line;
        if (!HasFocus(*other))
            View(*other).current = -1;
    }
    RunOnSelect(list, line);
}

void ListPressed(TListBox& list, int y)
{
    const int line = View(list).top + (y - Frame) / std::max(list.ItemHeight(), 1);
    if (y >= Frame && line < list.Items()->Count())
        MoveCurrentLine(list, line);
}

bool ListKey(TListBox& list, NullKey key, TShiftState shift)
{
    const ListView& view = View(list);
    if ((shift.keys & ssCtrl) != 0 && key == NullKey::C) {
        if (view.selected >= 0)
            Clipboard() = list.Items()->Strings(view.selected);
        return true;
    }
    const int last = list.Items()->Count() - 1;
    // A page is two lines fewer than are shown, as Qt's lists move by one.
    const int page = std::max(ShownLines(list) - 2, 1);
    // Without a current line, a move starts from the first.
    const int at = view.current;
    int to = at;
    switch (key) {
    case NullKey::Up: to = at < 0 ? 0 : at - 1; break;
    case NullKey::Down: to = at < 0 ? 0 : at + 1; break;
    case NullKey::Home: to = 0; break;
    case NullKey::End: to = last; break;
    case NullKey::PageUp: to = at < 0 ? 0 : at - page; break;
    case NullKey::PageDown: to = at < 0 ? 0 : at + page; break;
    default: return false;
    }
    if (last >= 0)
        MoveCurrentLine(list, std::clamp(to, 0, last));
    return true;
}

void ListFocusChanged(TListBox& list, bool focused, FocusReason reason)
{
    ListView& view = View(list);
    if (!focused) {
        view.current = -1;
        return;
    }
    // The arrows go on from the selected line; without one, from the first
    // (a click makes the line it is on current itself). That first line is
    // not selected, here or in the lists kept in step: only a move selects.
    if (view.selected >= 0)
        view.current = view.selected;
    else if (reason == FocusReason::Keyboard && list.Items()->Count() > 0)
        view.current = 0;
}

void ScrollList(TListBox& list, int top)
{
    ScrollTop(list, top);
}

void TurnWheel(TListBox& list, int notches)
{
    ScrollTop(list, View(list).top - notches * WheelLines);
}

const ListView& ViewOf(const TListBox& list)
{
    return ImplOf(list).list;
}

int ShownLines(const TListBox& list)
{
    return std::max(list.Height() - 2 * Frame, 0) / std::max(list.ItemHeight(), 1);
}

int FocusedLine(const TListBox& list)
{
    return FocusedControl(WindowOf(list)) == &list ? ViewOf(list).current : -1;
}
