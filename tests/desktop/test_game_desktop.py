"""The real program on Xvfb with openbox, played with the mouse and keys as a player does.

Each case starts its own X server, window manager and game, and reads what the X server shows:
managed windows, their frames, the stacking order and the active window.
Usage: test_game_desktop.py PROGRAM CASE [SCREENSHOT_FOLDER]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesk import (APRIL_2005, DesktopError, Game, wait_for, write_saved_game)  # noqa: E402
from gamewindows import (CAPTION, INTRO_CANCEL, INTRO_LOAD, INTRO_QUIT, INTRO_SAVE, MAIN_MENU, MAIN_SIZE,
                         check, click_through_a_new_game, hook_a_fish, open_intro, reel_in, run_case_script,
                         settled_main, wait_settled_frame, write_crowded_game)  # noqa: E402

# Client points of the controls a player clicks, as the windows lay them out.
MAIN_FANG, MAIN_KOEDERBOX = (210, 568), (275, 568)
MAIN_HILFE, MAIN_FANGBUCH = (340, 568), (405, 568)
WATER = (400, 300)
STEUERUNG_TAB = (4, 562)  # the open panel's tab, on the left of the bar
OBSERVER_SWITCH = (736, 63)  # the hidden way to the observer page, with Shift, Ctrl and Alt
CHRONIK_EXPORT = (743, 528)
NA_JA = (200, 274)  # "&Na ja, dann muß ich wohl"
OVER_OK = (200, 274)  # "&OK" on the choice page


def assert_wholly_on_screen_at_top(desk, wid, how):
    x, y, w, h = desk.frame_rect(wid)
    check(y == 0, f"after {how}: the main window's frame top is {y}, not 0 (frame {x},{y} {w}x{h})")
    check(x >= 0 and x + w <= desk.width and y + h <= desk.height,
          f"after {how}: the main window's frame {x},{y} {w}x{h} leaves the {desk.width}x{desk.height} screen")
    check(desk.title(wid) == CAPTION, f"after {how}: the main window's title is {desk.title(wid)!r}")


def assert_centred(desk, wid, what):
    seen = []

    def centred():
        x, y, w, h = desk.frame_rect(wid)
        seen[:] = [(x, y, w, h)]
        return abs(x + w / 2 - desk.width / 2) <= 2 and abs(y + h / 2 - desk.height / 2) <= 2
    # The game puts a window again once its frame is stated, which a busy window manager does late.
    try:
        wait_for(f"{what} centred", centred, 3)
    except DesktopError:
        x, y, w, h = seen[0]
        raise DesktopError(f"{what} is not centred on the screen: frame {x},{y} {w}x{h}") from None
    return seen[0][:2]


def assert_in_front(desk, wid, over, what):
    stack = desk.stacking()
    check(wid in stack and over in stack, f"{what}: a window is not managed")
    check(stack.index(wid) > stack.index(over), f"{what} is stacked below the window it interrupts")
    # The X server's own order, which stands in where a window manager keeps the stacking to itself,
    # tells the same.
    server = desk.server_stacking(set(stack))
    check(wid in server and over in server and server.index(wid) > server.index(over),
          f"{what}: the X server's stacking {server} disagrees with the window manager's {stack}")
    wait_for(f"{what} to be the active window", lambda: desk.active_window() == wid, 10)


def start_new_game(desk, game):
    intro = open_intro(desk)
    assert_centred(desk, intro, "the intro")
    click_through_a_new_game(desk, intro)
    return settled_main(desk)


def answer_file_dialog(desk, title, owner, path, what):
    """Waits for a file dialog, checks it stands in front of its owner, and enters a path."""
    dialog = desk.wait_window(title)
    wait_settled_frame(desk, dialog)
    assert_in_front(desk, dialog, owner, what)
    desk.key("ctrl+a")
    desk.type_text(path)
    desk.key("Return")
    return dialog


def load_game(desk, intro, path):
    desk.click_in(intro, *INTRO_LOAD)
    answer_file_dialog(desk, "Spiel laden", intro, path, "the file dialog")


def case_main_window_frame_after_each_way_the_menu_closes(desk, game, shots):
    main = start_new_game(desk, game)
    assert_wholly_on_screen_at_top(desk, main, "a new game")

    def menu():
        desk.click_in(main, *MAIN_MENU)
        intro = open_intro(desk)
        assert_centred(desk, intro, "the menu")
        wait_for("the menu to be active", lambda: desk.active_window() == intro, 10)
        return intro

    intro = menu()
    desk.key("Escape")
    desk.wait_gone(intro)
    assert_wholly_on_screen_at_top(desk, settled_main(desk), "Esc on the menu")

    intro = menu()
    desk.click_in(intro, *INTRO_CANCEL)
    desk.wait_gone(intro)
    assert_wholly_on_screen_at_top(desk, settled_main(desk), '"Abbrechen"')

    intro = menu()
    desk.click_in(intro, *INTRO_SAVE)
    saved = os.path.join(desk.tmp, "Teich.sav")
    answer_file_dialog(desk, "Spiel speichern", intro, saved, "the save dialog")
    desk.wait_gone(intro)
    check(os.path.exists(saved), "the game was not saved")
    assert_wholly_on_screen_at_top(desk, settled_main(desk), "a save")

    intro = menu()
    load_game(desk, intro, saved)
    desk.wait_gone(intro)
    assert_wholly_on_screen_at_top(desk, settled_main(desk), "a load")
    if shots:
        desk.screenshot(os.path.join(shots, "main_after_load.png"))

    # The close question comes up in front of the menu, and "Nein" keeps the game.
    intro = menu()
    desk.click_in(intro, *INTRO_QUIT)
    question = desk.wait_window("Warnung")
    wait_settled_frame(desk, question)
    assert_in_front(desk, question, intro, "the close question")
    desk.key("Escape")
    desk.wait_gone(question)
    check(game.alive(), '"Nein" to the close question ended the game')

    # "Ja" ends the game, with no second question.
    desk.click_in(intro, *INTRO_QUIT)
    question = desk.wait_window("Warnung")
    wait_settled_frame(desk, question)
    desk.key("alt+j")
    try:
        wait_for("the game to end", lambda: not game.alive(), 10)
    except DesktopError:
        again = desk.windows_titled("Warnung")
        check(not again, '"Ja" to the close question was asked a second time')
        raise


def case_day_over_in_front_of_the_menu(desk, game, shots):
    # Fifteen game minutes, 7.5 s at the saved speed: room for the two clicks on a busy machine, since
    # once the evening has come its cover takes the click on "Menü".
    save = write_saved_game(desk.tmp, "Abend", APRIL_2005 + 20 * 60 + 45)
    intro = open_intro(desk)
    load_game(desk, intro, save)
    main = settled_main(desk)
    desk.click_in(main, *WATER)  # the cast sets the pond going
    desk.click_in(main, *MAIN_MENU)
    intro = open_intro(desk)
    over = desk.wait_window("Der Tag neigt sich dem Ende!", timeout=30)
    wait_settled_frame(desk, over)
    if shots:
        desk.screenshot(os.path.join(shots, "day_over_over_menu.png"))
    assert_in_front(desk, over, intro, "the day-over dialog")
    assert_centred(desk, over, "the day-over dialog")
    # Its buttons answer: the evening's button leads to the choice, whose OK closes the dialog.
    # Both buttons sit at the same place: a dead first click would leave the second on the evening page.
    desk.click_in(over, *NA_JA)
    time.sleep(0.3)
    check(desk.is_viewable(over), "the evening's button closed the day-over dialog")
    desk.click_in(over, *OVER_OK)
    desk.wait_gone(over, 10)
    check(game.alive(), "the game ended")
    check(desk.is_viewable(intro), "the menu closed with the day-over dialog")


def case_catch_list_and_bait_box_centred_every_time(desk, game, shots):
    catches = [("06.12 Uhr Donnerstag 4. Septemberwoche 2005", "Kaulbarsch", "12,345 Kg")] * 12
    save = write_saved_game(desk.tmp, "Fang", APRIL_2005 + 8 * 60, catches=catches)
    intro = open_intro(desk)
    load_game(desk, intro, save)
    main = settled_main(desk)
    places = []
    for showing in range(2):
        desk.click_in(main, *MAIN_FANG)
        fang = desk.wait_window("Bisheriger Fang")
        wait_settled_frame(desk, fang)
        assert_in_front(desk, fang, main, "the catch list")
        places.append(assert_centred(desk, fang, "the catch list"))
        if shots and showing == 0:
            desk.screenshot(os.path.join(shots, "catch_list_twelve.png"))
        desk.key("Escape")
        desk.wait_gone(fang)
    check(places[0] == places[1], f"the catch list moved between showings: {places}")

    desk.click_in(main, *MAIN_KOEDERBOX)
    box = desk.wait_window("Köderbox")
    wait_settled_frame(desk, box)
    assert_in_front(desk, box, main, "the bait box")
    assert_centred(desk, box, "the bait box")


def case_record_book_from_the_fishing_page(desk, game, shots):
    save = write_saved_game(desk.tmp, "Buch", APRIL_2005 + 8 * 60)
    day = "09.12 Uhr Samstag     1.     Aprilwoche 2005"
    with open(save[:-3] + "dat", "ab") as dat:
        for line in ["", "[Fangbuch]", "Angeltage=3", "Erloes=117", "Verloren=1;0;2;4;0;1;0;0;0;0;0;1",
                     f"Hecht=3;2;1;1;0;2,345 Kg;{day};{day}", f"Rotauge=5;5;0;2;3;0,085 Kg;{day};{day}"]:
            dat.write(line.encode("cp1252") + b"\r\n")
    intro = open_intro(desk)
    load_game(desk, intro, save)
    main = settled_main(desk)
    desk.click_in(main, *MAIN_FANGBUCH)
    book = desk.wait_window("Fangbuch")
    wait_settled_frame(desk, book)
    assert_in_front(desk, book, main, "the record book")
    x, y, w, h = desk.frame_rect(book)
    check(x >= 0 and y >= 0 and x + w <= desk.width and y + h <= desk.height,
          f"the record book's frame {x},{y} {w}x{h} leaves the {desk.width}x{desk.height} screen")
    if shots:
        desk.screenshot(os.path.join(shots, "record_book.png"))
    desk.key("Escape")
    desk.wait_gone(book)
    check(game.alive(), "the game ended")


def case_tab_floats_at_the_release_point(desk, game, shots):
    main = start_new_game(desk, game)
    cx, cy, _, _ = desk.client_rect(main)
    press = (cx + STEUERUNG_TAB[0], cy + STEUERUNG_TAB[1])
    release = (cx + 300, cy + 200)
    desk.run("xdotool", "mousemove", "--sync", str(press[0]), str(press[1]))
    desk.run("xdotool", "mousedown", "1")
    for step in range(1, 11):
        x = press[0] + (release[0] - press[0]) * step // 10
        y = press[1] + (release[1] - press[1]) * step // 10
        desk.run("xdotool", "mousemove", "--sync", str(x), str(y))
        time.sleep(0.02)
    desk.run("xdotool", "mouseup", "1")
    panel = desk.wait_window("Steuerung")
    wait_settled_frame(desk, panel)
    if shots:
        desk.screenshot(os.path.join(shots, "floating_panel.png"))
    # Dropped where its frame would reach past the screen's right edge: it stands at the release
    # point's height and as far right as the screen lets it, and the window manager leaves it there.
    fx, fy, fw, fh = desk.frame_rect(panel)
    check(release[0] + fw > desk.width, f"the release point {release} leaves the {fw} px panel on the screen")
    check(abs(fx - (desk.width - fw)) <= 2 and abs(fy - release[1]) <= 2 and fy + fh <= desk.height,
          f"the floating panel's frame is at {fx},{fy} {fw}x{fh}, released at {release[0]},{release[1]}")


def case_observer_page_shows_and_exports_the_chronicle(desk, game, shots):
    main = start_new_game(desk, game)
    cx, cy, _, _ = desk.client_rect(main)
    desk.run("xdotool", "mousemove", "--sync", str(cx + OBSERVER_SWITCH[0]), str(cy + OBSERVER_SWITCH[1]))
    desk.run("xdotool", "keydown", "shift", "keydown", "ctrl", "keydown", "alt", "click", "1",
             "keyup", "alt", "keyup", "ctrl", "keyup", "shift")
    time.sleep(1.0)
    if shots:
        desk.screenshot(os.path.join(shots, "observer_chronicle.png"))
    desk.click_in(main, *CHRONIK_EXPORT)
    target = os.path.join(desk.tmp, "Teich")
    dialog = answer_file_dialog(desk, "Chronik speichern", main, target, "the export dialog")
    desk.wait_gone(dialog)
    csv = target + ".csv"
    wait_for("the exported chronicle", lambda: os.path.exists(csv), 10)
    with open(csv, encoding="ascii") as f:
        lines = f.read().split("\n")
    check(lines[0] == "year,minutes,peaceful,predators,fish,capacity,meals,lines",
          f"the export's header is {lines[0]!r}")
    years = [int(line.split(",")[0]) for line in lines[1:] if line]
    check(years[:6] == list(range(2000, 2006)), f"the export holds the years {years}, not the run-in's")


def start_twenty_times(desk, program, start, how):
    """Starts the game twenty times one way; the main window must come up centred every time."""
    misplaced = []
    for start_number in range(1, 21):
        game = Game(desk, program, *start.arguments)
        try:
            main = start(desk, game, lambda problem: misplaced.append(f"start {start_number}: {problem}"))
            wait_settled_frame(desk, main)
            x, y, w, h = desk.frame_rect(main)
            if abs(x + w / 2 - desk.width / 2) > 2 or y != 0:
                misplaced.append(f"start {start_number}: the main window's frame {x},{y} {w}x{h}")
        finally:
            game.stop()
    check(not misplaced, f"after {how}, {len(misplaced)} windows of 20 starts were not centred on a "
                         f"{desk.width}x{desk.height} screen: " + "; ".join(misplaced))


def starts_its_own_games(case):
    """A case that starts the program itself, as often as it needs, gets the program's path."""
    case.starts_its_own_games = True
    return case


@starts_its_own_games
def case_main_window_centred_after_twenty_new_games(desk, program, shots):
    def new_game(desk, game, note):
        intro = open_intro(desk)
        try:
            assert_centred(desk, intro, "the intro")
        except DesktopError as problem:
            note(str(problem))
        click_through_a_new_game(desk, intro)
        return desk.wait_window(CAPTION, MAIN_SIZE, 60)
    new_game.arguments = ()
    start_twenty_times(desk, program, new_game, "a new game")


@starts_its_own_games
def case_main_window_centred_after_twenty_saved_games_from_the_command_line(desk, program, shots):
    save = write_saved_game(desk.tmp, "Start", APRIL_2005 + 8 * 60)

    def from_command_line(desk, game, note):
        return desk.wait_window(CAPTION, MAIN_SIZE, 60)
    from_command_line.arguments = (save,)
    start_twenty_times(desk, program, from_command_line, "a saved game from the command line")


def case_catch_list_menu_and_day_over_centred(desk, game, shots):
    # The evening a few game minutes away, the catch list and the menu open before it comes.
    save = write_saved_game(desk.tmp, "Abend", APRIL_2005 + 20 * 60 + 45,
                            catches=[("06.12 Uhr Donnerstag 4. Septemberwoche 2005", "Hecht", "2,345 Kg")])
    intro = open_intro(desk)
    assert_centred(desk, intro, "the first menu")
    load_game(desk, intro, save)
    main = settled_main(desk)
    desk.click_in(main, *MAIN_FANG)
    fang = desk.wait_window("Bisheriger Fang")
    wait_settled_frame(desk, fang)
    assert_centred(desk, fang, "the catch list")
    assert_in_front(desk, fang, main, "the catch list")
    desk.key("Escape")
    desk.wait_gone(fang)
    desk.click_in(main, *WATER)  # the cast sets the pond going
    desk.click_in(main, *MAIN_MENU)
    intro = open_intro(desk)
    assert_centred(desk, intro, "the menu")
    over = desk.wait_window("Der Tag neigt sich dem Ende!", timeout=30)
    wait_settled_frame(desk, over)
    if shots:
        desk.screenshot(os.path.join(shots, f"day_over_{desk.wm}.png"))
    assert_centred(desk, over, "the day-over dialog")
    assert_in_front(desk, over, intro, "the day-over dialog")


# The German species names, as the catch list keeps them in an English game too.
SPECIES = {"Hecht", "Zander", "Barsch", "Kaulbarsch", "Schleie", "Karpfen", "Aal", "Rotfeder", "Rotauge", "Brassen"}


def keep_a_fish(desk, main, shot, tries=10):
    """Fights fish until one that may be kept is landed, and keeps it; a fish too small to keep goes
    back into the pond."""
    for _ in range(tries):
        hook_a_fish(desk, main)
        end = reel_in(desk)
        wait_settled_frame(desk, end)
        wait_for("the fight's end to be the active window", lambda: desk.active_window() == end, 10)
        if desk.title(end) != "Fish caught!":
            desk.key("Escape")  # it got away
            desk.wait_gone(end)
            continue
        shot("catch")
        desk.key("alt+k")  # "&Kill and keep it": no answer where the button is hidden or disabled
        time.sleep(0.5)
        if not desk.is_viewable(end):
            return
        shot("catch_too_small")
        desk.key("alt+p")  # "&Put it back gently"
        desk.wait_gone(end)
    raise DesktopError(f"no fish to keep was landed in {tries} fights")


def visit_help_pages(desk, main, shot):
    """Opens the help window and shows each of its four pages in turn."""
    desk.click_in(main, *MAIN_HILFE)
    hilfe = desk.wait_window("Sumpfquell 1.0 Help")
    wait_settled_frame(desk, hilfe)
    wait_for("the help window to be the active window", lambda: desk.active_window() == hilfe, 10)
    seen = []
    desk.key("Tab")  # from "&OK" to the page tabs, where the arrow keys turn the pages
    for page in ("how_to_play", "fish_guide", "author", "about"):
        if seen:
            desk.key("Right")
            wait_for(f"the help page {page}", lambda: desk.window_pixels(hilfe) not in seen, 5)
        seen.append(desk.window_pixels(hilfe))
        shot(f"help_{page}")
    desk.key("Escape")
    desk.wait_gone(hilfe)


def play_a_catch_in_english(desk, program, shot):
    """A fish caught and kept in English, shown in the catch list and saved with the German texts a
    saved game always holds; the help window's pages on the way."""
    crowded = write_crowded_game(desk.tmp)
    game = Game(desk, program, "--sprache", "en", crowded)
    try:
        main = settled_main(desk)
        keep_a_fish(desk, main, shot)
        desk.click_in(main, *MAIN_FANG)
        fang = desk.wait_window("Catch so far")
        wait_settled_frame(desk, fang)
        shot("catch_list_with_the_catch")
        desk.key("Escape")
        desk.wait_gone(fang)
        visit_help_pages(desk, main, shot)
        desk.click_in(main, *MAIN_MENU)
        intro = open_intro(desk)
        desk.click_in(intro, *INTRO_SAVE)
        saved = os.path.join(desk.tmp, "Englisch.sav")
        answer_file_dialog(desk, "Save game", intro, saved, "the save dialog")
        desk.wait_gone(intro)
        lst = saved[:-3] + "lst"
        wait_for("the saved catch list", lambda: os.path.exists(lst), 10)
        with open(lst, "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        check(len(lines) == 4 and lines[3] == "" and " Uhr " in lines[0] and lines[1] in SPECIES
              and lines[2].endswith(" Kg") and "," in lines[2],
              f"the catch list saved in English is not the one kept in German: {lines}")
        check(game.alive(), "the game ended")
    finally:
        game.stop()


@starts_its_own_games
def case_english_game_from_the_menu_to_the_evening(desk, program, shots):
    """The game asked for in English on a German desktop: every window it opens comes up under its
    English title, from a new game's menu through a catch, the catch list, the help window and the
    record book to the evening."""
    def shot(name):
        if shots:
            desk.screenshot(os.path.join(shots, f"english_{name}.png"))

    game = Game(desk, program, "--sprache", "en")
    try:
        intro = open_intro(desk)
        shot("menu")
        click_through_a_new_game(desk, intro, shot)
        settled_main(desk)
        shot("fishing_page")
    finally:
        game.stop()

    play_a_catch_in_english(desk, program, shot)

    day = "09.12 Uhr Samstag     1.     Aprilwoche 2005"
    catches = [("06.12 Uhr Donnerstag 4. Septemberwoche 2005", "Kaulbarsch", "12,345 Kg"),
               (day, "Hecht", "2,345 Kg")]
    save = write_saved_game(desk.tmp, "Abend", APRIL_2005 + 20 * 60 + 45, catches=catches)
    with open(save[:-3] + "dat", "ab") as dat:
        for line in ["", "[Fangbuch]", "Angeltage=3", "Erloes=117", "Verloren=1;0;2;4;0;1;0;0;0;0;0;1",
                     f"Hecht=3;2;1;1;0;2,345 Kg;{day};{day}", f"Rotauge=5;5;0;2;3;0,085 Kg;{day};{day}"]:
            dat.write(line.encode("cp1252") + b"\r\n")
    game = Game(desk, program, "--language", "en", save)
    try:
        main = settled_main(desk)
        for button, title, name in [(MAIN_FANG, "Catch so far", "catch_list"), (MAIN_KOEDERBOX, "Bait box", "bait_box"),
                                    (MAIN_FANGBUCH, "Record book", "record_book")]:
            desk.click_in(main, *button)
            window = desk.wait_window(title)
            wait_settled_frame(desk, window)
            shot(name)
            desk.key("Escape")
            desk.wait_gone(window)
        desk.click_in(main, *WATER)  # the cast sets the pond going: the evening is minutes away
        over = desk.wait_window("The day is drawing to a close!", timeout=30)
        wait_settled_frame(desk, over)
        shot("day_over")
        desk.click_in(over, *NA_JA)
        time.sleep(0.5)
        shot("day_over_choice")
        desk.click_in(over, *OVER_OK)
        desk.wait_gone(over, 10)
        check(game.alive(), "the game ended")
    finally:
        game.stop()


CASES = {name[len("case_"):]: fn for name, fn in globals().items() if name.startswith("case_")}


def play(desk, program, case, shots, games):
    own = getattr(CASES[case], "starts_its_own_games", False)
    if not own:
        games.append(Game(desk, program))
    CASES[case](desk, program if own else games[0], shots)
    # A window manager finds nothing to complain of in what our windows tell it.
    complaints = [line for line in desk.wm_output().splitlines() if "WM_TRANSIENT_FOR" in line]
    check(not complaints, f"{desk.wm} complains: " + "; ".join(complaints))


if __name__ == "__main__":
    sys.exit(run_case_script(__doc__, CASES, play))
