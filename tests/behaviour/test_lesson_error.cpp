// "L'errore" and "La precisione": the maxima of the error, its bound and the
// rounding floor with the preset function, the Lebesgue constant and the
// digits it costs with the clicked points, worked out here where they are
// plain: the plot's visible columns at zoom 2 run from x = -92.25 to 91.75.
#include "LessonFixture.h"

class LessonErrorSection : public LessonFixture {};

TEST_F(LessonErrorSection, TheLebesgueConstantOfTheClickedPoints)
{
    OpenAtZoomTwo();
    EXPECT_EQ(Lines(lesson->MaximaList), std::vector<std::string>{"Nessun punto inserito."});
    // Through x0 = -0.25 and x1 = 0.75: l0 + l1 at x is |x - 0.75| + |x + 0.25|,
    // largest at the first column: 93 + 92.
    EnterTheLine();
    EXPECT_EQ(Lines(lesson->MaximaList), std::vector<std::string>{"Costante di Lebesgue (viola), max Σ|li(x)|: 185"});
    const std::vector<std::string> precision = Lines(lesson->PrecisionList);
    ASSERT_FALSE(precision.empty());
    // log10(185) = 2.26717172840301380159...
    EXPECT_EQ(precision.back(), "Cifre perse, log10 della costante di Lebesgue: 2.2671717284030138");
    EXPECT_EQ(announcements.back(), "Lezione: costante di Lebesgue 185.");
    EXPECT_NE(ReadDescription(*lesson->ErrorPlot), "");
}

TEST_F(LessonErrorSection, TheErrorItsBoundAndTheFloorWithThePresetFunction)
{
    OpenAtZoomTwo(false);
    ASSERT_TRUE(Plot.PresetMode);
    // One point, x0 = -0.25: the bound |x - x0| / 1! is largest at the last
    // column, 91.75 + 0.25; the floor is 2^-53 times a Lebesgue function of 1.
    EnterAt(184, 172);
    const std::vector<std::string> maxima = Lines(lesson->MaximaList);
    ASSERT_EQ(maxima.size(), 3u);
    EXPECT_EQ(maxima[0].rfind("Errore (rosso), max |sin x - p(x)|: ", 0), 0u) << maxima[0];
    EXPECT_EQ(maxima[1], "Limite (blu), max |ω(x)|/n!: 92");
    EXPECT_EQ(maxima[2], "Arrotondamento (verde), max u·Σ|li(x)|: 1.1102230246251565E-16");
    EXPECT_EQ(announcements.back().rfind("Lezione: errore massimo ", 0), 0u) << announcements.back();
}
