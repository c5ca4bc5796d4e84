#include "ui/common/SessionBus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace sq {

TSessionBusAhead::TSessionBusAhead() {
    // Only where the platform's accessibility bridge asks for the bus anyway.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    FConnecting = std::jthread([] { QDBusConnection::sessionBus(); });
}

} // namespace sq
