/*
 * Drives the game's Qt windows with clicks and keys and checks both directions: input on a widget
 * must change game.State, and Sync() must carry a changed state back to the widgets. A test
 * typically builds its own TGame first and then the window that refers to it, while the clock, the
 * recording audio and the scripted dialogs are members shared by the whole run. Game time moves
 * when a test calls clock.Advance, but the repeat of a held key runs in real time and has to be
 * waited for. Dialogs that block their caller are answered by a zero timer queued beforehand.
 */
#include "core/angling/IAnglingDialogs.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/IntroFixture.h"
#include "ui/angling/TQtAnglingDialogs.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TFishingWidgets.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace sq;

// The windows mirror the game's state and forward input to it; a virtual clock keeps time still.
class TestGameWindows : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    // Qt Test runs the slots on one object, so counters kept here carry over from one test to the
    // next; a test must compare them with a value it read itself.
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;

  private slots:
    void introFirstStartShowsOnlyTheThreeMenuButtons() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        // The intro form is given the game alone, so the test hands the data directory to the
        // game; TMainWindow takes the directory in its constructor instead.
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TIntroForm intro(game);
        intro.Sync();
        QCOMPARE(intro.size(), QSize(402, 302));
        auto* book = intro.findChild<QStackedWidget*>();
        QVERIFY(book);
        QCOMPARE(book->currentIndex(), 0);
        QStringList shown;
        // The form has not been shown, so isVisible() would be false for all its buttons;
        // isHidden() tells only whether a button itself was hidden.
        for (auto* button : book->currentWidget()->findChildren<QPushButton*>())
            if (!button->isHidden())
                shown << button->text();
        // Sorting frees the check from the order in which the buttons were created. A blank sorts
        // before an ampersand, so "Spiel  &beenden" with its two blanks comes before "Spiel
        // &laden".
        shown.sort();
        QCOMPARE(shown, (QStringList{"&Neues Spiel", "Spiel  &beenden", "Spiel &laden"}));
        // With SQ_SHOTS naming a folder the form is also saved as a picture; grab() renders it
        // without a window on the screen.
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            intro.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/intro.png");
    }

    void mainWindowMirrorsStateAndCastsIntoTheWater() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        QCOMPARE(window.size(), QSize(800, 600));
        game.State.Sound = false; // the float shows at once
        window.Sync();
        // The water view sits at (30, 72), so this window point (130, 272) is (100, 200) within
        // the water.
        const QPoint click(30 + 100, 72 + 200);
        QWidget* target = window.childAt(click);
        QVERIFY(target);
        // mouseClick expects coordinates of the widget it hits, hence the mapping back from the
        // window.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, click));
        QVERIFY(game.State.Pose.Visible);
        // The float's left edge is in window pixels, 30 + 100 = 130, while the pond counts in
        // coarser steps: the click's 100 and 200 become 20 and 40, a fifth of each.
        QCOMPARE(game.State.Pose.Left, 130);
        QCOMPARE(game.Weiher.FFloatX, 20);
        QCOMPARE(game.Weiher.FFloatY, 40);
        QVERIFY(game.State.AnhauenVisible);
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            window.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/main.png");
    }

    void controlsSitWhereTheLayoutPutsThem() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        // Each rectangle is relative to the widget's own parent, so entries with different parents
        // cannot be compared with one another.
        const struct {
            const char* name;
            QRect geometry;
        } cases[] = {
            {"See", {30, 72, 700, 400}},        {"ObserverSwitch", {730, 57, 13, 14}},
            {"Pose", {752, 291, 33, 41}},       {"Weiher", {40, 16, 702, 402}},
            {"spInterval", {661, 429, 75, 22}}, {"Angeln", {492, 429, 65, 25}},
            {"EveningCover", {0, 0, 800, 600}},
        };
        for (const auto& c : cases) {
            auto* widget = window.findChild<QWidget*>(c.name);
            // The message names the widget that is missing, which the bare condition would not
            // tell inside a loop.
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->geometry(), c.geometry);
        }
        QCOMPARE(window.findChild<QWidget*>("See")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(window.findChild<QWidget*>("EveningCover")->cursor().shape(), Qt::ForbiddenCursor);
        QVERIFY(!window.findChild<QWidget*>("Steuerung")->isHidden());
        // These three panels start closed and Steuerung open; isHidden() is asked because the
        // window itself is not shown here.
        for (const char* closed : {"Koeder", "Kontrolle", "PoseUndVorfach"})
            QVERIFY(window.findChild<QWidget*>(closed)->isHidden());
    }

    void theRecordBookOpensFromAFreeSpotOfTheControlPanel() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        QDialog book;
        window.SetFangbuchForm(&book);
        auto* button = window.findChild<QPushButton*>("Fangbuch");
        QVERIFY(button);
        QWidget* panel = window.findChild<QWidget*>("Steuerung");
        // Sharing the parent puts both geometries into one coordinate system, on which the
        // containment and overlap checks below rest.
        QCOMPARE(button->parentWidget(), panel);
        QVERIFY(panel->rect().contains(button->geometry()));
        // Only direct children are compared, since deeper ones have coordinates of their own
        // parents; hidden ones take no room and are skipped.
        for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != button && !other->isHidden() && other->objectName() != "Fangbuch")
                QVERIFY2(
                    !other->geometry().intersects(button->geometry()),
                    qPrintable(other->metaObject()->className() + QStringLiteral(" ") + other->objectName()));
        }
        bool opened = false;
        // Queued before the click because the click returns only after the dialog has closed. The
        // timer fires inside the dialog's own event loop, notes that it is visible and accepts it;
        // if no dialog opened, the flag would still be false at the check.
        QTimer::singleShot(0, &book, [&] {
            opened = book.isVisible();
            book.accept();
        });
        button->click();
        QVERIFY(opened);
    }

    void theGestureNeedsAllThreeKeysAndShowsAFreshPond() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        auto* observerSwitch = window.findChild<QWidget*>("ObserverSwitch");
        // Shift and Ctrl without Alt must leave the fishing page in place; the next click adds Alt
        // and switches.
        QTest::mouseClick(observerSwitch, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                          QPoint(5, 5));
        QCOMPARE(game.State.ActivePage, TGameState::kFishingPage);
        QTest::mouseClick(observerSwitch, Qt::LeftButton,
                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, QPoint(5, 5));
        QCOMPARE(game.State.ActivePage, TGameState::kObserverPage);
        auto* pond = window.findChild<QWidget*>("Weiher");
        QVERIFY(pond->isVisible());
        game.Weiher.Picture().DrawFish(10, 10, 1, 4838400, true); // a big red predator
        window.Sync();
        // The fish drawn at pond position (10, 10) covers pixel (53, 53) of the widget, which
        // therefore serves as the probe before and after reopening.
        QCOMPARE(pond->grab().toImage().pixelColor(53, 53), QColor(255, 0, 0));
        QTest::mouseClick(window.findChild<QWidget*>("Angeln"), Qt::LeftButton);
        QCOMPARE(game.State.ActivePage, TGameState::kFishingPage);
        // Opens the observer's page a second time, directly through the game, to see whether the
        // fish drawn above is still there.
        game.ObserverSpotMouseUp(true, true, true);
        window.Sync();
        QImage picture = pond->grab().toImage();
        // The probe that was red is white again, so the old drawing is gone. The black corner
        // shows that the picture was drawn anew with its dark edge, as a plain white fill would
        // fail here.
        QCOMPARE(picture.pixelColor(53, 53), QColor(255, 255, 255));
        QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 0));
    }

    void closingDuringAGameAsksAndNoKeepsTheWindow() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        // With ErsterStart false the game counts as under way, and that is when closing has to
        // ask.
        game.State.ErsterStart = false;
        dialogs.QuitAnswer = false;
        // The counter is shared with other tests, so the starting value is kept and the end is
        // checked as a difference: one question for the refused close, one for the granted close.
        const int asked = dialogs.QuitQuestions;
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        dialogs.QuitAnswer = true;
        QVERIFY(window.close());
        QCOMPARE(dialogs.QuitQuestions, asked + 2);
    }

    void dayOverOffersTheFourChoicesAndStartsAtMorgen() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TOverForm over(game);
        QCOMPARE(over.size(), QSize(400, 301));
        QStringList items;
        // findChildren gives the buttons in the order they were created, so this also checks the
        // order of the choices; the runs of blanks are part of the texts.
        for (auto* radio : over.findChildren<QRadioButton*>())
            items << radio->text();
        QCOMPARE(items, (QStringList{"Morgen                    , schließlich bin ich arbeitslos",
                                     "Nächste Woche      , leider muß ich auch noch arbeiten",
                                     "Nächsten Monat     , vielleicht sind die Fische dann größer",
                                     "Gar nicht                 , ich will das Spiel beenden"}));
        // A choice left standing from before: the form must nevertheless come up with the first
        // radio button checked, as the end of this test verifies.
        game.DayCycle.Over.Choice = 2;
        game.DayCycle.OverShown();
        game.DayCycle.Over.Page = 1;
        // Page 1 of the state is index 0 of the stacked widget, so the two numbers differ by one.
        over.Sync();
        auto* pages = over.findChild<QStackedWidget*>();
        QCOMPARE(pages->currentIndex(), 0);
        QPushButton* naJa = nullptr;
        // The loop keeps the last button of the page; the text check below makes sure it is the
        // intended one.
        for (auto* button : pages->currentWidget()->findChildren<QPushButton*>())
            naJa = button;
        QVERIFY(naJa);
        QCOMPARE(naJa->text(), QString("&Na ja, dann muß ich wohl"));
        naJa->click();
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(over.findChildren<QRadioButton*>().at(0)->isChecked());
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            over.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/over.png");
    }

    // By keys alone: Return on "Na ja", an arrow to the next choice, Return again answers it.
    void dayOverIsAnsweredByKeys() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TOverForm over(game);
        game.DayCycle.OverShown();
        game.DayCycle.Over.Page = 1;
        over.show();
        over.activateWindow();
        // Keys are sent only once the form is the active window, so that focus behaves as it does
        // for a player.
        QVERIFY(QTest::qWaitForWindowActive(&over));
        auto* pages = over.findChild<QStackedWidget*>();
        QVERIFY(over.focusWidget());
        QTest::keyClick(over.focusWidget(), Qt::Key_Return);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(over.focusWidget());
        // The focus has to move along to the new page; otherwise the next key would go to a widget
        // that is no longer on view.
        QVERIFY(pages->currentWidget()->isAncestorOf(over.focusWidget()));
        QTest::keyClick(over.focusWidget(), Qt::Key_Down);
        // The arrow alone moves the choice from 0 to 1 and the state follows at once, before
        // Return confirms it.
        QCOMPARE(game.DayCycle.Over.Choice, 1);
        QTest::keyClick(over.focusWidget(), Qt::Key_Return);
        QVERIFY(!over.isVisible());
        QCOMPARE(over.result(), int(QDialog::Accepted));
    }

    void aStruckFishIsFoughtLandedAndKeptThroughTheCatchDialog() {
        // The whole road of one catch through the real dialogs: bite, strike, reel, land, keep.
        TQtAnglingDialogs realDialogs(SUMPFQUELL_DATA_DIR "/", nullptr);
        // The real dialogs take the place of the null ones here, so landing the fish opens a true
        // modal window.
        TGame game(clock, clock, audio, dialogs, realDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        game.State.Sound = false;
        game.Weiher.AddFish(0, 0);
        // The water is 400 pixels high, so a cast to y = 390 leaves only 10 to reel in, and the
        // three reel clicks below are enough.
        game.Angling.SeeMouseUp(300, 390); // ten pixels of line
        game.Weiher.FBiteKind = 0;
        game.Weiher.FBiteAge = 200000;
        game.Angling.WeiherBiss();
        // Set after the bite and before the strike, so a known fish replaces whatever the bite
        // brought.
        game.State.FischArt = 8; // a Rotauge of 200 g takes maize and fits the small hook
        game.State.FischGewicht = 0.2;
        game.Angling.AnhauenClick();
        QVERIFY(game.Angling.DrillTimer().Enabled());
        QVERIFY(game.State.MPanelVisible[2]);
        for (int i = 0; i < 3; ++i)
            game.Angling.sbDrillDownClick();
        QString shownName;
        // Queued ahead of clock.Advance, which lands the fish and does not return until the modal
        // dialog is closed. The lambda runs inside that dialog, reads the name and presses the
        // button that keeps the fish. A failed QVERIFY in it leaves only the lambda, so the name
        // is compared outside.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            if (auto* name = dialog->findChild<QLabel*>("Fischname"))
                shownName = name->text();
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "&Töten und mitnehmen" && button->isVisible())
                    button->click();
        });
        // The fight runs on the game's clock; advancing it lets the timer notice the landed fish
        // and bring up the dialog.
        clock.Advance(1000);
        QCOMPARE(shownName, QString("Rotauge"));
        QCOMPARE(game.State.CatchCount(), 1);
        QCOMPARE(QString::fromStdString(game.State.Fangliste[1]), QString("Rotauge"));
        // The weight of 0.2 is listed with three decimals and a German comma.
        QCOMPARE(QString::fromStdString(game.State.Fangliste[2]), QString("0,200 Kg"));
        QVERIFY(!game.Angling.DrillTimer().Enabled());
    }

    void theFightKeysWorkReelAndBrakeOnlyWhereThePlayerCouldClickThem() {
        // Plus and minus tighten and loosen the brake, the down arrow reels, the space bar strikes;
        // a closed panel's arrows and a hidden strike button take no key, nor does the desktop's repeat.
        const struct {
            // Changes are given as signs, so the table holds whatever the size of one step.
            const char* what;
            Qt::Key key;
            bool autoRepeat;
            bool kontrolleOpen;
            int bremsChange; // the sign of the brake's change
            int drillChange; // the sign of the line gauge's change
            bool struck;
        } cases[] = {
            {"plus", Qt::Key_Plus, false, true, +1, 0, false},
            {"minus", Qt::Key_Minus, false, true, -1, 0, false},
            {"down", Qt::Key_Down, false, true, 0, -1, false},
            {"plus, panel closed", Qt::Key_Plus, false, false, 0, 0, false},
            {"down, panel closed", Qt::Key_Down, false, false, 0, 0, false},
            {"plus repeated by the desktop", Qt::Key_Plus, true, true, 0, 0, false},
            {"space, strike shown", Qt::Key_Space, false, true, 0, 0, true},
        };
        for (const auto& c : cases) {
            // A fresh game and window for each row keep a key's effect from reaching the next
            // case.
            TGame game(clock, clock, audio, dialogs, anglingDialogs);
            TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
            game.State.gbrems = 10;
            game.State.gDrill = 200;
            game.State.MPanelVisible[2] = c.kontrolleOpen;
            // The flag serves twice: it shows the strike button before the key and is the expected
            // outcome after it.
            game.State.AnhauenVisible = c.struck;
            window.Sync();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QPushButton* anhauen = nullptr;
            for (auto* button : window.findChildren<QPushButton*>())
                if (button->text() == "Anhauen")
                    anhauen = button;
            QVERIFY(anhauen);
            QSignalSpy strikes(anhauen, &QPushButton::clicked);
            // The events are built by hand because the row decides the auto-repeat flag, and they
            // go straight to the window whatever has the focus.
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.autoRepeat);
            QApplication::sendEvent(&window, &press);
            // The release ends the hold, so no further repeat changes the gauges before they are
            // read.
            QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier);
            QApplication::sendEvent(&window, &release);
            // A key without effect must be accepted too; a plain QWidget would ignore a key it
            // does not handle.
            QVERIFY2(press.isAccepted(), c.what);
            // The two comparisons subtract to a sign: a brake of 11 gives 1 - 0 = 1, a brake of 9
            // gives 0 - 1 = -1, and an unchanged 10 gives 0.
            QVERIFY2((game.State.gbrems > 10) - (game.State.gbrems < 10) == c.bremsChange, c.what);
            QVERIFY2((game.State.gDrill > 200) - (game.State.gDrill < 200) == c.drillChange, c.what);
            QVERIFY2((strikes.count() == 1) == c.struck, c.what);
        }
    }

    void aHeldReelLetsGoWhenTheKeyboardLeavesTheMainWindowAndItsFloatingPanels() {
        // The key's release goes to whichever window has the keyboard then; a floating panel of the
        // main window passes it on, any other window does not.
        for (const bool toFloatingPanel : {false, true}) {
            TGame game(clock, clock, audio, dialogs, anglingDialogs);
            TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
            game.State.gDrill = 200;
            game.State.MPanelVisible[2] = true;
            window.Sync();
            window.show();
            // Qt::Tool makes this a window of its own that still belongs to the main window, while
            // the other has no parent. Being declared after its parent it is destroyed first, so
            // the parent does not try to delete an object on the stack.
            QWidget floatingPanel(&window, Qt::Tool);
            QWidget elsewhere;
            QWidget& next = toFloatingPanel ? floatingPanel : elsewhere;
            next.resize(100, 50);
            next.show();
            QVERIFY(QTest::qWaitForWindowExposed(&next));
            window.activateWindow();
            // The main window must really have the keyboard before the press, or activating the
            // other window would not count as leaving it.
            QVERIFY(QTest::qWaitForWindowActive(&window));

            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(&window, &press);
            // The press itself reels once at once; this value is the mark that later repeats are
            // measured against.
            const int afterPress = game.State.gDrill;
            QVERIFY(afterPress < 200);
            next.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&next));
            if (toFloatingPanel) {
                QTRY_VERIFY_WITH_TIMEOUT(game.State.gDrill < afterPress, 5000); // still held: it reels on
            } else {
                // Waits out the delay before the first repeat and three more repeats, so a reel
                // still held would have moved the gauge by now.
                QTest::qWait(kHoldFirstRepeatMs + 3 * kHoldRepeatMs);
                QCOMPARE(game.State.gDrill, afterPress);
            }
            // Ends the hold in the floating panel's round, where the reel is still running.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(&window, &release);
        }
    }

    void largerSizesComeBackSmallerStay() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.resize(1024, 768);
        // No events are processed in between, so the size has to be limited within the resize call
        // itself.
        QCOMPARE(window.size(), QSize(800, 600));
        window.resize(640, 480);
        QCOMPARE(window.size(), QSize(640, 480));
    }

    // The menu lets its native window go while hidden; shown again it is the same window: on top,
    // placed where it stood, its picture read again. Last, since the game's window policy stays.
    void theMenuComesBackWholeAfterItsWindowWasLetGo() {
        TWindowPolicy::Install(*qApp);
        test::TIntroFixture fixture;
        TIntroForm& intro = fixture.intro;
        QVERIFY(fixture.Show());
        const QRect placed = intro.geometry();
        intro.hide();
        // The native window may go a little after hide() returns, so the test keeps trying; only
        // without it does showing the menu create a new one.
        QTRY_VERIFY(intro.windowHandle() == nullptr);
        intro.Sync(); // as the menu's every run begins
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        // The handle is a new native window, so the flag proves that staying on top was applied
        // again and did not go with the old one.
        QVERIFY(intro.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(intro.geometry(), placed);
        auto* picture = intro.findChild<QStackedWidget*>()->currentWidget()->findChild<QLabel*>();
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), QSize(260, 280));
    }
};

QTEST_MAIN(TestGameWindows)
#include "test_ui_game.moc"
