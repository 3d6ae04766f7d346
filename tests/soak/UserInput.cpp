#include "UserInput.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

void TypeKeys(QWidget* field, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        // One character: a surrogate pair is one key.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        const char16_t code = character.at(0).unicode();
        if (length == 1 && code >= 0x20 && code < 0x7f)
            QTest::keyClick(field, static_cast<char>(code));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void CommitText(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

namespace {
void Send(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
          QPoint at, Delivery delivery)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    // Qt Test moves an event at (0, 0) to the middle of its target; such a
    // point goes the other way, where it is not (0, 0).
    if (delivery == Delivery::Widget ? at.isNull() : inWindow.isNull())
        delivery = delivery == Delivery::Widget ? Delivery::Window : Delivery::Widget;
    if (delivery == Delivery::Widget)
        QTest::mouseEvent(action, widget, button, modifiers, at);
    else
        QTest::mouseEvent(action, window->windowHandle(), button, modifiers, inWindow);
}
}  // namespace

void MousePress(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at,
                Delivery delivery)
{
    Send(QTest::MousePress, widget, button, modifiers, at, delivery);
}

void MouseRelease(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at,
                  Delivery delivery)
{
    Send(QTest::MouseRelease, widget, button, modifiers, at, delivery);
}
