/*
 * Turns the canvas and its colours into Qt's own types. Pixels are copied out one by one, while a
 * TColor is split into its bytes or, for a system colour, looked up in the application's current
 * palette.
 */
#include "QtAccess.h"

#include <QGuiApplication>
#include <QPalette>

QImage ImageOf(const TCanvas& canvas)
{
    // A canvas with no width or no height gives a null image, which the caller has to expect.
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.Width(); ++x) {
            const TColor color = canvas.Pixel(x, y);  // 0x00BBGGRR
            line[x] = qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                           static_cast<int>((color >> 16) & 0xFF));
        }
    }
    return image;
}

QColor QtColor(TColor color)
{
    if (IsSystemColor(color)) {
        const QPalette palette = QGuiApplication::palette();
        switch (color) {
        case clWindow: return palette.color(QPalette::Base);
        case clWindowText: return palette.color(QPalette::WindowText);
        case clBtnText: return palette.color(QPalette::ButtonText);
        case clBtnFace:
        // A system colour without a case above falls back to the window's background.
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
