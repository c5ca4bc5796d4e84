"""The real program as a native Wayland client on weston, played with the mouse and keys as a player does.

Each case starts its own X server, weston nested in it, and the game with no X server to fall back
to; weston's scene graph tells where the game's windows are and which is in front.
Usage: test_wayland_desktop.py PROGRAM CASE [SCREENSHOT_FOLDER]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesk import APRIL_2005, DesktopError, Game, wait_for, write_saved_game  # noqa: E402
from wldesk import WestonDesktop  # noqa: E402
from gamewindows import (CAPTION, INTRO_SIZE, MAIN_MENU, MAIN_SIZE, check,  # noqa: E402
                         click_through_a_new_game, run_case_script)

WATER = (400, 300)
STEUERUNG_TAB = (4, 562)  # the open panel's tab, on the left of the bar
NA_JA, OVER_OK = (200, 274), (200, 274)  # the evening's button, then "&OK" on the choice page
DAY_OVER = "Der Tag neigt sich dem Ende!"
# What a strike may bring: the catch, or one of the reasons the fish is gone.
OUTCOMES = {"Fisch gefangen !", "Die Leine war zu kurz!", "Hier liegt was im Wasser!", "Sch... Seerosen!",
            "Der Fisch hat sich freigekämpft!", "Der Haken saß nicht richtig!", "Den hat er wieder ausgespuckt!",
            "Das war wohl nichts!", "Der hat nicht gesessen!", "Ein bißchen zu früh!",
            "Das war wohl etwas zu spät!", "Der Hecht hat das Vorfach durchtrennt!", "Der Haken war zu klein!",
            "Die Bremse ist zu fest!", "Der Haken war wohl zu groß!", "Keine Köderfische mehr!"}


def game_window(desk, game, title, size, timeout=60):
    """Waits for a window of the game's own, drawn by the game as a Wayland client."""
    view = desk.wait_view(title, size, timeout)
    check(view.pid == game.proc.pid, f"{view} belongs to process {view.pid}, not to the game {game.proc.pid}")
    return view


def assert_native(game):
    said = game.output()
    check("qt.qpa" not in said and "xcb" not in said, f"the game did not run as a Wayland client: {said}")


def shoot(desk, shots, name):
    if shots:
        desk.screenshot(os.path.join(shots, f"weston_{name}.png"))


def start_from_saved_game(desk, program, games, minutes):
    save = write_saved_game(desk.tmp, "Weston", minutes)
    games.append(Game(desk, program, save))
    return games[-1], game_window(desk, games[-1], CAPTION, MAIN_SIZE)


def case_new_game_to_the_fishing_page(desk, program, shots, games):
    games.append(Game(desk, program))
    game = games[-1]
    intro = game_window(desk, game, CAPTION, INTRO_SIZE)
    shoot(desk, shots, "intro")
    click_through_a_new_game(desk, intro)
    game_window(desk, game, CAPTION, MAIN_SIZE)
    wait_for("the menu to go", lambda: not [v for v in desk.views() if v.client[2:] == INTRO_SIZE], 30)
    shoot(desk, shots, "fishing_page")
    assert_native(game)


def float_panel(desk, main):
    """Drags the open panel's tab out of the bar onto the pond."""
    press = (main.client[0] + STEUERUNG_TAB[0], main.client[1] + STEUERUNG_TAB[1])
    release = (main.client[0] + 300, main.client[1] + 200)
    desk.run("xdotool", "mousemove", "--sync", str(press[0]), str(press[1]))
    desk.run("xdotool", "mousedown", "1")
    for step in range(1, 11):
        desk.run("xdotool", "mousemove", "--sync", str(press[0] + (release[0] - press[0]) * step // 10),
                 str(press[1] + (release[1] - press[1]) * step // 10))
        time.sleep(0.02)
    desk.run("xdotool", "mouseup", "1")
    return desk.wait_view("Steuerung", timeout=10)


def case_floated_panel_keeps_the_fight_keys(desk, program, shots, games):
    game, main = start_from_saved_game(desk, program, games, APRIL_2005 + 8 * 60)
    panel = float_panel(desk, main)
    # The main window is the one clicked last: the cast into the pond.
    desk.click_in(main, *WATER)
    time.sleep(0.5)
    shoot(desk, shots, "floated_panel")
    desk.key("space")
    try:
        outcome = wait_for("a strike's outcome after Space",
                           lambda: [v for v in desk.views() if v.title in OUTCOMES], 10)[0]
    except DesktopError:
        shoot(desk, shots, "space_did_nothing")
        raise DesktopError(f"Space struck nothing with {panel} floating and the pond clicked last") from None
    check(desk.front().title == outcome.title, f"the strike's outcome {outcome} is behind {desk.front()}")
    check(game.alive(), "the game ended")
    assert_native(game)


def case_day_over_in_front_of_the_menu(desk, program, shots, games):
    # Fifteen game minutes, 7.5 s at the saved speed: room for the two clicks on a busy machine.
    game, main = start_from_saved_game(desk, program, games, APRIL_2005 + 20 * 60 + 45)
    desk.click_in(main, *WATER)  # the cast sets the pond going
    desk.click_in(main, *MAIN_MENU)
    intro = game_window(desk, game, CAPTION, INTRO_SIZE, 30)
    over = desk.wait_view(DAY_OVER, timeout=30)
    time.sleep(0.5)
    shoot(desk, shots, "day_over")
    # A click on the main window leaves the dialogs over it: the compositor knows whom each belongs to.
    desk.click_in(main, 60, 500)
    time.sleep(0.5)
    order = [v.title for v in desk.views() if v.pid == game.proc.pid]
    check(order[:2] == [DAY_OVER, CAPTION] and desk.views()[1].client[2:] == INTRO_SIZE,
          f"after a click on the main window, the day-over dialog and the menu are not in front: {desk.views()}")
    # Both buttons sit at the same place: a dead first click would leave the second on the evening page.
    desk.click_in(over, *NA_JA)
    time.sleep(0.5)
    check(any(v.title == DAY_OVER for v in desk.views()), "the evening's button closed the day-over dialog")
    desk.click_in(over, *OVER_OK)
    desk.wait_view_gone(over, 10)
    check(game.alive(), "the game ended")
    check(any(v.client == intro.client for v in desk.views()), "the menu closed with the day-over dialog")
    assert_native(game)


CASES = {name[len("case_"):]: fn for name, fn in globals().items() if name.startswith("case_")}


def play(desk, program, case, shots, games):
    CASES[case](desk, program, shots, games)


if __name__ == "__main__":
    sys.exit(run_case_script(__doc__, CASES, play, WestonDesktop))
