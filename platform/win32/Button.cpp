#include "Button.h"

#include "Form.h"
#include "Win32Access.h"

// Clicks arrive at the form's window procedure (BN_CLICKED); Return and
// Enter are handled by the message loop (Application.cpp).
TButton::TButton(TForm& owner)
    : TWinControl(PartFor(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, &owner))
{
    Attach(*this);
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    SetWindowTextW(HwndOf(*this), Widen(caption).c_str());
}
