// The lesson follows the main window while it is open: every point entered,
// "Cancella", the toggle and the zoom change what it shows at once, and the
// change is announced; what the main window itself shows and tells stays as
// it was.
#include "Curves.h"
#include "LessonFixture.h"

class LessonFollowing : public LessonFixture {};

TEST_F(LessonFollowing, EachPointCancellaAndTheToggleShowAtOnce)
{
    OpenAtZoomTwo();
    EXPECT_EQ(Lines(lesson->DifferencesList), std::vector<std::string>{"Nessun punto inserito."});
    EXPECT_EQ(Lines(lesson->PointsList), std::vector<std::string>{});

    // (-0.25, 0.25) and (0.75, 2.25) at zoom 2: the line 0.75 + 2x.
    EnterAt(184, 172);
    EXPECT_EQ(Lines(lesson->DifferencesList), std::vector<std::string>{"f[x0] = 0.25"});
    EnterAt(186, 168);
    EXPECT_EQ(Lines(lesson->DifferencesList),
              (std::vector<std::string>{"f[x0] = 0.25", "f[x1] = 2.25", "f[x0, x1] = 2"}));
    EXPECT_EQ(Lines(lesson->PowerList).size(), 3u);
    EXPECT_EQ(Lines(lesson->PointsList), (std::vector<std::string>{"l0: x0 = -0.25", "l1: x1 = 0.75"}));

    // The toggle: the sine's doubles at the same abscissae.
    Click(form->Button4);
    ASSERT_TRUE(Plot.PresetMode);
    EXPECT_EQ(FirstLine(lesson->DifferencesList), "f[x0] = " + MakeExactNumber(ExactOf(PresetValue(-0.25))).Text);
    Click(form->Button4);
    EXPECT_EQ(FirstLine(lesson->DifferencesList), "f[x0] = 0.25");

    Click(form->Button3);
    EXPECT_EQ(Lines(lesson->DifferencesList), std::vector<std::string>{"Nessun punto inserito."});
    EXPECT_EQ(Lines(lesson->PointsList), std::vector<std::string>{});
    EXPECT_TRUE(errors.empty());
}

TEST_F(LessonFollowing, TheZoomMovesTheAbscissaeItReadsAt)
{
    OpenBoth();
    MainKey(NullKey::F1);
    EnterAt(100, 100);
    EnterAt(200, 150);
    ASSERT_TRUE(SetFocus(*lesson->PointsList));
    LessonKey(NullKey::Home);
    ASSERT_EQ(lesson->PointsList->ItemIndex(), 0);
    const std::string atTen = FirstLine(lesson->BasisValueList);
    ZoomTo(20);
    const std::string atTwenty = FirstLine(lesson->BasisValueList);
    EXPECT_NE(atTen, atTwenty);
    // The points stay, and so does the choice among them.
    EXPECT_EQ(lesson->PointsList->ItemIndex(), 0);
    EXPECT_EQ(Lines(lesson->PointsList).size(), 2u);
}

TEST_F(LessonFollowing, AChangeIsAnnouncedAfterTheMainWindowsOwnWords)
{
    OpenBoth();
    MainKey(NullKey::F1);
    announcements.clear();
    EnterAt(100, 100);
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[0].rfind("Punto 1 inserito", 0), 0u) << announcements[0];
    EXPECT_EQ(announcements[1].rfind("Lezione", 0), 0u) << announcements[1];
    // A refused point changes nothing and the lesson says nothing more.
    announcements.clear();
    EnterAt(100, 120);
    EXPECT_EQ(announcements.size(), 1u);
}

TEST_F(LessonFollowing, ClosedItAddsNothingToWhatTheMainWindowTells)
{
    OpenBoth();
    MainKey(NullKey::F1);
    LessonKey(NullKey::Escape);
    announcements.clear();
    EnterAt(100, 100);
    Click(form->Button3);
    Click(form->Button4);
    EXPECT_EQ(announcements, std::vector<std::string>{"Punto 1 inserito: x -8.45, y 7.25."});
}
