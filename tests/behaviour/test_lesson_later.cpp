// The lesson's update comes after the main window's own answer: a change
// leaves the lesson's steps waiting (TApplication::RunLater), which the
// in-memory platform runs once the input is handled, or a test holds
// (HeldCalls) to see the state in between. Several changes before the
// update runs are shown as one, the latest, exactly as the changes shown one
// by one leave the lesson; a lesson closed or destroyed meanwhile is left
// alone.
#include <functional>

#include "Application.h"
#include "LessonFixture.h"

namespace {
// What the lesson shows: every list's lines and view (the user's choice of
// a point among them), both plots' pixels, and what it last announced.
struct Shown {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::array<int, 3>> views;
    std::vector<TColor> pixels;
    std::string announced;
    bool operator==(const Shown&) const = default;
};

std::vector<std::string> LinesOf(const TListBox* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->Items()->Count(); ++i)
        lines.push_back(list->Items()->Strings(i));
    return lines;
}
}  // namespace

class LessonLater : public LessonFixture {
protected:
    Shown Look() const
    {
        Shown shown;
        for (const TListBox* list : {lesson->DifferencesList, lesson->NewtonList, lesson->PowerList, lesson->PointsList,
                                     lesson->BasisValueList, lesson->MaximaList, lesson->PrecisionList}) {
            shown.lines.push_back(LinesOf(list));
            const ListView& view = ViewOf(*list);
            shown.views.push_back({view.top, view.selected, view.current});
        }
        for (const TPaintBox* plot : {lesson->ErrorPlot, lesson->BasisPlot})
            for (int y = 0; y < plot->Height(); ++y)
                for (int x = 0; x < plot->Width(); ++x)
                    shown.pixels.push_back(ShownPixel(*plot, x, y));
        for (auto it = announcements.rbegin(); it != announcements.rend(); ++it)
            if (it->rfind("Lezione", 0) == 0) {
                shown.announced = *it;
                break;
            }
        return shown;
    }

    // Both windows made anew, the lesson open at zoom 2 on clicked
    // ordinates with two points, the second chosen in its list of points
    // and the last line of its differences selected.
    void Begin()
    {
        lesson.reset();
        Form2 = nullptr;
        form.reset();
        Form1 = nullptr;
        announcements.clear();
        OpenAtZoomTwo();
        EnterTheLine();
        ASSERT_TRUE(SetFocus(*lesson->DifferencesList));
        LessonKey(NullKey::End);
        ASSERT_EQ(lesson->DifferencesList->ItemIndex(), 2);
        ASSERT_TRUE(SetFocus(*lesson->PointsList));
        LessonKey(NullKey::End);
        ASSERT_EQ(lesson->PointsList->ItemIndex(), 1);
    }
};

TEST_F(LessonLater, TheMainWindowAnswersBeforeTheLessonUpdates)
{
    OpenAtZoomTwo();
    announcements.clear();
    {
        const HeldCalls held;
        EnterAt(184, 172);
        // The main window's answer is all there; the lesson still shows no point.
        EXPECT_EQ(form->Edit1->Text(), "1");
        EXPECT_EQ(Lines(form->ListBox1), std::vector<std::string>{"-0.25"});
        EXPECT_EQ(announcements, std::vector<std::string>{"Punto 1 inserito: x -0.25, y 0.25."});
        EXPECT_EQ(Lines(lesson->DifferencesList), std::vector<std::string>{"Nessun punto inserito."});
        EXPECT_GT(RunWaitingCalls(), 0);
    }
    EXPECT_EQ(Lines(lesson->DifferencesList), std::vector<std::string>{"f[x0] = 0.25"});
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[1].rfind("Lezione", 0), 0u) << announcements[1];
}

// Each set of changes, made one by one with the lesson updated after each,
// and made again with the update held until the last: the same lesson.
TEST_F(LessonLater, ChangesShownAsOneLeaveWhatEachShownAloneLeaves)
{
    const struct {
        const char* name;
        std::function<void()> changes;
    } cases[] = {
        {"two points more", [this] { EnterAt(190, 100); EnterAt(170, 160); }},
        {"Cancella and the same points again", [this] { Click(form->Button3); EnterTheLine(); }},
        {"Cancella and one of them again", [this] { Click(form->Button3); EnterAt(184, 172); }},
        {"the toggle twice", [this] { Click(form->Button4); Click(form->Button4); }},
        {"the toggle, a point", [this] { Click(form->Button4); EnterAt(190, 100); }},
        {"the zoom and back", [this] { ZoomTo(3); ZoomTo(2); }},
        {"the zoom, a point", [this] { ZoomTo(5); EnterAt(100, 100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        c.changes();
        const Shown oneByOne = Look();
        Begin();
        {
            const HeldCalls held;
            c.changes();
            // One update for them all: its three steps.
            EXPECT_EQ(RunWaitingCalls(), 3);
        }
        EXPECT_TRUE(Look() == oneByOne);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(LessonLater, AChangeDuringTheUpdateEndsInTheLatest)
{
    Begin();
    Click(form->Button3);
    EnterAt(190, 100);
    const Shown latest = Look();
    for (int ran = 1; ran <= 3; ++ran) {
        SCOPED_TRACE(ran);
        Begin();
        const HeldCalls held;
        EnterAt(170, 160);
        // The update part of the way through when the next changes come.
        for (int k = 0; k < ran; ++k)
            Application->RunFirstLaterCall();
        Click(form->Button3);
        EnterAt(190, 100);
        RunWaitingCalls();
        EXPECT_TRUE(Look() == latest);
    }
}

TEST_F(LessonLater, ClosedOrDestroyedWithTheUpdateWaiting)
{
    // Closed: nothing is worked out, and opened again it shows the latest.
    Begin();
    EnterAt(190, 100);
    const Shown latest = Look();
    Begin();
    {
        const HeldCalls held;
        EnterAt(190, 100);
        LessonKey(NullKey::Escape);
        ASSERT_FALSE(lesson->Visible());
        announcements.clear();
        RunWaitingCalls();
        EXPECT_EQ(announcements, std::vector<std::string>{});
    }
    MainKey(NullKey::F1);
    ASSERT_TRUE(lesson->Visible());
    EXPECT_EQ(Look().lines, latest.lines);

    // Destroyed: the steps waiting do nothing.
    Begin();
    {
        const HeldCalls held;
        EnterAt(190, 100);
        lesson.reset();
        Form2 = nullptr;
        announcements.clear();
        EXPECT_GT(RunWaitingCalls(), 0);
    }
    EXPECT_EQ(announcements, std::vector<std::string>{});
    EXPECT_TRUE(errors.empty());
}
