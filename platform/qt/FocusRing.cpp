#include "FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "KeyboardCrosshair.h"
#include "QtAccess.h"

namespace {
// The ring's width, and its distance from the control it surrounds.
constexpr int RingWidth = 2;
constexpr int RingGap = 1;

// A focus frame (of Qt's kind, which screen readers do not see as a control
// of the window) that draws itself and follows the focus itself.
class FocusRingWidget final : public QFocusFrame {
public:
    explicit FocusRingWidget(QWidget* window) : QFocusFrame(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colour = QtColor(KeyboardCrosshair::Colour);
        const int w = width();
        const int h = height();
        painter.fillRect(QRect(0, 0, w, RingWidth), colour);
        painter.fillRect(QRect(0, h - RingWidth, w, RingWidth), colour);
        painter.fillRect(QRect(0, 0, RingWidth, h), colour);
        painter.fillRect(QRect(w - RingWidth, 0, RingWidth, h), colour);
    }

    // The control moved or resized under the ring.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Place();
        return false;
    }

private:
    void Follow(QWidget* now)
    {
        if (target_ != nullptr)
            target_->removeEventFilter(this);
        const bool ours = now != nullptr && now->parentWidget() == parentWidget() && now != this &&
                          !now->property(OwnFocusMark).toBool();
        target_ = ours ? now : nullptr;
        if (target_ == nullptr) {
            hide();
            return;
        }
        target_->installEventFilter(this);
        Place();
        raise();
        show();
    }

    void Place()
    {
        const int margin = RingGap + RingWidth;
        setGeometry(target_->geometry().adjusted(-margin, -margin, margin, margin));
        update();
    }

    QPointer<QWidget> target_;
};
}  // namespace

void KeepFocusRing(QWidget* window)
{
    new FocusRingWidget(window);
}
