// The actions of the random use: releases over the plot and off it with
// every button and any keys held, texts of every kind typed or set in the
// fields, the four buttons in any order, the window resized; each drawn from
// the run's seed, with what it must leave.
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "qt/QtAccess.h"
#include "RandomUse.h"
#include "TraceText.h"

QWidget* RandomUse::Box() const
{
    return WidgetOf(*form->PaintBox1);
}

// A point of the plot that can be pressed on: one the window shows (it may
// have been made smaller than the plot).
QPoint RandomUse::PointOnPlot()
{
    const QRect shown = Box()->visibleRegion().boundingRect();
    // Often a column already released in, so that repeated abscissae come up.
    int column = shown.left() + Below(shown.width());
    if (!usedColumns.empty() && Chance(0.25)) {
        const int used = usedColumns[static_cast<std::size_t>(Below(static_cast<int>(usedColumns.size())))];
        if (shown.left() <= used && used <= shown.right())
            column = used;
    }
    return {column, shown.top() + Below(shown.height())};
}

QPoint RandomUse::ReleasePoint(QPoint press)
{
    const int roll = Below(100);
    if (roll < 55)
        return press;
    if (roll < 80)
        return PointOnPlot();
    if (roll < 95)  // off the plot: over the other controls, or off the window
        return {Below(500) - 60, Below(460) - 60};
    return {Below(80001) - 40000, Below(80001) - 40000};
}

Qt::MouseButton RandomUse::AnyButton()
{
    const int roll = Below(100);
    if (roll < 55)
        return Qt::LeftButton;
    if (roll < 75)
        return Qt::RightButton;
    if (roll < 90)
        return Qt::MiddleButton;
    return roll < 95 ? Qt::BackButton : Qt::ForwardButton;
}

Qt::KeyboardModifiers RandomUse::AnyModifiers()
{
    Qt::KeyboardModifiers modifiers;
    if (Chance(0.7))
        return modifiers;
    for (const Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        if (Chance(0.4))
            modifiers |= modifier;
    return modifiers;
}

std::string RandomUse::StateText() const
{
    return "zoom " + std::to_string(Plot.Zoom) + ", " + std::to_string(Plot.PointCount) + " points, " +
           (Plot.PresetMode ? "preset" : "points") + " mode";
}

void RandomUse::ExpectRelease(QPoint at, Expectation& expected)
{
    if (at.x() >= 0 && at.x() < form->PaintBox1->Width())
        usedColumns.push_back(at.x());
    window.Release(Plot, at.x(), at.y(), expected);
}

Action RandomUse::Release(Expectation& expected)
{
    const QPoint press = PointOnPlot();
    QPoint release = ReleasePoint(press);
    std::optional<Delivery> delivery = AnyDelivery({press, release});
    while (!delivery) {
        release = ReleasePoint(press);
        delivery = AnyDelivery({press, release});
    }
    const Qt::MouseButton button = AnyButton();
    const Qt::KeyboardModifiers modifiers = AnyModifiers();
    ExpectRelease(release, expected);
    std::string description = std::string(ButtonName(button)) + ModifiersText(modifiers) + " press at " +
                              PointText(press) + ", release at " + PointText(release) + " (to the " +
                              (*delivery == Delivery::Widget ? "paint box" : "window") + ", " + StateText() + ")";
    return {description, [=, this] {
                MousePress(Box(), button, modifiers, press, *delivery);
                MouseRelease(Box(), button, modifiers, release, *delivery);
            }};
}

// Two buttons down at once, the second let go first: two releases.
Action RandomUse::Chord(Expectation& expected)
{
    const Qt::MouseButton first = AnyButton();
    Qt::MouseButton second = AnyButton();
    while (second == first)
        second = AnyButton();
    const QPoint press = PointOnPlot();
    const QPoint secondPress = Chance(0.5) ? press : PointOnPlot();
    QPoint secondRelease = ReleasePoint(secondPress);
    QPoint firstRelease = ReleasePoint(press);
    std::optional<Delivery> delivery = AnyDelivery({press, secondPress, secondRelease, firstRelease});
    while (!delivery) {
        secondRelease = ReleasePoint(secondPress);
        firstRelease = ReleasePoint(press);
        delivery = AnyDelivery({press, secondPress, secondRelease, firstRelease});
    }
    ExpectRelease(secondRelease, expected);
    ExpectRelease(firstRelease, expected);
    std::string description = std::string(ButtonName(first)) + " press at " + PointText(press) + ", " +
                              ButtonName(second) + " press at " + PointText(secondPress) + ", " + ButtonName(second) +
                              " release at " + PointText(secondRelease) + ", " + ButtonName(first) + " release at " +
                              PointText(firstRelease) + " (" + StateText() + ")";
    return {description, [=, this] {
                MousePress(Box(), first, {}, press, *delivery);
                MousePress(Box(), second, {}, secondPress, *delivery);
                MouseRelease(Box(), second, {}, secondRelease, *delivery);
                MouseRelease(Box(), first, {}, firstRelease, *delivery);
            }};
}

Action RandomUse::EditField(Expectation& expected)
{
    TEdit* const fields[] = {form->Edit3, form->Edit3, form->Edit3, form->Edit3, form->Edit3, form->Edit3, form->Edit3,
                             form->Edit4, form->Edit4, form->Edit4, form->Edit5, form->Edit5, form->Edit5, form->Edit6,
                             form->Edit6, form->Edit6, form->Edit2, form->Edit2, form->Edit1};
    TEdit* const edit = fields[Below(static_cast<int>(std::size(fields)))];
    const std::string text = edit == form->Edit3 ? RandomZoomText(random) : RandomColourText(random);
    const QString typed = QString::fromStdString(text);
    // Edit1 only takes what the program writes: the user can but try to type.
    const bool userOnly = edit == form->Edit1;
    QLineEdit* const field = static_cast<QLineEdit*>(WidgetOf(*edit));
    if (edit == form->Edit2)
        window.DegreeTyped();
    const std::string now = edit->Text();
    // The text in the field afterwards, as the field holds it (a text that
    // is not UTF-8 is held with replacement characters).
    const auto expectText = [&](const QString& after) {
        expected.field = edit;
        expected.fieldText = userOnly ? now : after.toStdString();
    };
    const std::string name = edit->Name();

    const int roll = Below(100);
    if (!userOnly && (HasControlCharacter(text) || roll < 20)) {
        expectText(typed);
        return {"set " + name + " to " + Quoted(text), [=] { edit->SetText(text); }};
    }
    if (HasControlCharacter(text))
        return {"type nothing into " + name, [] {}};
    if (roll < 65) {
        expectText(typed);
        return {"select all in " + name + " and type " + Quoted(text), [=] {
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    if (typed.isEmpty())
                        QTest::keyClick(field, Qt::Key_Delete);
                    else
                        TypeKeys(field, typed);
                }};
    }
    if (roll < 80) {
        expectText(QString::fromStdString(now) + typed);
        return {"type " + Quoted(text) + " at the end of " + name, [=] {
                    QTest::keyClick(field, Qt::Key_End);
                    TypeKeys(field, typed);
                }};
    }
    if (roll < 90) {
        const int count = 1 + Below(3);
        if (userOnly)
            expectText({});
        return {"press Backspace " + std::to_string(count) + " times at the end of " + name, [=] {
                    QTest::keyClick(field, Qt::Key_End);
                    for (int i = 0; i < count; ++i)
                        QTest::keyClick(field, Qt::Key_Backspace);
                }};
    }
    // An input method commits only to the field that has the focus, which
    // Edit1 never gets.
    if (userOnly)
        return {"type nothing into " + name, [] {}};
    expectText(typed);
    return {"select all in " + name + " and commit " + Quoted(text) + " from an input method", [=] {
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                if (typed.isEmpty())
                    QTest::keyClick(field, Qt::Key_Delete);
                else
                    CommitText(field, typed);
            }};
}

Action RandomUse::ClickButton(TButton* button, Expectation& expected)
{
    const std::string description = "click " + button->Name() + " \"" + button->Caption() + "\" (zoom field " +
                                    Quoted(form->Edit3->Text()) + ", colour fields " + Quoted(form->Edit4->Text()) +
                                    " " + Quoted(form->Edit5->Text()) + " " + Quoted(form->Edit6->Text()) + ", " +
                                    StateText() + ")";
    if (button == form->Button1)
        window.Disegna(form->Edit3->Text(), {form->Edit4->Text(), form->Edit5->Text(), form->Edit6->Text()}, expected);
    else if (button == form->Button2)
        window.Approssima(form->Edit3->Text(), expected);
    else if (button == form->Button3)
        window.Cancella(expected);
    else
        window.Toggle();
    if (button == form->Button1 || button == form->Button2) {
        if (expected.sweep) {
            ++sweeps;
            expected.sweptOnto = CanvasCopy();
        } else {
            expected.picture = ImageOf(*form->PaintBox1->Canvas());
        }
    }
    return {description, [button] { QTest::mouseClick(WidgetOf(*button), Qt::LeftButton); }};
}

// A push button answers the left button only.
Action RandomUse::OtherButtonOnButton(Expectation& expected)
{
    TButton* const buttons[] = {form->Button1, form->Button2, form->Button3, form->Button4};
    TButton* const button = buttons[Below(4)];
    const Qt::MouseButton mouse = Chance(0.5) ? Qt::RightButton : Qt::MiddleButton;
    expected.picture = ImageOf(*form->PaintBox1->Canvas());
    return {std::string(ButtonName(mouse)) + " click on " + button->Name(),
            [=] { QTest::mouseClick(WidgetOf(*button), mouse); }};
}

// Two presses and releases in one place, the second press a double click:
// two releases.
Action RandomUse::DoubleClick(Expectation& expected)
{
    const QPoint at = PointOnPlot();
    const Qt::MouseButton button = AnyButton();
    ExpectRelease(at, expected);
    ExpectRelease(at, expected);
    return {std::string(ButtonName(button)) + " double click at " + PointText(at) + " (" + StateText() + ")",
            [=, this] {
                QWidget* window = Box()->window();
                QTest::mouseDClick(window->windowHandle(), button, {}, Box()->mapTo(window, at));
            }};
}

// The window resized, or minimised and restored: the plot keeps its place,
// its size and its picture.
Action RandomUse::ReshapeWindow(Expectation& expected)
{
    expected.picture = ImageOf(*form->PaintBox1->Canvas());
    QWidget* const window = WidgetOf(*form);
    if (Chance(0.2))
        return {"minimise and restore the window", [window] {
                    window->showMinimized();
                    window->showNormal();
                }};
    // Mostly at least the size it was designed with.
    const QSize size =
        Chance(0.7) ? QSize(586 + Below(800), 348 + Below(600)) : QSize(60 + Below(600), 40 + Below(400));
    return {"resize the window to " + std::to_string(size.width()) + " x " + std::to_string(size.height()),
            [window, size] { window->resize(size); }};
}

Action RandomUse::NextAction(Expectation& expected)
{
    // Only Disegna and Approssima change these.
    expected.zoom = Plot.Zoom;
    expected.colour = {Plot.Red, Plot.Green, Plot.Blue};
    // Out of a thousand.
    const int roll = Below(1000);
    if (roll < 400)
        return Release(expected);
    if (roll < 425)
        return Chord(expected);
    if (roll < 440)
        return DoubleClick(expected);
    if (roll < 740)
        return EditField(expected);
    if (roll < 810)
        return ClickButton(form->Button1, expected);
    if (roll < 910)
        return ClickButton(form->Button2, expected);
    if (roll < 922)
        return ClickButton(form->Button3, expected);
    if (roll < 980)
        return ClickButton(form->Button4, expected);
    if (roll < 990)
        return OtherButtonOnButton(expected);
    return ReshapeWindow(expected);
}
