#include "Control.h"

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <utility>

#include "QtAccess.h"

TControl::TControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

TControl::~TControl() = default;

void TControl::SetName(const std::string& name)
{
    name_ = name;
}

int TControl::Left() const
{
    return impl_->widget->x();
}

int TControl::Top() const
{
    return impl_->widget->y();
}

int TControl::Width() const
{
    return impl_->widget->width();
}

int TControl::Height() const
{
    return impl_->widget->height();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    impl_->widget->setGeometry(left, top, width, height);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    impl_->widget->setEnabled(enabled);
}

bool TControl::Visible() const
{
    return impl_->widget->isVisible();
}

void TControl::Show()
{
    impl_->widget->show();
}

std::string TControl::FontName() const
{
    return impl_->widget->font().family().toStdString();
}

int TControl::FontHeight() const
{
    return -impl_->widget->font().pixelSize();
}

void TControl::SetFontName(const std::string& name)
{
    QFont font = impl_->widget->font();
    font.setFamily(QString::fromStdString(name));
    impl_->widget->setFont(font);
}

void TControl::SetFontHeight(int height)
{
    QFont font = impl_->widget->font();
    font.setPixelSize(height < 0 ? -height : height);
    impl_->widget->setFont(font);
}

void TControl::SetFontColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    QPalette palette = impl_->widget->palette();
    const QColor qt = QtColor(color);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, qt);
    impl_->widget->setPalette(palette);
}

std::string TControl::AccessibleName() const
{
    return impl_->widget->accessibleName().toStdString();
}

void TControl::SetAccessibleName(const std::string& name)
{
    impl_->widget->setAccessibleName(QString::fromStdString(name));
}
