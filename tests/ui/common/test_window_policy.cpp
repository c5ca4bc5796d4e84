#include "ui/common/TFrameMemory.h"
#include "ui/common/TWindowPolicy.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace sq;

Q_DECLARE_METATYPE(sq::TPlacementInputs)

namespace {
// A frame as openbox draws it around a fixed dialog: thin sides, a title bar of 20 px.
const QMargins kFrame(1, 20, 1, 4);
const QRect kScreen(0, 0, 1024, 768);
} // namespace

// Where the game's windows go and what they are told about the window they interrupt.
class TestWindowPolicy : public QObject {
    Q_OBJECT

    QRect ScreenArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    bool AtTopEdge(const QWidget& window) const {
        return window.frameGeometry().top() <= ScreenArea().top() &&
               window.geometry().top() >= ScreenArea().top();
    }

  private slots:
    void initTestCase() { TWindowPolicy::Install(*qApp); }

    void eachPlacementPutsTheFrameWhereItSays_data() {
        QTest::addColumn<TPlacementInputs>("inputs");
        QTest::addColumn<QPoint>("client");
        auto inputs = [](TPlacement placement, QSize client, QMargins frame, QRect front = {},
                         QPoint anchor = {}, QRect screen = kScreen) {
            return TPlacementInputs{placement, client, frame, screen, front, anchor};
        };
        // 802 x 624 with its frame: 111 px either side of the 1024 px screen, 72 above and below.
        QTest::newRow("screen centre")
            << inputs(TPlacement::ScreenCentre, {800, 600}, kFrame) << QPoint(112, 92);
        QTest::newRow("screen centre, no frame")
            << inputs(TPlacement::ScreenCentre, {800, 600}, {}) << QPoint(112, 84);
        QTest::newRow("top centre") << inputs(TPlacement::TopCentre, {800, 600}, kFrame) << QPoint(112, 20);
        QTest::newRow("top centre below a desktop panel")
            << inputs(TPlacement::TopCentre, {800, 600}, kFrame, {}, {}, QRect(0, 30, 1024, 738))
            << QPoint(112, 50);
        QTest::newRow("top edge where it was left")
            << inputs(TPlacement::TopEdge, {800, 600}, kFrame, {}, QPoint(40, 300)) << QPoint(41, 20);
        QTest::newRow("top edge left past the right edge")
            << inputs(TPlacement::TopEdge, {800, 600}, kFrame, {}, QPoint(900, 0)) << QPoint(223, 20);
        // The front window's frame 111,0 802x624 has its centre at 511.5,311.5; the dialog's 404x326.
        QTest::newRow("front centre by the front's frame")
            << inputs(TPlacement::FrontCentre, {402, 302}, kFrame, QRect(111, 0, 802, 624))
            << QPoint(311, 169);
        QTest::newRow("front centre with no front")
            << inputs(TPlacement::FrontCentre, {402, 302}, kFrame) << QPoint(311, 241);
        QTest::newRow("dropped where it fits")
            << inputs(TPlacement::Dropped, {190, 94}, kFrame, {}, QPoint(200, 300)) << QPoint(201, 320);
        // The 789 px panel a player drops at the middle of a 1024 px screen, near its bottom.
        QTest::newRow("dropped past the right edge")
            << inputs(TPlacement::Dropped, {789, 40}, kFrame, {}, QPoint(412, 720)) << QPoint(234, 724);
        QTest::newRow("dropped past the left and top edges")
            << inputs(TPlacement::Dropped, {190, 94}, kFrame, {}, QPoint(-50, -10)) << QPoint(1, 20);
    }

    void eachPlacementPutsTheFrameWhereItSays() {
        QFETCH(TPlacementInputs, inputs);
        QFETCH(QPoint, client);
        QCOMPARE(PlacedClient(inputs), client);
    }

    void aWindowExpectsTheFrameSeenOnItElseTheLastSeenOnAnyOther() {
        // The offscreen platform states no frame and answers no question: all comes from memory.
        const QMargins dialogFrame(2, 30, 2, 2);
        TFrameMemory frames;
        QWidget main, dialog, neverFramed;
        QCOMPARE(frames.Expected(&neverFramed), QMargins()); // nothing seen yet: no frame
        frames.Remember(&main, kFrame);
        frames.Remember(&dialog, dialogFrame);
        QCOMPARE(frames.Expected(&main), kFrame);
        QCOMPARE(frames.Known(&main), kFrame);
        QCOMPARE(frames.Expected(&neverFramed), dialogFrame);
        QCOMPARE(frames.Known(&neverFramed), dialogFrame);
        frames.Forget(&main); // a window gone leaves nothing of its own behind
        QCOMPARE(frames.Expected(&main), dialogFrame);
    }

    void aDialogTakesTheLevelOfTheWindowItInterruptsAndIsPlainWithNone() {
        QWidget ordinary;
        QWidget onTop(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
        const Qt::WindowFlags dialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        QCOMPARE(DialogFlags(dialog, &ordinary), dialog);
        QCOMPARE(DialogFlags(dialog, &onTop), dialog | Qt::WindowStaysOnTopHint);
        QCOMPARE(DialogFlags(dialog | Qt::WindowStaysOnTopHint, &ordinary),
                 dialog | Qt::WindowStaysOnTopHint);
        // Nothing to belong to: a top-level window of its own, its hints kept.
        QCOMPARE(DialogFlags(dialog | Qt::WindowStaysOnTopHint, nullptr),
                 Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    }

    void aDialogOverTheStayOnTopMenuIsTransientForItOnItsLevelAndCentredOverIt() {
        QWidget main;
        main.resize(500, 400);
        SetPlacement(&main, TPlacement::TopCentre);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // The first menu comes up with nothing in front: it belongs to no window, not even Qt's own.
        QDialog menu(nullptr,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        menu.resize(200, 150);
        SetPlacement(&menu, TPlacement::ScreenCentre);
        main.hide();
        menu.setModal(true);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.windowHandle()->transientParent(), nullptr);
        QCOMPARE(menu.windowHandle()->flags() & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(menu.geometry().center(), ScreenArea().center());
        menu.hide();

        // Over the main window, the menu belongs to it and keeps its own level.
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.windowHandle()->transientParent(), main.windowHandle());
        QCOMPARE(menu.windowHandle()->flags() & Qt::WindowType_Mask, Qt::Dialog);

        // A question from the menu: in front of it, on the stay-on-top level, centred over it.
        QDialog question;
        question.resize(120, 60);
        question.show();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        QCOMPARE(question.windowHandle()->transientParent(), menu.windowHandle());
        QVERIFY(question.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(question.geometry().center(), menu.geometry().center());
        question.hide();
        menu.hide();

        // With the menu gone, a question over the main window is an ordinary dialog again.
        QDialog later;
        later.resize(120, 60);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QCOMPARE(later.windowHandle()->transientParent(), main.windowHandle());
        QVERIFY(!later.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(later.geometry().center(), main.geometry().center());
    }

    void aPopUpWithNoWindowOfItsOwnBelongsToTheWindowInFront() {
        // A completer's list has no parent; Qt would name its hidden helper window instead.
        QWidget main;
        main.resize(200, 100);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget popup(nullptr, Qt::Popup);
        popup.resize(50, 50);
        popup.show();
        QCOMPARE(popup.windowHandle()->transientParent(), main.windowHandle());
    }

    void theMainWindowComesBackToTheTopEdgeWhereThePlayerLeftIt() {
        // The offscreen platform frames a window as a window manager would, but tells no one: at the
        // top edge is the frame's top or the client's top there.
        QWidget main;
        main.resize(300, 200);
        SetPlacement(&main, TPlacement::TopCentre);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(qAbs(main.frameGeometry().center().x() - ScreenArea().center().x()) <= 1);
        QVERIFY(AtTopEdge(main));
        main.move(40, 120); // the player drags it
        QTRY_COMPARE(main.frameGeometry().topLeft(), QPoint(40, 120));
        main.hide();
        // Whatever it seems to be while it is away, it comes back from where it was left.
        main.setGeometry(QRect(QPoint(1, 20), main.size()));
        SetPlacement(&main, TPlacement::TopEdge);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.frameGeometry().left(), 40);
        QVERIFY(AtTopEdge(main));
    }
};

QTEST_MAIN(TestWindowPolicy)
#include "test_window_policy.moc"
