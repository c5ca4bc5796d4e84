/*
 * Feeds argument lists to the command-line parser and checks the action, start file, language and
 * text it gives, then starts the game with good, missing and damaged saves. Each function ending
 * in _data fills the rows for the test of the same name. WriteGoodSave makes a save through a game
 * without windows; StartWith opens a file in the real windows, answers the dialogs from a timer
 * and returns what was seen. The tests compare that record with the values saved before, or with
 * what the menu's own load reports.
 */
#include "core/common/TextLines.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "core/savegame/TSaveGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"
#include "ui/game/TQtGameDialogs.h"
#include "ui/start/TCommandLine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

using namespace sq;
using TAction = TCommandLine::TAction;

// QTest keeps column values in QVariant, so the enum must be known to Qt's meta-type system before
// addColumn and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TCommandLine::TAction)

// The command line of a desktop program, and a saved game named on it, through the real windows.
class TestCommandLine : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    // Held by the test object, so these outlive every TGame the tests build on them.
    test::TRecordingAudio audio;
    TNullAnglingDialogs anglingDialogs;

    // What StartWith saw. IntroAfterMessage stays false both when no intro came and when it came
    // without a message box before it. Vermoegen starts at -1 so that an unread value differs from
    // the 0 of a fresh game.
    struct TShown {
        QString Message;
        bool IntroAfterMessage = false;
        int Boxes = 0;
        bool ErsterStart = false;
        int Vermoegen = -1;
        QString Datum; // the fishing page's date label
    };

    // Starts the game as main() does with a start file and answers whatever comes up: every
    // message box is read and closed, and the intro, when it shows, is left with "quit".
    TShown StartWith(const std::string& startFile) {
        // The order matters: the game needs the dialogs and the windows need the game, so the
        // dialogs come first and are told of their windows only at the end.
        TQtGameDialogs dialogs;
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow mainWindow(game, SUMPFQUELL_DATA_DIR "/");
        TIntroForm intro(game);
        TOverForm over(game);
        dialogs.SetWindows(&mainWindow, &intro, &over);
        TShown shown;
        // Captures itself by reference so that it can queue itself again, looking every 10 ms for
        // a modal window. Several boxes in a row are thus each read and closed.
        std::function<void()> answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++shown.Boxes;
                shown.Message = box->text();
                box->accept();
            } else if (modal == &intro) {
                // Boxes is above zero here only if a message came first. Leaving the intro also
                // ends the polling, as the return skips the next timer.
                shown.IntroAfterMessage = shown.Boxes > 0;
                dialogs.EndIntro(TIntroResult::Quit);
                return;
            }
            QTimer::singleShot(10, &mainWindow, answer);
        };
        // Queued before the window is shown and activated, because a modal dialog opened in there
        // blocks until this answer closes it. With mainWindow as context, a timer still pending at
        // the end goes with the window and cannot reach the dead locals.
        QTimer::singleShot(10, &mainWindow, answer);
        game.SetStartFile(startFile);
        mainWindow.show();
        mainWindow.Activate();
        shown.ErsterStart = game.State.ErsterStart;
        shown.Vermoegen = game.State.Vermoegen;
        // Found by object name; without such a label Datum stays empty.
        if (auto* datum = mainWindow.findChild<QLabel*>(QStringLiteral("Datum")))
            shown.Datum = datum->text();
        return shown;
    }

    // A good save of a stocked pond at 08.00 on the first Saturday of April 2005, with some money.
    void WriteGoodSave(const std::string& file) {
        test::TScriptedGameDialogs savedDialogs;
        TGame saved(clock, clock, audio, savedDialogs, anglingDialogs);
        saved.Weiher.Stock();
        saved.Weiher.FMinutes = kAprilAtEight;
        saved.State.Vermoegen = 42;
        SaveGame(file, saved.Weiher, saved.State);
    }
    // 2540160 minutes are exactly 1764 days of 1440, so the added 480 set the clock to 08.00.
    static constexpr std::int32_t kAprilAtEight = 2540160 + 8 * 60;

  private slots:
    void argumentsAreReadAsADesktopProgramReadsThem_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<TAction>("action");
        QTest::addColumn<QString>("startFile");
        // Relative names are expected to be made absolute against the current folder.
        const QString here = QDir::currentPath();
        QTest::newRow("nothing") << QStringList{"sumpfquell"} << TAction::Run << QString();
        // Even the program's own name may be absent, so the parser must not count on a first
        // entry.
        QTest::newRow("no program name") << QStringList{} << TAction::Run << QString();
        QTest::newRow("relative save")
            << QStringList{"sumpfquell", "Spiel.sav"} << TAction::Run << here + "/Spiel.sav";
        QTest::newRow("absolute save")
            << QStringList{"sumpfquell", "/tmp/a b/Spiel.sav"} << TAction::Run << "/tmp/a b/Spiel.sav";
        // A URL becomes a local path and its %20 a space.
        QTest::newRow("file URL") << QStringList{"sumpfquell", "file:///tmp/Mein%20Teich.sav"} << TAction::Run
                                  << "/tmp/Mein Teich.sav";
        // After "--" a leading dash no longer marks an option.
        QTest::newRow("dash name after --")
            << QStringList{"sumpfquell", "--", "-x.sav"} << TAction::Run << here + "/-x.sav";
        QTest::newRow("--help") << QStringList{"sumpfquell", "--help"} << TAction::Help << QString();
        QTest::newRow("-h") << QStringList{"sumpfquell", "-h"} << TAction::Help << QString();
        QTest::newRow("--version") << QStringList{"sumpfquell", "--version"} << TAction::Version << QString();
        // The version wins over the save, and the start file stays empty.
        QTest::newRow("-v with a save")
            << QStringList{"sumpfquell", "-v", "x.sav"} << TAction::Version << QString();
        QTest::newRow("unknown option")
            << QStringList{"sumpfquell", "--bogus"} << TAction::Error << QString();
        // "offscreen" is the value of -platform and must not be taken for a save, while -reverse
        // takes no value, so Spiel.sav after it is one. Exactly one file is left.
        QTest::newRow("Qt's own options are no saves")
            << QStringList{"sumpfquell", "-platform", "offscreen", "-reverse", "Spiel.sav", "-style=fusion"}
            << TAction::Run << here + "/Spiel.sav";
        QTest::newRow("two saves") << QStringList{"sumpfquell", "a.sav", "b.sav"} << TAction::Error
                                   << QString();
    }

    void argumentsAreReadAsADesktopProgramReadsThem() {
        QFETCH(QStringList, arguments);
        QFETCH(TAction, action);
        QFETCH(QString, startFile);
        const TCommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.Action, action);
        QCOMPARE(QString::fromStdString(line.StartFile), startFile);
        if (action == TAction::Version)
            QCOMPARE(line.Text, QStringLiteral("Sumpfquell 1.0\n"));
        // These rows choose no language, so the help may be in either one; the word looked for
        // follows the language the parser reports.
        if (action == TAction::Help) {
            QVERIFY(line.Text.contains("--version"));
            QVERIFY(line.Text.contains(line.Sprache == TSprache::Deutsch ? "Spielstand" : "SAVEFILE"));
        }
        if (action == TAction::Error)
            QVERIFY(line.Text.contains("--help"));
    }

    void theLanguageFollowsTheDesktopUnlessChosen_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<bool>("english");
        QTest::newRow("German desktop") << QStringList{"sumpfquell"} << QStringList{"de-DE", "de"} << false;
        QTest::newRow("Austrian desktop") << QStringList{"sumpfquell"} << QStringList{"de-AT"} << false;
        QTest::newRow("English desktop") << QStringList{"sumpfquell"} << QStringList{"en-GB"} << true;
        // The first entry decides: German in second place does not count.
        QTest::newRow("French desktop") << QStringList{"sumpfquell"} << QStringList{"fr-FR", "de-DE"} << true;
        QTest::newRow("C locale") << QStringList{"sumpfquell"} << QStringList{"C"} << true;
        QTest::newRow("--sprache en")
            << QStringList{"sumpfquell", "--sprache", "en"} << QStringList{"de-DE"} << true;
        QTest::newRow("--language=de")
            << QStringList{"sumpfquell", "--language=de"} << QStringList{"en-US"} << false;
    }

    void theLanguageFollowsTheDesktopUnlessChosen() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, desktop);
        QFETCH(bool, english);
        const TCommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.Action, TAction::Run);
        const TSprache expected = english ? TSprache::Englisch : TSprache::Deutsch;
        // ParseCommandLine is not given the row's desktop list, so rows without a language option
        // check SpracheDesDesktops directly, and only the others check the parser's choice.
        if (arguments.size() > 1)
            QCOMPARE(line.Sprache, expected);
        else
            QCOMPARE(SpracheDesDesktops(desktop), expected);
        // The help speaks the chosen language and names the option.
        const TCommandLine help = ParseCommandLine(arguments + QStringList{"--help"});
        // Works both ways: English help must begin with "Usage:" and German help must not. Without
        // an option the language would depend on the machine, so those rows are left out.
        if (arguments.size() > 1)
            QCOMPARE(help.Text.startsWith(QStringLiteral("Usage:")), english);
        QVERIFY(help.Text.contains(QStringLiteral("--sprache")));
        QVERIFY(help.Text.contains(QStringLiteral("--language")));
    }

    void anUnknownLanguageIsRefused() {
        const TCommandLine line = ParseCommandLine({"sumpfquell", "--sprache", "fr"});
        QCOMPARE(line.Action, TAction::Error);
        QVERIFY(line.Text.contains(QStringLiteral("fr")));
    }

    void anUnknownOptionIsNamedAsItWasTyped_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("long") << QStringList{"sumpfquell", "--bogus"} << "\u201E--bogus\u201C";
        QTest::newRow("short") << QStringList{"sumpfquell", "-x"} << "\u201E-x\u201C";
        // The name is quoted without its "=3", and a valid save before it does not hide the error.
        QTest::newRow("with a value")
            << QStringList{"sumpfquell", "a.sav", "--bogus=3"} << "\u201E--bogus\u201C";
    }

    void anUnknownOptionIsNamedAsItWasTyped() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const TCommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.Action, TAction::Error);
        QVERIFY2(line.Text.contains("unbekannte Option " + named), qPrintable(line.Text));
    }

    void aGoodSaveOpensTheFishingDayWithoutTheMenu() {
        QTemporaryDir folder;
        const std::string file = (folder.path() + "/Spiel.sav").toStdString();
        WriteGoodSave(file);
        const TShown shown = StartWith(file);
        QCOMPARE(shown.Boxes, 0);
        QVERIFY(!shown.IntroAfterMessage);
        QVERIFY(!shown.ErsterStart);
        // The amount WriteGoodSave put in, so the state really came from the file.
        QCOMPARE(shown.Vermoegen, 42);
        // The loaded day shows at once, though the pond has not ticked yet.
        QCOMPARE(shown.Datum, QStringLiteral("08.00 Uhr Samstag    1.    Aprilwoche 2005"));
    }

    void aSaveWhoseNameIsNoUtf8OpensFromTheCommandLine() {
        // Latin-1 "ä" as an older system wrote it: the bytes must reach the file system unchanged.
        QTemporaryDir folder;
        // encodeName gives the bytes the file system uses, to which the raw name can be joined.
        const std::string dir = QFile::encodeName(folder.path()).toStdString();
        // The byte \xe4 followed by a dot is not valid UTF-8, so a detour through QString could
        // not keep it.
        const std::string file = dir + "/latin1_\xe4.sav";
        WriteGoodSave(file);
        const char* absolute[] = {"sumpfquell", file.c_str()};
        // The overload with a count and raw strings sees the bytes before any conversion to
        // QString.
        QCOMPARE(ParseCommandLine(2, absolute).StartFile, file);
        const QString here = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // Qt's options have to be skipped on the raw path as well, and the relative name completed
        // with its bytes intact.
        const char* relative[] = {"sumpfquell", "-platform", "offscreen", "latin1_\xe4.sav"};
        const TCommandLine line = ParseCommandLine(4, relative);
        // Put back before the next check, since a failing QCOMPARE returns at once and would leave
        // later tests in the temporary folder.
        QDir::setCurrent(here);
        QCOMPARE(line.StartFile, file);
        const char* plain[] = {"sumpfquell", "Spiel.sav"};
        QCOMPARE(QString::fromStdString(ParseCommandLine(2, plain).StartFile), here + "/Spiel.sav");

        const TShown shown = StartWith(line.StartFile);
        // Qt's own clean-up cannot spell the name; the file system's bytes can.
        std::filesystem::remove_all(dir);
        // Checked only after the removal, so that a failure here does not leave the folder behind.
        QCOMPARE(shown.Boxes, 0);
        QCOMPARE(shown.Vermoegen, 42);
    }

    void aMissingOrBrokenSaveGivesTheLoadsMessageAndThenTheIntro_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "Fehlt.sav"
                                 << "none";
        QTest::newRow("short bait stock") << "Kurz.sav"
                                          << "box";
        QTest::newRow("malformed fish line") << "Kaputt.sav"
                                             << "fish";
        QTest::newRow("a folder") << "Ordner.sav"
                                  << "folder";
    }

    void aMissingOrBrokenSaveGivesTheLoadsMessageAndThenTheIntro() {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        QTemporaryDir folder;
        const std::string file = (folder.path() + "/" + name).toStdString();
        // Cuts "sav" but keeps the dot: "Kurz.sav" gives "Kurz.", to which "box" is added for the
        // file beside the save.
        const std::string base = file.substr(0, file.size() - 3);
        // A missing file and a folder need no save; the other two start from a good one and are
        // damaged afterwards, as saving later would undo the damage.
        if (damage != "none" && damage != "folder") {
            test::TScriptedGameDialogs savedDialogs;
            TGame saved(clock, clock, audio, savedDialogs, anglingDialogs);
            saved.Weiher.Stock();
            saved.State.Vermoegen = 42;
            SaveGame(file, saved.Weiher, saved.State);
        }
        if (damage == "box")
            SaveTextLines(base + "box", {"0", "3"});
        // Replaces the whole save with one malformed line.
        if (damage == "fish")
            SaveTextLines(file, {"12-7+abc_0#1"});
        if (damage == "folder")
            QDir().mkpath(QString::fromStdString(file));

        // What "Spiel laden" in the menu says about the same file.
        test::TScriptedGameDialogs menuDialogs;
        TGame menuGame(clock, clock, audio, menuDialogs, anglingDialogs);
        menuGame.FormCreate(SUMPFQUELL_DATA_DIR "/");
        // The scripted answer to the file dialog, set before the click that asks for it.
        menuDialogs.OpenFile = file;
        menuGame.Intro.SpielLadenClick();
        // Exactly one error is needed, as front() below must have something to return.
        QCOMPARE(menuDialogs.Errors.size(), size_t(1));

        const TShown shown = StartWith(file);
        // The expected text comes from the menu's load, so the wording can change without touching
        // this test; what counts is that both ways say the same, and once.
        QCOMPARE(shown.Boxes, 1);
        QCOMPARE(shown.Message, QString::fromStdString(menuDialogs.Errors.front()));
        QVERIFY2(shown.IntroAfterMessage, "the menu follows the message");
        // A failed load leaves a fresh game: the 42 written into the damaged saves must not show
        // up.
        QVERIFY(shown.ErsterStart);
        QCOMPARE(shown.Vermoegen, 0);
    }
};

// QTEST_MAIN sets up the QApplication that the windows and timers above need.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
