/*
 * Provokes failures in loading, saving, exporting and number parsing and compares the message the
 * player would read, first in German and then in English. The data function writes the spoiled
 * save files and pairs an action with both expected texts; the test runs the action through Shown,
 * which turns the exception into text by FehlerText. The language depends on whether the English
 * translator is installed at that moment, so each test installs it only for the step that needs
 * it. A last test reads the text from a real message box.
 */
#include "core/common/Convert.h"
#include "core/common/FileLayerTexts.h"
#include "core/common/SystemReason.h"
#include "core/common/TextLines.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"
#include "core/savegame/TChronikExport.h"
#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGame.h"
#include "core/savegame/TSaveGameNames.h"
#include "core/state/TGameState.h"
#include "ui/common/Guard.h"
#include "ui/common/Sprache.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace sq;

using TAktion = std::function<void()>;
// Registers the function type with Qt's meta types, through which addColumn and QFETCH store and
// hand back an action.
Q_DECLARE_METATYPE(TAktion)

// The core's messages reach the player through the message boxes: in an English game they read in
// English with the file's name, the line and the numbers in place, and in German exactly as the core
// words them.
class TestEnglishMessages : public QObject {
    Q_OBJECT
    QTranslator english;
    // One folder serves the whole run. The data function writes the files of all its rows before
    // the first row is tested, so each case needs a file stem of its own; a shared one would be
    // overwritten by the later case.
    QTemporaryDir dir;
    // Must stay declared before weiher, which is constructed from it.
    TVirtualClock clock;
    TWeiher weiher{clock};
    TGameState state;

    std::string Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    // Binary mode keeps the \r\n endings exactly as given. An existing file is replaced, which
    // lets a case spoil one file after WriteGame, and the temporary stream closes at the end of
    // the statement, so the file is complete for the next step.
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream(std::filesystem::path(Path(name)), std::ios::binary) << bytes;
    }

    // A saved game of one fish whose files are all there, then the one file the case spoils.
    void WriteGame(const char* stem) const {
        // The fish line reads x-y+age_kind#direction: x 10, y 10, age 3, kind 0, direction 2. The
        // bait file has the seven lines the loader asks for, so a case fails only by what it
        // changes afterwards.
        const std::string s(stem);
        Write((s + ".sav").c_str(), "10-10+3_0#2\r\n");
        Write((s + ".lst").c_str(), "");
        Write((s + ".box").c_str(), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        Write((s + ".dat").c_str(), "[1]\r\n1=2540160\r\n");
    }

    // The message a box shows for what the action throws.
    static QString Shown(const TAktion& action) {
        // An action that throws nothing yields a text no case expects, so the compare fails and
        // shows why.
        try {
            action();
        } catch (const std::exception& error) {
            return FehlerText(error);
        }
        return QStringLiteral("(no error)");
    }

  private slots:
    // The translator is only loaded here, not installed, because the German half of each case
    // needs the core's own wording. If the load fails, no test runs.
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(english.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
    }

    void messages_data() {
        QTest::addColumn<TAktion>("action");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("englishText");
        const QString d = dir.path() + QLatin1Char('/');

        WriteGame("Ohne");
        std::filesystem::remove(std::filesystem::path(Path("Ohne.lst")));
        QTest::newRow("a file of the save missing")
            << TAktion([this] { ReadSaveGame(Path("Ohne.sav")); })
            << QStringLiteral("Die Datei \"%1Ohne.lst\" gehört zum Spielstand, ist aber nicht vorhanden.")
                   .arg(d)
            << QStringLiteral("The file \"%1Ohne.lst\" belongs to the saved game but does not exist.").arg(d);

        WriteGame("Fisch");
        Write("Fisch.sav", "10-10+3_0#2\r\nKraut\r\n");
        QTest::newRow("a broken fish line")
            << TAktion([this] { ReadSaveGame(Path("Fisch.sav")); })
            << QStringLiteral(
                   "Die Datei \"%1Fisch.sav\" ist fehlerhaft.\nZeile 2: \"Kraut\" ist keine Fischzeile der "
                   "Form x-y+Alter_Art#Richtung mit x von 0 bis 139 und y von 0 bis 79.")
                   .arg(d)
            << QStringLiteral(
                   "The file \"%1Fisch.sav\" is faulty.\nLine 2: \"Kraut\" is not a fish line of the form "
                   "x-y+age_kind#direction with x from 0 to 139 and y from 0 to 79.")
                   .arg(d);

        WriteGame("Vorrat");
        Write("Vorrat.box", "0\r\n0\r\n-5\r\n");
        QTest::newRow("too few bait lines")
            << TAktion([this] { ReadSaveGame(Path("Vorrat.sav")); })
            << QStringLiteral(
                   "Die Datei \"%1Vorrat.box\" ist fehlerhaft.\nZeile 4 fehlt: Der Ködervorrat braucht "
                   "sieben Zeilen, die Datei hat nur 3.")
                   .arg(d)
            << QStringLiteral(
                   "The file \"%1Vorrat.box\" is faulty.\nLine 4 is missing: the bait stock needs seven "
                   "lines, the file has only 3.")
                   .arg(d);

        WriteGame("Buch");
        Write("Buch.dat", "[1]\r\n1=2540160\r\n[Fangbuch]\r\nHecht=1;1;1;0;0;1,5 Kg;Datum;Datum\r\n");
        QTest::newRow("a broken line of the record book, its field named")
            << TAktion([this] { ReadSaveGame(Path("Buch.sav")); })
            << QStringLiteral("Die Datei \"%1Buch.dat\" ist fehlerhaft.\nZeile 4 (Abschnitt [Fangbuch]): Das "
                              "Rekordgewicht \"1,5 Kg\" ist kein Gewicht wie \"1,234 Kg\".")
                   .arg(d)
            << QStringLiteral(
                   "The file \"%1Buch.dat\" is faulty.\nLine 4 (section [Fangbuch]): The record weight "
                   "\"1,5 Kg\" is not a weight like \"1,234 Kg\".")
                   .arg(d);

        // A cause the game has no words for keeps its number, in either language.
        QTest::newRow("a system error without words")
            << TAktion([] { ThrowFileFailure("Teich.sav", kCannotWrite, SystemReason(9999)); })
            << QStringLiteral("Die Datei \"Teich.sav\" kann nicht geschrieben werden (Systemfehler 9999).")
            << QStringLiteral("The file \"Teich.sav\" cannot be written (system error 9999).");

        WriteGame("Schluessel");
        Write("Schluessel.dat", "[1]\r\n6=-3\r\n");
        QTest::newRow("a key out of its range")
            << TAktion([this] { ReadSaveGame(Path("Schluessel.sav")); })
            << QStringLiteral(
                   "Die Datei \"%1Schluessel.dat\" ist fehlerhaft.\nZeile 2: Der Schlüssel 6 (Vermögen) "
                   "hat den Wert -3; erlaubt sind 0 bis %2.")
                   .arg(d)
                   .arg(TSaveGameLimits::kMaxMoney)
            << QStringLiteral(
                   "The file \"%1Schluessel.dat\" is faulty.\nLine 2: The key 6 (money) has the value -3; "
                   "0 to %2 are allowed.")
                   .arg(d)
                   .arg(TSaveGameLimits::kMaxMoney);

        // Names with "%2" or "%1" of their own keep them: the parts go in after the lookup, in one pass.
        QTest::newRow("a save into a folder that does not exist")
            << TAktion([this] { SaveGame(Path("fehlt%2/Spiel.sav"), weiher, state); })
            << QStringLiteral("Das Spiel konnte nicht gespeichert werden.\nDie Datei \"") + d +
                   QStringLiteral(
                       "fehlt%2/Spiel.sav\" kann nicht erstellt werden (der Ordner existiert nicht).\n"
                       "Der bisherige Spielstand ist unverändert.")
            << QStringLiteral("The game could not be saved.\nThe file \"") + d +
                   QStringLiteral("fehlt%2/Spiel.sav\" cannot be created (the folder does not exist).\n"
                                  "The saved game as it was is unchanged.");

        // The expected texts are joined with + because arg(d) would replace the "%1" in the file's
        // own name too. The name is refused since a fish list called "%1.lst" would coincide with
        // its companion file ending in ".lst".
        QTest::newRow("a name that is no save's")
            << TAktion([this] { DeriveSaveGameNames(Path("%1.lst")); })
            << QStringLiteral("Der Name \"") + d +
                   QStringLiteral("%1.lst\" ist für einen Spielstand nicht geeignet: Die Fischliste und ihre "
                                  "Begleitdateien hätten denselben Namen. Bitte einen Namen mit der Endung "
                                  "\".sav\" wählen.")
            << QStringLiteral("The name \"") + d +
                   QStringLiteral(
                       "%1.lst\" does not suit a saved game: the fish list and its companion files "
                       "would have the same name. Please choose a name ending in \".sav\".");

        // The rows can be empty, as the export already fails on creating the file. The message has
        // two parts, what failed and the reason for it, and both must be translated.
        QTest::newRow("a chronicle export into a missing folder")
            << TAktion([this] { ExportChronikCsv(Path("fehlt/Chronik.csv"), {}); })
            << QStringLiteral(
                   "Die Chronik konnte nicht exportiert werden.\nDie Datei \"%1fehlt/Chronik.csv\" kann "
                   "nicht erstellt werden (der Ordner existiert nicht).")
                   .arg(d)
            << QStringLiteral(
                   "The chronicle could not be exported.\nThe file \"%1fehlt/Chronik.csv\" cannot be "
                   "created (the folder does not exist).")
                   .arg(d);

        QTest::newRow("a text file that is not there")
            << TAktion([this] { LoadTextLines(Path("nirgends.txt")); })
            << QStringLiteral(
                   "Die Datei \"%1nirgends.txt\" kann nicht geöffnet werden (sie ist nicht vorhanden).")
                   .arg(d)
            << QStringLiteral("The file \"%1nirgends.txt\" cannot be opened (it does not exist).").arg(d);

        // The quoted input has an umlaut, which must come through unharmed in both languages.
        QTest::newRow("a number that is none")
            << TAktion([] { StrToInt("zwölf"); }) << QStringLiteral("'zwölf' ist kein gültiger Ganzzahlwert.")
            << QStringLiteral("'zwölf' is not a valid whole number.");
    }

    void messages() {
        // The action runs once per language, so it must fail the same way twice. The English text
        // is kept and the translator removed before the compare: a failing QCOMPARE returns at
        // once and would otherwise leave English installed for the German half of the next row.
        QFETCH(TAktion, action);
        QFETCH(QString, german);
        QFETCH(QString, englishText);
        QCOMPARE(Shown(action), german);
        QCoreApplication::installTranslator(&english);
        const QString shown = Shown(action);
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(shown, englishText);
    }

    // The box itself shows the English text.
    void theBoxShowsTheEnglish() {
        QCoreApplication::installTranslator(&english);
        QString boxText;
        // Queued before Guarded is called, because the modal box blocks there until it is
        // accepted. The callback runs inside the box's event loop, copies the text and ends the
        // box so that Guarded can return. Without a box the text stays empty and the compare
        // fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->accept();
            }
        });
        Guarded(nullptr, [] { StrToInt("zwölf"); });
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(boxText, QStringLiteral("'zwölf' is not a valid whole number."));
    }
};

// Supplies a main with a QApplication, which the message box needs. The .moc include has to
// follow, as the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestEnglishMessages)
#include "test_english_messages.moc"
