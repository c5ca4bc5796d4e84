// The reel and the brake held down on a real X server with a window manager: the pointer and the keys
// come through xdotool, as a player's would. Run by run_on_desktop.py, which provides the desktop.
#include "core/angling/IAnglingDialogs.h"
#include "core/common/AudioPort.h"
#include "core/common/Random.h"
#include "core/common/Timer.h"
#include "core/game/IGameDialogs.h"
#include "core/game/TGame.h"
#include "ui/common/TQtTimers.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TFishingWidgets.h"
#include "ui/game/TMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace sq;

namespace {

// The landing and the escapes as the fight reports them.
class TFightResults : public IAnglingDialogs {
  public:
    int ZeigeLeerForm(const std::string& caption) override {
        Lost.push_back(caption);
        return 1;
    }
    int ZeigeFischForm(const TFangAnzeige&) override {
        ++Landed;
        return kFangReinsetzen;
    }
    int Landed = 0;
    std::vector<std::string> Lost;
};

void Xdotool(const QStringList& args) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}

constexpr int kKarpfen = 5;
constexpr int kKarpfenDrillBase = 100;
// Never a multiple of five away from the bank's row 400, where a snag could end the fight.
constexpr int kPoseTop = 252;
constexpr int kPoseLeft = 560;
constexpr int kFightLimitMs = 40000;
// Breaking free is the game's own chance (1 in 2500 a tick); such a fight is fought again.
const std::vector<std::string> kBreakingFree = {
    "Der Fisch hat sich freigekämpft!", "Der Haken saß nicht richtig!", "Den hat er wieder ausgespuckt!"};

} // namespace

class ReelHoldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TQtTimerFactory> Timers;
    TNullMessagePump Pump;
    TNullAudioPort Audio;
    TNullGameDialogs Dialogs;
    TFightResults Results;
    std::unique_ptr<TGame> Game;
    std::unique_ptr<TMainWindow> Window;

    // A carp of two kilograms on the hook: it pulls five pixels every 100 ms, as fast as a player can
    // click, so only a held reel brings it in.
    void HookTwoKiloCarp() {
        TGameState& s = Game->State;
        s.FischArt = kKarpfen;
        s.FischGewicht = 2.0;
        s.DrillBase = kKarpfenDrillBase;
        s.P[0].Checked = false;
        s.P[1].Checked = true;
        s.Pose.Left = kPoseLeft;
        s.Pose.Top = kPoseTop;
        s.Pose.Visible = true;
        Game->Angling.DrillStarten();
        Window->Sync();
    }

    // Fights until the fish is landed or lost, a lost fish that broke free being fought again.
    void FightWhileHolding(const std::function<void()>& press, const std::function<void()>& release) {
        for (int fight = 0; fight < 3 && Results.Landed == 0; ++fight) {
            Results.Lost.clear();
            HookTwoKiloCarp();
            const int lineAtStart = Game->State.gDrill;
            press();
            QElapsedTimer clock;
            clock.start();
            while (Results.Landed == 0 && Results.Lost.empty() && clock.elapsed() < kFightLimitMs)
                QTest::qWait(20);
            release();
            QTest::qWait(200);
            QVERIFY2(Results.Landed > 0 || !Results.Lost.empty(),
                     qPrintable(QStringLiteral("no end after %1 ms, line %2 px from %3")
                                    .arg(kFightLimitMs)
                                    .arg(Game->State.gDrill)
                                    .arg(lineAtStart)));
            if (!Results.Lost.empty()) {
                const std::string& why = Results.Lost.front();
                QVERIFY2(std::find(kBreakingFree.begin(), kBreakingFree.end(), why) != kBreakingFree.end(),
                         why.c_str());
            }
        }
        QCOMPARE(Results.Landed, 1);
    }

    QPoint ReelArrowOnScreen() {
        auto* reel = Window->findChild<TSpinButton*>(QStringLiteral("Rolle"));
        QToolButton* arrow = reel->DownArrow();
        return arrow->mapToGlobal(arrow->rect().center());
    }

  private slots:
    void init() {
        SeedRandom(20261215);
        Timers = std::make_unique<TQtTimerFactory>();
        Results = TFightResults();
        Game = std::make_unique<TGame>(*Timers, Pump, Audio, Dialogs, Results);
        Window =
            std::make_unique<TMainWindow>(*Game, QCoreApplication::applicationDirPath().toStdString() + "/");
        Timers->AfterTick = [this] { Window->Sync(); };
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    void cleanup() {
        Xdotool({"mouseup", "1"});
        Window.reset();
        Game.reset();
        Timers.reset();
    }

    void heldReelArrowLandsATwoKiloFish() {
        FightWhileHolding(
            [this] {
                const QPoint at = ReelArrowOnScreen();
                Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
                Xdotool({"mousedown", "1"});
            },
            [] {
                Xdotool({"mouseup", "1"});
            });
    }

    void heldDownKeyLandsATwoKiloFish() {
        FightWhileHolding([] { Xdotool({"keydown", "Down"}); }, [] { Xdotool({"keyup", "Down"}); });
    }

    void heldPlusKeyTightensTheBrakeUntilItBreaks() {
        // From 10 the fifth tightening reaches 20: held long enough, the line breaks at the brake.
        HookTwoKiloCarp();
        Results.Lost.clear();
        Xdotool({"keydown", "plus"});
        QTRY_VERIFY_WITH_TIMEOUT(!Results.Lost.empty(), 5000);
        Xdotool({"keyup", "plus"});
        QCOMPARE(Results.Lost.front(), std::string("Die Bremse ist zu fest!"));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TWindowPolicy::Install(app);
    ReelHoldTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReelHoldTest.moc"
