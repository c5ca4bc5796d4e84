#pragma once

namespace sq {

// Where no session bus runs, the D-Bus library starts one of its own (dbus-launch) when Qt's
// accessibility bridge asks for it as the event loop starts, and the first window waits for that:
// some tens of milliseconds of other programs' work, and a bus left running after the game. A bus
// started so has no screen reader on it. So the game looks for the session bus only where it is
// named or where the standard puts it ($XDG_RUNTIME_DIR/bus). Call before the application exists.
void LookForSessionBusOnlyWhereItIs();

} // namespace sq
