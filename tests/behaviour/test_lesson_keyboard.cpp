// The lesson by keyboard and screen reader: every control in the tab
// order with a name, a point chosen from the keyboard and its basis read at
// the crosshair, the plots described.
#include "Convert.h"
#include "LessonFixture.h"

class LessonKeyboard : public LessonFixture {};

TEST_F(LessonKeyboard, TabVisitsEveryControlAndEachHasAName)
{
    OpenBoth();
    MainKey(NullKey::F1);
    const TForm2& l = *lesson;
    const std::vector<TControl*> order = {
        l.DifferencesList, l.NewtonList, l.PowerList,  l.CopyButton,       l.CopyLatexButton, l.PointsList,
        l.BasisValueList,  l.MaximaList, l.CountEdit,  l.EquispacedButton, l.ChebyshevButton, l.PrecisionList,
        l.BasisPlot,       l.ErrorPlot,  l.DifferencesList,
    };
    EXPECT_EQ(FocusedControl(*lesson), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        LessonKey(NullKey::Tab);
        EXPECT_EQ(FocusedControl(*lesson), order[i]) << "after " << order[i - 1]->Name();
    }
    for (TControl* control : order)
        EXPECT_FALSE(ReadName(*control).empty()) << control->Name();
    EXPECT_EQ(ReadName(*l.DifferencesList), "Differenze divise");
    EXPECT_EQ(ReadName(*l.CountEdit), "I nodi: n");
    EXPECT_EQ(RoleOf(*l.ErrorPlot), AccessibleRole::Chart);
    EXPECT_FALSE(ReadDescription(*l.ErrorPlot).empty());
    EXPECT_FALSE(ReadDescription(*l.BasisPlot).empty());
}

TEST_F(LessonKeyboard, APointChosenByKeyIsReadAtTheCrosshair)
{
    OpenAtZoomTwo();
    // Through (-0.25, 0.25) and (0.75, 2.25): l0(x) = 0.75 - x, l1(x) = x + 0.25.
    EnterTheLine();
    EXPECT_EQ(Lines(lesson->BasisValueList), std::vector<std::string>{"Scegli un punto nella lista."});
    ASSERT_TRUE(SetFocus(*lesson->PointsList));
    LessonKey(NullKey::Home);
    ASSERT_EQ(lesson->PointsList->ItemIndex(), 0);
    // The reading's abscissa, and l0 there worked out from it.
    const auto valueAt = [this](int chosen) {
        const std::string line = FirstLine(lesson->BasisValueList);
        const std::size_t at = line.rfind(" a x = ");
        EXPECT_NE(at, std::string::npos) << line;
        const double x = std::stod(line.substr(at + 7));
        const double value = chosen == 0 ? 0.75 - x : x + 0.25;
        std::string expected = chosen == 0 ? "l0" : "l1";
        expected += "(x) = " + FloatToStr(value);
        return std::pair(line.substr(0, at), expected);
    };
    {
        const auto [shown, expected] = valueAt(0);
        EXPECT_EQ(shown, expected);
    }
    LessonKey(NullKey::Down);
    ASSERT_EQ(lesson->PointsList->ItemIndex(), 1);
    {
        const auto [shown, expected] = valueAt(1);
        EXPECT_EQ(shown, expected);
    }
    // The crosshair ten columns to the right, and Space: read there.
    const std::string before = FirstLine(lesson->BasisValueList);
    ASSERT_TRUE(SetFocus(*lesson->BasisPlot));
    LessonKey(NullKey::Right, Held(ssShift));
    LessonKey(NullKey::Space);
    EXPECT_NE(FirstLine(lesson->BasisValueList), before);
    // Column 100 of the 180 stands for main column floor(100 * 369 / 180) = 205,
    // x = (205 - 184.5) / 2, as the basis plot draws it.
    const std::string line = FirstLine(lesson->BasisValueList);
    EXPECT_EQ(line.substr(line.rfind(" a x = ")), " a x = 10.25") << line;
    {
        const auto [shown, expected] = valueAt(1);
        EXPECT_EQ(shown, expected);
    }
    EXPECT_TRUE(errors.empty());
}
