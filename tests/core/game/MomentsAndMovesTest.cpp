// Every way out of a moment of play leaves one consistent game.
//
//                        load  new game  Abbrechen  evening (Morgen, Woche,  close     save and  failed
//                                                   Monat, winter, Gar nicht  refused   load      load
//                                                   with the close refused)
// cast delay             T     T         T          T                         T         T         T
// float waiting          T     T         T          T                         T         T         T
// bite running           T     T         T          T                         T         T         T
// fight running          T     T         T          T                         T         T         T
// catch dialog up        -m    -m        -m         -s                        -m        -m        -m
// escape dialog up       -m    -m        -m         -s                        -m        -m        -m
// day-over dialog up     -m    -m        -m         (its own choices: the     -m        -m        -m
//                                                    evening column above)
//
// T: tested below. -m: the dialog is modal, so neither the menu (load, new game, "Abbrechen", save)
// nor the main window's close can be reached while it is up. -s: the catch and escape dialogs stop
// the pond (step period 0) while they are up, so the clock cannot reach the evening under them.
//
// A load, a new game and the load after a save replace the game: whatever the angling was doing
// ends with it. "Abbrechen", a refused close and a failed load keep the game, and its moment goes
// on. The evening ends the moment as the day-end routine does. After every pair the game saves and
// loads back to the same bytes.
#include "core/angling/TFischArten.h"
#include "core/common/Random.h"
#include "core/common/RegularFile.h"
#include "core/common/TextLines.h"
#include "core/savegame/TSaveGame.h"
#include "fakes/FakeAnglingDialogs.h"
#include "fakes/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace sq;
using namespace sq::test;

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kApril2005 = 2540160;          // 00.00 Uhr Samstag 1. Aprilwoche 2005
constexpr std::int32_t kMondayDecember2005 = 2885760; // 00.00 Uhr Montag 3. Dezemberwoche 2005
constexpr int kRotauge = 8;
constexpr int kBrassen = 9;
constexpr std::int32_t kEight = 8 * 60;
constexpr std::int32_t kEvening = 20 * 60 + 59;

enum class TMoment { CastDelay, FloatWaiting, Bite, Fight };
enum class TMove {
    Load,
    NewGame,
    Abbrechen,
    Morgen,
    Woche,
    Monat,
    Winter,
    GarNicht,
    CloseRefused,
    SaveLoad,
    LoadFails
};

const char* Name(TMoment m) {
    switch (m) {
    case TMoment::CastDelay:
        return "cast delay";
    case TMoment::FloatWaiting:
        return "float waiting";
    case TMoment::Bite:
        return "bite";
    case TMoment::Fight:
        return "fight";
    }
    return "?";
}

const char* Name(TMove m) {
    const char* names[] = {"load",   "new game",  "Abbrechen",     "Morgen",        "Woche",      "Monat",
                           "winter", "Gar nicht", "close refused", "save and load", "failed load"};
    return names[static_cast<int>(m)];
}

bool Replaces(TMove m) {
    return m == TMove::Load || m == TMove::NewGame || m == TMove::SaveLoad;
}
bool IsEvening(TMove m) {
    return m == TMove::Morgen || m == TMove::Woche || m == TMove::Monat || m == TMove::Winter ||
           m == TMove::GarNicht;
}

// The four files of a game, as bytes.
std::vector<std::string> FilesOf(const std::string& chosen) {
    const std::string base = chosen.substr(0, chosen.size() - 3);
    std::vector<std::string> bytes;
    for (const std::string& path : {chosen, base + "lst", base + "box", base + "dat"})
        bytes.push_back(*ReadRegularFile(path, kMaxTextFileBytes, path));
    return bytes;
}

// One game as the windows run it: loaded from the command line, then played with the mouse.
struct TTable : TGameFixtureOf<TScriptedAnglingDialogs> {
    fs::path folder;

    explicit TTable(const std::string& name) : folder(fs::temp_directory_path() / ("sq_moves_" + name)) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~TTable() { fs::remove_all(folder); }

    std::string Path(const std::string& file) const { return (folder / file).string(); }

    // A saved game with one fish far from where the angler casts, a catch, a book and baits.
    std::string Write(const std::string& name, std::int32_t minutes, std::int32_t money,
                      const TStringList& fish, const TStringList& book) {
        const std::string base = Path(name + ".");
        SaveTextLines(base + "sav", fish);
        SaveTextLines(base + "lst", {"08.12 Uhr Samstag    1.    Aprilwoche 2005", "Rotauge", "0,120 Kg"});
        SaveTextLines(base + "box", {"2", "5", "6", "7", "8", "9", "500"});
        TStringList dat = {"[1]", "1=" + std::to_string(minutes), "2=500", "3=1", "4=0",
                           "5=0", "6=" + std::to_string(money)};
        dat.insert(dat.end(), book.begin(), book.end());
        SaveTextLines(base + "dat", dat);
        return base + "sav";
    }

    void Start(std::int32_t minutes) {
        SeedRandom(2026);
        game.SetStartFile(Write("A", minutes, 10, {"5-5+200000_0#0"}, {}));
        game.FormActivate();
        EXPECT_TRUE(dialogs.Errors.empty());
    }

    // A Rotauge of 200 g on the light float with maize: it takes the bait and holds the hook.
    void Bite() {
        game.Weiher.FBiteKind = 0;
        game.Weiher.FBiteAge = 200000;
        const TFischArt& row = FischArten[kRotauge];
        game.State.FischArt = kRotauge;
        game.State.FischGewicht = 0.2;
        game.State.BissAbbruch = row.BissAbbruch;
        game.State.BissWechsel = row.BissWechsel;
        game.State.BissBase = row.BissBase;
        game.State.DrillBase = row.DrillBase;
        game.Angling.DrillTimer().SetInterval(row.DrillBase + 80 - 8);
        game.Angling.BissStarten();
    }

    void Reach(TMoment moment) {
        // Near the bank, so a fight lasts long before the line runs out.
        game.Angling.SeeMouseUp(350, 390);
        if (moment == TMoment::CastDelay)
            return;
        clock.Advance(1400);
        if (moment == TMoment::FloatWaiting)
            return;
        Bite();
        clock.Advance(200);
        if (moment == TMoment::Bite)
            return;
        game.Angling.AnhauenClick();
    }

    void Menu(std::function<void()> inMenu) {
        dialogs.OnIntro = [this, inMenu] {
            clock.Advance(1500); // the player looks at the menu; the pond and the timers go on
            inMenu();
        };
        game.MenuClick();
        dialogs.OnIntro = nullptr;
    }

    bool Evening(TMove move) {
        game.Weiher.FMinutes = game.Weiher.FMinutes / TWeiher::kDay * TWeiher::kDay + kEvening;
        game.Weiher.FDateText = DateText(game.Weiher.FMinutes);
        dialogs.OnDayOver = [this, move] {
            clock.Advance(20'000);
            TDayCycle& day = game.DayCycle;
            if (move == TMove::Winter) {
                day.OverWinterClick();
                return;
            }
            day.OverNaJaClick();
            day.Over.Choice = move == TMove::Morgen  ? 0
                              : move == TMove::Woche ? 1
                              : move == TMove::Monat ? 2
                                                     : 3;
            day.OverOkClick();
        };
        dialogs.QuitAnswer = false;
        dialogs.OnCloseMainWindow = [this] { EXPECT_FALSE(game.FormCloseQuery()); };
        const bool evening = clock.AdvanceUntil([&] { return dialogs.DayOverRuns == 1; }, 5000, 10);
        EXPECT_TRUE(evening) << "no evening came";
        const bool morning =
            evening &&
            clock.AdvanceUntil([&] { return game.State.Phase == TDayCycle::kPhaseFishing; }, 100'000'000, 10);
        EXPECT_TRUE(morning) << "no fishing day came again";
        return morning;
    }

    // False when the move did not come to its end.
    bool Play(TMove move, const std::string& other) {
        bool done = true;
        switch (move) {
        case TMove::Load:
            Menu([&] {
                dialogs.OpenFile = other;
                game.Intro.SpielLadenClick();
            });
            break;
        case TMove::NewGame:
            Menu([&] {
                game.Intro.NeuesSpielClick();
                clock.Advance(800);
                game.Intro.StoryNextClick();
                clock.Advance(800);
                game.Intro.SetStockChoice(0);
                game.Intro.StockNextClick();
                done = clock.AdvanceUntil([&] { return game.State.Phase == TDayCycle::kPhaseFishing; },
                                          120'000, 1);
                EXPECT_TRUE(done) << "the run-in did not end in a fishing day";
            });
            break;
        case TMove::Abbrechen:
            Menu([&] { game.Intro.AbbrechenClick(); });
            break;
        case TMove::LoadFails:
            Menu([&] {
                dialogs.OpenFile = Path("Fehlt.sav");
                game.Intro.SpielLadenClick();
                EXPECT_EQ(dialogs.Errors.size(), 1u) << "the missing file is told";
                game.Intro.AbbrechenClick();
            });
            break;
        case TMove::CloseRefused:
            dialogs.QuitAnswer = false;
            EXPECT_FALSE(game.FormCloseQuery());
            break;
        case TMove::SaveLoad:
            Menu([&] {
                dialogs.SaveFile = Path("Zwischen.sav");
                game.Intro.SpielSpeichernClick();
            });
            Menu([&] {
                dialogs.OpenFile = Path("Zwischen.sav");
                game.Intro.SpielLadenClick();
            });
            break;
        default:
            done = Evening(move);
            break;
        }
        return done;
    }
};

// What the player's game holds that a save keeps.
struct TSnapshot {
    TFangbuch Fangbuch;
    TStringList Fangliste;
    TStringList KoederVorrat;
    std::int32_t Vermoegen;
};

TSnapshot SnapshotOf(const TGameState& s) {
    return {s.Fangbuch, s.Fangliste, s.KoederVorrat, s.Vermoegen};
}

} // namespace

TEST(MomentsAndMoves, EveryMoveLeavesOneConsistentGame) {
    const TStringList otherBook = {"", "[Fangbuch]", "Angeltage=4", "Erloes=30",
                                   "Brassen=2;1;1;0;0;0,900 Kg;09.00 Uhr Montag     1.    Aprilwoche 2005;"
                                   "09.00 Uhr Montag     1.    Aprilwoche 2005"};
    const TMoment moments[] = {TMoment::CastDelay, TMoment::FloatWaiting, TMoment::Bite, TMoment::Fight};
    const TMove moves[] = {TMove::Load,         TMove::NewGame,  TMove::Abbrechen, TMove::Morgen,
                           TMove::Woche,        TMove::Monat,    TMove::Winter,    TMove::GarNicht,
                           TMove::CloseRefused, TMove::SaveLoad, TMove::LoadFails};
    for (TMoment moment : moments) {
        for (TMove move : moves) {
            SCOPED_TRACE(std::string(Name(moment)) + " x " + Name(move));
            TTable t(std::to_string(static_cast<int>(moment)) + "_" + std::to_string(static_cast<int>(move)));
            t.Start((move == TMove::Winter ? kMondayDecember2005 : kApril2005 + 2 * TWeiher::kDay) + kEight);
            const std::string other =
                t.Write("B", kApril2005 + 3 * TWeiher::kDay + 9 * 60, 77, {"135-2+200000_0#1"}, otherBook);
            t.Reach(moment);
            const TSnapshot before = SnapshotOf(t.game.State);
            const std::size_t dialogsBefore = t.anglingDialogs.Shown();
            const std::int32_t angeltage = t.game.State.Fangbuch.Angeltage;

            if (!t.Play(move, other))
                continue;
            TGameState& s = t.game.State;
            TAngling& a = t.game.Angling;

            if (Replaces(move) || IsEvening(move)) {
                // Whatever the angling was doing is over: no timer of it runs, nothing of it shows.
                EXPECT_FALSE(a.BissTimer().Enabled());
                EXPECT_FALSE(a.DrillTimer().Enabled());
                EXPECT_FALSE(a.FanfareTimer().Enabled());
                EXPECT_FALSE(s.Pose.Visible);
                EXPECT_FALSE(s.AnhauenVisible);
                EXPECT_FALSE(s.MPanelVisible[kPanelKontrolle]);
                EXPECT_TRUE(s.MPanelVisible[kPanelSteuerung]);
            }
            if (Replaces(move)) {
                // The bait came out of the water with the old game.
                EXPECT_FALSE(t.game.Weiher.IsFloatCell(350 / 5, 390 / 5));
                EXPECT_EQ(s.gbrems, kBremseStart);
            }
            if (IsEvening(move)) {
                EXPECT_EQ(s.Datum.substr(0, 5), "06.00") << "fishing resumes at six: " << s.Datum;
            }
            if (move == TMove::NewGame) {
                EXPECT_EQ(s.Datum, "06.00 Uhr Samstag    1.    Aprilwoche 2005")
                    << "the run-in kept its pace";
            }

            // The game goes on for a while: nothing of the old moment comes back in it.
            const TSnapshot afterMove = SnapshotOf(s);
            t.clock.Advance(30'000);
            const TSnapshot settled = SnapshotOf(s);

            switch (move) {
            case TMove::Load: {
                TFangbuch book;
                book.Angeltage = 4;
                book.Erloes = 30;
                book.Arten[kBrassen] = {2,
                                        1,
                                        1,
                                        0,
                                        0,
                                        "0,900 Kg",
                                        "09.00 Uhr Montag     1.    Aprilwoche 2005",
                                        "09.00 Uhr Montag     1.    Aprilwoche 2005"};
                EXPECT_EQ(settled.Fangbuch, book);
                EXPECT_EQ(settled.Vermoegen, 77);
                EXPECT_EQ(settled.KoederVorrat, (TStringList{"2", "5", "6", "7", "8", "9", "999"}));
                EXPECT_EQ(settled.Fangliste.size(), 3u);
                EXPECT_EQ(t.anglingDialogs.Shown(), dialogsBefore);
                break;
            }
            case TMove::NewGame: {
                TFangbuch book;
                book.Angeltage = 1;
                EXPECT_EQ(settled.Fangbuch, book);
                EXPECT_TRUE(settled.Fangliste.empty());
                EXPECT_EQ(settled.KoederVorrat, (TStringList{"0", "3", "3", "3", "3", "3", "999"}));
                EXPECT_EQ(t.anglingDialogs.Shown(), dialogsBefore);
                break;
            }
            case TMove::SaveLoad: {
                TSnapshot expected = before;
                expected.KoederVorrat[kMais] = "999";
                EXPECT_EQ(settled.Fangbuch, expected.Fangbuch);
                EXPECT_EQ(settled.KoederVorrat, expected.KoederVorrat);
                EXPECT_EQ(settled.Fangliste, expected.Fangliste);
                EXPECT_EQ(t.anglingDialogs.Shown(), dialogsBefore);
                break;
            }
            case TMove::Abbrechen:
            case TMove::CloseRefused:
            case TMove::LoadFails:
                // The same game goes on, and so does its moment: a fight runs out of line in the
                // end, and the escape costs its bait; nothing else is counted.
                EXPECT_EQ(settled.Fangliste, before.Fangliste);
                if (moment == TMoment::Fight) {
                    EXPECT_EQ(t.anglingDialogs.Escapes.size(), dialogsBefore + 1);
                    EXPECT_EQ(settled.Fangbuch.Arten[kRotauge].Gehakt, 1);
                    EXPECT_EQ(settled.Fangbuch.VerlorenGesamt(), 1);
                    EXPECT_EQ(s.BaitCount(kMais), std::stoi(before.KoederVorrat[kMais]) - 1);
                } else {
                    EXPECT_EQ(settled.Fangbuch, before.Fangbuch);
                    EXPECT_EQ(t.anglingDialogs.Shown(), dialogsBefore);
                    EXPECT_TRUE(s.Pose.Visible && s.AnhauenVisible) << "the float is still out there";
                }
                break;
            default: {
                // The evening: the day's book stays, one more day is counted; the baits spoil.
                TFangbuch book = before.Fangbuch;
                book.Angeltage = angeltage + 1;
                EXPECT_EQ(settled.Fangbuch, book);
                EXPECT_EQ(settled.Fangliste, before.Fangliste);
                EXPECT_EQ(t.anglingDialogs.Shown(), dialogsBefore);
                TStringList baits = before.KoederVorrat;
                auto spoil = [&](std::initializer_list<int> kinds) {
                    for (int k : kinds)
                        baits[k] = "0";
                };
                spoil({kKoederfisch});
                if (move == TMove::Woche)
                    spoil({kMaden});
                if (move == TMove::Monat)
                    spoil({kMaden, kTeig, kKartoffel, kMais});
                if (move == TMove::Winter || move == TMove::GarNicht)
                    spoil({0, 1, 2, 3, 4, 5, 6});
                EXPECT_EQ(settled.KoederVorrat, baits);
                break;
            }
            }
            if (Replaces(move) || IsEvening(move)) {
                EXPECT_EQ(settled.Fangbuch, afterMove.Fangbuch);
                EXPECT_FALSE(s.Pose.Visible);
            }

            // The game as it stands saves, and loads back to the same bytes; only the corn is
            // restocked by a load.
            t.dialogs.Errors.clear();
            const std::string first = t.Path("Erst.sav");
            const std::string second = t.Path("Dann.sav");
            SaveGame(first, t.game.Weiher, s);
            if (!t.game.Intro.LoadChosenFile(first)) {
                ADD_FAILURE() << "the saved game does not load: "
                              << ::testing::PrintToString(t.dialogs.Errors);
                continue;
            }
            SaveGame(second, t.game.Weiher, s);
            std::vector<std::string> a1 = FilesOf(first);
            const std::vector<std::string> a2 = FilesOf(second);
            TStringList box = SplitLines(a1[2]);
            box[kMais] = "999";
            a1[2] = JoinLines(box);
            EXPECT_EQ(a1, a2);
        }
    }
}
