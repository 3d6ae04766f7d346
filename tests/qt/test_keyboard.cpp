// The window with the keyboard alone: Return, Enter and Space press the
// focused button, and the focus is marked from the moment the window opens.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "Plotting.h"
#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
void Activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}
}  // namespace

TEST_F(WindowTest, ReturnEnterAndSpacePressTheFocusedButton)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
        {"a letter", Qt::Key_A, Qt::NoModifier, false},
    };
    OpenWindow();
    Activate(WidgetOf(*form));
    QWidget* toggle = WidgetOf(*form->Button4);
    toggle->setFocus(Qt::TabFocusReason);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = form->Button4->Caption();
        QTest::keyClick(toggle, c.key, c.modifiers);
        EXPECT_EQ(form->Button4->Caption() != before, c.presses) << form->Button4->Caption();
    }

    // A command by Return works as by the mouse: "Disegna" draws.
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(WidgetOf(*form->Button1), Qt::Key_Return);
    MemorySurface drawn = EmptyPlot();
    SweepCurve(drawn, Plot, Curve::Preset);
    EXPECT_TRUE(CanvasMatches(drawn));
    EXPECT_TRUE(errors.empty());
}

// A key held down repeats its press: the command runs once all the same.
TEST_F(WindowTest, AHeldReturnPressesTheButtonOnce)
{
    OpenWindow();
    Activate(WidgetOf(*form));
    QWidget* toggle = WidgetOf(*form->Button4);
    toggle->setFocus(Qt::TabFocusReason);
    const auto send = [toggle](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(toggle, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i)
        send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(form->Button4->Caption(), "Polinomio per Punti");
}

TEST_F(WindowTest, TheFocusedButtonIsMarkedFromTheStart)
{
    OpenWindow();
    QWidget* window = WidgetOf(*form);
    Activate(window);
    QWidget* first = WidgetOf(*form->Button1);
    ASSERT_EQ(QApplication::focusWidget(), first) << "the focus starts on the first control that takes it";
    const QImage focused = first->grab().toImage();
    // The same button without the focus, given to the zoom field by a click.
    QTest::mouseClick(WidgetOf(*form->Edit3), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(*form->Edit3));
    const QImage unfocused = first->grab().toImage();
    EXPECT_NE(focused, unfocused) << "the focused button looks like any other";
}
