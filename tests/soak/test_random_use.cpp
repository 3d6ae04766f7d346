// Long random use of the real window: releases over the plot and off it with
// every button and any keys held, texts of every kind typed or set in the
// fields, the four buttons in any order. After every action the table of
// points, the two lists and the two counters agree, and every error that
// reached the error report is one the program names, in the text it names.
//
// Each run is one seed; a failing run prints its seed and the actions before
// the failure, and SOAK_SEED, SOAK_ACTIONS and SOAK_TRACE (SoakSettings.h)
// replay it. The slowest action is printed, not asserted.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "Convert.h"
#include "FieldTexts.h"
#include "Mapping.h"
#include "Plotting.h"
#include "QtAccess.h"
#include "SoakSettings.h"
#include "SweepOracle.h"
#include "SweepRange.h"
#include "UserInput.h"
#include "WindowFixture.h"

namespace {

// The maths errors a command or a release may end with, as the error box
// shows them.
const char* const MathsErrors[] = {
    "Floating point division by zero.",
    "Invalid floating point operation.",
    "Floating point overflow.",
    "Valori estranei al Dominio.",
};
const std::string ZeroDivide = MathsErrors[0];

std::string ConversionError(const std::string& text)
{
    return "'" + text + "' is not a valid integer value.";
}

bool IsInteger(const std::string& text)
{
    try {
        StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// A text in double quotes for the trace, its control characters escaped,
// and all its bytes beyond ASCII when it is not UTF-8.
std::string Quoted(const std::string& text)
{
    const bool utf8 = QString::fromStdString(text).toStdString() == text;
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !utf8) || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

std::string PointText(QPoint at)
{
    std::ostringstream text;
    text << "(" << at.x() << ", " << at.y() << ")";
    return text.str();
}

const char* ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    default: return "forward";
    }
}

std::string ModifiersText(Qt::KeyboardModifiers modifiers)
{
    std::string text;
    for (const auto& [modifier, name] : {std::pair{Qt::ShiftModifier, "Shift"}, std::pair{Qt::ControlModifier, "Ctrl"},
                                         std::pair{Qt::AltModifier, "Alt"}, std::pair{Qt::MetaModifier, "Meta"}})
        if (modifiers & modifier)
            text += std::string("+") + name;
    return text;
}

// Qt Test warns of every mouse event outside the window; the soak sends
// thousands on purpose.
QtMessageHandler PreviousMessageHandler = nullptr;

void DropOutsideWindowWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window")))
        return;
    PreviousMessageHandler(type, context, message);
}

// Whether the sweep written out plainly, sample by sample over the whole
// range, is quick enough to be the reference for this sweep (some
// milliseconds): samples times the work of each.
constexpr double LiteralBudget = 5e5;

bool LiteralSweepIsQuick(const PlotState& state, Curve curve)
{
    const SweepRange range = SweepRangeFor(state.Zoom);
    if (range.bound <= range.start)
        return true;
    const double samples = (static_cast<double>(range.bound) - range.start) / 0.01;
    const double work = curve == Curve::Preset ? 1.0 : std::max(1.0, 1.0 * state.PointCount * state.PointCount);
    return samples * work <= LiteralBudget;
}

// What must hold after an action, beyond what always holds.
struct Expectation {
    std::vector<std::string> errors;       // exactly these, in this order
    bool sweep = false;                    // a sweep ran: it may end in one of the maths errors
    std::int32_t zoom = 0;                 // Plot.Zoom afterwards
    std::array<std::int32_t, 3> colour{};  // Red, Green and Blue afterwards ...
    bool randomColour = false;             // ... or each one that Random(255) gives
    std::optional<QImage> picture;         // the canvas afterwards, when nothing may be drawn
    // The canvas before the sweep and the curve swept: afterwards the canvas
    // holds what the sweep, written out plainly where that is quick enough,
    // draws on such a surface with the state it left.
    std::optional<MemorySurface> sweptOnto;
    Curve curve = Curve::Preset;
    bool emptyPlot = false;        // the canvas afterwards is the empty plot
    const TEdit* field = nullptr;  // a field whose text is known afterwards ...
    std::string fieldText;         // ... and that text
};

// Where the plot is: it keeps its place and size whatever the window does.
constexpr int PlotLeft = 4, PlotTop = 1, PlotWidth = 369, PlotHeight = 345;

struct Action {
    std::string description;
    std::function<void()> perform;  // the user's events
};

}  // namespace

class RandomUse : public WindowTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        PreviousMessageHandler = qInstallMessageHandler(DropOutsideWindowWarnings);
    }

    void TearDown() override
    {
        qInstallMessageHandler(PreviousMessageHandler);
        WindowTest::TearDown();
    }

    Action NextAction(Expectation& expected);
    Action Release(Expectation& expected);
    Action Chord(Expectation& expected);
    Action EditField(Expectation& expected);
    Action ClickButton(TButton* button, Expectation& expected);
    Action OtherButtonOnButton(Expectation& expected);
    Action DoubleClick(Expectation& expected);
    Action ReshapeWindow(Expectation& expected);

    // The point a release at `at` (paint box pixels) enters, if any.
    void ExpectRelease(QPoint at, Expectation& expected);
    // The zoom field as Disegna and Approssima read it: false when its text
    // stops the command.
    bool ExpectZoomRead(Expectation& expected);

    ::testing::AssertionResult Consistent(const Expectation& expected, std::size_t errorsBefore);

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    QPoint PointOnPlot();
    QPoint ReleasePoint(QPoint press);
    Qt::MouseButton AnyButton();
    Qt::KeyboardModifiers AnyModifiers();
    std::optional<Delivery> AnyDelivery(std::initializer_list<QPoint> points)
    {
        return DeliveryFor(Box(), Chance(0.5) ? Delivery::Widget : Delivery::Window, points);
    }
    QWidget* Box() const { return WidgetOf(*form->PaintBox1); }
    std::string StateText() const;
    MemorySurface CanvasCopy() const;

    SoakRandom random;
    // What the window must show.
    std::vector<WorldPos> points;
    bool presetMode = true;
    // Edit2 holds what the user typed there, not the degree, until the
    // program writes it again.
    bool degreeTyped = false;
    std::vector<int> usedColumns;

    // For the summary.
    std::map<std::string, int> errorCounts;
    int sweeps = 0;
    int literalSweeps = 0;  // sweeps checked against the plain one
    int fullTables = 0;
};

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

MemorySurface RandomUse::CanvasCopy() const
{
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    MemorySurface copy(canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            copy.SetPixel(x, y, canvas.Pixel(x, y));
    return copy;
}

void RandomUse::ExpectRelease(QPoint at, Expectation& expected)
{
    if (at.x() >= 0 && at.x() < form->PaintBox1->Width())
        usedColumns.push_back(at.x());
    if (Plot.Zoom == 0) {
        expected.errors.push_back(ZeroDivide);
        return;
    }
    const WorldPos point = ScreenToWorld(Plot, at.x(), at.y());
    const bool repeated =
        std::any_of(points.begin(), points.end(), [&](const WorldPos& p) { return p.x == point.x; });
    if (repeated || points.size() == static_cast<std::size_t>(PointCapacity))
        return;
    points.push_back(point);
    degreeTyped = false;
    if (points.size() == static_cast<std::size_t>(PointCapacity))
        ++fullTables;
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
        degreeTyped = true;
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

bool RandomUse::ExpectZoomRead(Expectation& expected)
{
    const std::string zoom = form->Edit3->Text();
    if (zoom.empty())
        return true;
    if (!IsInteger(zoom)) {
        expected.errors.push_back(ConversionError(zoom));
        return false;
    }
    expected.zoom = StrToInt(zoom);
    return true;
}

Action RandomUse::ClickButton(TButton* button, Expectation& expected)
{
    const std::string description = "click " + button->Name() + " \"" + button->Caption() + "\" (zoom field " +
                                    Quoted(form->Edit3->Text()) + ", colour fields " + Quoted(form->Edit4->Text()) +
                                    " " + Quoted(form->Edit5->Text()) + " " + Quoted(form->Edit6->Text()) + ", " +
                                    StateText() + ")";
    const auto sweepOrNot = [&](Curve curve) {
        if (expected.sweep) {
            ++sweeps;
            expected.sweptOnto = CanvasCopy();
            expected.curve = curve;
        } else {
            expected.picture = ImageOf(*form->PaintBox1->Canvas());
        }
    };
    if (button == form->Button1) {
        expected.sweep = ExpectZoomRead(expected);
        const std::string colours[] = {form->Edit4->Text(), form->Edit5->Text(), form->Edit6->Text()};
        // Read in order while they hold integers; one that does not stops
        // the command, the ones before it stored.
        if (expected.sweep && std::none_of(std::begin(colours), std::end(colours), [](auto& c) { return c.empty(); }))
            for (std::size_t i = 0; i < 3 && expected.sweep; ++i) {
                if (IsInteger(colours[i])) {
                    expected.colour[i] = StrToInt(colours[i]);
                } else {
                    expected.errors.push_back(ConversionError(colours[i]));
                    expected.sweep = false;
                }
            }
        sweepOrNot(Curve::Preset);
    } else if (button == form->Button2) {
        // Nothing at all without points; the zoom is read first, then the
        // colour drawn.
        expected.sweep = Plot.PointCount > 0 && ExpectZoomRead(expected);
        expected.randomColour = expected.sweep;
        sweepOrNot(Curve::Lagrange);
    } else if (button == form->Button3) {
        points.clear();
        degreeTyped = false;
        expected.emptyPlot = true;
    } else {
        presetMode = !presetMode;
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

::testing::AssertionResult RandomUse::Consistent(const Expectation& expected, std::size_t errorsBefore)
{
    const std::vector<std::string> reported(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
    const bool sweepError =
        expected.sweep && reported.size() == 1 &&
        std::any_of(std::begin(MathsErrors), std::end(MathsErrors), [&](const char* e) { return reported[0] == e; });
    if (reported != expected.errors && !sweepError) {
        auto failure = ::testing::AssertionFailure() << "the error report got";
        for (const std::string& text : reported)
            failure << " " << Quoted(text);
        failure << (reported.empty() ? " nothing" : "") << "; expected";
        for (const std::string& text : expected.errors)
            failure << " " << Quoted(text);
        return failure << (expected.errors.empty() ? " nothing" : "")
                       << (expected.sweep ? " (or one maths error of the sweep)" : "");
    }

    const int count = Plot.PointCount;
    if (count < 0 || count > PointCapacity)
        return ::testing::AssertionFailure() << "PointCount is " << count;
    if (static_cast<std::size_t>(count) != points.size())
        return ::testing::AssertionFailure() << "PointCount is " << count << ", " << points.size()
                                             << " points were entered";
    for (int k = 0; k < count; ++k) {
        const WorldPos& p = points[static_cast<std::size_t>(k)];
        if (Plot.PointX[k] != p.x || Plot.PointY[k] != p.y)
            return ::testing::AssertionFailure()
                   << "point " << k << " is (" << FloatToStr(Plot.PointX[k]) << ", " << FloatToStr(Plot.PointY[k])
                   << "), entered was (" << FloatToStr(p.x) << ", " << FloatToStr(p.y) << ")";
        for (int j = 0; j < k; ++j)
            if (Plot.PointX[j] == Plot.PointX[k])
                return ::testing::AssertionFailure() << "points " << j << " and " << k << " share the abscissa "
                                                     << FloatToStr(Plot.PointX[k]);
    }
    for (const TListBox* list : {form->ListBox1, form->ListBox2}) {
        const TStrings& items = *list->Items();
        if (items.Count() != count)
            return ::testing::AssertionFailure() << list->Name() << " holds " << items.Count() << " lines for "
                                                 << count << " points";
        for (int k = 0; k < count; ++k) {
            const std::string wanted = FloatToStr(list == form->ListBox1 ? Plot.PointX[k] : Plot.PointY[k]);
            if (items.Strings(k) != wanted)
                return ::testing::AssertionFailure() << list->Name() << " line " << k << " is "
                                                     << Quoted(items.Strings(k)) << ", not " << Quoted(wanted);
        }
    }
    const std::string pointsText = count == 0 ? "" : FloatToStr(count);
    if (form->Edit1->Text() != pointsText)
        return ::testing::AssertionFailure() << "Edit1 holds " << Quoted(form->Edit1->Text()) << " for " << count
                                             << " points";
    const std::string degreeText = count == 0 ? "" : IntToStr(count - 1);
    if (!degreeTyped && form->Edit2->Text() != degreeText)
        return ::testing::AssertionFailure() << "Edit2 holds " << Quoted(form->Edit2->Text()) << " for " << count
                                             << " points";

    if (Plot.PresetMode != presetMode)
        return ::testing::AssertionFailure() << "the mode is " << (Plot.PresetMode ? "preset" : "points");
    const std::string caption = presetMode ? "Funzione Preimpostata" : "Polinomio per Punti";
    if (form->Button4->Caption() != caption)
        return ::testing::AssertionFailure() << "Button4 reads " << Quoted(form->Button4->Caption()) << " in the "
                                             << (presetMode ? "preset" : "points") << " mode";
    if (Plot.Zoom != expected.zoom)
        return ::testing::AssertionFailure() << "the zoom is " << Plot.Zoom << ", not " << expected.zoom;
    const std::array<std::int32_t, 3> colour = {Plot.Red, Plot.Green, Plot.Blue};
    const bool colourRight = expected.randomColour
                                 ? std::all_of(colour.begin(), colour.end(), [](auto c) { return 0 <= c && c <= 254; })
                                 : colour == expected.colour;
    if (!colourRight) {
        auto failure = ::testing::AssertionFailure()
                       << "the colour is " << colour[0] << ", " << colour[1] << ", " << colour[2];
        if (expected.randomColour)
            return failure << ", not three of Random(255)";
        return failure << ", not " << expected.colour[0] << ", " << expected.colour[1] << ", " << expected.colour[2];
    }
    if (expected.field && expected.field->Text() != expected.fieldText)
        return ::testing::AssertionFailure() << expected.field->Name() << " holds " << Quoted(expected.field->Text())
                                             << ", not " << Quoted(expected.fieldText);
    if (expected.picture && ImageOf(*form->PaintBox1->Canvas()) != *expected.picture)
        return ::testing::AssertionFailure() << "the plot was drawn on";
    if (expected.sweptOnto) {
        MemorySurface drawn = *expected.sweptOnto;
        const bool literal = LiteralSweepIsQuick(Plot, expected.curve);
        if (literal) {
            ++literalSweeps;
            const OracleResult result = LiteralSweep(drawn, Plot, expected.curve, OracleFaults::DropSample);
            const std::vector<std::string> ended =
                result.completed ? std::vector<std::string>{} : std::vector<std::string>{result.error + "."};
            if (reported != ended)
                return ::testing::AssertionFailure() << "the sweep written out plainly "
                                                     << (result.completed ? "ends without an error"
                                                                          : "ends with " + Quoted(result.error));
        } else {
            try {
                SweepCurve(drawn, Plot, expected.curve);
            } catch (const Exception&) {
                // It ended as the window's did, with the pixels before the error.
            }
        }
        if (auto same = CanvasMatches(drawn); !same)
            return ::testing::AssertionFailure() << "the plot is not what the sweep "
                                                 << (literal ? "written out plainly " : "") << "draws: "
                                                 << same.message();
    }
    if (expected.emptyPlot) {
        if (auto empty = CanvasMatches(EmptyPlot()); !empty)
            return ::testing::AssertionFailure() << "after Cancella the plot is not empty: " << empty.message();
    }
    if (!WidgetOf(*form)->isVisible())
        return ::testing::AssertionFailure() << "the window is gone";
    const TPaintBox& box = *form->PaintBox1;
    if (box.Left() != PlotLeft || box.Top() != PlotTop || box.Width() != PlotWidth || box.Height() != PlotHeight ||
        box.Canvas()->Width() != PlotWidth || box.Canvas()->Height() != PlotHeight)
        return ::testing::AssertionFailure() << "the plot is at " << box.Left() << ", " << box.Top() << ", "
                                             << box.Width() << " x " << box.Height() << ", its canvas "
                                             << box.Canvas()->Width() << " x " << box.Canvas()->Height();
    return ::testing::AssertionSuccess();
}

TEST_P(RandomUse, KeepsTheWindowConsistent)
{
    const std::uint64_t seed = GetParam();
    const int actions = SoakActions();
    const bool trace = SoakTrace();
    const std::string replay = "SOAK_SEED=" + std::to_string(seed) + " SOAK_ACTIONS=" + std::to_string(actions);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", replay with " + replay + " SOAK_TRACE=1");
    // Printed first, so that a run the process does not survive names it too.
    std::cout << "random use, seed " << seed << ", " << actions << " actions (" << replay << ")" << std::endl;

    random.seed(seed);
    OpenWindow();
    // As the window starts: zoom 10, the colour 100, 20, 70, no points.
    Expectation atStart;
    atStart.zoom = 10;
    atStart.colour = {100, 20, 70};
    ASSERT_TRUE(Consistent(atStart, 0));

    using Clock = std::chrono::steady_clock;
    Clock::duration slowest{};
    std::string slowestAction;
    std::deque<std::string> recent;
    for (int i = 0; i < actions; ++i) {
        Expectation expected;
        const std::size_t errorsBefore = errors.size();
        const Action action = NextAction(expected);
        const std::string numbered = (std::ostringstream() << "#" << i << " " << action.description).str();
        if (trace)
            std::cout << numbered << std::endl;

        const Clock::time_point start = Clock::now();
        action.perform();
        QApplication::processEvents();
        const Clock::duration took = Clock::now() - start;
        if (took > slowest) {
            slowest = took;
            slowestAction = numbered;
        }
        for (std::size_t e = errorsBefore; e < errors.size(); ++e)
            ++errorCounts[errors[e].substr(0, 1) == "'" ? "'...' is not a valid integer value." : errors[e]];

        if (const ::testing::AssertionResult consistent = Consistent(expected, errorsBefore); !consistent) {
            std::ostringstream before;
            for (const std::string& line : recent)
                before << "\n  " << line;
            FAIL() << "after action " << numbered << ":\n" << consistent.message() << "\nthe actions before it:"
                   << before.str();
        }
        recent.push_back(numbered);
        if (recent.size() > 12)
            recent.pop_front();
    }

    std::cout << "seed " << seed << ": " << actions << " actions, " << sweeps << " sweeps (" << literalSweeps
              << " against the sweep written out plainly), the table full " << fullTables
              << " times; slowest action " << std::chrono::duration<double, std::milli>(slowest).count()
              << " ms: " << slowestAction << "\n";
    for (const auto& [text, n] : errorCounts)
        std::cout << "  " << n << " x " << text << "\n";
    std::cout.flush();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(SoakSeeds()),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });
