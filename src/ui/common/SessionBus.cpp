/*
 * Fills in the bus address in the environment only where none is set; a variable set but empty
 * also counts as set.
 */
#include "ui/common/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace sq {

void LookForSessionBusOnlyWhereItIs() {
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // User 1000 then gets unix:path=/run/user/1000/bus.
    if (runtime.isEmpty())
        runtime = "/run/user/" + QByteArray::number(getuid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/bus");
#endif
}

} // namespace sq
