/*
 * Sends a widget the events that typing, an input method and a mouse would cause. For the mouse,
 * DeliveryFor chooses one route that suits all the given points, and the press and the release
 * take that route as an argument. Both end in Send, which translates the point when the window is
 * the target.
 */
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
        // Printable ASCII goes as a plain key click; the rest has no key code to name, so the text
        // alone carries the character.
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

std::optional<Delivery> DeliveryFor(const QWidget* widget, Delivery wanted, std::initializer_list<QPoint> points)
{
    // A route fits when none of the points is (0, 0) in its target's coordinates. For a widget at
    // (4, 1) in its window, (0, 0) rules out the widget route and (-4, -1) the window route; both
    // together leave none. With no points, the wanted route fits.
    const auto fits = [&](Delivery delivery) {
        for (const QPoint at : points)
            if ((delivery == Delivery::Widget ? at : widget->mapTo(widget->window(), at)).isNull())
                return false;
        return true;
    };
    const Delivery other = wanted == Delivery::Widget ? Delivery::Window : Delivery::Widget;
    if (fits(wanted))
        return wanted;
    if (fits(other))
        return other;
    return std::nullopt;
}

namespace {
void Send(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
          QPoint at, Delivery delivery)
{
    // The window route needs a window already created, since windowHandle() is null before that.
    QWidget* window = widget->window();
    if (delivery == Delivery::Widget)
        QTest::mouseEvent(action, widget, button, modifiers, at);
    else
        QTest::mouseEvent(action, window->windowHandle(), button, modifiers, widget->mapTo(window, at));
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
