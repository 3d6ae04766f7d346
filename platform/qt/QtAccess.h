#pragma once
// The Qt side of the controls, for the code that has to reach it: the Qt
// platform's own sources, the window's tests and the replay driver. The
// window's unit itself never includes this.
#include <QImage>
#include <QWidget>

#include "Canvas.h"
#include "Colors.h"
#include "Control.h"

// Every control stands for one widget, which it owns.
struct TControl::Impl {
    explicit Impl(QWidget* widget) : widget(widget) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { delete widget; }

    QWidget* widget;
};

// The control's side for a new widget.
inline std::unique_ptr<TControl::Impl> PartFor(QWidget* widget)
{
    return std::make_unique<TControl::Impl>(widget);
}

inline QWidget* WidgetOf(const TControl& control)
{
    return ImplOf(control).widget;
}

// The canvas's pixels as an image of its size.
QImage ImageOf(const TCanvas& canvas);

// The widget property of a control that draws its own focus mark (true):
// the window's focus ring leaves it out.
constexpr const char* OwnFocusMark = "interpolazioneOwnFocusMark";

// The widget property of a window's widget that holds its TForm*.
constexpr const char* FormProperty = "interpolazioneForm";

// The colour a TColor stands for on this system: system colours come from
// the application's palette.
QColor QtColor(TColor color);
