/*
 * Holds the text of an edit in memory, with a selection that is either the whole text or nothing.
 * Typing and pasting both go through TypeText, which replaces a selected text and otherwise
 * appends. EditKey returns true for the keys it handles, even when they change nothing.
 */
#include "Edit.h"

#include "Form.h"
#include "NullAccess.h"

TEdit::TEdit(TForm& owner) : TWinControl(PartFor(AccessibleRole::EditableText, &owner))
{
}

std::string TEdit::Text() const
{
    return ImplOf(*this).text;
}

void TEdit::SetText(const std::string& text)
{
    ImplOf(*this).text = text;
    ImplOf(*this).allSelected = false;
}

void TypeText(TEdit& edit, const std::string& text)
{
    // Typing and pasting leave a disabled edit as it is; SetText still changes it.
    if (!edit.Enabled())
        return;
    TControl::Impl& part = ImplOf(edit);
    if (part.allSelected)
        part.text.clear();
    part.allSelected = false;
    part.text += text;
}

void SelectAllText(TEdit& edit)
{
    if (edit.Enabled())
        ImplOf(edit).allSelected = !ImplOf(edit).text.empty();
}

namespace {
// A UTF-8 character off the end.
void DeleteLastCharacter(std::string& text)
{
    // Bytes of the form 10xxxxxx continue a character, so removal goes on through its first byte:
    // for C3 A9, A9 goes, then C3.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
            return;
    }
}
}  // namespace

bool EditKey(TEdit& edit, NullKey key, TShiftState shift)
{
    TControl::Impl& part = ImplOf(edit);
    const bool ctrl = (shift.keys & ssCtrl) != 0;
    if (ctrl && key == NullKey::A) {
        SelectAllText(edit);
    } else if (ctrl && key == NullKey::V) {
        TypeText(edit, Clipboard());
    } else if (ctrl && key == NullKey::C) {
        if (part.allSelected)
            Clipboard() = part.text;
    } else if (key == NullKey::Delete || key == NullKey::Backspace) {
        // The caret is at the end: Delete takes only a selection.
        if (part.allSelected)
            part.text.clear();
        else if (key == NullKey::Backspace)
            DeleteLastCharacter(part.text);
        part.allSelected = false;
    } else {
        return false;
    }
    return true;
}
