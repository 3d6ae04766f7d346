#include "WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <sstream>

#include "Application.h"
#include "FormLoader.h"
#include "Plotting.h"
#include "qt/QtAccess.h"
#include "SweepOracle.h"

void WindowTest::SetUp()
{
    Application->SetErrorReport([this](const std::string& text) { errors.push_back(text); });
    Application->SetAnnouncementReport([this](const std::string& text) { announcements.push_back(text); });
}

void WindowTest::TearDown()
{
    form.reset();
    Form1 = nullptr;
    Application->SetErrorReport(nullptr);
    Application->SetAnnouncementReport(nullptr);
}

void WindowTest::OpenWindow(bool show)
{
    form = BuildForm(Form1);
    if (!show)
        return;
    QWidget* window = WidgetOf(*form);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void WindowTest::Type(TEdit* edit, const std::string& text)
{
    auto* field = static_cast<QLineEdit*>(WidgetOf(*edit));
    field->selectAll();
    if (text.empty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, QString::fromStdString(text));
}

void WindowTest::Click(TButton* button)
{
    QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
}

void WindowTest::PressAndRelease(QPoint press, QPoint release, Qt::MouseButton button,
                                 Qt::KeyboardModifiers modifiers)
{
    QWidget* box = WidgetOf(*form->PaintBox1);
    QWindow* window = WidgetOf(*form)->windowHandle();
    ASSERT_NE(window, nullptr) << "the window is not shown";
    QTest::mousePress(window, button, modifiers, box->mapTo(box->window(), press));
    QTest::mouseRelease(window, button, modifiers, box->mapTo(box->window(), release));
}

void WindowTest::FocusPlot()
{
    QWidget* window = WidgetOf(*form);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Shift+Tab from the first control: the plot is last.
    WidgetOf(*form->Button1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(WidgetOf(*form->Button1), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(*form->PaintBox1));
}

MemorySurface WindowTest::EmptyPlot()
{
    PlotState state;
    InitPlotState(state, 369, 345);
    MemorySurface surface(369, 345, clWhite);
    PaintPlotSurface(surface, state);
    return surface;
}

void WindowTest::DrawLiteralSweep(MemorySurface& surface, const PlotState& state, Curve curve)
{
    const OracleResult result = LiteralSweep(surface, state, curve, OracleFaults::DropSample);
    EXPECT_TRUE(result.completed) << "the literal sweep ends with " << result.error;
}

namespace {
template <class PixelAt>
::testing::AssertionResult Compare(const MemorySurface& reference, int width, int height, PixelAt pixelAt)
{
    if (width != reference.Width() || height != reference.Height())
        return ::testing::AssertionFailure() << "size " << width << " x " << height << ", the reference is "
                                             << reference.Width() << " x " << reference.Height();
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelAt(x, y) != reference.Pixel(x, y) && count++ == 0)
                first << " first at " << x << ", " << y << ": " << std::hex << pixelAt(x, y) << " instead of "
                      << reference.Pixel(x, y);
    if (count == 0)
        return ::testing::AssertionSuccess() << "all " << width * height << " pixels are the reference's";
    return ::testing::AssertionFailure() << count << " pixels differ from the reference," << first.str();
}
}  // namespace

::testing::AssertionResult WindowTest::CanvasMatches(const MemorySurface& reference) const
{
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    return Compare(reference, canvas.Width(), canvas.Height(), [&](int x, int y) { return canvas.Pixel(x, y); });
}

::testing::AssertionResult WindowTest::ScreenMatches(const MemorySurface& reference) const
{
    const QImage shown = WidgetOf(*form->PaintBox1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Compare(reference, shown.width(), shown.height(), [&](int x, int y) {
        const QRgb rgb = shown.pixel(x, y);
        return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
    });
}

MemorySurface WindowTest::CanvasCopy() const
{
    const TCanvas& canvas = *form->PaintBox1->Canvas();
    MemorySurface copy(canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            copy.SetPixel(x, y, canvas.Pixel(x, y));
    return copy;
}
