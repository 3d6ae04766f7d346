// The plot on a screen of more than one device pixel per pixel, as
// QT_SCALE_FACTOR makes it (CTest runs this at several scales): every line
// of one width and every dot of one size, each where its pixel is.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "DevicePixelCases.h"
#include "qt/QtAccess.h"
#include "WindowFixture.h"

namespace {
// A press and a release at a device pixel of the window's client area, as
// the window system hands them to Qt: the device pixel's position, which Qt
// divides by the scale (qt_handleMouseEvent takes the window's position and
// multiplies it by the scale first, as Qt Test's own events do).
void ClickDevicePixel(QWindow* window, long x, long y)
{
    static int timestamp = 0;
    const qreal scale = window->devicePixelRatio();
    const QPointF local(x / scale, y / scale);
    const QPointF global = local + QPointF(window->mapToGlobal(QPoint(0, 0)));
    timestamp += 1000;  // never a double click
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, timestamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, timestamp + 10);
    QApplication::processEvents();
}

constexpr TColor Red = 0x0000FF;   // 0x00BBGGRR
constexpr TColor Blue = 0xFF0000;

QRgb Shown(TColor color)
{
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

long Pixel(double position)
{
    return static_cast<long>(std::floor(position + 0.5));
}

// Lengths of the runs of colour along a line of the picture.
std::vector<int> Runs(const std::function<QRgb(int)>& at, int length, QRgb colour)
{
    std::vector<int> runs;
    int run = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && at(i) == colour) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}
}  // namespace

TEST_F(WindowTest, AtThisScaleEveryLineHasOneWidthAndEveryDotOneSize)
{
    OpenWindow();
    QWidget* window = WidgetOf(*form);
    const double scale = window->devicePixelRatioF();
    const int size = static_cast<int>(std::ceil(scale - 1e-6));
    if (const char* asked = std::getenv("QT_SCALE_FACTOR")) {
        ASSERT_NEAR(scale, std::atof(asked), 1e-9) << "the window is not at the scale asked for";
    }

    // Over the empty plot's border and axes: dots three pixels apart, at
    // every phase of the scale, and a line each way, none of them touching
    // a pixel of another colour (where two colours touch, the mark drawn
    // later covers part of the other).
    TCanvas& canvas = *form->PaintBox1->Canvas();
    std::vector<QPoint> dots;
    for (int k = 0; k < 40; ++k) {
        dots.emplace_back(10 + 3 * k, 20);
        dots.emplace_back(20, 30 + 3 * k);
    }
    for (const QPoint& dot : dots)
        canvas.SetPixel(dot.x(), dot.y(), Red);
    for (int x = 190; x < 300; ++x)
        canvas.SetPixel(x, 240, Blue);
    for (int y = 190; y < 330; ++y)
        canvas.SetPixel(250, y, Blue);
    QApplication::processEvents();

    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_NEAR(shown.devicePixelRatio(), scale, 1e-9);
    // The paint box's device pixels, from its place in the window.
    const QRect box = WidgetOf(*form->PaintBox1)->geometry();
    const long left = Pixel(box.left() * scale), top = Pixel(box.top() * scale);
    const long right = Pixel((box.right() + 1) * scale), bottom = Pixel((box.bottom() + 1) * scale);
    const int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
    const auto at = [&](int x, int y) { return shown.pixel(static_cast<int>(left) + x, static_cast<int>(top) + y); };

    // Across a line, a run as wide as a mark; along it, a long one.
    for (const QRgb colour : {Shown(clBlack), Shown(Blue)}) {
        int wrong = 0;
        std::string first;
        const auto check = [&](const std::vector<int>& runs, const std::string& where) {
            for (const int run : runs)
                if (run != size && run < 4 * size && wrong++ == 0)
                    first = where + ": a run of " + std::to_string(run);
        };
        for (int y = 0; y < height; ++y)
            check(Runs([&](int x) { return at(x, y); }, width, colour), "row " + std::to_string(y));
        for (int x = 0; x < width; ++x)
            check(Runs([&](int y) { return at(x, y); }, height, colour), "column " + std::to_string(x));
        EXPECT_EQ(wrong, 0) << "lines of " << std::hex << colour << std::dec << " not " << size
                            << " device pixels wide, first in " << first;
    }

    // Every dot a square of one size, near where its pixel falls.
    for (const QPoint& dot : dots) {
        const double cx = (dot.x() + 0.5) * scale + box.left() * scale - left;
        const double cy = (dot.y() + 0.5) * scale + box.top() * scale - top;
        int count = 0;
        double sx = 0, sy = 0;
        // Nearer than the next dot, which is three pixels away.
        for (int y = static_cast<int>(cy - size); y <= static_cast<int>(cy + size); ++y)
            for (int x = static_cast<int>(cx - size); x <= static_cast<int>(cx + size); ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && at(x, y) == Shown(Red)) {
                    ++count;
                    sx += x + 0.5;
                    sy += y + 0.5;
                }
        EXPECT_EQ(count, size * size) << "the dot at " << dot.x() << ", " << dot.y();
        if (count > 0) {
            EXPECT_LE(std::abs(sx / count - cx), 0.75) << "the dot at " << dot.x() << ", " << dot.y();
            EXPECT_LE(std::abs(sy / count - cy), 0.75) << "the dot at " << dot.x() << ", " << dot.y();
        }
    }

    // At a whole scale, exactly every pixel widened.
    if (size == scale) {
        int differ = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                differ += at(x, y) != Shown(canvas.Pixel(x / size, y / size));
        EXPECT_EQ(differ, 0);
    }
    // What the program computes stays as it was.
    EXPECT_EQ(canvas.Width(), 369);
    EXPECT_EQ(canvas.Height(), 345);
}

// At every scale the window opens wholly on its screen where it fits, moved
// there and never made smaller than designed; one larger than the screen
// (the offscreen platform's 800 x 600 at the larger scales) keeps its
// top-left corner on it.
TEST_F(WindowTest, TheWindowOpensWhollyOnItsScreen)
{
    OpenWindow(false);
    form->Show();
    QWidget* window = WidgetOf(*form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect room = window->screen()->availableGeometry();
    const QRect outer(window->pos(), QSize(form->Width(), form->Height()));
    SCOPED_TRACE("screen " + std::to_string(room.width()) + " x " + std::to_string(room.height()) + ", window at " +
                 std::to_string(outer.left()) + ", " + std::to_string(outer.top()));
    EXPECT_EQ(form->ClientWidth(), 586) << "the window was shrunk";
    EXPECT_EQ(form->ClientHeight(), 348) << "the window was shrunk";
    EXPECT_GE(outer.left(), room.left());
    EXPECT_GE(outer.top(), room.top());
    if (outer.width() <= room.width()) {
        EXPECT_LE(outer.right(), room.right());
    }
    if (outer.height() <= room.height()) {
        EXPECT_LE(outer.bottom(), room.bottom());
    }
    if (room.contains(QRect(140, 110, 594, 375))) {
        EXPECT_EQ(outer.topLeft(), QPoint(140, 110)) << "moved although it fitted where it was designed";
    }
}

// The mouse at a device pixel enters the point of the window's pixel that
// device pixel belongs to, by the rule of every platform
// (tests/support/DevicePixelCases.h), not Qt's own rounding to the nearest.
TEST_F(WindowTest, AtThisScaleADevicePixelEntersThePointOfItsPixel)
{
    OpenWindow();
    QWindow* window = WidgetOf(*form)->windowHandle();
    ASSERT_NE(window, nullptr);
    const double scale = window->devicePixelRatio();
    const std::vector<DevicePixelCase> cases = DevicePixelCasesAt(scale);
    if (cases.empty())
        GTEST_SKIP() << "no device pixels listed at a scale of " << scale;
    for (const DevicePixelCase& c : cases) {
        SCOPED_TRACE("device pixel " + std::to_string(c.device));
        form->Button3->OnClick(form->Button3);  // "Cancella": a column of its own
        ClickDevicePixel(window, c.device, c.device);
        EXPECT_TRUE(OnePointAtThePixelOf(*form, c));
    }
    if (std::abs(scale - 1.5) < 1e-6) {
        form->Button3->OnClick(form->Button3);
        std::vector<std::string> ys, shown;
        for (const ScreenRowCase& c : RowsAtOneHundredFiftyPercent()) {
            ClickDevicePixel(window, c.column, c.row);
            ys.push_back(c.y);
        }
        for (int i = 0; i < form->ListBox2->Items()->Count(); ++i)
            shown.push_back(form->ListBox2->Items()->Strings(i));
        EXPECT_EQ(shown, ys);
    }
}
