// Points entered from the keyboard: Space or Return on the plot does what a
// mouse release at the crosshair's pixel does, with the same lists, counters,
// refusals, errors and curves; the crosshair is seen only while the plot has
// the focus, over its picture and never in it; screen readers are told what
// happened.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "KeyboardCrosshair.h"
#include "Mapping.h"
#include "Plotting.h"
#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
// Everything a session of entering points leaves.
struct Outcome {
    std::vector<std::string> abscissae, ordinates;
    std::string count, degree;
    std::vector<double> pointX, pointY;
    // The plot after "Approssima": its pixels, with the random colour the
    // curve was drawn in as 1 and every other colour as itself + 2.
    std::vector<long long> picture;
    std::vector<std::string> errors;

    bool operator==(const Outcome&) const = default;
};

std::vector<std::string> Lines(const TListBox* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->Items()->Count(); ++i)
        lines.push_back(list->Items()->Strings(i));
    return lines;
}

// Pixels of the plot: its corners, the centre's neighbour, columns 100 and
// 368 twice each.
const std::vector<QPoint> Pixels = {{100, 100}, {0, 0}, {368, 344}, {100, 250}, {185, 173},
                                    {250, 30},  {37, 300}, {368, 0}, {1, 344}};

std::string Description(const TControl& control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
    return accessible == nullptr ? std::string() : accessible->text(QAccessible::Description).toStdString();
}
}  // namespace

class KeyboardPointsTest : public WindowTest {
protected:
    // At zoom 7 (set by "Disegna"), the pixels entered by mouse or by the
    // keyboard (Space and Return in turn), then "Approssima" through them.
    Outcome Session(bool byKeyboard)
    {
        OpenWindow();
        Type(form->Edit3, "7");
        Click(form->Button1);
        Click(form->Button4);  // the entered points themselves
        if (byKeyboard)
            FocusPlot();
        for (std::size_t i = 0; i < Pixels.size(); ++i) {
            if (byKeyboard)
                KeyTo(Pixels[i].x(), Pixels[i].y(), i % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
            else
                ReleaseAt(Pixels[i].x(), Pixels[i].y());
        }
        Click(form->Button2);
        Outcome outcome{Lines(form->ListBox1), Lines(form->ListBox2), form->Edit1->Text(), form->Edit2->Text(),
                        {Plot.PointX.begin(), Plot.PointX.begin() + Plot.PointCount},
                        {Plot.PointY.begin(), Plot.PointY.begin() + Plot.PointCount}, {}, errors};
        const TColor curve = RGB(Plot.Red, Plot.Green, Plot.Blue);
        const TCanvas& canvas = *form->PaintBox1->Canvas();
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const TColor pixel = canvas.Pixel(x, y);
                outcome.picture.push_back(pixel == curve ? 1 : static_cast<long long>(pixel) + 2);
            }
        form.reset();
        Form1 = nullptr;
        errors.clear();
        crosshair = {184, 172};
        return outcome;
    }
};

TEST_F(KeyboardPointsTest, TheKeyboardEntersTheMousesPointsAndTheSameCurveGoesThroughThem)
{
    const Outcome byMouse = Session(false);
    const Outcome byKeyboard = Session(true);
    ASSERT_EQ(byMouse.abscissae.size(), Pixels.size() - 2) << "two columns are given twice";
    EXPECT_EQ(byKeyboard.abscissae, byMouse.abscissae);
    EXPECT_EQ(byKeyboard.ordinates, byMouse.ordinates);
    EXPECT_EQ(byKeyboard.count, byMouse.count);
    EXPECT_EQ(byKeyboard.degree, byMouse.degree);
    EXPECT_EQ(byKeyboard.pointX, byMouse.pointX);
    EXPECT_EQ(byKeyboard.pointY, byMouse.pointY);
    EXPECT_TRUE(byKeyboard.picture == byMouse.picture) << "the curves differ";
    EXPECT_TRUE(byKeyboard.errors.empty());
    EXPECT_EQ(byKeyboard, byMouse);
}

TEST_F(KeyboardPointsTest, TheKeyboardMeetsTheMousesRefusalsAndErrors)
{
    struct Case {
        const char* what;
        const char* zoom;  // applied by "Disegna" first
        int points;        // entered before the one tried
        std::vector<std::string> announced;
    };
    const Case cases[] = {
        {"zoom 0: no point can be mapped", "0", 0, {"Curva disegnata: sin x, zoom 0, colore 100, 20, 100."}},
        {"a full table", "10", PointCapacity,
         {"Punto rifiutato: la tabella è piena, 51 punti."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seen[2];
        std::vector<std::string> told[2];
        for (const bool byKeyboard : {false, true}) {
            OpenWindow();
            Type(form->Edit3, c.zoom);
            Click(form->Button1);
            if (byKeyboard)
                FocusPlot();
            // Columns 0, 7, 14, ... from the left, each once.
            for (int k = 0; k <= c.points; ++k) {
                if (byKeyboard)
                    KeyTo(7 * k, 100);
                else
                    ReleaseAt(7 * k, 100);
            }
            seen[byKeyboard] = errors;
            seen[byKeyboard].push_back(form->Edit1->Text());
            seen[byKeyboard].push_back(std::to_string(form->ListBox1->Items()->Count()));
            told[byKeyboard] = {announcements.back()};
            form.reset();
            Form1 = nullptr;
            errors.clear();
            announcements.clear();
            crosshair = {184, 172};
        }
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(told[1], told[0]);
        EXPECT_EQ(told[1], c.announced);
    }
}

TEST_F(WindowTest, AZoomOfZeroStopsAKeyboardPointWithTheMousesError)
{
    OpenWindow();
    Type(form->Edit3, "0");
    Click(form->Button1);
    FocusPlot();
    KeyTo(100, 100, Qt::Key_Return);
    EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero."});
    EXPECT_EQ(Plot.PointCount, 0);
    EXPECT_EQ(form->ListBox1->Items()->Count(), 0);
}

TEST_F(WindowTest, TheCrosshairIsSeenOverThePlotOnlyWithTheFocusAndNeverDrawnIntoIt)
{
    OpenWindow();
    Click(form->Button1);
    MemorySurface drawn = EmptyPlot();
    SweepCurve(drawn, Plot, Curve::Preset);
    ASSERT_TRUE(ScreenMatches(drawn));

    // A click enters a point and leaves the focus where it was: nothing new.
    ReleaseAt(50, 50);
    EXPECT_NE(QApplication::focusWidget(), WidgetOf(*form->PaintBox1));
    EXPECT_EQ(Plot.PointCount, 1);
    EXPECT_TRUE(ScreenMatches(drawn));

    FocusPlot();
    EXPECT_TRUE(CanvasMatches(drawn)) << "the crosshair went into the plot's pixels";
    EXPECT_FALSE(ScreenMatches(drawn)) << "no crosshair on the screen";
    const auto shown = [this](int x, int y) {
        const QImage image = WidgetOf(*form->PaintBox1)->grab().toImage();
        const QRgb rgb = image.pixel(x, y);
        return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
    };
    EXPECT_EQ(shown(184 - 5, 172), KeyboardCrosshair::Colour) << "an arm of the crosshair";
    EXPECT_EQ(shown(184, 172), drawn.Pixel(184, 172)) << "the pixel itself stays to be seen";
    EXPECT_EQ(shown(1, 100), KeyboardCrosshair::Colour) << "the focus mark inside the plot's edge";
    // Moved, it is seen at its new place; a curve drawn meanwhile is the sweep's.
    KeyTo(300, 60);
    EXPECT_EQ(shown(300, 60 + 5), KeyboardCrosshair::Colour);
    EXPECT_NE(shown(184 - 5, 172), KeyboardCrosshair::Colour);
    Click(form->Button2);
    EXPECT_EQ(Plot.PointCount, 2);
    MemorySurface both = drawn;
    SweepCurve(both, Plot, Curve::Lagrange);
    EXPECT_TRUE(CanvasMatches(both));

    // The focus gone, so is the crosshair.
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ScreenMatches(both));
}

TEST_F(WindowTest, TheFocusedPlotTellsWhereTheCrosshairIs)
{
    OpenWindow();
    EXPECT_EQ(Description(*form->PaintBox1), "Assi cartesiani, nessuna curva.");
    FocusPlot();
    EXPECT_EQ(Description(*form->PaintBox1),
              "Assi cartesiani, nessuna curva. Mirino in colonna 184, riga 172: x -0.05, y 0.05.");
    KeyTo(100, 100);
    EXPECT_EQ(Description(*form->PaintBox1),
              "Assi cartesiani, nessuna curva. Mirino in colonna 100, riga 100: x -8.45, y 7.25, ascissa già inserita.");
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Description(*form->PaintBox1), "Assi cartesiani, nessuna curva.");
}

TEST_F(WindowTest, ScreenReadersAreToldWhatTheWindowDoesNotShow)
{
    OpenWindow();
    Click(form->Button2);
    FocusPlot();
    KeyTo(100, 100);
    KeyTo(100, 30, Qt::Key_Return);
    ReleaseAt(200, 120);
    Click(form->Button1);
    Click(form->Button3);
    EXPECT_EQ(announcements, (std::vector<std::string>{
                                 "Approssima: nessun punto inserito.",
                                 "Punto 1 inserito: x -8.45, y 7.25.",
                                 "Punto rifiutato: l'ascissa -8.45 è già inserita.",
                                 "Punto 2 inserito: x 1.55, y 5.25.",
                                 "Curva disegnata: sin x, zoom 10, colore 100, 20, 100.",
                             }));
    EXPECT_TRUE(errors.empty());
}
