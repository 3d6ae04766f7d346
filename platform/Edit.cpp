#include "Edit.h"

#include <QLineEdit>
#include <limits>

#include "Form.h"
#include "QtAccess.h"

TEdit::TEdit(TForm& owner) : TEdit(new QLineEdit(WidgetOf(owner)))
{
}

TEdit::TEdit(QLineEdit* widget) : TWinControl(widget), edit_(widget)
{
    // No limit of its own (Qt's default cuts at 32767 characters, and the
    // rest may read as another number): what is typed is what is read.
    edit_->setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const
{
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    edit_->setText(QString::fromStdString(text));
}
