#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void SubstituteDesignFonts()
{
    // "MS Sans Serif" is a Windows bitmap font, 11 pixels high at the
    // design's 8 points, for which the controls were sized. Liberation Sans
    // (Debian fonts-liberation) has Arial's metrics and is the narrowest of
    // the usual sans-serif fonts at that size; the labels widen themselves
    // to their text, and every caption fits its button with it. DejaVu Sans
    // is wider (the longest button caption would just not fit) and is only
    // the last resort.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
}
