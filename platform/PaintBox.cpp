#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "Application.h"
#include "Form.h"
#include "QtAccess.h"

// Shows the canvas's picture and passes the mouse releases on.
class PaintBoxWidget final : public QWidget {
public:
    explicit PaintBoxWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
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

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (stale_) {
            image_ = ImageOf(*owner_->Canvas());
            stale_ = false;
        }
        // One canvas pixel per logical pixel; on a high-density screen each
        // is widened to whole device pixels, never blurred.
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(0, 0, image_.width(), image_.height()), image_);
    }

    void showEvent(QShowEvent*) override
    {
        if (shownBefore_)
            return;
        shownBefore_ = true;
        owner_->Paint();
    }

    // The press stays here, not passed on to the window. The release that
    // follows comes here too, wherever the pointer is by then: the window
    // system sends it to the widget the press was on.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        const QPointF at = event->position();
        owner_->MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()),
                        static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    }

private:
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
    QImage image_;
    bool stale_ = true;
    bool shownBefore_ = false;
};

TPaintBox::TPaintBox(TForm& owner) : TPaintBox(new PaintBoxWidget(WidgetOf(owner)))
{
}

TPaintBox::TPaintBox(PaintBoxWidget* widget)
    : TControl(widget), box_(widget),
      canvas_(std::make_unique<TCanvas>(widget->width(), widget->height(), [widget] { widget->CanvasChanged(); }))
{
    widget->Attach(this);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::SetBounds(int left, int top, int width, int height)
{
    const bool resized = width != Width() || height != Height();
    TControl::SetBounds(left, top, width, height);
    if (resized)
        canvas_->Resize(Width(), Height());
}

void TPaintBox::Refresh()
{
    Paint();
    box_->repaint();
}

void TPaintBox::Paint()
{
    Application->DispatchEvent([this] {
        if (OnPaint)
            OnPaint(this);
    });
}

void TPaintBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    Application->DispatchEvent([&] {
        if (OnMouseUp)
            OnMouseUp(this, button, shift, x, y);
    });
}
