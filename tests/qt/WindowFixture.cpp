/*
 * Drives a window built from Form1 with Qt Test events and reads back what its plot shows.
 * OpenWindow comes first, since it sets the form that the plot's methods dereference, and pointer
 * events and focus also need the window shown. The plot can be read in two ways: ScreenMatches
 * grabs the widget as painted, CanvasCopy takes the pixels the canvas holds.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "Application.h"
#include "FormLoader.h"
#include "qt/QtAccess.h"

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
    // Typing an empty string would send no key and leave the old text, so the selection is deleted
    // instead.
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
    // The handle is null until the window has been created on the platform, hence the check before
    // any event is sent.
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

::testing::AssertionResult WindowTest::ScreenMatches(const MemorySurface& reference) const
{
    const QImage shown = WidgetOf(*form->PaintBox1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return PixelsMatch(reference, shown.width(), shown.height(), [&](int x, int y) {
        const QRgb rgb = shown.pixel(x, y);
        // TColor keeps red in the lowest byte and blue in the third, the reverse of QRgb: pure red
        // becomes 0x0000FF.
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
