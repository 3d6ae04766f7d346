#include "ScreenReaderAnnouncement.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace {
// The name Qt's AT-SPI bridge gives its connection to the accessibility
// bus, and the paths it serves accessible objects under.
const char* const BridgeConnection = "a11y";
const char* const ObjectPathPrefix = "/org/a11y/atspi/accessible/";
// AT-SPI's politeness of a live announcement (AtspiLive).
constexpr int Polite = 1;
}  // namespace

void AnnounceToScreenReaders(QWidget* source, const QString& text)
{
    if (source == nullptr || !QAccessible::isActive())
        return;
    const QDBusConnection bus(QString::fromLatin1(BridgeConnection));
    if (!bus.isConnected())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(source);
    if (accessible == nullptr)
        return;
    const QString path = QString::fromLatin1(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("Announcement"));
    // What every AT-SPI event carries: a detail, two numbers, a value and
    // properties. The politeness goes in the first number, the text in the value.
    event << QString() << Polite << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(event);
}
