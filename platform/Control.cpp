/*
 * Keeps a control's geometry, visibility, font and accessible name in its QWidget, so getters ask
 * Qt and setters write to it. The enabled flag is also held in the control itself. Font and colour
 * setters change a copy of the widget's font or palette and set it back, which preserves the other
 * attributes.
 */
#include "Control.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "QtAccess.h"

QWidget* WidgetOf(const TControl& control)
{
    return control.widget_;
}

TControl::TControl(QWidget* widget) : widget_(widget)
{
}

TControl::~TControl()
{
    // Deleting a QWidget detaches it from its parent but also deletes its children, so controls on
    // those children must be destroyed first.
    delete widget_;
}

int TControl::Left() const
{
    return widget_->x();
}

int TControl::Top() const
{
    return widget_->y();
}

int TControl::Width() const
{
    return widget_->width();
}

int TControl::Height() const
{
    return widget_->height();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

bool TControl::Visible() const
{
    // Qt reports false while a parent window is hidden.
    return widget_->isVisible();
}

void TControl::Show()
{
    widget_->show();
}

std::string TControl::FontName() const
{
    return widget_->font().family().toStdString();
}

int TControl::FontHeight() const
{
    return -widget_->font().pixelSize();
}

void TControl::SetFontName(const std::string& name)
{
    QFont font = widget_->font();
    font.setFamily(QString::fromStdString(name));
    widget_->setFont(font);
}

void TControl::SetFontHeight(int height)
{
    QFont font = widget_->font();
    // Qt needs a positive size: -13 and 13 both set 13, which FontHeight returns as -13.
    font.setPixelSize(height < 0 ? -height : height);
    widget_->setFont(font);
}

void TControl::SetFontColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    QPalette palette = widget_->palette();
    const QColor qt = QtColor(color);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, qt);
    widget_->setPalette(palette);
}

std::string TControl::AccessibleName() const
{
    return widget_->accessibleName().toStdString();
}

void TControl::SetAccessibleName(const std::string& name)
{
    widget_->setAccessibleName(QString::fromStdString(name));
}
