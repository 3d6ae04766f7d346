#include "Control.h"

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <utility>

#include "Form.h"
#include "QtAccess.h"
#include "ShowControl.h"

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

TControl::~TControl() = default;

bool TControl::Visible() const
{
    return impl_->widget->isVisible();
}

void TControl::Show()
{
    impl_->widget->show();
}

void ShowName(TControl&)
{
}

void ShowBounds(TControl& control, int left, int top, int width, int height)
{
    QWidget* widget = WidgetOf(control);
    if (dynamic_cast<TForm*>(&control) == nullptr) {
        widget->setGeometry(left, top, width, height);
        return;
    }
    // A window's position is that of its frame, its size that of its client
    // area: Qt adds a frame of the system's own to the design's client area.
    widget->move(left, top);
    const ClientArea client = DesignClientArea(width, height);
    widget->resize(client.width, client.height);
}

void ShowEnabled(TControl& control)
{
    WidgetOf(control)->setEnabled(control.Enabled());
}

// The rest of the font the widget takes from its window's, as Qt passes a
// font on to the widgets inside.
void ShowFont(TControl& control, const std::string& name, int height)
{
    if (name.empty() && height == 0)
        return;
    QWidget* widget = WidgetOf(control);
    QFont font = widget->font();
    if (!name.empty())
        font.setFamily(QString::fromStdString(name));
    if (height != 0)
        font.setPixelSize(height < 0 ? -height : height);
    widget->setFont(font);
}

void ShowFontColor(TControl& control)
{
    const TColor color = control.FontColor();
    if (IsSystemColor(color))
        return;
    QWidget* widget = WidgetOf(control);
    QPalette palette = widget->palette();
    const QColor qt = QtColor(color);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, qt);
    widget->setPalette(palette);
}

void ShowAccessibleName(TControl& control, const std::string& name)
{
    WidgetOf(control)->setAccessibleName(QString::fromStdString(name));
}

// Nothing watches the user's actions here.
void ShowPerformedClick(TButton&, Performed)
{
}

void ShowPerformedRelease(TPaintBox&, int, int, Performed)
{
}
