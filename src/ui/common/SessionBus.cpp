#include "ui/common/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace sq {

void LookForSessionBusOnlyWhereItIs() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = "/run/user/" + QByteArray::number(getuid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/bus");
}

} // namespace sq
