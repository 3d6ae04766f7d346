// The lesson's window: hidden at start, opened and brought to the front by
// F1 from wherever the main window's focus is, closed by Escape from
// wherever its own is, the main window going on as before.
#include "LessonFixture.h"

class LessonOpening : public LessonFixture {};

TEST_F(LessonOpening, IsHiddenUntilF1FromAnyControlOfTheMainWindow)
{
    OpenBoth();
    EXPECT_EQ(lesson->Caption(), "Lezione");
    EXPECT_EQ(WindowCount(), 2);
    // Every stop of the main window's tab order, the plot among them.
    for (TControl* control : FocusOrder(*form)) {
        if (!SetFocus(*control))
            continue;  // the disabled point counter
        lesson->Close();
        ASSERT_FALSE(lesson->Visible());
        MainKey(NullKey::F1);
        EXPECT_TRUE(lesson->Visible()) << "F1 on " << control->Name();
        EXPECT_EQ(FrontWindow(), lesson.get()) << "F1 on " << control->Name();
        EXPECT_EQ(FocusedControl(*form), control) << "the main window keeps its focus";
    }
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LessonOpening, F1BringsAnOpenLessonBackToTheFront)
{
    OpenBoth();
    MainKey(NullKey::F1);
    form->BringToFront();
    ASSERT_EQ(FrontWindow(), form.get());
    MainKey(NullKey::F1);
    EXPECT_EQ(FrontWindow(), lesson.get());
    // And F1 in the lesson itself leaves it open, in front.
    LessonKey(NullKey::F1);
    EXPECT_TRUE(lesson->Visible());
    EXPECT_EQ(FrontWindow(), lesson.get());
}

TEST_F(LessonOpening, EscapeFromAnyControlClosesItAndNotTheMainWindow)
{
    OpenBoth();
    for (TControl* control : FocusOrder(*lesson)) {
        MainKey(NullKey::F1);
        ASSERT_TRUE(SetFocus(*control)) << control->Name();
        LessonKey(NullKey::Escape);
        EXPECT_FALSE(lesson->Visible()) << "Escape on " << control->Name();
    }
    // Escape in the main window is the main window's as before: nothing.
    MainKey(NullKey::Escape);
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(lesson->Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LessonOpening, OtherKeysInTheMainWindowDoNotOpenIt)
{
    OpenBoth();
    FocusPlot();
    for (NullKey key : {NullKey::Return, NullKey::Space, NullKey::Escape, NullKey::Tab})
        MainKey(key);
    EXPECT_FALSE(lesson->Visible());
    // Return entered a point, as ever; Space at the same pixel was refused.
    EXPECT_EQ(Plot.PointCount, 1);
}

TEST_F(LessonOpening, OpensOnWhatTheMainWindowShowsNow)
{
    OpenBoth();
    // Points entered while it is closed are worked out when it opens.
    ZoomTo(2);
    Click(form->Button4);  // "Polinomio per Punti": the clicked ordinates
    EnterTheLine();
    const std::vector<std::string> before = Lines(lesson->DifferencesList);
    MainKey(NullKey::F1);
    EXPECT_NE(Lines(lesson->DifferencesList), before);
    EXPECT_EQ(Lines(lesson->DifferencesList),
              (std::vector<std::string>{"f[x0] = 0.25", "f[x1] = 2.25", "f[x0, x1] = 2"}));
}
