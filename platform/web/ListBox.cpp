#include "ListBox.h"

#include "Dom.h"
#include "Form.h"

int TStrings::Add(const std::string& line)
{
    lines_.push_back(line);
    DomListAdd(element_, line.c_str());
    return Count() - 1;
}

std::string TStrings::Strings(int index) const
{
    if (index < 0 || index >= Count())
        return std::string();
    return lines_[static_cast<std::size_t>(index)];
}

void TStrings::Clear()
{
    lines_.clear();
    DomListClear(element_);
}

TListBox::TListBox(TForm& owner) : TWinControl(DomCreate(DomListBox, owner.Element()), &owner), items_(Element())
{
    SetItemHeight(itemHeight_);
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    DomListSetItemHeight(Element(), height);
}

void TListBox::KeepInStep(TListBox& a, TListBox& b)
{
    DomKeepInStep(a.Element(), b.Element());
}
