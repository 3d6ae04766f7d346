/*
 * Wraps a QPushButton and forwards its clicks to OnClick through DispatchEvent, so that a
 * handler's exception is reported there and does not pass through Qt.
 */
#include "Button.h"

#include <QPushButton>

#include "Application.h"
#include "Form.h"
#include "QtAccess.h"

TButton::TButton(TForm& owner) : TButton(new QPushButton(WidgetOf(owner)))
{
}

TButton::TButton(QPushButton* widget) : TWinControl(widget), button_(widget)
{
    // OnClick is looked up at each click, so it may be assigned later.
    QObject::connect(widget, &QPushButton::clicked, widget, [this] {
        Application->DispatchEvent([this] {
            if (OnClick)
                OnClick(this);
        });
    });
}

std::string TButton::Caption() const
{
    return button_->text().toStdString();
}

void TButton::SetCaption(const std::string& caption)
{
    button_->setText(QString::fromStdString(caption));
}
