#include "ReadableText.h"

#include <algorithm>
#include <cmath>

namespace {
double Linear(int component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color)
{
    return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) + 0.0722 * Linear(color.blue());
}

QColor Mix(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void MakeDisabledTextReadable(QPalette& palette)
{
    const struct {
        QPalette::ColorRole text, background;
    } pairs[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& pair : pairs) {
        const QColor greyed = palette.color(QPalette::Disabled, pair.text);
        const QColor enabled = palette.color(QPalette::Active, pair.text);
        const QColor background = palette.color(QPalette::Disabled, pair.background);
        QColor readable = greyed;
        // The least step towards the enabled colour that is enough.
        for (int step = 1; step <= 20 && ContrastRatio(readable, background) < DisabledTextContrast; ++step)
            readable = Mix(greyed, enabled, step / 20.0);
        palette.setColor(QPalette::Disabled, pair.text, readable);
    }
}
