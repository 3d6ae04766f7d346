/*
 * The page holds the edit's text: Text asks for it at each call instead of keeping a copy.
 */
#include "Edit.h"

#include "Dom.h"
#include "DomText.h"
#include "Form.h"
#include "PageAccess.h"

TEdit::TEdit(TForm& owner) : TWinControl(PartFor(DomEdit, &owner))
{
}

std::string TEdit::Text() const
{
    return DomText(ElementOf(*this));
}

void TEdit::SetText(const std::string& text)
{
    DomSetText(ElementOf(*this), text.c_str());
}
