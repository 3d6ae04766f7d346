// The plot heard: A on the plot plays each curve on it now with its words
// first, A or Escape stops, + and - change the speed, the crosshair's moves
// sound its column, and a missing audio device is told once.
#include <algorithm>
#include <string>
#include <vector>

#include "LessonFixture.h"
#include "WindowFixture.h"

namespace {
// Frames in a buffer of interleaved stereo.
std::size_t Frames(const std::vector<std::int16_t>& sound)
{
    return sound.size() / 2;
}

// The announcements made since `from`.
std::vector<std::string> Since(const std::vector<std::string>& all, std::size_t from)
{
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}
}  // namespace

class Listening : public WindowFixture {
protected:
    // "Disegna" at zoom 20, then "Approssima" through two points entered by mouse.
    void DrawTwoCurves()
    {
        Type(form->Edit3, "20");
        Click(form->Button1);
        Click(form->Button4);  // "Polinomio per Punti"
        ReleaseAt(144, 100);
        ReleaseAt(224, 140);
        Click(form->Button2);
    }
};

TEST_F(Listening, APlaysEachCurveOnThePlotInOrderEachToldFirst)
{
    OpenWindow();
    DrawTwoCurves();
    FocusPlot();
    const std::size_t told = announcements.size();
    const std::size_t played = SoundsPlayed().size();
    Key(NullKey::A);
    ASSERT_EQ(SoundsPlayed().size(), played + 1);
    EXPECT_EQ(Since(announcements, told),
              (std::vector<std::string>{"Curva 1 di 2: sin x, zoom 20, colore 100, 20, 100."}));
    // About three seconds of stereo.
    EXPECT_NEAR(static_cast<double>(Frames(SoundsPlayed().back())) / 44100, 3.0, 0.05);
    ASSERT_TRUE(FinishSound());
    ASSERT_EQ(SoundsPlayed().size(), played + 2);
    ASSERT_EQ(Since(announcements, told).size(), 2u);
    EXPECT_EQ(Since(announcements, told)[1].rfind("Curva 2 di 2: polinomio di Lagrange per 2 punti inseriti, zoom 20", 0),
              0u)
        << Since(announcements, told)[1];
    // The two curves sound differently: the sine's, then the line's.
    EXPECT_NE(SoundsPlayed()[played], SoundsPlayed()[played + 1]);
    ASSERT_TRUE(FinishSound());
    EXPECT_EQ(SoundsPlayed().size(), played + 2);
    EXPECT_FALSE(FinishSound());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Listening, AfterCancellaNothingIsOnThePlotToHear)
{
    OpenWindow();
    DrawTwoCurves();
    Click(form->Button3);  // "Cancella"
    FocusPlot();
    const std::size_t told = announcements.size();
    const std::size_t played = SoundsPlayed().size();
    Key(NullKey::A);
    EXPECT_EQ(SoundsPlayed().size(), played);
    EXPECT_EQ(Since(announcements, told), (std::vector<std::string>{"Nessuna curva sul grafico da ascoltare."}));
}

TEST_F(Listening, EscapeOrAAgainStopsAndEscapeIsTheWindowsOnlyAfterwards)
{
    for (NullKey stop : {NullKey::Escape, NullKey::A}) {
        SCOPED_TRACE(stop == NullKey::A ? "A" : "Escape");
        ForgetSounds();
        OpenWindow();
        DrawTwoCurves();
        FocusPlot();
        Key(NullKey::A);
        const std::size_t played = SoundsPlayed().size();
        Key(stop);
        // Stopped: nothing plays on, and no next curve comes.
        EXPECT_FALSE(FinishSound());
        EXPECT_EQ(SoundsPlayed().size(), played);
        // Once stopped, A plays from the first curve again.
        const std::size_t told = announcements.size();
        Key(NullKey::A);
        ASSERT_EQ(Since(announcements, told).size(), 1u);
        EXPECT_EQ(Since(announcements, told)[0].rfind("Curva 1 di 2", 0), 0u);
        Key(NullKey::A);
    }
}

TEST_F(Listening, SpeedKeysChangeTheBuffersLength)
{
    OpenWindow();
    Click(form->Button1);
    FocusPlot();
    const auto lengthAfter = [this](std::vector<NullKey> keys) {
        for (NullKey key : keys)
            Key(key);
        Key(NullKey::A);
        const std::size_t frames = Frames(SoundsPlayed().back());
        Key(NullKey::A);  // stopped
        return frames;
    };
    const std::size_t normal = lengthAfter({});
    const std::size_t faster = lengthAfter({NullKey::Plus});
    const std::size_t slower = lengthAfter({NullKey::Minus, NullKey::Minus});
    EXPECT_NEAR(static_cast<double>(faster) / static_cast<double>(normal), 1 / 1.5, 0.01);
    EXPECT_NEAR(static_cast<double>(slower) / static_cast<double>(normal), 1.5, 0.01);
    // At the limits the speed stays, and says so.
    for (int i = 0; i < 10; ++i)
        Key(NullKey::Plus);
    EXPECT_EQ(announcements.back(), "Velocità massima.");
    EXPECT_NEAR(static_cast<double>(lengthAfter({})) / static_cast<double>(normal), 1 / 4.0, 0.01);
}

TEST_F(Listening, TheCrosshairsMovesSoundItsColumnAndMarkAnEnteredPoint)
{
    OpenWindow();
    DrawTwoCurves();
    FocusPlot();
    const std::size_t played = SoundsPlayed().size();
    // Column 185: both curves lit there, no point (Home: no key of the plot's, enters nothing).
    KeyTo(185, 172, NullKey::Home);
    ASSERT_EQ(SoundsPlayed().size(), played + 1);
    const std::vector<std::int16_t> twoCurves = SoundsPlayed().back();
    // Up and down stay in the column: the same sound.
    KeyTo(185, 171, NullKey::Home);
    ASSERT_EQ(SoundsPlayed().size(), played + 2);
    EXPECT_EQ(SoundsPlayed().back(), twoCurves);
    // The second entered point's column: its mark before the tones.
    const std::vector<int> marks = form->PaintBox1->Canvas()->Curves().at(1).trace.marks;
    ASSERT_EQ(marks.size(), 2u);
    KeyTo(marks[1], crosshair.y, NullKey::Home);
    const std::vector<std::int16_t> marked = SoundsPlayed().back();
    EXPECT_GT(Frames(marked), Frames(twoCurves));
    // No point a column on: the two tones alone, as at 185 (but another pitch).
    KeyTo(marks[1] + 1, crosshair.y, NullKey::Home);
    EXPECT_EQ(Frames(SoundsPlayed().back()), Frames(twoCurves));
    // After "Cancella" no curve: the crosshair is silent.
    Click(form->Button3);
    FocusPlot();
    const std::size_t before = SoundsPlayed().size();
    Key(NullKey::Left);
    EXPECT_EQ(SoundsPlayed().size(), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Listening, NoAudioDeviceIsToldOnceAndTheWindowGoesOn)
{
    SetAudioDevice(false);
    OpenWindow();
    Click(form->Button1);
    FocusPlot();
    const std::size_t told = announcements.size();
    Key(NullKey::A);
    Key(NullKey::A);
    Key(NullKey::Right);
    const std::vector<std::string> said = Since(announcements, told);
    const std::string noDevice = "Nessun dispositivo audio: il grafico non si può ascoltare.";
    EXPECT_EQ(std::count(said.begin(), said.end(), noDevice), 1) << ::testing::PrintToString(said);
    EXPECT_EQ(said.at(0), "Curva 1 di 1: sin x, zoom 10, colore 100, 20, 100.");
    EXPECT_EQ(said.at(1), noDevice);
    EXPECT_TRUE(SoundsPlayed().empty());
    // Not playing: Escape is not taken from the window, and the keys still work.
    Key(NullKey::Left);
    EXPECT_EQ(CrosshairOf(*form->PaintBox1).x, 184);
    EXPECT_TRUE(errors.empty());
}

class LessonListening : public LessonFixture {};

TEST_F(LessonListening, TheLessonsPlotsPlayTheirCurvesAndEscapeStopsBeforeClosing)
{
    OpenAtZoomTwo(false);  // the preset function: error, bound and floor
    ReleaseAt(100, 100);
    ReleaseAt(200, 150);
    ReleaseAt(300, 120);
    ASSERT_TRUE(lesson->Visible());
    ASSERT_TRUE(SetFocus(*lesson->ErrorPlot));
    const std::size_t told = announcements.size();
    LessonKey(NullKey::A);
    ASSERT_FALSE(SoundsPlayed().empty());
    ASSERT_EQ(Since(announcements, told).size(), 1u);
    EXPECT_EQ(Since(announcements, told)[0], "Curva 1 di 3: limite in blu.");
    // Escape stops the sound, and leaves the lesson open.
    LessonKey(NullKey::Escape);
    EXPECT_TRUE(lesson->Visible());
    EXPECT_FALSE(FinishSound());
    // The basis plot of the first point: its one curve.
    ASSERT_TRUE(SetFocus(*lesson->PointsList));
    LessonKey(NullKey::Down);
    ASSERT_TRUE(SetFocus(*lesson->BasisPlot));
    const std::size_t toldBasis = announcements.size();
    LessonKey(NullKey::A);
    ASSERT_EQ(Since(announcements, toldBasis).size(), 1u);
    EXPECT_EQ(Since(announcements, toldBasis)[0].rfind("Curva 1 di 1: polinomio di base del punto", 0), 0u);
    LessonKey(NullKey::A);
    // Nothing playing: Escape closes the lesson as before.
    LessonKey(NullKey::Escape);
    EXPECT_FALSE(lesson->Visible());
    EXPECT_TRUE(errors.empty());
}
