#include "core/angling/IAnglingDialogs.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace sq;

// The windows mirror the game's state and forward input to it; a virtual clock keeps time still.
class TestGameWindows : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;

  private slots:
    void introFirstStartShowsOnlyTheThreeMenuButtons() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TIntroForm intro(game);
        intro.Sync();
        QCOMPARE(intro.size(), QSize(402, 302));
        auto* book = intro.findChild<QStackedWidget*>();
        QVERIFY(book);
        QCOMPARE(book->currentIndex(), 0);
        QStringList shown;
        for (auto* button : book->currentWidget()->findChildren<QPushButton*>())
            if (!button->isHidden())
                shown << button->text();
        shown.sort();
        QCOMPARE(shown, (QStringList{"&Neues Spiel", "Spiel  &beenden", "Spiel &laden"}));
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            intro.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/intro.png");
    }

    void mainWindowMirrorsStateAndCastsIntoTheWater() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        QCOMPARE(window.size(), QSize(800, 600));
        game.State.Sound = false; // the float shows at once
        window.Sync();
        const QPoint click(30 + 100, 72 + 200);
        QWidget* target = window.childAt(click);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, click));
        QVERIFY(game.State.Pose.Visible);
        QCOMPARE(game.State.Pose.Left, 130);
        QCOMPARE(game.Weiher1.FFloatX, 20);
        QCOMPARE(game.Weiher1.FFloatY, 40);
        QVERIFY(game.State.AnhauenVisible);
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            window.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/main.png");
    }
};

QTEST_MAIN(TestGameWindows)
#include "test_ui_game.moc"
