#pragma once
// Text that stays readable when its control is disabled, and the shared
// colour rules (Contrast.h) for Qt's colours.
#include <QColor>
#include <QPalette>

#include "Contrast.h"

// Contrast.h's rules for Qt's colours (their alpha left out).
double ContrastRatio(const QColor& a, const QColor& b);
QColor Mix(const QColor& from, const QColor& to, double t);
QColor TowardsContrast(const QColor& from, const QColor& to, const QColor& against, double contrast);

// The contrast that text needs to be read easily at the window's small size.
constexpr double ReadableContrast = 4.5;
// What the colour of disabled text is given: the thin strokes of small
// smoothed text never reach their full colour, and have to reach
// ReadableContrast all the same.
constexpr double DisabledTextContrast = 5.5;

// Darkens (or lightens, on a dark theme) the disabled text colours of the
// palette towards the enabled ones, only as far as it takes to reach
// DisabledTextContrast against the disabled background: a disabled field
// still looks greyed, and what it shows can still be read.
void MakeDisabledTextReadable(QPalette& palette);
