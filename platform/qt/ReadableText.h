#pragma once
// Text that stays readable when its control is disabled.
#include <QColor>
#include <QPalette>

// The contrast ratio of two colours, 1 to 21, as the Web Content
// Accessibility Guidelines define it (from their relative luminance).
double ContrastRatio(const QColor& a, const QColor& b);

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
