#include "Edit.h"

#include <QLineEdit>
#include <limits>

#include "Form.h"
#include "QtAccess.h"

namespace {
QLineEdit* LineOf(const TEdit& edit)
{
    return static_cast<QLineEdit*>(WidgetOf(edit));
}
}  // namespace

TEdit::TEdit(TForm& owner) : TWinControl(PartFor(new QLineEdit(WidgetOf(owner))))
{
    // No limit of its own (Qt's default cuts at 32767 characters, and the
    // rest may read as another number): what is typed is what is read.
    LineOf(*this)->setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const
{
    return LineOf(*this)->text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    LineOf(*this)->setText(QString::fromStdString(text));
}
