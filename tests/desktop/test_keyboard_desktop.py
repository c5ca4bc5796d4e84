"""A whole day by the keyboard alone, played on the real program on Xvfb with openbox.

A new game through the story and the run-in, a cast aimed with the arrows, a fish struck with the space
bar, reeled with the down arrow and kept from the catch dialog, and the evening's dialog answered:
the mouse is never touched.
Usage: test_keyboard_desktop.py PROGRAM CASE [SCREENSHOT_FOLDER]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesk import APRIL_2005, DesktopError, Game, wait_for, write_saved_game  # noqa: E402
from gamewindows import (CAST_CELL, check, hook_a_fish, open_intro, reel_in, run_case_script,  # noqa: E402
                         settled_main, wait_settled_frame, write_crowded_game)

# The water's cells: 140 across, 80 down; the target starts in the middle one.
WATER_CELLS = (140, 80)


def no_mouse(*_args):
    raise DesktopError("the keyboard case touched the mouse")


def arrows(desk, key, count):
    if count > 0:
        desk.run("xdotool", "key", "--delay", "8", *[key] * count)


def aim_at(desk, cell):
    """Runs the target into the top left corner, whatever cell it was on, then out to the cell."""
    arrows(desk, "Left", WATER_CELLS[0])
    arrows(desk, "Up", WATER_CELLS[1])
    arrows(desk, "Right", cell[0])
    arrows(desk, "Down", cell[1])


def load_by_keys(desk, path):
    """"&Menü", then "Spiel &laden", and the file's name typed into the file dialog."""
    desk.key("alt+m")
    intro = open_intro(desk)
    desk.key("alt+l")
    dialog = desk.wait_window("Spiel laden")
    wait_settled_frame(desk, dialog)
    wait_for('"Spiel laden" to be the active window', lambda: desk.active_window() == dialog, 10)
    desk.key("ctrl+a")
    desk.type_text(path)
    desk.key("Return")
    desk.wait_gone(dialog)
    desk.wait_gone(intro)
    return settled_main(desk)


def wait_active(desk, main):
    wait_for("the main window to be the active window", lambda: desk.active_window() == main, 10)


def cast_by_keys(desk, main):
    wait_active(desk, main)
    desk.key("Left", "Right")  # the target shows again, on the same cell
    desk.key("Return")


def keep_a_fish_by_keys(desk, main, shot, tries=10):
    for _ in range(tries):
        hook_a_fish(desk, main, cast=lambda: cast_by_keys(desk, main), strike=lambda: desk.key("space"))
        shot("fight")
        end = reel_in(desk)
        wait_settled_frame(desk, end)
        wait_for("the fight's end to be the active window", lambda: desk.active_window() == end, 10)
        if desk.title(end) != "Fisch gefangen !":
            desk.key("Escape")  # it got away
            desk.wait_gone(end)
            continue
        shot("catch")
        desk.key("alt+t")  # "&Töten und mitnehmen": no answer where the button is hidden
        time.sleep(0.5)
        if desk.is_viewable(end):
            desk.key("alt+v")  # "&Vorsichtig wieder reinsetzen": too small to keep
            desk.wait_gone(end)
            continue
        return
    raise DesktopError(f"no fish to keep was landed in {tries} fights")


def case_a_whole_day_by_keys(desk, game, shots):
    desk.click = desk.click_in = no_mouse

    def shot(name):
        if shots:
            desk.screenshot(os.path.join(shots, f"keyboard_{name}.png"))

    intro = open_intro(desk)
    desk.key("alt+n")  # "&Neues Spiel"
    time.sleep(0.5)
    shot("story")
    desk.key("Return")  # the story starts on "&Weiter"
    time.sleep(0.5)
    shot("stocking")
    desk.key("Return")  # so does the stocking: the run-in begins
    desk.wait_gone(intro, 90)
    main = settled_main(desk, 90)
    wait_active(desk, main)
    shot("fishing_page")
    # The keyboard starts on the water; the first arrow shows the target, Return casts there.
    before = desk.window_pixels(main)
    desk.key("Right")
    wait_for("the target on the water", lambda: desk.window_pixels(main) != before, 5)
    shot("target")
    # The focus shows on each stop: the panel tabs, then "&Menü"; Shift+Tab comes back to the water.
    desk.key("Tab")
    time.sleep(0.3)
    shot("focus_panel_tabs")
    desk.key("Tab")
    time.sleep(0.3)
    shot("focus_menu")
    desk.key("shift+Tab", "shift+Tab")
    time.sleep(0.3)
    desk.key("Return")
    time.sleep(2.0)  # the cast's delay, then the float is on the water
    shot("cast")
    check(game.alive(), "the game ended")

    main = load_by_keys(desk, write_crowded_game(desk.tmp))
    wait_active(desk, main)
    aim_at(desk, CAST_CELL)
    shot("aimed")
    keep_a_fish_by_keys(desk, main, shot)
    shot("kept")

    evening = write_saved_game(desk.tmp, "Abend", APRIL_2005 + 20 * 60 + 45)
    main = load_by_keys(desk, evening)
    wait_active(desk, main)
    desk.key("Right")
    desk.key("Return")  # the cast sets the pond going: the evening is minutes away
    over = desk.wait_window("Der Tag neigt sich dem Ende!", timeout=30)
    wait_settled_frame(desk, over)
    wait_for("the day-over dialog to be the active window", lambda: desk.active_window() == over, 10)
    shot("day_over")
    desk.key("alt+n")  # "&Na ja, dann muß ich wohl"
    time.sleep(0.5)
    shot("day_over_choice")
    desk.key("alt+o")  # "&OK" on the choice page
    desk.wait_gone(over, 10)
    time.sleep(0.5)
    shot("night")
    check(game.alive(), "the game ended")


CASES = {"a_whole_day_by_keys": case_a_whole_day_by_keys}


def play(desk, program, case, shots, games):
    games.append(Game(desk, program))
    CASES[case](desk, games[0], shots)


if __name__ == "__main__":
    sys.exit(run_case_script(__doc__, CASES, play))
