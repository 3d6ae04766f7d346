#include "Form.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "QtAccess.h"

TForm::TForm() : TWinControl(PartFor(new QWidget(nullptr)))
{
    // The control with the focus is marked from the start, not only once
    // Tab has been pressed: the first keystroke goes somewhere visible. Qt
    // marks it only after a focus change by the keyboard and forgets that
    // at the next by other means, so the mark is renewed at every change.
    QWidget* window = WidgetOf(*this);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (qApp != nullptr)
        QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget*, QWidget* now) {
            if (now != nullptr && now->window() == window)
                window->setAttribute(Qt::WA_KeyboardFocusChange);
        });
}

int TForm::Width() const
{
    return ClientWidth() + 2 * DesignFrame;
}

int TForm::Height() const
{
    return ClientHeight() + DesignCaptionBar + 2 * DesignFrame;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    QWidget* window = WidgetOf(*this);
    window->move(left, top);  // a window's position is that of its frame
    const int clientWidth = width - 2 * DesignFrame;
    const int clientHeight = height - DesignCaptionBar - 2 * DesignFrame;
    window->resize(clientWidth < 0 ? 0 : clientWidth, clientHeight < 0 ? 0 : clientHeight);
}

int TForm::ClientWidth() const
{
    return WidgetOf(*this)->width();
}

int TForm::ClientHeight() const
{
    return WidgetOf(*this)->height();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    WidgetOf(*this)->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetColor(TColor color)
{
    if (IsSystemColor(color))
        return;
    QWidget* window = WidgetOf(*this);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QtColor(color));
    window->setPalette(palette);
}

void TForm::KeepDesignSizeAsMinimum()
{
    QWidget* window = WidgetOf(*this);
    window->setMinimumSize(window->size());
}

void TForm::Close()
{
    WidgetOf(*this)->close();
}

void TForm::SetTabChain(const std::vector<TWinControl*>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*chain[i - 1]), WidgetOf(*chain[i]));
}
