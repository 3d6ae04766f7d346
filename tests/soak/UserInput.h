#pragma once
// What a user does to the window, as Qt Test events.
#include <QPoint>
#include <initializer_list>
#include <optional>
#include <QString>
#include <Qt>

class QWidget;

// Characters typed at the cursor, key by key, each as its own key press with
// its text: also those beyond Latin-1, which a keyboard layout types the same
// way (QTest::keyClicks sends only Latin-1 and drops the rest).
void TypeKeys(QWidget* field, const QString& text);

// Text committed at the cursor by an input method, all at once.
void CommitText(QWidget* field, const QString& text);

// How a mouse event reaches its widget: straight to the widget, or to the
// window, where Qt finds the widget as it does for the window system's
// events (the widget the press was on keeps the mouse until all buttons are
// up).
enum class Delivery { Widget, Window };

// Qt Test moves an event at (0, 0) of its target to the target's middle, so
// events at such a point go the other way: the way wanted for events at
// these points of the widget, unless one of them is (0, 0) of that way's
// target; none if each way has such a point.
std::optional<Delivery> DeliveryFor(const QWidget* widget, Delivery wanted, std::initializer_list<QPoint> points);

// `at` is in the widget's pixels, and may lie outside it.
void MousePress(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at,
                Delivery delivery);
void MouseRelease(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at,
                  Delivery delivery);
