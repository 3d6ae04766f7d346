// The keyboard through Qt's own key events: on the plot they move the
// crosshair, which is painted over the picture, and enter a point at it; on
// a button Return and the keypad's Enter press it once however long held;
// the focused button is marked from the moment the window opens. What the
// keys do beyond reaching their handlers is tested on the in-memory platform
// (tests/behaviour).
#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "KeyboardCrosshair.h"
#include "Mapping.h"
#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
void Activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// A key pressed, held down `repeats` times over, and released, as the window
// system sends a held key.
void HoldKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    const auto send = [&](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key, modifiers, QString(), repeated);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i)
        send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
}

// The canvas as the focused plot shows it: the focus mark and the
// crosshair over it, each mark in its colour.
MemorySurface WithMarks(MemorySurface picture, const KeyboardCrosshair& crosshair)
{
    std::vector<KeyboardCrosshair::Mark> marks = KeyboardCrosshair::FocusMarks(picture.Width(), picture.Height());
    for (const KeyboardCrosshair::Mark& m : crosshair.Marks())
        marks.push_back(m);
    for (const KeyboardCrosshair::Mark& m : marks)
        for (int y = m.y; y < m.y + m.height; ++y)
            for (int x = m.x; x < m.x + m.width; ++x)
                picture.SetPixel(x, y, m.halo ? KeyboardCrosshair::HaloColour : KeyboardCrosshair::Colour);
    return picture;
}

std::string Description(const TControl& control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
    return accessible == nullptr ? std::string() : accessible->text(QAccessible::Description).toStdString();
}
}  // namespace

TEST_F(WindowTest, QtKeysMoveTheCrosshairOverThePictureAndEnterAPointThere)
{
    OpenWindow();
    Type(form->Edit3, "7");
    Click(form->Button1);
    const std::string curve = form->PaintBox1->Canvas()->Description();
    EXPECT_EQ(Description(*form->PaintBox1), curve);
    MemorySurface canvas = EmptyPlot();
    DrawLiteralSweep(canvas, Plot, Curve::Preset);

    // Ten to the right with Shift, one down: on the screen, the canvas with
    // the focus mark and the crosshair there over it.
    FocusPlot();
    QWidget* box = WidgetOf(*form->PaintBox1);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Down);
    KeyboardCrosshair crosshair;
    crosshair.Fit(box->width(), box->height());
    crosshair.Press(CrosshairKey::Right, true, false);
    crosshair.Press(CrosshairKey::Down, false, false);
    EXPECT_TRUE(ScreenMatches(WithMarks(canvas, crosshair)));
    EXPECT_EQ(Description(*form->PaintBox1), curve + " " + crosshair.Description(&Plot));
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Plot.PointCount, 0) << "Ctrl+Return is the window's";

    // The keypad's Enter, held: one point, at the crosshair's pixel, and no
    // other tried there (which would be refused, and announced).
    const std::size_t told = announcements.size();
    HoldKey(box, Qt::Key_Enter, Qt::KeypadModifier, 5);
    ASSERT_EQ(Plot.PointCount, 1);
    EXPECT_EQ(announcements.size(), told + 1) << announcements.back();
    EXPECT_EQ(Plot.PointX[0], ScreenToWorld(Plot, 194, 173).x);
    EXPECT_EQ(Plot.PointY[0], ScreenToWorld(Plot, 194, 173).y);
    EXPECT_TRUE(CanvasMatches(canvas)) << "the crosshair went into the plot's pixels";
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The focus gone, so are the marks and the crosshair's words.
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ScreenMatches(canvas));
    EXPECT_EQ(Description(*form->PaintBox1), curve);
}

// Return and the keypad's Enter, held, press the focused button once, as
// does Space; with Ctrl, Return presses nothing.
// A, + and - on the plot reach its sound through Qt's keys: A announces the
// curve it plays (what it plays is the in-memory platform's tests'), + and -
// the speed, on the main keys and the keypad's alike. Without them, the keys
// would do nothing there and say nothing.
TEST_F(WindowTest, QtKeysOfThePlotsSoundReachIt)
{
    OpenWindow();
    Click(form->Button1);
    FocusPlot();
    QWidget* box = WidgetOf(*form->PaintBox1);
    const auto saidSince = [this](std::size_t from, const std::string& start) {
        return std::any_of(announcements.begin() + static_cast<std::ptrdiff_t>(from), announcements.end(),
                           [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    };
    std::size_t told = announcements.size();
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_TRUE(saidSince(told, "Curva 1 di 1: ")) << (announcements.empty() ? "" : announcements.back());
    QTest::keyClick(box, Qt::Key_Escape);
    for (const Qt::KeyboardModifiers keypad : {Qt::NoModifier, Qt::KeypadModifier}) {
        told = announcements.size();
        QTest::keyClick(box, Qt::Key_Plus, keypad);
        EXPECT_TRUE(saidSince(told, "Più veloce.")) << keypad;
        told = announcements.size();
        QTest::keyClick(box, Qt::Key_Minus, keypad);
        EXPECT_TRUE(saidSince(told, "Più lento.")) << keypad;
    }
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, AHeldReturnPressesTheButtonOnce)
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
    };
    OpenWindow();
    Activate(WidgetOf(*form));
    QWidget* toggle = WidgetOf(*form->Button4);
    toggle->setFocus(Qt::TabFocusReason);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = form->Button4->Caption();
        HoldKey(toggle, c.key, c.modifiers, 5);
        EXPECT_EQ(form->Button4->Caption() != before, c.presses) << form->Button4->Caption();
    }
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
