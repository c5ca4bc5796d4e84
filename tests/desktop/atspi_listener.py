"""Listens on the accessibility bus as a screen reader does while a program runs, and prints what
it heard: one line per event, its kind, the role and the name of its object. Run with the system's
python3, where pyatspi lives, inside a session bus of its own."""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

LIMIT_MS = 60000


def main():
    heard = []

    def on_event(event):
        try:
            source = event.source
            heard.append((event.type, source.getRoleName(), source.name or ""))
        except Exception as error:  # an object gone before we asked: still heard
            heard.append((event.type, "?", str(error)))

    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:state-changed:showing")
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(sys.argv[1:], env=env)
    result = {"code": None}

    def finished():
        if program.poll() is None:
            return True
        result["code"] = program.returncode
        pyatspi.Registry.stop()
        return False

    def too_long():
        program.kill()
        return False

    GLib.timeout_add(100, finished)
    GLib.timeout_add(LIMIT_MS, too_long)
    pyatspi.Registry.start()
    for kind, role, name in heard:
        print(f"{kind}\t{role}\t{name}")
    return result["code"] if result["code"] is not None else 1


if __name__ == "__main__":
    sys.exit(main())
