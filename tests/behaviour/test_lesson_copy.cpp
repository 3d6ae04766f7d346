// "Copia" and "Copia LaTeX": the polynomial on the clipboard, as plain text
// and as a LaTeX formula, said to a screen reader; a list's line by Ctrl+C.
#include "LessonFixture.h"

class LessonCopy : public LessonFixture {};

TEST_F(LessonCopy, ThePolynomialAsTextAndAsLatex)
{
    OpenAtZoomTwo();
    struct Case {
        std::vector<Pixel> points;
        std::string text, latex;
    };
    // At zoom 2, column c is x = (c - 184.5) / 2 and row r is y = (172.5 - r) / 2.
    const Case cases[] = {
        {{}, "p(x) = 0", "p(x) = 0"},
        {{{184, 172}}, "p(x) = 0.25", "p(x) = 0.25"},
        // Through (-0.25, 0.25) and (0.75, 2.25): 0.75 + 2x.
        {{{184, 172}, {186, 168}}, "p(x) = 0.75 + 2*x", "p(x) = 0.75 + 2 x"},
        // Through (-0.25, 0.25), (0.75, 1.25), (1.75, 0.25): 0.6875 + 1.5x - x^2.
        {{{184, 172}, {186, 170}, {188, 172}}, "p(x) = 0.6875 + 1.5*x - 1*x^2", "p(x) = 0.6875 + 1.5 x - 1 x^{2}"},
    };
    for (const Case& c : cases) {
        Click(form->Button3);
        for (const Pixel& p : c.points)
            EnterAt(p.x, p.y);
        SCOPED_TRACE(c.text);
        announcements.clear();
        LessonClick(lesson->CopyButton);
        EXPECT_EQ(Clipboard(), c.text);
        LessonClick(lesson->CopyLatexButton);
        EXPECT_EQ(Clipboard(), c.latex);
        EXPECT_EQ(announcements, (std::vector<std::string>{"Polinomio copiato negli appunti.",
                                                           "Polinomio copiato negli appunti in LaTeX."}));
    }
}

TEST_F(LessonCopy, AnyValueByItsLine)
{
    OpenAtZoomTwo();
    EnterTheLine();
    ASSERT_TRUE(SetFocus(*lesson->DifferencesList));
    LessonKey(NullKey::End);
    LessonKey(NullKey::C, Held(ssCtrl));
    EXPECT_EQ(Clipboard(), "f[x0, x1] = 2");
    ASSERT_TRUE(SetFocus(*lesson->PowerList));
    LessonKey(NullKey::End);
    LessonKey(NullKey::C, Held(ssCtrl));
    EXPECT_EQ(Clipboard(), "a1 = 2");
}
