#include "Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ControlEvents.h"
#include "Form.h"
#include "QtAccess.h"

// Return and Enter press the focused button, as Space does: what users of
// desktop programs expect of a button outside a dialog too.
class ButtonWidget final : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || held != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        // One click a press: a key held down does not repeat the command.
        if (!event->isAutoRepeat())
            click();
    }
};

TButton::TButton(TForm& owner) : TWinControl(PartFor(new ButtonWidget(WidgetOf(owner))))
{
    auto* widget = static_cast<ButtonWidget*>(WidgetOf(*this));
    QObject::connect(widget, &QPushButton::clicked, widget, [this] { RunOnClick(*this); });
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    static_cast<QPushButton*>(WidgetOf(*this))->setText(QString::fromStdString(caption));
}
