#include "core/angling/IAnglingDialogs.h"
#include "core/angling/TFischArten.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "core/pond/Calendar.h"
#include "core/records/TFangbuch.h"
#include "fakes/FakeGamePorts.h"
#include "ui/angling/TFischForm.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/records/TFangbuchForm.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;

// The date and the weights an English game shows are written from the parts the core wrote its
// German texts from; the texts the game keeps only as German (a record's weight and dates) are read
// back from them. German shows the core's texts as they are.
class TestEnglishForms : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;
    std::unique_ptr<QTranslator> english;

    void Speak(bool inEnglish) {
        if (inEnglish) {
            english = std::make_unique<QTranslator>();
            QVERIFY(english->load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
            QCoreApplication::installTranslator(english.get());
        } else if (english) {
            QCoreApplication::removeTranslator(english.get());
            english.reset();
        }
    }

    static QString Cell(QTableWidget* grid, int row, int column) {
        if (auto* label = qobject_cast<QLabel*>(grid->cellWidget(row, column)))
            return label->text();
        return grid->item(row, column)->text();
    }

    static TFangbuch Book() {
        TFangbuch book;
        book.Gehakt(kHecht);
        book.Gelandet(kHecht, "12,345 Kg", "14.35 Uhr Mittwoch   4.Septemberwoche 2001");
        book.Gelandet(kHecht, "0,085 Kg", "09.05 Uhr Samstag    1.    Aprilwoche 2001");
        return book;
    }

  private slots:
    void cleanup() { Speak(false); }

    void theFishingPageAndTheRunInWriteTheDateFromItsParts_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("week");
        QTest::newRow("German") << false << "06.00 Uhr Samstag    1.    Aprilwoche 2005"
                                << "1.    Aprilwoche 2005";
        QTest::newRow("English") << true << "6:00 Saturday, week 1 of April 2005"
                                 << "week 1 of April 2005";
    }

    void theFishingPageAndTheRunInWriteTheDateFromItsParts() {
        QFETCH(bool, inEnglish);
        QFETCH(QString, whole);
        QFETCH(QString, week);
        Speak(inEnglish);
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        // The day the run-in ends on, handed out as the day cycle hands it: the text and its parts.
        const std::int32_t minutes = 2540160 + 6 * kHourMinutes;
        game.Weiher.FDatum = KalenderDatum(minutes);
        game.Weiher.FDateText = DateText(minutes);
        game.DayCycle.WeiherStep();
        game.Intro.View.Page = 3; // the stocking page, where the run-in shows its week
        game.Intro.View.DatumVisible = true;

        TMainWindow main(game, SUMPFQUELL_DATA_DIR "/");
        main.Sync();
        auto* datum = main.findChild<QLabel*>(QStringLiteral("Datum"));
        QVERIFY(datum);
        QCOMPARE(datum->text(), whole);
        TIntroForm intro(game);
        intro.show();
        intro.Sync();
        auto* woche = intro.findChild<QLabel*>(QStringLiteral("Datum"));
        QVERIFY(woche);
        QCOMPARE(woche->text(), week);
        QVERIFY2(woche->parentWidget()->rect().contains(woche->geometry()), qPrintable(woche->text()));

        // The parts, not the text, are what the English form is written from.
        game.State.DatumFelder = TKalenderDatum{0, 0, 6, 4, 11, 2006};
        main.Sync();
        QCOMPARE(datum->text(), inEnglish ? QStringLiteral("0:00 Friday, week 4 of December 2006") : whole);
        // Before the clock has named a day the page shows what it has, in either language.
        game.State.DatumFelder.reset();
        main.Sync();
        QCOMPARE(datum->text(), QString::fromStdString(game.State.Datum));
    }

    void theCatchDialogWritesTheWeightFromItsGrams_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << false << "12,345 Kg";
        QTest::newRow("English") << true << "12.345 kg";
    }

    void theCatchDialogWritesTheWeightFromItsGrams() {
        QFETCH(bool, inEnglish);
        QFETCH(QString, shown);
        Speak(inEnglish);
        TFischForm form;
        TFangAnzeige fang{"Hecht", "", "12,345 Kg", 12345};
        form.Fuellen(fang);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Gewicht"))->text(), shown);
        fang.Gramm = 85;
        form.Fuellen(fang);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Gewicht"))->text(),
                 inEnglish ? QStringLiteral("0.085 kg") : QStringLiteral("12,345 Kg"));
    }

    // The book reads by name in either language; its kept texts read back as English, and its
    // columns hold them within the same window.
    void theRecordBookInEnglish() {
        const TFangbuch book = Book();
        TFangbuchForm deutsch(book, SUMPFQUELL_DATA_DIR "/");
        deutsch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&deutsch));
        Speak(true);
        TFangbuchForm form(book, SUMPFQUELL_DATA_DIR "/");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTableWidget* grid = form.Grid();
        QStringList names;
        for (int row = 0; row < grid->rowCount(); ++row)
            names << Cell(grid, row, 1);
        QCOMPARE(names, (QStringList{"Bream", "Carp", "Eel", "Perch", "Pike", "Roach", "Rudd", "Ruffe",
                                     "Tench", "Zander"}));
        const int pike = static_cast<int>(names.indexOf(QStringLiteral("Pike")));
        QCOMPARE(Cell(grid, pike, 7), QStringLiteral("12.345 kg"));
        QVERIFY2(Cell(grid, pike, 8).contains(QStringLiteral("14:35 Wednesday<br>week 4 of September 2001")),
                 qPrintable(Cell(grid, pike, 8)));
        QVERIFY2(Cell(grid, pike, 9).contains(QStringLiteral("14:35 Wednesday<br>week 4 of September 2001")),
                 qPrintable(Cell(grid, pike, 9)));

        int columns = 2 * grid->frameWidth();
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        QVERIFY(columns <= grid->width());
        QVERIFY(form.rect().contains(grid->geometry()));
        QVERIFY2(form.width() <= deutsch.width(), qPrintable(QString::number(form.width())));
        QCOMPARE(form.height(), deutsch.height());
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            form.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/fangbuch-english.png");
    }
};

QTEST_MAIN(TestEnglishForms)
#include "test_english_forms.moc"
