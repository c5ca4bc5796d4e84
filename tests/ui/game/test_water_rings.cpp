#include "core/angling/IAnglingDialogs.h"
#include "core/game/TGame.h"
#include "fakes/GameFixture.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TWaterRings.h"
#include "ui/game/TWaterRingsView.h"

#include <QtTest>

using namespace sq;

namespace {

using TKind = TWaterRing::TKind;

int Count(const TWaterRings& rings, TKind kind) {
    int n = 0;
    for (const TWaterRing& r : rings.Rings())
        n += r.Kind == kind;
    return n;
}

// The pixels of a window area that differ between two grabs.
int Changed(const QImage& a, const QImage& b, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// The float stirs the water when it moves, splashes when it lands, and takes its rings along when
// it goes; the rings live only as long as they are drawn.
class TestWaterRings : public QObject, test::TGamePorts {
    Q_OBJECT

  private slots:
    void theFloatsMovesMakeSplashesAndStirs() {
        struct TStep {
            const char* what;
            int left, top;
            bool visible;
            int advanceMs;
            int splashes, stirs;
        };
        // Each row feeds the float's state after aging the rings; counts are the rings then alive.
        const int splash = TWaterRings::kSplashRings;
        const int gap = TWaterRings::kStirGapMs;
        const TStep steps[] = {
            {"hidden float leaves the water still", 100, 200, false, 0, 0, 0},
            {"the float lands: a splash of rings", 100, 200, true, 0, splash, 0},
            {"standing still adds nothing", 100, 200, true, 50, splash, 0},
            {"the splash dies away", 100, 200, true,
             TWaterRings::kSplashLifeMs + TWaterRings::kSplashStaggerMs * (splash - 1), 0, 0},
            {"a bite's one-pixel twitch stirs", 101, 200, true, 0, 0, 1},
            {"a quick second twitch waits its turn", 102, 201, true, 50, 0, 1},
            {"after the gap the next move stirs again", 103, 202, true, gap, 0, 2},
            {"a fish's five-pixel pull stirs", 103, 197, true, gap, 0, 3},
            {"stirs fade away", 103, 197, true, TWaterRings::kStirLifeMs, 0, 0},
            {"a new cast far off splashes", 400, 300, true, 0, splash, 0},
            {"the float taken out takes every ring", 400, 300, false, 10, 0, 0},
            {"a move while hidden does nothing", 420, 300, false, 10, 0, 0},
        };
        TWaterRings rings;
        for (const TStep& s : steps) {
            rings.Advance(s.advanceMs);
            rings.FollowFloat(s.left, s.top, s.visible);
            QVERIFY2(Count(rings, TKind::Splash) == s.splashes, s.what);
            QVERIFY2(Count(rings, TKind::Stir) == s.stirs, s.what);
        }
        rings.FollowFloat(100, 200, true);
        for (const TWaterRing& r : rings.Rings()) {
            QCOMPARE(r.X, 100.0 + TWaterRings::kWaterlineX);
            QCOMPARE(r.Y, 200.0 + TWaterRings::kWaterlineY);
        }
        rings.Advance(TWaterRings::kSplashLifeMs + TWaterRings::kSplashStaggerMs * TWaterRings::kSplashRings);
        QVERIFY(rings.Empty());
    }

    void aFightingFishNeverFloodsTheWater() {
        TWaterRings rings;
        rings.FollowFloat(100, 300, true);
        for (int i = 0; i < 200; ++i) {
            rings.Advance(TWaterRings::kStirGapMs);
            rings.FollowFloat(100, 300 - 5 * (i % 2), true);
            rings.FollowFloat(100 + (i % 3 == 0 ? 50 : 0), 300, true); // now and then a jump: a splash
        }
        QVERIFY(rings.Rings().size() <= TWaterRings::kMostRings);
        QVERIFY(!rings.Empty());
    }

    void ringsWidenAndFadeAndNearOnesLookLarger() {
        for (TKind kind : {TKind::Stir, TKind::Splash}) {
            const int life = kind == TKind::Splash ? TWaterRings::kSplashLifeMs : TWaterRings::kStirLifeMs;
            QCOMPARE(TWaterRings::Look({300, 300, -1, kind}).Opacity, 0.0); // not yet born
            QCOMPARE(TWaterRings::Look({300, 300, life, kind}).Opacity, 0.0);
            TRingLook last = TWaterRings::Look({300, 300, 0, kind});
            QVERIFY(last.Opacity > 0.5);
            for (int age = 50; age < life; age += 50) {
                const TRingLook now = TWaterRings::Look({300, 300, age, kind});
                QVERIFY(now.RadiusX > last.RadiusX);
                QVERIFY(now.Opacity < last.Opacity);
                QVERIFY(now.RadiusY < now.RadiusX / 2); // lying flat on the water
                last = now;
            }
            const TRingLook far = TWaterRings::Look({300, 100, 300, kind});
            const TRingLook near = TWaterRings::Look({300, 500, 300, kind});
            QVERIFY(near.RadiusX > far.RadiusX);
            QVERIFY(near.RadiusY / near.RadiusX > far.RadiusY / far.RadiusX);
        }
        QVERIFY(TWaterRings::Look({300, 300, 400, TKind::Splash}).RadiusX >
                TWaterRings::Look({300, 300, 400, TKind::Stir}).RadiusX);
    }

    void theFishingPagePaintsRingsUnderTheFloatOnlyWhileTheyLive() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<TWaterRingsView*>();
        QVERIFY(view);
        auto* pose = window.findChild<QWidget*>("Pose");
        QVERIFY(view->parentWidget() == pose->parentWidget());
        const auto siblings = pose->parentWidget()->children();
        QVERIFY(siblings.indexOf(view) < siblings.indexOf(pose)); // below the float
        QVERIFY(view->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!view->Animating());

        const QImage still = window.grab().toImage();
        game.State.Sound = false; // the float lands at once
        game.Angling.SeeMouseUp(300, 250);
        window.Sync();
        QCOMPARE(Count(view->Rings(), TKind::Splash), TWaterRings::kSplashRings);
        QVERIFY(view->Animating());
        QTest::qWait(800);
        const QImage splashing = window.grab().toImage();
        // Beside the float picture, on its waterline, the rings show on the water.
        const QRect waterline(30 + 300 - 30, 72 + 250 + TWaterRings::kWaterlineY - 6, 93, 13);
        const QRect leftOfFloat = waterline.adjusted(0, 0, -63, 0);
        const QRect rightOfFloat = waterline.adjusted(63, 0, 0, 0);
        QVERIFY(Changed(still, splashing, leftOfFloat) > 0);
        QVERIFY(Changed(still, splashing, rightOfFloat) > 0);

        // A bite works the float a pixel at a time; each step the window mirrors stirs the water.
        game.Weiher.FBiteKind = 1;
        game.Weiher.FBiteAge = 300000;
        game.Angling.WeiherBiss();
        int stirred = 0;
        for (int i = 0; i < 40 && game.Angling.BissTimer().Enabled(); ++i) {
            clock.Advance(game.Angling.BissTimer().Interval());
            window.Sync();
            QTest::qWait(5);
            stirred = std::max(stirred, Count(view->Rings(), TKind::Stir));
        }
        QVERIFY(stirred > 0);

        // Out of the water: nothing stays painted, and the animation ends with it.
        game.State.Pose.Visible = false;
        window.Sync();
        QVERIFY(view->Rings().Empty());
        QVERIFY(!view->Animating());
        QTest::qWait(50);
        QCOMPARE(Changed(still, window.grab().toImage(), waterline), 0);

        // Left alone, the rings of a cast die out and the animation stops by itself.
        game.Angling.SeeMouseUp(100, 100);
        window.Sync();
        QVERIFY(view->Animating());
        QTRY_VERIFY_WITH_TIMEOUT(!view->Animating(), 4000);
        QVERIFY(view->Rings().Empty());
    }
};

QTEST_MAIN(TestWaterRings)
#include "test_water_rings.moc"
