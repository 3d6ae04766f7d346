#include "AppIcon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

void SetDesktopEntryName()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(INTERPOLAZIONE_APP_ID));
}

void SetProgramIcon()
{
    // Built in (platform/qt/CMakeLists.txt) rather than looked up in the icon
    // theme: a program run from its build tree has no theme entry. Read as
    // the PNGs they are: left to guess, the reader loads every image plugin
    // there is to ask each whether it knows the format.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/program-icon"));
    while (sizes.hasNext()) {
        QImageReader reader(sizes.next(), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}
