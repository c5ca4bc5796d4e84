"""A real desktop for the game: an X server, a window manager, and the X tools a player's eyes are.

Everything waits on conditions with a time limit; nothing is left running when a session ends.
The window manager is openbox unless a desktop is asked for with another, or the environment
variable SUMPFQUELL_DESKTOP_WM names one of WINDOW_MANAGERS.
"""
import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time


class DesktopError(AssertionError):
    pass


# How each window manager is started on a bare X server, as a player's session would start it,
# less everything else of that desktop. The session bus is one of its own, where the window manager
# asks for one; compositing is off, since Xvfb has no GL to composite with.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"],
    "mutter": ["dbus-run-session", "--", "mutter", "--x11", "--sm-disable"],
    "kwin": ["dbus-run-session", "--", "kwin_x11", "--no-kactivities", "--lock"],
    # kwin without any window decoration, as it runs where Breeze is not installed: no frame ever comes.
    "kwin-undecorated": ["dbus-run-session", "--", "kwin_x11", "--no-kactivities", "--lock"],
}
DEFAULT_WINDOW_MANAGER = "openbox"


def chosen_window_manager():
    return os.environ.get("SUMPFQUELL_DESKTOP_WM") or DEFAULT_WINDOW_MANAGER


def wait_for(what, condition, timeout=20.0, interval=0.05):
    """Polls condition() until it returns something true; fails naming what it waited for."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError(f"timed out after {timeout:.0f} s waiting for: {what}")
        time.sleep(interval)


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def end_group(proc):
    """Ends a process started in a session of its own, with everything it started there, even where
    it has itself gone already."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            return
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            continue
        deadline = time.monotonic() + 5
        while group_alive(proc.pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        if not group_alive(proc.pid):
            return


class Desktop:
    """Xvfb with a window manager (openbox unless told otherwise) on a display of its own."""

    def __init__(self, width=1024, height=768, wm=None):
        self.wm = wm or chosen_window_manager()
        if self.wm not in WINDOW_MANAGERS:
            raise DesktopError(f"unknown window manager {self.wm!r}: one of {', '.join(WINDOW_MANAGERS)}")
        self.open_display(width, height)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.tmp, HOME=self.tmp,
                        QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8",
                        # Where each window was put and why, printed should a case fail.
                        QT_LOGGING_RULES="sumpfquell.placement.debug=true")
        self.env.pop("WAYLAND_DISPLAY", None)
        # The game speaks the desktop's language: these would outrank LANG.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.wm_log = open(os.path.join(self.tmp, "wm.log"), "w+")
        wm = subprocess.Popen(WINDOW_MANAGERS[self.wm], env=self.wm_env(), stdout=self.wm_log,
                              stderr=subprocess.STDOUT, start_new_session=True)
        self.procs.append(wm)
        wait_for(f"the window manager {self.wm}", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.xprop_root(
            "_NET_SUPPORTING_WM_CHECK"), 30)

    def open_display(self, width, height):
        """An X server of its own, with a folder of its own for everything the case leaves."""
        self.width, self.height = width, height
        self.tmp = tempfile.mkdtemp(prefix="sq-desktop-")
        self.procs = []
        self.shown_any = False  # whether a window we waited for ever came
        for _ in range(10):
            number = self.start_xvfb(random.randrange(100, 30000))
            if number:
                break
        else:
            self.close()
            raise DesktopError("Xvfb did not start")
        self.display = ":" + number

    def start_xvfb(self, number):
        """Starts Xvfb on display number, which a window manager of an earlier case is most unlikely to
        know (kwin restarts itself after a crash and takes whatever display then has its old number).
        Returns the number once the server is ready, or None where another server had it."""
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(write_fd), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_fd)
        said = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not said.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    xvfb.wait()
                    return None
                said += chunk
        self.procs.append(xvfb)
        return said.decode().strip()

    def wm_env(self):
        env = dict(self.env)
        if self.wm.startswith("kwin"):
            # No compositing on a server without GL, and the KDE settings of a fresh user.
            env.update(KWIN_COMPOSE="N", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5",
                       XDG_CURRENT_DESKTOP="KDE")
            # No crash handler: a kwin that lost its X server restarts itself by default, and the
            # restarted one joined the next desktop that took the same display number, where it
            # fought the window manager of that case (windows never mapped, openbox dialogs in
            # kwin frames).
            env.update(KDE_DEBUG="1", KCRASH_AUTO_RESTARTED="1")
        if self.wm == "kwin-undecorated":
            os.makedirs(os.path.join(self.tmp, ".config"), exist_ok=True)
            with open(os.path.join(self.tmp, ".config", "kwinrc"), "w") as rc:
                rc.write("[org.kde.kdecoration2]\nNoPlugin=true\n")
        return env

    def wm_output(self):
        """What the window manager said, warnings included."""
        self.wm_log.flush()
        with open(self.wm_log.name, errors="replace") as log:
            return log.read()

    def close(self):
        # Each process group is ended whole and waited for before the next, the X server last: a
        # window manager that outlived its server would take the display of a later case.
        for proc in reversed(self.procs):
            end_group(proc)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # X tools
    def tools_env(self):
        """Where the X tools find the X server."""
        return self.env

    def run(self, *args, check=True):
        # A UTF-8 locale, so that xprop prints titles such as "Köderbox" as they are.
        done = subprocess.run(list(args), env=dict(self.tools_env(), LC_ALL="C.UTF-8"), capture_output=True, text=True,
                              timeout=30)
        if check and done.returncode != 0:
            raise DesktopError(f"{' '.join(args)} failed: {done.stderr.strip()}")
        return done.stdout

    def xprop_root(self, prop):
        return self.run("xprop", "-root", prop, check=False)

    def stacking(self):
        """Managed client windows, bottom to top."""
        out = self.xprop_root("_NET_CLIENT_LIST_STACKING")
        if "(WINDOW)" in out:
            return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]
        # Not every window manager publishes the stacking (xfwm4 does not): then the X server's own
        # order of the top-level windows tells it, each client counted where its frame stands.
        out = self.xprop_root("_NET_CLIENT_LIST")
        clients = {int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)} if "(WINDOW)" in out else set()
        return self.server_stacking(clients)

    def server_stacking(self, clients):
        """The clients bottom to top by the order in which the X server keeps the root's children."""
        # A window that goes while xwininfo walks the tree fails the walk; the next walk is whole.
        def whole_tree():
            try:
                return self.run("xwininfo", "-root", "-tree")
            except DesktopError:
                return None
        tree = wait_for("a whole walk of the X server's window tree", whole_tree, 5)
        order = []  # per top-level child of the root: the clients inside it
        depth_of_top = None
        for line in tree.splitlines():
            found = re.match(r"(\s*)(0x[0-9a-f]+)", line)
            if not found:
                continue
            depth, wid = len(found.group(1)), int(found.group(2), 16)
            if depth_of_top is None or depth <= depth_of_top:
                depth_of_top = depth
                order.append([])
            if wid in clients and wid not in order[-1]:
                order[-1].append(wid)
        # xwininfo lists the children top first; XQueryTree gives them bottom first.
        return [wid for top in reversed(order) for wid in top]

    def active_window(self):
        found = re.findall(r"0x[0-9a-f]+", self.xprop_root("_NET_ACTIVE_WINDOW"))
        return int(found[0], 16) if found else 0

    def title(self, wid):
        out = self.run("xprop", "-id", str(wid), "_NET_WM_NAME", check=False)
        found = re.search(r'= "(.*)"', out)
        return found.group(1) if found else None

    def is_viewable(self, wid):
        return "Map State: IsViewable" in self.run("xwininfo", "-id", str(wid), check=False)

    def client_rect(self, wid):
        """The client area on the screen: x, y, width, height."""
        out = self.run("xwininfo", "-id", str(wid))
        get = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height"))

    def frame_extents(self, wid):
        """The frame's left, right, top and bottom as the window manager told them, None before it did."""
        out = self.run("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS", check=False)
        found = re.findall(r"-?\d+", out.split("=")[-1]) if "=" in out else []
        return tuple(int(v) for v in found) if len(found) == 4 else None

    def frame_rect(self, wid):
        """The window with its frame as the window manager drew it: x, y, width, height."""
        x, y, w, h = self.client_rect(wid)
        left, right, top, bottom = self.frame_extents(wid) or (0, 0, 0, 0)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def windows_titled(self, title):
        """Managed windows with this exact title, visible ones only."""
        return [w for w in self.stacking() if self.title(w) == title and self.is_viewable(w)]

    def wait_window(self, title, size=None, timeout=30):
        def find():
            for w in self.windows_titled(title):
                try:
                    if size is None or self.client_rect(w)[2:] == size:
                        return w
                except DesktopError:
                    continue  # gone between the listing and the look: another window's business
            return None
        found = wait_for(f'a window "{title}"' + (f" of {size[0]} x {size[1]}" if size else ""), find, timeout)
        self.shown_any = True
        return found

    def wait_gone(self, wid, timeout=30):
        wait_for(f"window {wid:#x} to close", lambda: wid not in self.stacking() or not self.is_viewable(wid),
                 timeout)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        self.run("xdotool", "click", str(button))

    def click_in(self, wid, x, y):
        """A click at a point of a window's client area."""
        cx, cy, _, _ = self.client_rect(wid)
        self.click(cx + x, cy + y)

    def key(self, *keys):
        self.run("xdotool", "key", *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def window_pixels(self, wid):
        """What a window shows, as raw pixels."""
        return subprocess.run(["import", "-display", self.display, "-window", str(wid), "rgb:-"],
                              env=self.tools_env(), capture_output=True, timeout=30, check=True).stdout

    def screenshot(self, path):
        self.run("import", "-display", self.display, "-window", "root", path)


class Game:
    """The real program, started on a desktop."""

    def __init__(self, desktop, program, *args):
        self.desktop = desktop
        self.program = program
        self.log = open(os.path.join(desktop.tmp, "game.log"), "w+")
        self.proc = subprocess.Popen([program, *args], env=desktop.env, stdout=self.log, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        desktop.procs.append(self.proc)

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def alive(self):
        return self.proc.poll() is None

    def stop(self):
        """Ends the game as a session's end would, and waits until its windows are gone."""
        if self.alive():
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()


# Saved games the tests start from, written as the game writes them.
MINUTES_PER_DAY = 1440
APRIL_2005 = 5 * 483840 + 3 * 40320  # 00.00 Uhr, Samstag 1. Aprilwoche 2005


def write_saved_game(folder, name, minutes, catches=(), fish=("70-40+600000_0#3", "20-10+300000_1#5"),
                     money=100):
    """Writes the four files of a saved game and returns the path of the one a player picks."""
    base = os.path.join(folder, name)

    def lines(path, rows):
        with open(path, "wb") as out:
            for row in rows:
                out.write(row.encode("cp1252") + b"\r\n")

    lines(base + ".sav", fish)
    lines(base + ".lst", [field for catch in catches for field in catch])
    lines(base + ".box", ["5", "5", "5", "5", "5", "5", "999"])
    lines(base + ".dat", ["[1]", f"1={minutes}", "2=500", "3=1", "4=1", "5=0", f"6={money}"])
    return base + ".sav"
