#pragma once
// Long random use of the real window (test_random_use.cpp): the actions are
// drawn in RandomActions.cpp, what they must leave is worked out by
// ExpectedWindow, and WindowCheck.cpp holds the window against it.
#include <QPoint>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ExpectedWindow.h"
#include "FieldTexts.h"
#include "UserInput.h"
#include "WindowFixture.h"

enum class SweepReference { Literal, Plain, None };

struct Action {
    std::string description;
    std::function<void()> perform;  // the user's events
};

class RandomUse : public WindowTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The generator: the next action, and what it must leave.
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

    // The checker: whether the window shows what it must after the action,
    // given the errors reported from `errorsBefore` on.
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
    QWidget* Box() const;
    std::string StateText() const;

    SoakRandom random;
    ExpectedWindow window;
    std::vector<int> usedColumns;

    // For the summary.
    std::map<std::string, int> errorCounts;
    int sweeps = 0;
    // Sweeps checked against the literal sweep, the plain one, or neither.
    std::array<int, 3> referenceSweeps{};
};
