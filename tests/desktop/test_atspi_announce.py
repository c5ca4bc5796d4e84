"""A screen reader hears the bite: the game runs on a desktop of its own with Qt's accessibility
bridge on, and a listener on a private accessibility bus must hear the announcement, from an
alert, while the date label stays quiet between its hours."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesk import Desktop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BITE = "Biss! Anhauen mit der Leertaste."


def main():
    driver = sys.argv[1]
    with Desktop() as desk:
        run = subprocess.run(
            ["dbus-run-session", "--", "/usr/bin/python3", os.path.join(HERE, "atspi_listener.py"), driver],
            env=desk.env, capture_output=True, text=True, timeout=120)
    lines = [line.split("\t") for line in run.stdout.splitlines() if line.count("\t") == 2]
    print(run.stdout)
    print(run.stderr[-3000:])
    if run.returncode != 0:
        print(f"the listener or the game failed: {run.returncode}")
        return 1
    told = [line for line in lines if line[2] == BITE]
    if not any(kind == "object:property-change:accessible-name" and role == "alert" for kind, role, _ in told):
        print(f"no alert was renamed to {BITE!r}")
        return 1
    if not any(kind.startswith("object:state-changed:showing") for kind, _, _ in told):
        print("the alert with the bite never showed")
        return 1
    # The clock runs fast here: the label may be renamed once an hour (and once as the first day
    # begins), never every minute. Names are read as the events arrive, so each hour shows once.
    renamed_labels = [line for line in lines if line[0] == "object:property-change:accessible-name" and line[1] == "label"]
    hours = {name for _, _, name in renamed_labels}
    if len(renamed_labels) > len(hours) + 2:
        print(f"the date label was renamed {len(renamed_labels)} times in {len(hours)} hours")
        return 1
    print("heard: " + "; ".join(" ".join(line) for line in told))
    return 0


if __name__ == "__main__":
    sys.exit(main())
