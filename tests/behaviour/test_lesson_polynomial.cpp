// "Il polinomio": the divided differences, the Newton form's and the power
// form's coefficients of the table in either mode, each worked out here by
// hand for points whose coordinates are exact in binary.
#include "Curves.h"
#include "LessonFixture.h"

class LessonPolynomialSection : public LessonFixture {};

TEST_F(LessonPolynomialSection, ShowsTheTableOfEachPointSet)
{
    OpenAtZoomTwo();
    struct Case {
        const char* name;
        std::vector<Pixel> points;  // at zoom 2: x = (c - 184.5) / 2, y = (172.5 - r) / 2
        std::vector<std::string> differences, newton, power;
    };
    const Case cases[] = {
        {"none", {}, {"Nessun punto inserito."}, {}, {}},
        {"one", {{184, 172}}, {"f[x0] = 0.25"}, {"b0 = 0.25"}, {"a0 = 0.25"}},
        // (-0.25, 0.25), (0.75, 2.25): 0.25 + 2 (x + 0.25) = 0.75 + 2x.
        {"a line",
         {{184, 172}, {186, 168}},
         {"f[x0] = 0.25", "f[x1] = 2.25", "f[x0, x1] = 2"},
         {"b0 = 0.25", "b1 = 2"},
         {"a0 = 0.75", "a1 = 2"}},
        // (-0.25, 0.25), (0.75, 1.25), (1.75, 0.25): slopes 1 and -1, then -1;
        // 0.25 + (x + 0.25) - (x + 0.25)(x - 0.75) = 0.6875 + 1.5x - x^2.
        {"a parabola",
         {{184, 172}, {186, 170}, {188, 172}},
         {"f[x0] = 0.25", "f[x1] = 1.25", "f[x0, x1] = 1", "f[x2] = 0.25", "f[x1, x2] = -1", "f[x0, …, x2] = -1"},
         {"b0 = 0.25", "b1 = 1", "b2 = -1"},
         {"a0 = 0.6875", "a1 = 1.5", "a2 = -1"}},
        // A horizontal line: the higher differences vanish.
        {"a constant",
         {{180, 170}, {190, 170}, {200, 170}},
         {"f[x0] = 1.25", "f[x1] = 1.25", "f[x0, x1] = 0", "f[x2] = 1.25", "f[x1, x2] = 0", "f[x0, …, x2] = 0"},
         {"b0 = 1.25", "b1 = 0", "b2 = 0"},
         {"a0 = 1.25", "a1 = 0", "a2 = 0"}},
    };
    const auto tail = [](const std::vector<std::string>& lines) {
        return std::vector<std::string>(lines.begin() + 1, lines.end());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(form->Button3);
        for (const Pixel& p : c.points)
            EnterAt(p.x, p.y);
        EXPECT_EQ(Lines(lesson->DifferencesList), c.differences);
        // The whole form first, then its coefficients.
        const std::vector<std::string> newton = Lines(lesson->NewtonList), power = Lines(lesson->PowerList);
        ASSERT_FALSE(newton.empty() || power.empty());
        EXPECT_EQ(newton.front().rfind("p(x) = ", 0), 0u) << newton.front();
        EXPECT_EQ(power.front().rfind("p(x) = ", 0), 0u) << power.front();
        EXPECT_EQ(tail(newton), c.newton);
        EXPECT_EQ(tail(power), c.power);
    }
}

TEST_F(LessonPolynomialSection, WithThePresetFunctionItIsTheSinesDoubles)
{
    OpenBoth();
    MainKey(NullKey::F1);
    ASSERT_TRUE(Plot.PresetMode);
    EnterAt(100, 100);
    EnterAt(200, 10);
    const double x0 = -8.45, x1 = 1.55;
    const auto text = [](double v) { return MakeExactNumber(ExactOf(v)).Text; };
    EXPECT_EQ(Lines(lesson->DifferencesList)[0], "f[x0] = " + text(PresetValue(x0)));
    EXPECT_EQ(Lines(lesson->DifferencesList)[1], "f[x1] = " + text(PresetValue(x1)));
    EXPECT_EQ(Lines(lesson->PointsList), (std::vector<std::string>{"l0: x0 = " + text(x0), "l1: x1 = " + text(x1)}));
    // In points mode the same abscissae carry the clicked ordinates.
    Click(form->Button4);
    ASSERT_FALSE(Plot.PresetMode);
    EXPECT_EQ(Lines(lesson->DifferencesList)[0], "f[x0] = 7.25");
    EXPECT_EQ(Lines(lesson->DifferencesList)[1], "f[x1] = 16.25");
}
