// "Nodi equispaziati" and "Nodi di Čebyšëv": the table cleared as
// "Cancella" clears it, then n points entered across the plot's visible
// width as releases of the mouse there would enter them; a bad n, or two
// nodes in one column, refused with an error box and the table kept.
#include <cmath>

#include "Convert.h"
#include "LessonFixture.h"

class LessonNodes : public LessonFixture {
protected:
    // The point a release at column c enters, on the sine's pixel there, at
    // zoom 10, worked out here from the mapping's definition.
    static std::pair<std::string, std::string> PointAtColumn(int c)
    {
        const double x = -(184.5 - c) / 10;
        const double row = std::nearbyint(172 - 10 * std::sin(x));  // ties to even, as pixels are rounded
        return {FloatToStr(x), FloatToStr((172.5 - row) / 10)};
    }

    void ExpectPointsAtColumns(const std::vector<int>& columns)
    {
        std::vector<std::string> xs, ys;
        for (int c : columns) {
            const auto [x, y] = PointAtColumn(c);
            xs.push_back(x);
            ys.push_back(y);
        }
        EXPECT_EQ(Lines(form->ListBox1), xs);
        EXPECT_EQ(Lines(form->ListBox2), ys);
        EXPECT_EQ(form->Edit1->Text(), std::to_string(columns.size()));
        EXPECT_EQ(form->Edit2->Text(), std::to_string(columns.size() - 1));
    }
};

TEST_F(LessonNodes, EnterNAtTheColumnsNearestTheirAbscissae)
{
    OpenBoth();
    MainKey(NullKey::F1);
    EnterAt(10, 10);  // cleared first, as by "Cancella"
    struct Case {
        TButton* TForm2::*button;
        const char* n;
        std::vector<int> columns;
    };
    // Equispaced: columns k * 368 / (n - 1); Chebyshev: 183.5 + 184 cos((2j + 1) pi / 2n)
    // rounded (the plot's centre is at 184, its ends' abscissae -18.45 and 18.35).
    const Case cases[] = {
        {&TForm2::EquispacedButton, "5", {0, 92, 184, 276, 368}},
        {&TForm2::EquispacedButton, "1", {184}},
        {&TForm2::EquispacedButton, "2", {0, 368}},
        {&TForm2::ChebyshevButton, "5", {9, 75, 184, 292, 358}},
        {&TForm2::ChebyshevButton, "1", {184}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.n) + (c.button == &TForm2::EquispacedButton ? " equispaced" : " Chebyshev"));
        announcements.clear();
        LessonType(lesson->CountEdit, c.n);
        LessonClick(lesson.get()->*c.button);
        EXPECT_TRUE(errors.empty());
        ExpectPointsAtColumns(c.columns);
        // Announced one by one, as releases are, then the lesson's one change.
        ASSERT_EQ(announcements.size(), c.columns.size() + 1);
        EXPECT_EQ(announcements[0].rfind("Punto 1 inserito", 0), 0u) << announcements[0];
        EXPECT_EQ(announcements.back().rfind("Lezione", 0), 0u) << announcements.back();
        EXPECT_EQ(Lines(lesson->PointsList).size(), c.columns.size());
    }
}

TEST_F(LessonNodes, FiftyOneEquispacedNodesFillTheTable)
{
    OpenBoth();
    MainKey(NullKey::F1);
    LessonType(lesson->CountEdit, "51");
    LessonClick(lesson->EquispacedButton);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Plot.PointCount, 51);
    EXPECT_EQ(FirstLine(form->ListBox1), "-18.45");
    EXPECT_EQ(Lines(form->ListBox1).back(), "18.35");
    EXPECT_EQ(Lines(lesson->PointsList).size(), 51u);
}

TEST_F(LessonNodes, ABadNOrTwoNodesInOneColumnLoseNothing)
{
    OpenBoth();
    MainKey(NullKey::F1);
    EnterAt(100, 100);
    EnterAt(200, 150);
    const std::vector<std::string> xs = Lines(form->ListBox1), ys = Lines(form->ListBox2);
    const std::vector<std::string> differences = Lines(lesson->DifferencesList);
    const std::string range = "Il numero dei nodi n deve essere un intero da 1 a 51, non ";
    struct Case {
        TButton* TForm2::*button;
        const char* n;
        std::string error;
    };
    const Case cases[] = {
        {&TForm2::EquispacedButton, "abc", "'abc' is not a valid integer value."},
        {&TForm2::ChebyshevButton, "", "'' is not a valid integer value."},
        {&TForm2::EquispacedButton, "0", range + "0."},
        {&TForm2::ChebyshevButton, "-3", range + "-3."},
        {&TForm2::EquispacedButton, "52", range + "52."},
        {&TForm2::EquispacedButton, "4000000000", "'4000000000' is not a valid integer value."},
        // Chebyshev's nodes crowd at the ends: 51 of them share the first column.
        {&TForm2::ChebyshevButton, "51",
         "Nodi di Čebyšëv: con n = 51 due nodi cadono nella colonna 0 del grafico. Nessun nodo inserito; i "
         "punti restano quelli di prima."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        errors.clear();
        LessonType(lesson->CountEdit, c.n);
        LessonClick(lesson.get()->*c.button);
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_EQ(Lines(form->ListBox1), xs);
        EXPECT_EQ(Lines(form->ListBox2), ys);
        EXPECT_EQ(Plot.PointCount, 2);
        EXPECT_EQ(form->Edit1->Text(), "2");
        EXPECT_EQ(Lines(lesson->DifferencesList), differences);
    }
}

TEST_F(LessonNodes, AtZoomZeroTheyAreRefusedAndTheLessonGoesOn)
{
    OpenBoth();
    MainKey(NullKey::F1);
    EnterAt(100, 100);
    ZoomTo(0);
    errors.clear();
    LessonClick(lesson->EquispacedButton);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(Plot.PointCount, 1);
    EXPECT_EQ(Lines(form->ListBox1), std::vector<std::string>{"-8.45"});
    // The lesson still shows the table it has.
    EXPECT_EQ(Lines(lesson->PointsList).size(), 1u);
}
