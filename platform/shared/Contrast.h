#pragma once
// How far two colours stand apart, and colours moved until they do: the
// rules every platform's own drawing of marks and selections keeps to.
#include "Colors.h"

// The contrast ratio of two colours (not system colours), 1 to 21, as the
// Web Content Accessibility Guidelines define it from their relative
// luminance.
double ContrastRatio(TColor a, TColor b);

// The colour t of the way from `from` to `to`, component by component.
TColor Mix(TColor from, TColor to, double t);

// The first of the colours from `from` to `to`, in twentieths of the way,
// that stands out from `against` by `contrast`: `from` itself when it does,
// `to` when none does.
TColor TowardsContrast(TColor from, TColor to, TColor against, double contrast);

// What a mark that is not text needs to be seen (a scroll bar's thumb on its
// groove, a focus mark on what surrounds it).
constexpr double VisibleMarkContrast = 3.0;
