/*
 * Lends the TColor contrast rules to Qt's colours by converting on the way in and back on the way
 * out. The results are opaque, whatever alpha went in.
 */
#include "ReadableText.h"

#include "QtAccess.h"

namespace {
TColor Plain(const QColor& color)
{
    // Red goes in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    return ContrastRatio(Plain(a), Plain(b));
}

QColor Mix(const QColor& from, const QColor& to, double t)
{
    return QtColor(Mix(Plain(from), Plain(to), t));
}

QColor TowardsContrast(const QColor& from, const QColor& to, const QColor& against, double contrast)
{
    return QtColor(TowardsContrast(Plain(from), Plain(to), Plain(against), contrast));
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
    // Each disabled text colour is measured against its own disabled background. One that already
    // has the contrast keeps its red, green and blue.
    for (const auto& pair : pairs) {
        // The least step towards the enabled colour that is enough.
        palette.setColor(QPalette::Disabled, pair.text,
                         TowardsContrast(palette.color(QPalette::Disabled, pair.text),
                                         palette.color(QPalette::Active, pair.text),
                                         palette.color(QPalette::Disabled, pair.background), DisabledTextContrast));
    }
}
