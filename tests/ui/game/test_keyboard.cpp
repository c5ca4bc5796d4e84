#include "core/angling/IAnglingDialogs.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/IntroFixture.h"
#include "ui/game/TFishingPage.h"
#include "ui/game/TFishingWidgets.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/panels/TMPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace sq;

namespace {

// What the player meets at each stop of the focus chain.
QString Describe(QWidget* widget) {
    if (widget == nullptr)
        return QStringLiteral("(none)");
    if (auto* arrow = qobject_cast<QToolButton*>(widget))
        return widget->parentWidget()->objectName() +
               (arrow->arrowType() == Qt::UpArrow ? QStringLiteral(" up") : QStringLiteral(" down"));
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (qobject_cast<TPanelManager*>(widget))
        return QStringLiteral("panel tabs");
    return widget->objectName();
}

void Press(QWidget* widget, Qt::Key key, bool autoRepeat = false, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(widget, &release);
}

// The state a cast leaves behind, to hold a cast by keys against a click.
struct TCastResult {
    int Left, Top, FloatX, FloatY, Drill;
    bool PoseVisible, AnhauenVisible;
    std::vector<std::string> Sounds;
    bool operator==(const TCastResult&) const = default;
};

} // namespace

// The fishing page by keyboard alone: the focus chain, the cast, the panels, the mnemonics.
class TestKeyboard : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;

    static TCastResult ResultOf(TGame& game, const test::TRecordingAudio& audio) {
        const TGameState& s = game.State;
        return {s.Pose.Left, s.Pose.Top,     game.Weiher.FFloatX, game.Weiher.FFloatY,
                s.gDrill,    s.Pose.Visible, s.AnhauenVisible,    audio.Log};
    }

    // A shown and active main window, its four panels open.
    static void ShowActive(TGame& game, TMainWindow& window) {
        for (bool& open : game.State.MPanelVisible)
            open = true;
        window.Sync();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

  private slots:
    void theTabKeyVisitsEveryControlOfTheFishingPageInOrder() {
        // From the water through the panel tabs and each panel's controls, left to right, and round.
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        game.State.AnhauenVisible = true;
        for (TCheckBoxState& bait : game.State.K)
            bait.Enabled = true;
        ShowActive(game, window);
        auto* water = window.findChild<TCastWater*>();
        QVERIFY(water);
        // The window came up with the keyboard on the water, the first stop, aiming at nothing yet.
        QCOMPARE(QApplication::focusWidget(), water);
        QVERIFY(!water->TargetShown());
        water->setFocus(Qt::TabFocusReason);
        QStringList forward{Describe(QApplication::focusWidget())};
        for (int i = 0; i < 40 && forward.size() < 2 * 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == water)
                break;
            forward << Describe(QApplication::focusWidget());
        }
        const QStringList expected{"See",
                                   "panel tabs",
                                   "Anhauen",
                                   "&Menü",
                                   "&Fang",
                                   "&Köderbox",
                                   "&Hilfe",
                                   "Fang&buch",
                                   "Sound",
                                   "Musik",
                                   "Spielgeschwindigkeit up",
                                   "Spielgeschwindigkeit down",
                                   "Köderfisch",
                                   "Rotwurm",
                                   "Tauwurm",
                                   "Maden",
                                   "Teig",
                                   "Kartoffel",
                                   "Mais",
                                   "Rolle down",
                                   "Bremse up",
                                   "Bremse down",
                                   "Leichte Pose Haken 14",
                                   "Mittlere Pose Haken 8",
                                   "Große Wasserkugel Stahlvorfach"};
        QCOMPARE(forward, expected);
        QCOMPARE(QApplication::focusWidget(), water);
        // Shift+Tab walks the same chain backwards.
        QTest::keyClick(water, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Describe(QApplication::focusWidget()), expected.last());

        // A closed panel's controls are no stops; nor is the strike while it is hidden.
        game.State.MPanelVisible[1] = false;
        game.State.AnhauenVisible = false;
        window.Sync();
        water->setFocus(Qt::TabFocusReason);
        QStringList shorter;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == water)
                break;
            shorter << Describe(QApplication::focusWidget());
        }
        QVERIFY(!shorter.contains("Anhauen"));
        QVERIFY(!shorter.contains("Rotwurm"));
        QVERIFY(shorter.contains("&Menü") && shorter.contains("Rolle down"));
    }

    void theArrowsAimAndReturnCastsAsAClickThereWould() {
        // Arrows move the target a cell at a time, four when held, never off the water; Return casts
        // with the click's own rules, so a click at the target leaves the same game behind.
        struct TStep {
            Qt::Key key;
            bool repeat;
        };
        const QPoint middle(70 * 5 + 2, 40 * 5 + 2);
        const struct {
            const char* what;
            bool sound;
            Qt::FocusReason reason;
            std::vector<TStep> steps;
            std::optional<QPoint> cast; // where the click would land; none for no cast
        } cases[] = {
            {"tabbed in, straight away", false, Qt::TabFocusReason, {}, middle},
            {"one right, one down",
             false,
             Qt::TabFocusReason,
             {{Qt::Key_Right, false}, {Qt::Key_Down, false}},
             middle + QPoint(5, 5)},
            {"held left",
             false,
             Qt::TabFocusReason,
             {{Qt::Key_Left, false}, {Qt::Key_Left, true}, {Qt::Key_Left, true}},
             middle - QPoint(45, 0)},
            {"with sound: the cast's sound and the float's delay",
             true,
             Qt::TabFocusReason,
             {{Qt::Key_Up, false}},
             middle - QPoint(0, 5)},
            {"to the far corner, no further", false, Qt::TabFocusReason,
             std::vector<TStep>(30, {Qt::Key_Up, true}), QPoint(middle.x(), 2)},
            {"focus from a click: nothing aimed, Return casts nothing",
             false,
             Qt::OtherFocusReason,
             {},
             std::nullopt},
            {"focus from a click, then an arrow",
             false,
             Qt::OtherFocusReason,
             {{Qt::Key_Left, false}},
             middle - QPoint(5, 0)},
        };
        for (const auto& c : cases) {
            test::TRecordingAudio keyAudio, clickAudio;
            TGame byKeys(clock, clock, keyAudio, dialogs, anglingDialogs);
            TMainWindow window(byKeys, SUMPFQUELL_DATA_DIR "/");
            byKeys.State.Sound = c.sound;
            ShowActive(byKeys, window);
            auto* water = window.findChild<TCastWater*>();
            window.setFocus(); // the keyboard comes to the water anew
            water->setFocus(c.reason);
            for (const TStep& step : c.steps)
                Press(water, step.key, step.repeat);
            keyAudio.Log.clear();
            Press(water, Qt::Key_Return);
            if (!c.cast) {
                QVERIFY2(!byKeys.State.AnhauenVisible && keyAudio.Log.empty(), c.what);
                continue;
            }
            QVERIFY2(byKeys.State.AnhauenVisible, c.what);
            QVERIFY2(!water->TargetShown(), c.what); // the cast takes the target away

            TGame byClick(clock, clock, clickAudio, dialogs, anglingDialogs);
            TMainWindow clicked(byClick, SUMPFQUELL_DATA_DIR "/");
            byClick.State.Sound = c.sound;
            clicked.Sync();
            clickAudio.Log.clear();
            QTest::mouseClick(clicked.findChild<TCastWater*>(), Qt::LeftButton, {}, *c.cast);
            QVERIFY2(ResultOf(byKeys, keyAudio) == ResultOf(byClick, clickAudio), c.what);
            QCOMPARE(water->Target(), *c.cast);
        }
    }

    void aFishOnTheLineTakesTheArrowsForTheReel() {
        // With a fish on the line the water aims no more: Down reels, Return throws nothing away.
        // Under the evening's cover the keyboard casts no more than the mouse could.
        for (const bool evening : {false, true}) {
            TGame game(clock, clock, audio, dialogs, anglingDialogs);
            TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
            game.State.gDrill = 200;
            game.State.Pose.Visible = !evening; // struck: the float out, the strike button gone
            game.State.AnhauenVisible = false;
            game.State.EveningCoverVisible = evening;
            ShowActive(game, window);
            auto* water = window.findChild<TCastWater*>();
            window.setFocus();
            water->setFocus(Qt::TabFocusReason);
            QVERIFY(!water->TargetShown());
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(water, &down);
            Press(water, Qt::Key_Return);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(water, &up);
            QCOMPARE(game.State.gDrill < 200, !evening); // the cover takes the keys
            QVERIFY(!game.State.AnhauenVisible);
        }
    }

    void theFightKeysComeBeforeTheControlWithTheFocus() {
        // The space bar strikes while the strike is offered, else it ticks the box with the focus;
        // Down reels from any control; Return presses the button with the focus.
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        game.State.Sound = false;
        game.State.gDrill = 200;
        ShowActive(game, window);
        QCheckBox* musik = nullptr;
        for (auto* box : window.findChildren<QCheckBox*>())
            if (box->text() == "Musik")
                musik = box;
        QVERIFY(musik);
        musik->setFocus(Qt::TabFocusReason);
        const bool before = game.State.Musik;
        QTest::keyClick(musik, Qt::Key_Space);
        QCOMPARE(game.State.Musik, !before);
        QTest::keyClick(musik, Qt::Key_Return);
        QCOMPARE(game.State.Musik, before);
        QTest::keyClick(musik, Qt::Key_Down);
        QVERIFY(game.State.gDrill < 200);
        QCOMPARE(QApplication::focusWidget(), musik); // the arrow reeled, it moved no focus

        game.State.AnhauenVisible = true;
        window.Sync();
        QTest::keyClick(musik, Qt::Key_Space);
        QCOMPARE(game.State.Musik, before);
        QVERIFY(!game.State.AnhauenVisible); // struck
    }

    void ctrlAndANumberOpenAndCloseAPanelAndTheTabsDoTheSame() {
        // Ctrl+1 to Ctrl+4 open and close the four panels as a click on their tabs; an opened panel
        // takes the keyboard. On the tabs themselves the arrows choose one and the space bar opens it.
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        ShowActive(game, window);
        game.State.MPanelVisible[2] = false;
        window.Sync();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
        QVERIFY(game.State.MPanelVisible[2]);
        QCOMPARE(Describe(QApplication::focusWidget()), QString("Rolle down"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
        QVERIFY(!game.State.MPanelVisible[2]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        QVERIFY(!game.State.MPanelVisible[0]);

        auto* bar = window.findChild<TPanelManager*>();
        bar->setFocus(Qt::TabFocusReason);
        const auto before = game.State.MPanelVisible;
        QTest::keyClick(bar, Qt::Key_Space);
        int changed = -1;
        for (int i = 0; i < TGameState::kPanelCount; ++i)
            if (game.State.MPanelVisible[i] != before[i])
                changed = changed == -1 ? i : 99;
        QVERIFY(changed >= 0 && changed < TGameState::kPanelCount);
        QTest::keyClick(bar, Qt::Key_Space); // the keyboard stays on that panel's tab
        QCOMPARE(game.State.MPanelVisible, before);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Space);
        QVERIFY(game.State.MPanelVisible[changed] == before[changed]);
        QVERIFY(game.State.MPanelVisible != before);
    }

    void theMnemonicsOfTheFishingPageDifferInGermanAndEnglish() {
        // Alt with a letter reaches each of the five buttons, and no letter twice, in either language.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
        for (const bool inEnglish : {false, true}) {
            if (inEnglish)
                QCoreApplication::installTranslator(&english);
            TGame game(clock, clock, audio, dialogs, anglingDialogs);
            TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
            game.State.AnhauenVisible = true;
            ShowActive(game, window);
            QSet<int> letters;
            int withLetter = 0;
            for (auto* button : window.findChildren<QAbstractButton*>()) {
                if (!button->isVisible())
                    continue;
                const QKeySequence letter = QKeySequence::mnemonic(button->text());
                if (letter.isEmpty())
                    continue;
                ++withLetter;
                QVERIFY2(!letters.contains(letter[0].toCombined()), qPrintable(button->text()));
                letters.insert(letter[0].toCombined());
            }
            QCOMPARE(withLetter, 5);
            if (inEnglish)
                QCoreApplication::removeTranslator(&english);
        }
        // Alt+F opens the catch list.
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        ShowActive(game, window);
        int opened = 0;
        window.SetWindows(
            [&] {
                ++opened;
                return nullptr;
            },
            [] { return nullptr; }, [] { return nullptr; });
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(opened, 1); // a mnemonic presses its button as a click, a moment later
    }

    void theStoryPagesStartOnWeiter() {
        // Return on a page of the story goes forward: the focus waits on "&Weiter".
        test::TIntroFixture fixture;
        TIntroForm& intro = fixture.intro;
        QVERIFY(fixture.Show());
        QVERIFY(QTest::qWaitForWindowActive(&intro));
        auto* book = intro.findChild<QStackedWidget*>();
        for (auto* button : book->currentWidget()->findChildren<QPushButton*>())
            if (button->text() == "&Neues Spiel")
                button->click();
        QCOMPARE(book->currentIndex(), 1);
        QCOMPARE(Describe(QApplication::focusWidget()), QString("&Weiter"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(book->currentIndex(), 2);
        QCOMPARE(Describe(QApplication::focusWidget()), QString("&Weiter"));
        QVERIFY(book->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
