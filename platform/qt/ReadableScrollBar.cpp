/*
 * Paints a scroll bar's groove and thumb over what its style has drawn, in colours worked out from
 * the bar's palette at each draw.
 */
#include "ReadableScrollBar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "ReadableText.h"

namespace {
// How far the groove is darkened from the window's colour, and what the
// thumb is reached for: a little more than the contrast it needs.
constexpr double GrooveShade = 0.06;
constexpr double ThumbContrast = VisibleMarkContrast + 0.5;

class ReadableScrollBarStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // The base style goes first, since the fills below have to cover its groove and thumb.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr)
            return;
        const QColor window = bar->palette.color(QPalette::Window);
        const QColor text = bar->palette.color(QPalette::WindowText);
        const QColor groove = Mix(window, text, GrooveShade);
        // The thumb starts as the groove's own colour, at 1:1, and moves towards the text colour
        // until it stands out enough.
        const QColor thumb = TowardsContrast(groove, text, groove, ThumbContrast);
        const QRect grooveRect = subControlRect(control, option, SC_ScrollBarGroove, widget);
        const QRect thumbRect = subControlRect(control, option, SC_ScrollBarSlider, widget);
        painter->save();
        painter->fillRect(grooveRect, groove);
        // With nothing to scroll, the groove alone is filled.
        if (bar->minimum != bar->maximum && thumbRect.isValid())
            painter->fillRect(thumbRect.adjusted(1, 1, -1, -1), thumb);
        painter->restore();
    }
};
}  // namespace

void MakeScrollBarReadable(QScrollBar& bar)
{
    // Built from the style's name, so that the proxy gets a base of its own: handed the pointer,
    // it would take ownership of the style.
    auto* style = new ReadableScrollBarStyle(bar.style()->name());
    // setStyle takes no ownership; as a child, the style is deleted with the bar.
    style->setParent(&bar);
    bar.setStyle(style);
}
