#include "TradeGridAccess.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"
#include "core/savegame/TSaveGame.h"
#include "core/state/TGameState.h"
#include "ui/records/TFangbuchForm.h"
#include "ui/trade/TBoxForm.h"
#include "ui/trade/TFangForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;

// A game saved while the windows speak English is the German game's files, byte for byte, and
// either language loads what the other saved.
class EnglishSaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    std::unique_ptr<QTranslator> FEnglish;

    void Speak(bool english) {
        if (english && !FEnglish) {
            FEnglish = std::make_unique<QTranslator>();
            QVERIFY(FEnglish->load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
            QCoreApplication::installTranslator(FEnglish.get());
        } else if (!english && FEnglish) {
            QCoreApplication::removeTranslator(FEnglish.get());
            FEnglish.reset();
        }
    }

    static void Fill(TWeiher& weiher, TGameState& state) {
        weiher.FMinutes = 2540160 + 375;
        state.AppendCatch("06.15 Uhr Samstag   1.    Aprilwoche 2005", "Aal", "1,000 Kg");
        state.AppendCatch("09.40 Uhr Montag    2.    Aprilwoche 2005", "Kaulbarsch", "0,085 Kg");
        state.Fangbuch.Gehakt(0);
        state.Fangbuch.Gelandet(0, "2,345 Kg", "06.15 Uhr Samstag   1.    Aprilwoche 2005");
        state.Vermoegen = 1234;
    }

    // The windows that show the core's texts, opened and shown as a player opens them.
    void ShowWindows(TGameState& state) {
        TFangForm fang(state);
        fang.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fang));
        TBoxForm box(state);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        TFangbuchForm buch(state.Fangbuch, SUMPFQUELL_DATA_DIR "/");
        buch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&buch));
        // The catch list speaks the language asked for, so the save below is made while it does.
        QTableWidget* grid = test::GridOf(fang);
        QCOMPARE(grid->item(0, 1)->text(), FEnglish ? QStringLiteral("Eel") : QStringLiteral("Aal"));
        QCOMPARE(grid->item(0, 2)->text(),
                 FEnglish ? QStringLiteral("1.000 kg") : QStringLiteral("1,000 Kg"));
        QCOMPARE(test::CellOf(fang, 1, 1), QStringLiteral("Aal")); // the core's own text stays
    }

    QByteArray Files(const QString& name) {
        QByteArray all;
        const QDir dir(FDir.path());
        for (const QString& file : dir.entryList({name + QStringLiteral(".*")}, QDir::Files, QDir::Name)) {
            QFile in(dir.filePath(file));
            if (!in.open(QIODevice::ReadOnly))
                return {};
            all += file.toUtf8() + '\n' + in.readAll();
        }
        return all;
    }

    std::string Path(const char* name) { return (FDir.path() + QLatin1Char('/') + name).toStdString(); }

    // Saves a fresh game in one language to name; with from, loads that save first.
    void SaveIn(bool english, const char* name, const char* from = nullptr) {
        Speak(english);
        TVirtualClock clock;
        TWeiher weiher(clock);
        TGameState state;
        if (from)
            ApplySaveGame(ReadSaveGame(Path(from)), weiher, state);
        else
            Fill(weiher, state);
        ShowWindows(state);
        SaveGame(Path(name), weiher, state);
    }

  private slots:
    void savedInEitherLanguageTheFilesAreTheSame() {
        QVERIFY(FDir.isValid());
        SaveIn(true, "Englisch.sav");
        SaveIn(false, "Deutsch.sav");
        const QByteArray deutsch = Files(QStringLiteral("Deutsch"));
        QVERIFY(deutsch.contains("Aal"));
        QCOMPARE(Files(QStringLiteral("Englisch")).replace("Englisch", "Deutsch"), deutsch);
        // English to German and back, each loaded and saved again.
        SaveIn(false, "Deutsch2.sav", "Englisch.sav");
        QCOMPARE(Files(QStringLiteral("Deutsch2")).replace("Deutsch2", "Deutsch"), deutsch);
        SaveIn(true, "Englisch2.sav", "Deutsch.sav");
        QCOMPARE(Files(QStringLiteral("Englisch2")).replace("Englisch2", "Deutsch"), deutsch);
        Speak(false);
    }
};

QTEST_MAIN(EnglishSaveTest)
#include "EnglishSaveTest.moc"
