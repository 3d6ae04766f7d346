#pragma once
// A polite announcement to screen readers over AT-SPI, the accessibility bus
// of Linux desktops.
#include <QString>

class QWidget;

// Sends the text as the AT-SPI event object:announcement of the widget's
// accessible object, through the connection Qt's own AT-SPI bridge keeps to
// the accessibility bus. Qt 6.4 has no announcement of its own; with no
// screen reader (no bridge, no bus) nothing is sent.
void AnnounceToScreenReaders(QWidget* source, const QString& text);
