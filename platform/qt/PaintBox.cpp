#include "PaintBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Application.h"
#include "ControlEvents.h"
#include "Form.h"
#include "KeyboardCrosshair.h"
#include "PixelMarks.h"
#include "PlotDescription.h"
#include "PlotListening.h"
#include "QtAccess.h"

namespace {
// The canvas's picture in device pixels, for a paint box whose top-left
// corner falls at device position origin on a screen of the given scale.
// At a whole scale, the picture itself, for the painter to widen.
QImage ScreenImage(const TCanvas& canvas, qreal scale, QPointF origin)
{
    const QImage picture = ImageOf(canvas);
    const PixelMarks across(scale, origin.x(), picture.width());
    const PixelMarks down(scale, origin.y(), picture.height());
    if (across.Whole() || picture.isNull())
        return picture;
    QImage shown(across.Extent(), down.Extent(), QImage::Format_RGB32);
    if (shown.isNull())
        return shown;
    // Whatever most of the picture is (the plot's white field) is the ground
    // the marks of the other pixels stand on.
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[line[x]];
    }
    const QRgb ground =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    shown.fill(ground);
    const int width = std::min(across.Size(), shown.width());
    const int height = std::min(down.Size(), shown.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const int top = down.Start(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == ground)
                continue;
            const int left = across.Start(x);
            for (int v = top; v < top + height; ++v) {
                auto* row = reinterpret_cast<QRgb*>(shown.scanLine(v));
                std::fill(row + left, row + left + width, line[x]);
            }
        }
    }
    return shown;
}
}  // namespace

// Shows the canvas's picture and passes the mouse releases on; with the
// focus, shows the keyboard's crosshair over the picture and passes on its
// Return as a release at its pixel.
class PaintBoxWidget final : public QWidget {
public:
    explicit PaintBoxWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // By Tab only (the window puts the plot last): a click on the plot
        // enters a point and leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
        // Its focus mark lies inside it, the plot reaching the window's edge.
        setProperty(OwnFocusMark, true);
    }

    void Attach(TPaintBox* owner) { owner_ = owner; }

    // The picture on the screen no longer matches the canvas.
    void CanvasChanged()
    {
        if (stale_)
            return;
        stale_ = true;
        update();
    }

    // The canvas in words, for a screen reader, and where the crosshair is
    // while the plot has the focus.
    void CanvasDescribed()
    {
        std::string text = owner_->Canvas()->Description();
        if (hasFocus()) {
            if (!text.empty())
                text += ' ';
            text += crosshair_.Description(owner_->Canvas()->State());
        }
        setAccessibleDescription(QString::fromStdString(text));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const qreal scale = devicePixelRatioF();
        const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
        if (stale_ || scale != imageScale_ || origin != imageOrigin_) {
            image_ = ScreenImage(*owner_->Canvas(), scale, origin);
            imageScale_ = scale;
            imageOrigin_ = origin;
            stale_ = false;
        }
        if (PixelMarks(scale, origin.x(), 1).Whole()) {
            // One canvas pixel per logical pixel, widened to whole device
            // pixels, never blurred.
            painter.drawImage(QRect(0, 0, image_.width(), image_.height()), image_);
        } else {
            // The image is in device pixels: drawn one to one, at the device
            // pixel the paint box begins on.
            painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
            const QPointF first(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5));
            painter.drawImage(first - origin, image_);
            painter.resetTransform();
        }
        if (hasFocus())
            PaintFocus(painter);
    }

    // Over the picture, never into it: the focus mark just inside the
    // plot's border and the crosshair.
    void PaintFocus(QPainter& painter) const
    {
        const QColor colour = QtColor(KeyboardCrosshair::Colour);
        for (const KeyboardCrosshair::Mark& m : KeyboardCrosshair::FocusMarks(width(), height()))
            painter.fillRect(QRect(m.x, m.y, m.width, m.height), colour);
        for (const KeyboardCrosshair::Mark& m : crosshair_.Marks())
            painter.fillRect(QRect(m.x, m.y, m.width, m.height),
                             m.halo ? QtColor(KeyboardCrosshair::HaloColour) : colour);
    }

    void resizeEvent(QResizeEvent*) override { crosshair_.Fit(width(), height()); }

    void focusInEvent(QFocusEvent*) override
    {
        CanvasDescribed();
        update();
    }

    void focusOutEvent(QFocusEvent*) override
    {
        CanvasDescribed();
        update();
    }

    // Arrows move the crosshair (Shift: by ten), Space and Return enter a
    // point there, A, + and - are the plot's sound (PlotListening.h); with
    // Ctrl or Alt they are the window's.
    void keyPressEvent(QKeyEvent* event) override
    {
        const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
        const bool shift = held == Qt::ShiftModifier;
        const auto outcome = held == Qt::NoModifier || shift
                                 ? PressPlotKey(*owner_, crosshair_, KeyOf(event->key()), shift, event->isAutoRepeat())
                                 : KeyboardCrosshair::Outcome::Ignored;
        if (outcome == KeyboardCrosshair::Outcome::Ignored) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (outcome == KeyboardCrosshair::Outcome::Enter)
            RunOnMouseUp(*owner_, mbLeft, TShiftState{shift ? unsigned{ssShift} : 0u}, crosshair_.X(), crosshair_.Y());
        CanvasDescribed();
        update();
    }

    void showEvent(QShowEvent*) override
    {
        if (shownBefore_)
            return;
        shownBefore_ = true;
        RunOnPaint(*owner_);
    }

    // The press stays here, not passed on to the window. The release that
    // follows comes here too, wherever the pointer is by then: the window
    // system sends it to the widget the press was on.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

    // Where the release is: the device pixel of the window it names, to the
    // window's pixel by the rule of every platform, then from the paint
    // box's corner. Qt hands the device pixel over divided by the scale; its
    // position in the widget is that rounded to the nearest pixel, which at
    // a fractional scale (and at 200 %) gives another pixel than the rule's.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        const qreal scale = devicePixelRatioF();
        const QPoint corner = mapTo(window(), QPoint(0, 0));
        const QPointF at = (QPointF(corner) + Unrounded(*event)) * scale;
        RunOnMouseUp(*owner_, ButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()),
                     PixelOfDevicePixel(DevicePixelAt(at.x()), scale) - corner.x(),
                     PixelOfDevicePixel(DevicePixelAt(at.y()), scale) - corner.y());
    }

    // The event's position in the widget before Qt rounded it. Qt's own
    // events carry it as the position in the window (scenePosition), their
    // position in the widget being that rounded; an event made for the
    // widget by a program (a test, the replay tool) carries its position in
    // the widget as both.
    QPointF Unrounded(const QMouseEvent& event) const
    {
        const QPointF fromWindow = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
        return fromWindow.toPoint() == event.position().toPoint() ? fromWindow : event.position();
    }

private:
    static CrosshairKey KeyOf(int key)
    {
        switch (key) {
        case Qt::Key_Left: return CrosshairKey::Left;
        case Qt::Key_Right: return CrosshairKey::Right;
        case Qt::Key_Up: return CrosshairKey::Up;
        case Qt::Key_Down: return CrosshairKey::Down;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return CrosshairKey::Enter;
        case Qt::Key_A: return CrosshairKey::Listen;
        case Qt::Key_Plus: return CrosshairKey::Faster;
        case Qt::Key_Minus: return CrosshairKey::Slower;
        default: return CrosshairKey::Other;
        }
    }

    static TMouseButton ButtonOf(Qt::MouseButton button)
    {
        switch (button) {
        case Qt::LeftButton: return mbLeft;
        case Qt::RightButton: return mbRight;
        case Qt::MiddleButton: return mbMiddle;
        case Qt::BackButton: return mbExtra1;
        default: return mbExtra2;  // forward and any further button
        }
    }

    static TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons held)
    {
        TShiftState shift;
        if (modifiers & Qt::ShiftModifier)
            shift.keys |= ssShift;
        if (modifiers & Qt::AltModifier)
            shift.keys |= ssAlt;
        if (modifiers & Qt::ControlModifier)
            shift.keys |= ssCtrl;
        if (held & Qt::LeftButton)
            shift.keys |= ssLeft;
        if (held & Qt::RightButton)
            shift.keys |= ssRight;
        if (held & Qt::MiddleButton)
            shift.keys |= ssMiddle;
        return shift;
    }

    TPaintBox* owner_ = nullptr;
    KeyboardCrosshair crosshair_;
    QImage image_;  // in device pixels at a fractional scale
    qreal imageScale_ = 0;
    QPointF imageOrigin_;
    bool stale_ = true;
    bool shownBefore_ = false;
};

namespace {
// A screen reader hears a chart, with the paint box's name and its
// canvas's description, not an unnamed filler.
QAccessibleInterface* AccessiblePlot(const QString&, QObject* object)
{
    auto* box = dynamic_cast<PaintBoxWidget*>(object);
    return box == nullptr ? nullptr : new QAccessibleWidget(box, QAccessible::Chart);
}
}  // namespace

struct TPaintBox::Impl {
    PaintBoxWidget* box;
};

TPaintBox::TPaintBox(TForm& owner) : TControl(PartFor(new PaintBoxWidget(WidgetOf(owner))))
{
    auto* widget = static_cast<PaintBoxWidget*>(WidgetOf(*this));
    canvas_ = std::make_unique<TCanvas>(
        widget->width(), widget->height(), [widget] { widget->CanvasChanged(); },
        [widget] { widget->CanvasDescribed(); },
        [](const std::string& curve) { Application->Announce(CurveDrawnText(curve)); });
    impl_ = std::make_unique<Impl>(Impl{widget});
    widget->Attach(this);
    static const bool factoryInstalled = (QAccessible::installFactory(AccessiblePlot), true);
    static_cast<void>(factoryInstalled);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::Refresh()
{
    RunOnPaint(*this);
    impl_->box->repaint();
}
