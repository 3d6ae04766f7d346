#include "Edit.h"

#include "Form.h"
#include "Win32Access.h"

TEdit::TEdit(TForm& owner)
    : TWinControl(PartFor(L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, &owner))
{
    Attach(*this);
    // No limit of its own (the system's default cuts at 32767 characters,
    // and the rest may read as another number): what is typed is what is read.
    SendMessageW(HwndOf(*this), EM_SETLIMITTEXT, 0, 0);
}

std::string TEdit::Text() const
{
    return Narrow(WindowText(HwndOf(*this)));
}

void TEdit::SetText(const std::string& text)
{
    SetWindowTextW(HwndOf(*this), Widen(text).c_str());
}
