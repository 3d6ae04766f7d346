/*
 * Measures the contrast of two colours by their relative luminance, and moves one colour towards
 * another until a wanted contrast is met.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {
int Component(TColor color, int shift)
{
    return static_cast<int>((color >> shift) & 0xFF);
}

double Linear(int component)
{
    const double c = component / 255.0;
    // Undoes the sRGB curve, as luminance adds up only in linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColor color)
{
    return 0.2126 * Linear(Component(color, 0)) + 0.7152 * Linear(Component(color, 8)) +
           0.0722 * Linear(Component(color, 16));
}
}  // namespace

double ContrastRatio(TColor a, TColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor Mix(TColor from, TColor to, double t)
{
    TColor mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = Component(from, shift);
        const int b = Component(to, shift);
        // t has to lie from 0 to 1, or a component could spill into its neighbour's byte. From 255
        // to 0 at 0.06 gives 239.7, rounded to 240.
        mixed |= static_cast<TColor>(std::lround(a + (b - a) * t)) << shift;
    }
    return mixed;
}

TColor TowardsContrast(TColor from, TColor to, TColor against, double contrast)
{
    TColor moved = from;
    // Each step mixes anew from the start colour, so rounding does not add up. The twentieth step
    // is `to` itself, returned even if its contrast falls short.
    for (int step = 1; step <= 20 && ContrastRatio(moved, against) < contrast; ++step)
        moved = Mix(from, to, step / 20.0);
    return moved;
}
