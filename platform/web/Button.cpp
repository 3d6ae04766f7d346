#include "Button.h"

#include "Application.h"
#include "Dom.h"
#include "Form.h"

TButton::TButton(TForm& owner) : TWinControl(DomCreate(DomButton, owner.Element()), &owner)
{
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    DomSetText(Element(), caption.c_str());
}

void TButton::Click()
{
    if (!Enabled())
        return;
    Application->DispatchEvent([this] {
        if (OnClick)
            OnClick(this);
    });
}
