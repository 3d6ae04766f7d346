#include "ReplayDriver.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "Application.h"
#include "qt/QtAccess.h"

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// As when the user presses on the plot (or, for a release off the plot, at
// its nearest pixel) and lets go, wherever the pointer has gone meanwhile.
void ReleaseOnPlot(TForm1& form, int x, int y)
{
    QWidget* box = WidgetOf(*form.PaintBox1);
    const QPointF press(std::clamp(x, 0, std::max(box->width() - 1, 0)),
                        std::clamp(y, 0, std::max(box->height() - 1, 0)));
    SendMouse(box, QEvent::MouseButtonPress, press, Qt::LeftButton);
    SendMouse(box, QEvent::MouseButtonRelease, QPointF(x, y), Qt::NoButton);
}

void ClickButton(TButton& button)
{
    QWidget* widget = WidgetOf(button);
    const QPointF centre = QRectF(widget->rect()).center();
    SendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

void HandlePendingEvents()
{
    QApplication::processEvents();
}

void PrepareWindowSystem()
{
    // No screen is needed, unless the caller asks for one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void RunOnWindow(TForm1& form, const std::function<void()>& script)
{
    // The script runs once the window is up and its event loop is running;
    // closing the window then ends the loop.
    QTimer::singleShot(0, [&] {
        script();
        form.Close();
    });
    Application->Run();
}

bool SavePicture(const TForm1& form, const std::string& path, std::string& reason)
{
    // Encoded in memory first: QImage::save does not tell a short write
    // (a full disk) from a whole one.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageOf(*form.PaintBox1->Canvas()).save(&buffer, "PNG")) {
        reason = "the plot cannot be encoded as PNG";
        return false;
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size() || !file.flush()) {
        reason = file.errorString().toStdString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString().toStdString();
        return false;
    }
    return true;
}
