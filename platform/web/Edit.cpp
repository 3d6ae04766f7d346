#include "Edit.h"

#include "Dom.h"
#include "DomText.h"
#include "Form.h"

TEdit::TEdit(TForm& owner) : TWinControl(DomCreate(DomEdit, owner.Element()), &owner)
{
}

std::string TEdit::Text() const
{
    return DomText(Element());
}

void TEdit::SetText(const std::string& text)
{
    DomSetText(Element(), text.c_str());
}
