/*
 * Creates a button's page element on its window and keeps its caption there.
 */
#include "Button.h"

#include "Dom.h"
#include "Form.h"
#include "PageAccess.h"

TButton::TButton(TForm& owner) : TWinControl(PartFor(DomButton, &owner))
{
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    DomSetText(ElementOf(*this), caption.c_str());
}
