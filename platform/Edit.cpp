#include "Edit.h"

#include <QLineEdit>

#include "Form.h"
#include "QtAccess.h"

TEdit::TEdit(TForm& owner) : TEdit(new QLineEdit(WidgetOf(owner)))
{
}

TEdit::TEdit(QLineEdit* widget) : TWinControl(widget), edit_(widget)
{
}

std::string TEdit::Text() const
{
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    edit_->setText(QString::fromStdString(text));
}
