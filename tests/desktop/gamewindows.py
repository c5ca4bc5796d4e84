"""The game's windows as the desktop cases see them, and the command line every case script takes.

Client points are where the windows lay out the controls a player clicks.
Usage of a case script: SCRIPT PROGRAM CASE [SCREENSHOT_FOLDER]; SUMPFQUELL_DESKTOP_WM and
SUMPFQUELL_DESKTOP_SIZE (such as 1920x1080) choose the window manager and the screen.
"""
import os
import re
import sys
import time

from xdesk import APRIL_2005, Desktop, DesktopError, wait_for, write_saved_game

CAPTION = "Sumpfquell 1.0"
MAIN_SIZE = (800, 600)
INTRO_SIZE = (402, 302)
INTRO_NEW, INTRO_LOAD, INTRO_SAVE, INTRO_QUIT, INTRO_CANCEL = (338, 127), (338, 157), (338, 187), (338, 217), (338, 272)
STORY_NEXT, STOCK_NEXT = (360, 277), (353, 277)
MAIN_MENU = (145, 568)
ANHAUEN = (65, 568)
# Near the bank, so that a fight lasts long before the line runs out, and in the one gap of the snag
# row (float left 550 to 575) that the fish pulls the float through.
CAST = (575, 460)
CAST_CELL = ((CAST[0] - 30) // 5, (CAST[1] - 72) // 5)


def check(condition, message):
    if not condition:
        raise DesktopError(message)


def settled_main(desk, timeout=60):
    main = desk.wait_window(CAPTION, MAIN_SIZE, timeout)
    # The frame is drawn around it once the window manager has it; give that a moment.
    wait_for("the main window framed at the top edge", lambda: desk.frame_rect(main)[1] == 0, 3)
    return main


def wait_settled_frame(desk, wid):
    """Waits until the window manager has framed a window and it stopped moving."""
    last = [None]

    def still():
        now = desk.frame_rect(wid)
        same = now == last[0] and desk.frame_extents(wid) is not None
        last[0] = now
        return same
    wait_for("the window's frame to settle", still, 5, 0.15)


def click_through_a_new_game(desk, intro, shot=None):
    """"Neues Spiel", then on through the story and the stocking of the pond, on any desktop; shot,
    where given, is called with the name of each page shown on the way."""
    for button, page in ((INTRO_NEW, "story"), (STORY_NEXT, "stocking"), (STOCK_NEXT, None)):
        desk.click_in(intro, *button)
        time.sleep(0.3)
        if shot and page:
            shot(page)


def crowded_pond():
    """Young peaceful fish packed around the cast cell, each heading for it: bites come at once. They
    are young enough for the light hook, which then never tears out during the fight."""
    cx, cy = CAST_CELL
    fish = []
    for x in range(cx - 10, cx + 11):
        for y in range(cy - 16, 80):
            dx, dy = (cx > x) - (cx < x), (cy > y) - (cy < y)
            if dx == dy == 0:
                continue
            direction = {(0, -1): 0, (1, -1): 1, (1, 0): 2, (1, 1): 3, (0, 1): 4, (-1, 1): 5, (-1, 0): 6,
                         (-1, -1): 7}[(dx, dy)]
            fish.append(f"{x}-{y}+240000_0#{direction}")
    return fish


def write_crowded_game(folder):
    save = write_saved_game(folder, "Voll", APRIL_2005 + 8 * 60, fish=crowded_pond())
    # The fastest speed, so that the pond brings a fish to the float at once.
    dat = save[:-3] + "dat"
    with open(dat, "rb") as f:
        content = f.read().replace(b"2=500", b"2=200")
    with open(dat, "wb") as f:
        f.write(content)
    return save


def angling_windows(desk):
    """The windows an angling moment brings up beside the game's own main window and menu: the
    escape dialog (captioned with its message) or the catch dialog, in whatever language."""
    return [w for w in desk.stacking() if desk.title(w) != CAPTION and desk.is_viewable(w)]


def hook_a_fish(desk, main, tries=25, cast=None, strike=None):
    """Casts and strikes until a strike brings no escape dialog: a fish is on the line. By clicks,
    unless cast and strike say otherwise."""
    for _ in range(tries):
        (cast or (lambda: desk.click_in(main, *CAST)))()
        time.sleep(1.8)  # the cast delay, and a fish finds the bait
        (strike or (lambda: desk.click_in(main, *ANHAUEN)))()
        try:
            escape = wait_for("an escape dialog", lambda: angling_windows(desk), 1.0)[0]
        except DesktopError:
            return
        desk.key("Escape")
        desk.wait_gone(escape)
    raise DesktopError(f"no fish was hooked in {tries} casts")


def reel_in(desk, timeout=30):
    """Holds the reel's key down until the fight ends; returns the window that ends it: the catch
    dialog, or the escape dialog of a fish that got away."""
    desk.run("xdotool", "keydown", "Down")
    try:
        return wait_for("the fight's end", lambda: angling_windows(desk), timeout, 0.02)[0]
    finally:
        desk.run("xdotool", "keyup", "Down")


def open_intro(desk):
    # A minute, as for every first window on a busy machine.
    intro = desk.wait_window(CAPTION, INTRO_SIZE, 60)
    wait_settled_frame(desk, intro)
    return intro


def run_case_script(doc, cases, play, desktop=Desktop):
    """Plays the case the command line names on a desktop of its own (made by desktop(width,
    height)): play(desk, program, case, shots, games) plays it, and the games it appends to games
    print their output should it fail."""
    if len(sys.argv) < 3 or sys.argv[2] not in cases:
        print(doc + "\nCases: " + ", ".join(cases))
        return 2
    program, case = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    width, height = (int(v) for v in os.environ.get("SUMPFQUELL_DESKTOP_SIZE", "1024x768").split("x"))
    started = time.monotonic()
    for attempt in (1, 2):
        with desktop(width, height) as desk:
            games = []
            try:
                play(desk, program, case, shots, games)
                break
            except Exception:
                if shots:
                    desk.screenshot(os.path.join(shots, f"failed_{case}_{desk.wm}.png"))
                for game in games:
                    print(game.output())
                # A window that never came is most often the window manager's story: tell it.
                print(f"--- what {desk.wm} said:\n" + desk.wm_output()[-4000:])
                tree = desk.run("xwininfo", "-root", "-tree", check=False)
                print("--- the windows on the display:\n" + tree[-4000:])
                # kwin, started fresh while another kwin is busy, has now and then left the game's
                # first window unmapped for over a minute: its window built, nothing on screen. That
                # is the desktop's fault, not the game's: such a case gets one fresh desktop more.
                if attempt == 1 and desk.wm.startswith("kwin") and not desk.shown_any:
                    print(f"--- {desk.wm} showed none of the game's windows: once more on a fresh desktop")
                    continue
                raise
    print(f"{case}: passed on {desk.wm} at {width}x{height} in {time.monotonic() - started:.0f} s")
    return 0
