// The plot's picture: drawn on a canvas that keeps it, shown as it is.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "Plotting.h"
#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
// Counts the paint box's OnPaint calls, on top of the handler it has.
void CountPaints(TForm1& form, int& paints)
{
    TNotifyEvent handler = form.PaintBox1->OnPaint;
    form.PaintBox1->OnPaint = [handler, &paints](TObject* sender) {
        ++paints;
        handler(sender);
    };
}
}  // namespace

// Only the first showing and "Cancella" paint the empty plot; covering,
// hiding, minimising and restoring the window bring the curves back.
TEST_F(WindowTest, CurvesSurviveEverythingButCancella)
{
    OpenWindow(false);
    int paints = 0;
    CountPaints(*form, paints);
    QWidget* window = WidgetOf(*form);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(paints, 1);

    Click(form->Button1);
    MemorySurface drawn = EmptyPlot();
    DrawLiteralSweep(drawn, Plot, Curve::Preset);
    ASSERT_TRUE(CanvasMatches(drawn));

    struct Step {
        const char* what;
        void (*act)(QWidget* window, QWidget* box);
    };
    const Step steps[] = {
        {"window hidden and shown",
         [](QWidget* w, QWidget*) {
             w->hide();
             w->show();
         }},
        {"window minimised and restored",
         [](QWidget* w, QWidget*) {
             w->showMinimized();
             w->showNormal();
         }},
        {"paint box hidden and shown",
         [](QWidget*, QWidget* b) {
             b->hide();
             b->show();
         }},
        {"paint box repainted, as when uncovered", [](QWidget*, QWidget* b) { b->repaint(); }},
        {"window updated", [](QWidget* w, QWidget*) { w->update(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(window, WidgetOf(*form->PaintBox1));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        EXPECT_EQ(paints, 1);
        EXPECT_TRUE(CanvasMatches(drawn));
        EXPECT_TRUE(ScreenMatches(drawn));
    }

    Click(form->Button3);
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(CanvasMatches(EmptyPlot()));
    EXPECT_TRUE(ScreenMatches(EmptyPlot()));
}

// The canvas's operations set the in-memory surface's pixels, and the paint
// box shows them one to one, colours unswapped.
TEST_F(WindowTest, ThePaintBoxShowsExactlyThePixelsOfTheInMemorySurface)
{
    OpenWindow();
    TCanvas& canvas = *form->PaintBox1->Canvas();
    MemorySurface expected = EmptyPlot();
    const auto draw = [](PlotSurface& surface) {
        surface.SetBrushColor(0x00336699);
        surface.Rectangle(10, 10, 60, 40);
        surface.Rectangle(80, 90, 70, 50);   // corners given the other way round
        surface.Rectangle(350, 330, 400, 400);  // partly off the surface
        surface.MoveTo(5, 200);
        surface.LineTo(120, 260);
        surface.LineTo(130, 150);
        surface.LineTo(-20, 340);
        surface.LineTo(368, 344);
        for (int i = 0; i < 40; ++i)
            surface.SetPixel(200 + i, 20 + (i * 7) % 30, static_cast<TColor>(0x00010203 * (i + 1)));
        surface.SetPixel(-1, 5, 0x000000FF);
        surface.SetPixel(369, 5, 0x000000FF);
        surface.SetPixel(5, 345, 0x000000FF);
    };
    draw(canvas);
    draw(expected);
    EXPECT_TRUE(CanvasMatches(expected));
    EXPECT_TRUE(ScreenMatches(expected));
    EXPECT_EQ(canvas.Pixel(-1, 5), TCanvas::InvalidColor);
    EXPECT_EQ(canvas.Pixel(369, 0), TCanvas::InvalidColor);
}
