// Points entered from the keyboard: Space, Return or Enter on the plot does
// what a mouse release at the crosshair's pixel does, with the same lists,
// counters, refusals, errors, announcements and curves.
#include "Curves.h"
#include "Mapping.h"
#include "WindowFixture.h"

class KeyboardPoints : public WindowFixture {
protected:
    // Everything a session of entering points leaves.
    struct Outcome {
        std::vector<std::string> abscissae, ordinates;
        std::string count, degree;
        std::vector<double> pointX, pointY;
        // The plot after "Approssima": its pixels, with the random colour the
        // curve was drawn in as 1 and every other colour as itself + 2.
        std::vector<long long> picture;
        std::vector<std::string> errors, announcements;

        bool operator==(const Outcome&) const = default;
    };

    // At zoom 7 (set by "Disegna"), the pixels entered by mouse or by the
    // keyboard (Space and Return in turn), then "Approssima" through them.
    Outcome Session(const std::vector<Pixel>& pixels, bool byKeyboard)
    {
        OpenWindow();
        Type(form->Edit3, "7");
        Click(form->Button1);
        Click(form->Button4);  // the entered points themselves
        if (byKeyboard)
            FocusPlot();
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (byKeyboard)
                KeyTo(pixels[i].x, pixels[i].y, i % 2 == 0 ? NullKey::Space : NullKey::Return);
            else
                ReleaseAt(pixels[i].x, pixels[i].y);
        }
        Click(form->Button2);
        Outcome outcome{Lines(form->ListBox1),
                        Lines(form->ListBox2),
                        form->Edit1->Text(),
                        form->Edit2->Text(),
                        {Plot.PointX.begin(), Plot.PointX.begin() + Plot.PointCount},
                        {Plot.PointY.begin(), Plot.PointY.begin() + Plot.PointCount},
                        {},
                        errors,
                        announcements};
        // The last curve's colour is random: its words up to it.
        std::string& last = outcome.announcements.back();
        last.resize(last.rfind(", colore"));
        const TColor curve = RGB(Plot.Red, Plot.Green, Plot.Blue);
        const TCanvas& canvas = *form->PaintBox1->Canvas();
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const TColor pixel = canvas.Pixel(x, y);
                outcome.picture.push_back(pixel == curve ? 1 : static_cast<long long>(pixel) + 2);
            }
        form.reset();
        errors.clear();
        announcements.clear();
        return outcome;
    }
};

TEST_F(KeyboardPoints, TheKeyboardEntersTheMousesPointsAndTheSameCurveGoesThroughThem)
{
    // The plot's corners, the centre's neighbour, columns 100 and 368 twice each.
    const std::vector<Pixel> pixels = {{100, 100}, {0, 0},     {368, 344}, {100, 250}, {185, 173},
                                       {250, 30},  {37, 300}, {368, 0},   {1, 344}};
    const Outcome byMouse = Session(pixels, false);
    const Outcome byKeyboard = Session(pixels, true);
    ASSERT_EQ(byMouse.abscissae.size(), pixels.size() - 2) << "two columns are given twice";
    EXPECT_EQ(byKeyboard.abscissae, byMouse.abscissae);
    EXPECT_EQ(byKeyboard.ordinates, byMouse.ordinates);
    EXPECT_EQ(byKeyboard.count, byMouse.count);
    EXPECT_EQ(byKeyboard.degree, byMouse.degree);
    EXPECT_EQ(byKeyboard.pointX, byMouse.pointX);
    EXPECT_EQ(byKeyboard.pointY, byMouse.pointY);
    EXPECT_TRUE(byKeyboard.picture == byMouse.picture) << "the curves differ";
    EXPECT_EQ(byKeyboard.announcements, byMouse.announcements);
    EXPECT_TRUE(byKeyboard.errors.empty());
    EXPECT_EQ(byKeyboard, byMouse);
}

TEST_F(KeyboardPoints, TheKeyboardMeetsTheMousesRefusalsAndErrors)
{
    struct Case {
        const char* what;
        const char* zoom;  // applied by "Disegna" first
        int points;        // entered before, in columns 0, 7, 14, ... of row 100
        int tried;         // the column of the point tried then
        NullKey enter;
        std::vector<std::string> errors;
        std::string announced;  // the last announcement
        int pointCount;
    };
    const Case cases[] = {
        {"zoom 0: no point can be mapped", "0", 0, 100, NullKey::Return, {"Floating point division by zero."},
         "Curva disegnata: sin x, zoom 0, colore 100, 20, 100.", 0},
        {"a full table", "10", PointCapacity, 7 * PointCapacity, NullKey::Space, {},
         "Punto rifiutato: la tabella è piena, 51 punti.", PointCapacity},
        {"the same abscissa twice", "10", 1, 0, NullKey::Enter, {},
         "Punto rifiutato: l'ascissa -18.45 è già inserita.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seen[2];
        for (const bool byKeyboard : {false, true}) {
            OpenWindow();
            Type(form->Edit3, c.zoom);
            Click(form->Button1);
            if (byKeyboard)
                FocusPlot();
            for (int k = 0; k <= c.points; ++k) {
                const int column = k < c.points ? 7 * k : c.tried;
                if (byKeyboard)
                    KeyTo(column, 100, k < c.points ? NullKey::Space : c.enter);
                else
                    ReleaseAt(column, 100);
            }
            EXPECT_EQ(errors, c.errors) << (byKeyboard ? "by keyboard" : "by mouse");
            EXPECT_EQ(Plot.PointCount, c.pointCount);
            EXPECT_EQ(form->ListBox1->Items()->Count(), c.pointCount);
            ASSERT_FALSE(announcements.empty());
            seen[byKeyboard] = errors;
            seen[byKeyboard].push_back(form->Edit1->Text());
            seen[byKeyboard].push_back(std::to_string(form->ListBox1->Items()->Count()));
            seen[byKeyboard].push_back(announcements.back());
            form.reset();
            errors.clear();
            announcements.clear();
        }
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(seen[1].back(), c.announced);
    }
}

// A key held down on the plot enters one point however long it is held,
// and presses no button; a click on the plot leaves the focus where it was.
TEST_F(KeyboardPoints, AHeldKeyOnThePlotEntersOnePointAndPressesNoButton)
{
    OpenWindow();
    Click(form->Button1);
    MemorySurface drawn = EmptyPlot();
    DrawLiteralSweep(drawn, Plot, Curve::Preset);
    Focus(form->Button3);  // "Cancella", which would empty the plot
    ReleaseAt(50, 50);
    EXPECT_EQ(Focused(), form->Button3) << "the click took the focus";
    ASSERT_EQ(Plot.PointCount, 1);
    FocusPlot();
    for (const NullKey key : {NullKey::Return, NullKey::Enter, NullKey::Space}) {
        SCOPED_TRACE(static_cast<int>(key));
        Key(NullKey::Right);
        Key(key);
        const std::size_t told = announcements.size();
        for (int i = 0; i < 5; ++i)
            Key(key, {}, true);
        EXPECT_EQ(announcements.size(), told) << "a held key was taken for another press";
    }
    EXPECT_EQ(Plot.PointCount, 4);
    EXPECT_EQ(form->ListBox1->Items()->Count(), 4);
    EXPECT_EQ(form->Edit1->Text(), "4");
    EXPECT_EQ(Focused(), form->PaintBox1);
    EXPECT_TRUE(CanvasMatches(drawn)) << "a button was pressed";
    EXPECT_TRUE(errors.empty());
}
