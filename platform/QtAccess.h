#pragma once
// The Qt side of the controls, for the code that has to reach it: the
// platform's own sources, the window's tests and the replay driver. The
// window's unit itself never includes this.
#include <QImage>
#include <QWidget>

#include "Canvas.h"
#include "Colors.h"
#include "Control.h"

QWidget* WidgetOf(const TControl& control);

// The canvas's pixels as an image of its size.
QImage ImageOf(const TCanvas& canvas);

// The widget property of a control that draws its own focus mark (true):
// the window's focus ring leaves it out.
constexpr const char* OwnFocusMark = "interpolazioneOwnFocusMark";

// The colour a TColor stands for on this system: system colours come from
// the application's palette.
QColor QtColor(TColor color);
