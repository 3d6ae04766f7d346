/*
 * Keeps a list's lines both in lines_ and in the page's element, so Add and Clear change the two
 * together.
 */
#include "ListBox.h"

#include "Dom.h"
#include "Form.h"
#include "PageAccess.h"

int TStrings::Add(const std::string& line)
{
    lines_.push_back(line);
    DomListAdd(ElementOf(owner_), line.c_str());
    return Count() - 1;
}

void TStrings::Clear()
{
    lines_.clear();
    // No line is left to be the selected one.
    owner_.itemIndex_ = -1;
    DomListClear(ElementOf(owner_));
}

TListBox::TListBox(TForm& owner) : TWinControl(PartFor(DomListBox, &owner))
{
    // Tells the page the starting height, which so far only the member holds.
    SetItemHeight(itemHeight_);
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    DomListSetItemHeight(ElementOf(*this), height);
}

void TListBox::KeepInStep(TListBox& a, TListBox& b)
{
    DomKeepInStep(ElementOf(a), ElementOf(b));
}
