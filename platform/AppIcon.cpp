#include "AppIcon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

void SetProgramIcon()
{
    // Built in (platform/CMakeLists.txt) rather than looked up in the icon
    // theme: a program run from its build tree has no theme entry.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/program-icon"));
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(INTERPOLAZIONE_APP_ID));
}
