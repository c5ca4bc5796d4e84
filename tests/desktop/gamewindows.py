"""The game's windows as the desktop cases see them, and the command line every case script takes.

Client points are where the windows lay out the controls a player clicks.
Usage of a case script: SCRIPT PROGRAM CASE [SCREENSHOT_FOLDER]; SUMPFQUELL_DESKTOP_WM and
SUMPFQUELL_DESKTOP_SIZE (such as 1920x1080) choose the window manager and the screen.
"""
import os
import re
import sys
import time

from xdesk import Desktop, DesktopError, wait_for

CAPTION = "Sumpfquell 1.0"
MAIN_SIZE = (800, 600)
INTRO_SIZE = (402, 302)
INTRO_NEW, INTRO_LOAD, INTRO_SAVE, INTRO_QUIT, INTRO_CANCEL = (338, 127), (338, 157), (338, 187), (338, 217), (338, 272)
STORY_NEXT, STOCK_NEXT = (360, 277), (353, 277)
MAIN_MENU = (145, 568)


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


def click_through_a_new_game(desk, intro):
    """"Neues Spiel", then on through the story and the stocking of the pond, on any desktop."""
    desk.click_in(intro, *INTRO_NEW)
    time.sleep(0.3)
    desk.click_in(intro, *STORY_NEXT)
    time.sleep(0.3)
    desk.click_in(intro, *STOCK_NEXT)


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
