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
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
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
// In either language no text is fitted into its room by making it smaller than the windows' 11 px.
class TestEnglishFits : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;
    QTranslator english, englishHelp;
    static constexpr int kSmallestText = 11;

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

    // The texts of a window, shown or not, that a fit made smaller than the windows' own 11 px.
    static QStringList SizeFaults(QWidget& window) {
        QStringList faults;
        for (auto* widget : window.findChildren<QWidget*>()) {
            QString text;
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = Plain(button->text());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QHeaderView*>(widget))
                text = QString::fromLatin1(widget->metaObject()->className());
            if (text.isEmpty())
                continue;
            const int pixels = QFontInfo(widget->font()).pixelSize();
            if (pixels < kSmallestText)
                faults << QStringLiteral("%1 px: \"%2\"").arg(pixels).arg(text);
        }
        return faults;
    }

    // A window with each of its pages built, every widget laid out as it is when the player sees it,
    // whether it shows now or only later.
    static void Check(QWidget& window, QStringList (*faultsOf)(QWidget&)) {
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
        const QStringList faults = faultsOf(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Every window of the game, each with a catch in its lists.
    void CheckEveryWindow(QStringList (*faultsOf)(QWidget&)) {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        game.State.AppendCatch("00.00 Uhr Donnerstag 4. Septemberwoche 2005", "Kaulbarsch", "12,345 Kg");
        TIntroForm intro(game);
        intro.Sync();
        Check(intro, faultsOf);
        TMainWindow main(game);
        Check(main, faultsOf);
        TOverForm over(game);
        Check(over, faultsOf);
        TFangForm fang(game.State);
        Check(fang, faultsOf);
        TBoxForm box(game.State);
        Check(box, faultsOf);
        TFangbuchForm buch(game.State.Fangbuch, SUMPFQUELL_DATA_DIR "/");
        Check(buch, faultsOf);
        TFischForm fisch;
        Check(fisch, faultsOf);
        TLeerForm leer(SUMPFQUELL_DATA_DIR "/");
        Check(leer, faultsOf);
        THilfeForm hilfe(game.State);
        Check(hilfe, faultsOf);
    }

  private slots:
    void initTestCase() {
        QVERIFY(english.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
        QCoreApplication::installTranslator(&english);
        QVERIFY(englishHelp.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_help_en.qm")));
        QCoreApplication::installTranslator(&englishHelp);
    }

    void everyWindowsTextsFitInEnglish() { CheckEveryWindow(Faults); }

    void noTextIsFittedBelowElevenPixels_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }

    void noTextIsFittedBelowElevenPixels() {
        QFETCH(bool, inEnglish);
        if (!inEnglish) {
            QCoreApplication::removeTranslator(&english);
            QCoreApplication::removeTranslator(&englishHelp);
        }
        CheckEveryWindow(SizeFaults);
        QCoreApplication::installTranslator(&english);
        QCoreApplication::installTranslator(&englishHelp);
    }
};

QTEST_MAIN(TestEnglishFits)
#include "test_english_fits.moc"
