"""Runs a command on a desktop of its own (Xvfb with openbox) and passes on its exit code."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesk import Desktop  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print("usage: run_on_desktop.py COMMAND [ARGS...]")
        return 2
    with Desktop() as desk:
        try:
            return subprocess.run(sys.argv[1:], env=desk.env, timeout=600).returncode
        except subprocess.TimeoutExpired:
            print("the command did not finish in 600 s")
            return 1


if __name__ == "__main__":
    sys.exit(main())
