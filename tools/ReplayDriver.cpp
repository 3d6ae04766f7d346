#include "ReplayDriver.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>

#include "qt/QtAccess.h"

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press on the plot, then the release at (x, y): as when the user presses
// there (or, for a release off the plot, at the nearest pixel of the plot)
// and lets go, wherever the pointer has gone meanwhile.
void Release(const TForm1& form, int x, int y)
{
    QWidget* box = WidgetOf(*form.PaintBox1);
    const QPointF press(std::clamp(x, 0, std::max(box->width() - 1, 0)),
                        std::clamp(y, 0, std::max(box->height() - 1, 0)));
    SendMouse(box, QEvent::MouseButtonPress, press, Qt::LeftButton);
    SendMouse(box, QEvent::MouseButtonRelease, QPointF(x, y), Qt::NoButton);
}

void Click(const TButton& button)
{
    QWidget* widget = WidgetOf(button);
    const QPointF centre = QRectF(widget->rect()).center();
    SendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

template <class Control>
Control& Named(const TForm1& form, const std::string& name)
{
    // The script reader lets only the window's own names through.
    return dynamic_cast<Control&>(*form.FindControl(name));
}

}  // namespace

void PerformAction(TForm1& form, const ReplayAction& action)
{
    switch (action.kind) {
    case ReplayAction::Kind::Release:
        Release(form, action.x, action.y);
        break;
    case ReplayAction::Kind::Set:
        Named<TEdit>(form, action.name).SetText(action.text);
        break;
    case ReplayAction::Kind::Click:
        Click(Named<TButton>(form, action.name));
        break;
    }
    QApplication::processEvents();
}

void WriteControls(const TForm1& form, std::ostream& out)
{
    for (const TEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6})
        out << edit->Name() << '\t' << edit->Text() << '\n';
    for (const TButton* button : {form.Button1, form.Button2, form.Button3, form.Button4})
        out << button->Name() << '\t' << button->Caption() << '\n';
    for (const TListBox* list : {form.ListBox1, form.ListBox2})
        for (int i = 0; i < list->Items()->Count(); ++i)
            out << list->Name() << '\t' << list->Items()->Strings(i) << '\n';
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
