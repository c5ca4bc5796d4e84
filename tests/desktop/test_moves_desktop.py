"""Moves that replace the game, played on the real program on Xvfb with openbox.

A fish is hooked in one game; the menu is opened during the fight and another game takes over:
nothing of the fight may reach it. And a saved game whose name is no UTF-8 opens from the command line.
Usage: test_moves_desktop.py PROGRAM CASE [SCREENSHOT_FOLDER]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesk import (APRIL_2005, MINUTES_PER_DAY, DesktopError, Game, wait_for,  # noqa: E402
                   write_saved_game)
from gamewindows import (CAPTION, INTRO_LOAD, INTRO_NEW, INTRO_SAVE, INTRO_SIZE, MAIN_MENU,
                         STOCK_NEXT, STORY_NEXT, angling_windows, check, hook_a_fish, open_intro,
                         run_case_script, settled_main, wait_settled_frame, write_crowded_game)  # noqa: E402

# Client points of the controls a player clicks, as the windows lay them out.
# During a fight "Kontrolle" is open and "Steuerung" shows only its tab; opened by it, "Steuerung"
# stands above "Kontrolle".
STEUERUNG_TAB_IN_FIGHT, MENU_IN_FIGHT = (40, 594), (145, 527)


def enter_path(desk, title, path):
    dialog = desk.wait_window(title)
    wait_settled_frame(desk, dialog)
    wait_for(f'"{title}" to be the active window', lambda: desk.active_window() == dialog, 10)
    desk.key("ctrl+a")
    desk.type_text(path)
    desk.key("Return")
    desk.wait_gone(dialog)


def open_menu_in_fight(desk, main):
    """During the fight "Steuerung" gives way to "Kontrolle"; its tab opens it again."""
    desk.click_in(main, *STEUERUNG_TAB_IN_FIGHT)
    time.sleep(0.5)
    desk.click_in(main, *MENU_IN_FIGHT)
    return open_intro(desk)


def assert_nothing_of_the_fight_follows(desk, main, seconds, shots, name):
    """The fight's line would run out within this time: no escape or catch dialog may come."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = angling_windows(desk)
        if found:
            if shots:
                desk.screenshot(os.path.join(shots, f"{name}_old_fight.png"))
            raise DesktopError(f'the old game\'s fight brought "{desk.title(found[0])}" into the new game')
        time.sleep(0.2)
    # "Steuerung" is open again, with "Menü" where it always is.
    desk.click_in(main, *MAIN_MENU)
    return open_intro(desk)


def case_fight_then_menu_load(desk, start, shots):
    start()
    crowded = write_crowded_game(desk.tmp)
    quiet = write_saved_game(desk.tmp, "Ruhig", APRIL_2005 + 3 * MINUTES_PER_DAY + 9 * 60, money=77)
    intro = open_intro(desk)
    desk.click_in(intro, *INTRO_LOAD)
    enter_path(desk, "Spiel laden", crowded)
    main = settled_main(desk)
    hook_a_fish(desk, main)
    if shots:
        desk.screenshot(os.path.join(shots, "fight_before_load.png"))
    intro = open_menu_in_fight(desk, main)
    desk.click_in(intro, *INTRO_LOAD)
    enter_path(desk, "Spiel laden", quiet)
    desk.wait_gone(intro)
    main = settled_main(desk)
    if shots:
        desk.screenshot(os.path.join(shots, "after_load_in_fight.png"))
    intro = assert_nothing_of_the_fight_follows(desk, main, 12, shots, "load")
    # The loaded game saves as it was loaded: its book is empty, so no section is written.
    desk.click_in(intro, *INTRO_SAVE)
    saved = os.path.join(desk.tmp, "Nach.sav")
    enter_path(desk, "Spiel speichern", saved)
    wait_for("the saved game", lambda: os.path.exists(saved[:-3] + "dat"), 10)
    with open(saved[:-3] + "dat", "rb") as f:
        dat = f.read()
    check(b"[Fangbuch]" not in dat, f"the loaded game's book counts the old fight: {dat!r}")
    check(b"6=77" in dat, f"the money is not the loaded game's: {dat!r}")


def case_fight_then_new_game(desk, start, shots):
    start()
    crowded = write_crowded_game(desk.tmp)
    intro = open_intro(desk)
    desk.click_in(intro, *INTRO_LOAD)
    enter_path(desk, "Spiel laden", crowded)
    main = settled_main(desk)
    hook_a_fish(desk, main)
    intro = open_menu_in_fight(desk, main)
    desk.click_in(intro, *INTRO_NEW)
    time.sleep(0.3)
    desk.click_in(intro, *STORY_NEXT)
    time.sleep(0.3)
    started = time.monotonic()
    desk.click_in(intro, *STOCK_NEXT)
    # The run-in of five pond years takes a few seconds at its own pace.
    desk.wait_gone(intro, 30)
    main = settled_main(desk)
    run_in = time.monotonic() - started
    if shots:
        desk.screenshot(os.path.join(shots, "after_new_game_in_fight.png"))
    check(run_in < 20, f"the run-in took {run_in:.1f} s: the old fight set the pond's pace")
    assert_nothing_of_the_fight_follows(desk, main, 10, shots, "new_game")


LATIN1_NAME = os.fsdecode(b"latin1_\xe4")


def case_latin1_save_from_the_command_line(desk, start, shots):
    save = write_saved_game(desk.tmp, LATIN1_NAME, APRIL_2005 + 8 * 60, money=55)
    check(b"\xe4" in os.fsencode(save) and os.path.exists(os.fsencode(save)), "the Latin-1 name was not written")
    start(save)
    settled_main(desk)
    # No message and no menu: the game opened straight onto the fishing page.
    check(all(desk.client_rect(w)[2:] != INTRO_SIZE for w in desk.windows_titled(CAPTION)),
          "the menu came up instead of the saved game")
    others = [desk.title(w) for w in desk.stacking() if desk.title(w) != CAPTION and desk.is_viewable(w)]
    check(not others, f"a window came up: {others}")
    if shots:
        desk.screenshot(os.path.join(shots, "latin1_start_file.png"))


CASES = {name[len("case_"):]: fn for name, fn in globals().items() if name.startswith("case_")}


def play(desk, program, case, shots, games):
    CASES[case](desk, lambda *args: games.append(Game(desk, program, *args)), shots)


if __name__ == "__main__":
    sys.exit(run_case_script(__doc__, CASES, play))
