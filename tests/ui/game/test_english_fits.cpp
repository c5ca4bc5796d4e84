#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/angling/TFischForm.h"
#include "ui/angling/TLeerForm.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"
#include "ui/help/THilfeForm.h"
#include "ui/records/TFangbuchForm.h"
#include "ui/trade/TBoxForm.h"
#include "ui/trade/TFangForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

using namespace sq;

// Every English caption has the room its German one had: the windows keep their sizes, so a text
// that would not fit must be worded shorter. German letters on a caption mean a text left out.
// Hidden captions are measured as well: a button or label that shows only later (the catch dialog's
// bait box and record, the fight's panel) has its place and size before it shows.
class TestEnglishFits : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;
    QTranslator english, englishHelp;

    static QString Plain(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

    // The texts of a window's buttons and plain labels, shown or not, that are cut or still German.
    static QStringList Faults(QWidget& window) {
        QStringList faults;
        const QRegularExpression german(QStringLiteral("[äöüÄÖÜß]"));
        for (auto* button : window.findChildren<QAbstractButton*>()) {
            const QString text = Plain(button->text());
            if (text.isEmpty())
                continue;
            const int room = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)
                                 ? button->width() - (button->sizeHint().width() -
                                                      button->fontMetrics().horizontalAdvance(text))
                                 : button->width() - 6;
            if (button->fontMetrics().horizontalAdvance(text) > room)
                faults << QStringLiteral("cut: \"%1\" in %2 px").arg(text).arg(button->width());
            if (text.contains(german))
                faults << QStringLiteral("German: \"%1\"").arg(text);
        }
        for (auto* label : window.findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
                continue;
            if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
                faults << QStringLiteral("cut: \"%1\" in %2 px").arg(text).arg(label->contentsRect().width());
            if (text.contains(german))
                faults << QStringLiteral("German: \"%1\"").arg(text);
        }
        return faults;
    }

    // A window with each of its pages built, every widget laid out as it is when the player sees it,
    // whether it shows now or only later.
    static void Check(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (auto* pages : window.findChildren<QStackedWidget*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                QApplication::sendPostedEvents();
            }
        }
        for (auto* layout : window.findChildren<QLayout*>())
            layout->activate();
        const QStringList faults = Faults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

  private slots:
    void initTestCase() {
        QVERIFY(english.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
        QCoreApplication::installTranslator(&english);
        QVERIFY(englishHelp.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_help_en.qm")));
        QCoreApplication::installTranslator(&englishHelp);
    }

    void everyWindowsTextsFitInEnglish() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        game.State.AppendCatch("00.00 Uhr Donnerstag 4. Septemberwoche 2005", "Kaulbarsch", "12,345 Kg");
        TIntroForm intro(game);
        intro.Sync();
        Check(intro);
        TMainWindow main(game);
        Check(main);
        TOverForm over(game);
        Check(over);
        TFangForm fang(game.State);
        Check(fang);
        TBoxForm box(game.State);
        Check(box);
        TFangbuchForm buch(game.State.Fangbuch, SUMPFQUELL_DATA_DIR "/");
        Check(buch);
        TFischForm fisch;
        Check(fisch);
        TLeerForm leer(SUMPFQUELL_DATA_DIR "/");
        Check(leer);
        THilfeForm hilfe(game.State);
        Check(hilfe);
    }
};

QTEST_MAIN(TestEnglishFits)
#include "test_english_fits.moc"
