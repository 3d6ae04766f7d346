// The plot's picture on Qt's screen: the paint box shows the canvas's pixels
// one to one, and the window system's repaints bring back what the canvas
// keeps (what the canvas keeps, and when it is painted afresh, is tested on
// the in-memory platform).
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "qt/QtAccess.h"
#include "WindowFixture.h"

class QtPicture : public WindowTest {};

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

// Covering, hiding, minimising and restoring the window bring the curves
// back on the screen without running OnPaint.
TEST_F(QtPicture, TheWindowSystemsRepaintsShowTheCurvesKept)
{
    OpenWindow(false);
    int paints = 0;
    CountPaints(*form, paints);
    QWidget* window = WidgetOf(*form);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(ScreenMatches(EmptyPlot())) << "as it opens";

    Click(form->Button1);
    const MemorySurface drawn = CanvasCopy();
    ASSERT_FALSE(ScreenMatches(EmptyPlot())) << "no curve shown";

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
        EXPECT_TRUE(ScreenMatches(drawn));
    }

    // "Cancella"'s fresh paint reaches the screen.
    Click(form->Button3);
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(ScreenMatches(EmptyPlot()));
}

// Every pixel the canvas's operations set is shown, colours unswapped, to
// the edges.
TEST_F(QtPicture, ThePaintBoxShowsExactlyTheCanvasesPixels)
{
    OpenWindow();
    TCanvas& canvas = *form->PaintBox1->Canvas();
    canvas.SetBrushColor(0x00336699);
    canvas.Rectangle(350, 330, 400, 400);
    canvas.MoveTo(-20, 340);
    canvas.LineTo(368, 0);
    for (int i = 0; i < 40; ++i)
        canvas.SetPixel(200 + i, 20 + (i * 7) % 30, static_cast<TColor>(0x00010203 * (i + 1)));
    canvas.SetPixel(0, 0, 0x000000FF);
    canvas.SetPixel(368, 344, 0x00FF0000);
    EXPECT_TRUE(ScreenMatches(CanvasCopy()));
    EXPECT_NE(CanvasCopy().Pixel(0, 0), EmptyPlot().Pixel(0, 0)) << "the case draws nothing";
}
