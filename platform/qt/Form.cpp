#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "Application.h"
#include "ControlEvents.h"
#include "FocusRing.h"
#include "QtAccess.h"

namespace {
// F1 and Escape, to the window they are pressed in before its focused
// control: once, where Qt first delivers the key (the focused widget, or the
// window while none has the focus).
class FormKeys final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->modifiers() != Qt::NoModifier || (press->key() != Qt::Key_F1 && press->key() != Qt::Key_Escape))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        QWidget* focused = QApplication::focusWidget();
        if (widget != (focused != nullptr ? focused : widget->window()))
            return false;
        auto* form = static_cast<TForm*>(widget->window()->property(FormProperty).value<void*>());
        if (form == nullptr)
            return false;
        return RunOnFormKey(*form, press->key() == Qt::Key_F1 ? TFormKey::Help : TFormKey::Cancel);
    }
};

// The window's own widget: a screen reader hears a frame, as of any
// program's main window, not an unnamed filler.
class FormWidget final : public QWidget {
public:
    FormWidget() : QWidget(nullptr) {}
};

QAccessibleInterface* AccessibleForm(const QString&, QObject* object)
{
    auto* form = dynamic_cast<FormWidget*>(object);
    return form == nullptr ? nullptr : new QAccessibleWidget(form, QAccessible::Window);
}
}  // namespace

TForm::TForm() : TWinControl(PartFor(new FormWidget))
{
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleForm), true);
    static_cast<void>(factoryInstalled);
    // The control with the focus is marked from the start, not only once
    // Tab has been pressed: the first keystroke goes somewhere visible. Qt
    // marks it only after a focus change by the keyboard and forgets that
    // at the next by other means, so the mark is renewed at every change.
    QWidget* window = WidgetOf(*this);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (qApp != nullptr)
        QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget*, QWidget* now) {
            if (now != nullptr && now->window() == window)
                window->setAttribute(Qt::WA_KeyboardFocusChange);
        });
    if (qApp != nullptr)
        KeepFocusRing(window);
    window->setProperty(FormProperty, QVariant::fromValue(static_cast<void*>(this)));
    // Closing the main window ends the program, whichever others are open:
    // only the first window made counts for Qt's end.
    if (Application->MainForm() != nullptr)
        window->setAttribute(Qt::WA_QuitOnClose, false);
    // One filter for the application's life, made with its first window.
    static QPointer<FormKeys> keys;
    if (qApp != nullptr && keys.isNull()) {
        keys = new FormKeys;
        keys->setParent(qApp);
        qApp->installEventFilter(keys);
    }
}

int TForm::ClientWidth() const
{
    return WidgetOf(*this)->width();
}

int TForm::ClientHeight() const
{
    return WidgetOf(*this)->height();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    WidgetOf(*this)->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    QWidget* window = WidgetOf(*this);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QtColor(color));
    window->setPalette(palette);
}

void TForm::KeepDesignSizeAsMinimum()
{
    QWidget* window = WidgetOf(*this);
    window->setMinimumSize(window->size());
}

void TForm::Close()
{
    WidgetOf(*this)->close();
}

void TForm::BringToFront()
{
    QWidget* window = WidgetOf(*this);
    if (!window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*chain[i - 1]), WidgetOf(*chain[i]));
    // The other controls that take the focus from the keyboard (the plot)
    // come after the designed order, which stays as it is. The plot, made
    // first, is already there: the chain runs round, and only the window
    // itself lies between the last control and it (Qt takes that as in
    // place).
    QWidget* last = chain.empty() ? nullptr : WidgetOf(*chain.back());
    for (const auto& control : controls_) {
        QWidget* widget = WidgetOf(*control);
        if (dynamic_cast<TWinControl*>(control.get()) != nullptr || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (last != nullptr)
            QWidget::setTabOrder(last, widget);
        last = widget;
    }
    // The focus starts on the first control of the designed order that
    // takes it, whatever else comes first in the window's focus chain.
    for (TWinControl* control : chain)
        if (control->Enabled()) {
            WidgetOf(*control)->setFocus(Qt::TabFocusReason);
            break;
        }
}

void TForm::Show()
{
    // Wholly on the screen that holds its designed place: moved there if it
    // reaches beyond (a screen of a large scale has few logical pixels),
    // never made smaller than designed. One larger than the screen keeps its
    // top-left corner on it.
    QWidget* window = WidgetOf(*this);
    const QRect outer(window->pos(), QSize(Width(), Height()));
    QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        const int left = std::max(room.left(), std::min(outer.left(), room.left() + room.width() - outer.width()));
        const int top = std::max(room.top(), std::min(outer.top(), room.top() + room.height() - outer.height()));
        window->move(left, top);
    }
    window->show();
}
