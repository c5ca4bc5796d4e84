"""A Wayland desktop for the game: weston, nested in an X server of its own through its X11 backend.

weston draws its screen into one X window at the X server's origin, so that a point of the Wayland
screen is the same point of the X screen: xdotool's clicks and keys reach the game through weston's
seat, and `import` sees what weston shows. Wayland tells no client where its windows are; weston's
scene graph (weston-debug) tells the test where each window is and which is in front.
"""
import os
import re
import subprocess

from xdesk import Desktop, DesktopError, wait_for

# A plain background and no panel, so that a screenshot shows the game's windows and nothing else.
WESTON_INI = """[core]
idle-time=0
[shell]
background-color=0xff305070
panel-position=none
"""
# Qt draws the title bar and border itself on Wayland: its surface holds them around the client.
DECORATION_LEFT, DECORATION_TOP, DECORATION_RIGHT, DECORATION_BOTTOM = 3, 30, 3, 3


class View:
    """A window as weston shows it: its title, its program, and where its surface is."""

    def __init__(self, title, pid, x, y, right, bottom):
        self.title, self.pid = title, pid
        self.x, self.y, self.width, self.height = x, y, right - x, bottom - y

    @property
    def client(self):
        """The client area inside Qt's title bar and border: x, y, width, height."""
        return (self.x + DECORATION_LEFT, self.y + DECORATION_TOP,
                self.width - DECORATION_LEFT - DECORATION_RIGHT, self.height - DECORATION_TOP - DECORATION_BOTTOM)

    def __repr__(self):
        return f"{self.title!r} at {self.x},{self.y} {self.width}x{self.height}"


VIEW_LINE = re.compile(r"View \d+ \(role xdg_toplevel, PID (\d+),.*?window '(.*)' of .*\):$")
POSITION_LINE = re.compile(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class WestonDesktop(Desktop):
    """weston's own desktop shell on Xvfb; the game runs as a native Wayland client there."""

    def __init__(self, width=1024, height=768):
        self.wm = "weston"
        # One column more than weston's screen, out of weston's window: see enter_at.
        self.open_display(width + 1, height)
        self.width = width
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.socket = "wayland-sumpfquell"
        self.x_env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, HOME=self.tmp)
        self.x_env.pop("WAYLAND_DISPLAY", None)
        # The game sees a Wayland session as a player's desktop gives it, and no X server at all:
        # Qt must choose Wayland by itself.
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.socket,
                        XDG_SESSION_TYPE="wayland", HOME=self.tmp, LANG="de_DE.UTF-8")
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        ini = os.path.join(self.tmp, "weston.ini")
        with open(ini, "w") as out:
            out.write(WESTON_INI)
        self.wm_log = open(os.path.join(self.tmp, "wm.log"), "w+")
        weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--shell=desktop-shell.so", "--debug",
             f"--config={ini}", f"--socket={self.socket}", f"--width={width}", f"--height={height}"],
            env=self.x_env, stdout=self.wm_log, stderr=subprocess.STDOUT, start_new_session=True)
        self.procs.append(weston)
        wait_for("weston's desktop", lambda: "background for output" in self.scene_graph(), 30)
        # Keys go to weston's window whatever the pointer does meanwhile.
        screen = wait_for("weston's window on the X server", lambda: re.findall(
            r"(0x[0-9a-f]+) \"Weston Compositor", self.run("xwininfo", "-root", "-children", check=False)), 10)[0]
        self.run("xdotool", "windowfocus", "--sync", str(int(screen, 16)))
        self.enter_at(width // 2, height // 2)

    def enter_at(self, x, y):
        """Brings the pointer into weston's window at a point. weston follows the X pointer by how far
        it moved since the last event, counted from where it entered the window: an entry it missed
        (the pointer stood inside as the window came) leaves its pointer elsewhere for good."""
        self.run("xdotool", "mousemove", "--sync", str(self.width), str(y))
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def tools_env(self):
        return self.x_env

    def scene_graph(self):
        """weston's description of its screen: every view, front to back."""
        try:
            done = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                                  timeout=10)
        except subprocess.TimeoutExpired as expired:
            return expired.stdout.decode(errors="replace") if expired.stdout else ""
        return done.stdout

    def views(self):
        """The top-level windows on the screen, the front one first."""
        found, pending = [], None
        for line in self.scene_graph().splitlines():
            line = line.strip()
            named = VIEW_LINE.match(line)
            if named:
                pending = (named.group(2), int(named.group(1)))
                continue
            at = POSITION_LINE.match(line)
            if at and pending:
                found.append(View(pending[0], pending[1], *(int(v) for v in at.groups())))
                pending = None
        return found

    def wait_view(self, title, client_size=None, timeout=30):
        """Waits for a window with this title, placed: weston lists a new window before it has put it
        on the screen, so the window counts once it stands at the same place in two looks."""
        last = [None]

        def find():
            for view in self.views():
                if view.title == title and (client_size is None or view.client[2:] == client_size):
                    seen = (view.x, view.y, view.width, view.height)
                    on_screen = (view.x >= 0 and view.y >= 0 and view.x + view.width <= self.width and
                                 view.y + view.height <= self.height)
                    if seen == last[0] and on_screen:
                        return view
                    last[0] = seen
                    return None
            return None
        found = wait_for(f'a window "{title}"' + (f" of {client_size[0]} x {client_size[1]}" if client_size else ""),
                         find, timeout, 0.1)
        self.shown_any = True
        return found

    def wait_view_gone(self, view, timeout=30):
        wait_for(f"{view} to close", lambda: all(v.title != view.title or v.client != view.client
                                                   for v in self.views()), timeout)

    def pointer(self):
        """Where weston draws the pointer (its image's corner, a few pixels from the hot spot)."""
        lines = self.scene_graph().splitlines()
        for number, line in enumerate(lines):
            if "role wl_pointer-cursor" in line:
                for after in lines[number + 1:number + 3]:
                    at = POSITION_LINE.search(after)
                    if at:
                        return int(at.group(1)), int(at.group(2))
        return None

    def click(self, x, y, button=1):
        # weston clicks where it shows its pointer: the click waits until that is at the point.
        def arrived():
            at = self.pointer()
            return at and abs(at[0] - x) <= 40 and abs(at[1] - y) <= 40
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        try:
            wait_for("weston's pointer at the point", arrived, 2, 0.1)
        except DesktopError:
            self.enter_at(x, y)
            wait_for(f"weston's pointer at {x},{y}, not at {self.pointer()}, after entering there", arrived, 2, 0.1)
        self.run("xdotool", "click", str(button))

    def click_in(self, view, x, y):
        """A click at a point of a window's client area."""
        cx, cy, _, _ = view.client
        self.click(cx + x, cy + y)

    def front(self):
        views = self.views()
        if not views:
            raise DesktopError("weston shows no window")
        return views[0]
