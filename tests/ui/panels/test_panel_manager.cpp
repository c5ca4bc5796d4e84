// The panel bar as a widget: tab clicks, vetoes, floating and docking, and the painted tabs.
#include "ui/panels/TColorMap.h"
#include "ui/panels/TFloatPanel.h"
#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace panels;

namespace {

// One entry of the log that the two callbacks in init write. The defaulted comparison lets a test
// check a whole list with one QCOMPARE, so panel, name, order and number of events must all agree.
struct TEvent {
    TPanel* Panel;
    QString What;
    bool operator==(const TEvent&) const = default;
};

// The keys a window is sent, as a player would name them.
class TKeyRecorder : public QObject {
  public:
    // In order of arrival, for example "press Down" then "release Down".
    QStringList Keys;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            Keys << (event->type() == QEvent::KeyPress ? "press " : "release ") +
                        QKeySequence(static_cast<QKeyEvent*>(event)->key()).toString();
        // False lets the watched object still get the key; the recorder only listens.
        return false;
    }
};

} // namespace

// Each test works on a new bar from init, with "Steuerung" open and the other three panels closed.
// QTest uses one object for all tests, so members keep their values from test to test until init
// sets them again.
class TestPanelManager : public QObject {
    Q_OBJECT

    TPanelManager* Bar = nullptr;
    TMPanel* Steuerung = nullptr;
    TMPanel* Koeder = nullptr;
    TMPanel* Kontrolle = nullptr;
    TMPanel* Pose = nullptr;
    QList<TEvent> Events;
    // Actions the callback refuses. A test fills it after init has emptied it.
    QList<TPanelAction> Vetoed;

    // The top only ranks the panel among its neighbours. The bar then places open panels itself,
    // at x = 10 and stacked without gaps, and hidden ones appear as closed tabs.
    TMPanel* AddPanel(const QString& caption, int top, int height, bool open) {
        auto* panel = new TMPanel(Bar);
        panel->SetTabCaption(caption);
        panel->setGeometry(0, top, 790, height);
        panel->setVisible(open);
        return panel;
    }

    // Delivers posted events first, then whatever else is waiting, so that work put off by a
    // click, drag or close is done before a test looks at the result.
    void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Closed tabs are counted from 0 and open ones are skipped. After init entry 0 is the open
    // "Steuerung", so closedIndex 1 gives entry 2, "Kontrolle". The position is read from the
    // bar's current layout, so ask again after tabs have changed.
    QPoint ClosedTabPoint(int closedIndex) const {
        // A point on the k-th closed tab, a little right of its upright or leaning left edge.
        int x = 0;
        int k = 0;
        for (int i = 0; i < Bar->Bar().Tabs().Count; ++i) {
            const TTabEntry& entry = Bar->Bar().Tabs().Entries[i];
            if (!entry.Closed)
                continue;
            // Compares first and counts afterwards, so k is the number of closed tabs already
            // passed.
            if (k++ == closedIndex) {
                x = entry.Start + 12;
                break;
            }
        }
        // The closed strip is the lowest 10 pixels of the bar, so 5 up from the bottom is its
        // middle.
        return {x, Bar->height() - 5};
    }

  private slots:
    void init() {
        Bar = new TPanelManager;
        QFont font(QStringLiteral("Sans Serif"));
        // A size in pixels keeps the text from growing with the resolution of the screen.
        font.setPixelSize(11);
        Bar->setFont(font);
        Bar->resize(800, 100);
        Steuerung = AddPanel(QStringLiteral("Steuerung"), 0, 40, true);
        Koeder = AddPanel(QStringLiteral("Köder"), 40, 30, false);
        Kontrolle = AddPanel(QStringLiteral("Kontrolle"), 70, 30, false);
        Pose = AddPanel(QStringLiteral("Pose und Vorfach"), 100, 30, false);
        new QPushButton(QStringLiteral("Anhauen"), Steuerung);
        // Emptied before the callbacks are set, so neither the last test nor the building of the
        // panels leaves entries in the log.
        Events.clear();
        Vetoed.clear();
        Bar->OnPanelAction = [this](TPanel* panel, TPanelAction action, bool& canDo) {
            // The action's number is the index here, so the names must stand in the order of
            // TPanelAction. A new action needs its name at the same place.
            static const char* names[] = {"pnlBeforeOpen",  "pnlClosed",  "pnlBeforeClose", "pnlOpened",
                                          "pnlBeforeFloat", "pnlFloated", "pnlDocked"};
            Events.push_back({panel, QString::fromLatin1(names[static_cast<int>(action)])});
            if (Vetoed.contains(action))
                canDo = false;
        };
        // Goes into the same list as the actions, so a test can also see that the change comes
        // after them.
        Bar->OnPanelChange = [this](TPanel* panel) { Events.push_back({panel, QStringLiteral("change")}); };
        Bar->show();
        Settle();
    }

    void cleanup() {
        // Takes its child panels with it, and a floating window too, since that has the bar as
        // parent. The panel pointers are stale from here until init sets them.
        delete Bar;
        Bar = nullptr;
        Settle();
    }

    void layoutFollowsChildrenAndTheGamesOwnVisibilityChanges() {
        // 40 for the open panel, 10 for the closed strip and 1 more pixel: 51.
        QCOMPARE(Bar->height(), 40 + 10 + 1);
        QCOMPARE(Steuerung->geometry(), QRect(10, 0, 790, 40));
        Kontrolle->show(); // the game opens a panel itself: no events, the bar follows
        // There is no Settle before the checks, so the bar must lay itself out within show and
        // hide. With "Steuerung" gone, "Kontrolle" moves up to y = 0.
        Steuerung->hide();
        QCOMPARE(Bar->height(), 30 + 10 + 1);
        QCOMPARE(Kontrolle->geometry(), QRect(10, 0, 790, 30));
        QVERIFY(Events.isEmpty());
    }

    void clickOnClosedTabOpensWithEventsInOrder() {
        Bar->repaint();
        QTest::mouseClick(Bar, Qt::LeftButton, {}, ClosedTabPoint(1));
        Settle();
        QVERIFY(!Kontrolle->isHidden());
        const QList<TEvent> expected = {
            {Kontrolle, "pnlBeforeOpen"}, {Kontrolle, "pnlOpened"}, {Kontrolle, "change"}};
        QCOMPARE(Events, expected);
        // "Kontrolle" adds its 30 to the 51 from before, which makes 81, and starts at y = 40,
        // right below "Steuerung".
        QCOMPARE(Bar->height(), 40 + 30 + 10 + 1);
        QCOMPARE(Kontrolle->geometry(), QRect(10, 40, 790, 30));
    }

    void vetoedCloseKeepsThePanelOpenAndRaisesNothingMore() {
        Vetoed = {pnlBeforeClose};
        Bar->repaint();
        // The tab of an open panel is the strip 10 wide at its left, as high as the panel, so (4,
        // 20) hits "Steuerung".
        QTest::mouseClick(Bar, Qt::LeftButton, {}, QPoint(4, 20));
        Settle();
        QVERIFY(!Steuerung->isHidden());
        // The question is logged even when the answer is no; neither pnlClosed nor a change may
        // follow.
        const QList<TEvent> expected = {{Steuerung, "pnlBeforeClose"}};
        QCOMPARE(Events, expected);
    }

    void rightButtonAndDragsChangeNothingOrReorder() {
        Bar->repaint();
        QTest::mouseClick(Bar, Qt::RightButton, {}, ClosedTabPoint(0));
        QVERIFY(Koeder->isHidden());
        // Drag "Pose und Vorfach" onto the open tab: it opens in front of "Steuerung".
        QTest::mousePress(Bar, Qt::LeftButton, {}, ClosedTabPoint(2));
        QTest::mouseMove(Bar, QPoint(5, 20));
        QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(5, 20));
        Settle();
        QVERIFY(!Pose->isHidden());
        // "Pose und Vorfach" is 30 high and now comes first, which pushes "Steuerung" down to 30.
        QCOMPARE(Pose->y(), 0);
        QCOMPARE(Steuerung->y(), 30);
        // The log was not emptied after the right click, so an event raised by that click would
        // make this more than three.
        QCOMPARE(Events.size(), 3);
    }

    void draggedOutPanelFloatsAndComesBackOpenWhenClosed() {
        Bar->repaint();
        QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(5, 20));
        // A release above the bar's top edge, at y = -60, is outside it and makes the panel float.
        QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(40, -60));
        Settle();
        TFloatPanel* window = Bar->LastFloat();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Steuerung"));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Steuerung->parentWidget(), window);
        QCOMPARE(window->size(), Steuerung->GetFloatSize());
        QCOMPARE(Bar->height(), 10 + 1); // only closed tabs are left
        const QList<TEvent> floated = {{Steuerung, "pnlBeforeFloat"}, {Steuerung, "pnlFloated"}};
        QCOMPARE(Events, floated);

        // Closing the window must bring the panel back open even though it was hidden while
        // floating.
        Steuerung->hide(); // the window stays, empty
        QVERIFY(window->isVisible());
        Events.clear();
        window->close();
        Settle();
        QVERIFY(Bar->LastFloat() == nullptr); // freed
        QCOMPARE(Steuerung->parentWidget(), Bar);
        QVERIFY(!Steuerung->isHidden());
        QCOMPARE(Bar->height(), 40 + 10 + 1);
        // Docking is one event of its own: the panel shows again without pnlBeforeOpen, pnlOpened
        // or a change.
        const QList<TEvent> docked = {{Steuerung, "pnlDocked"}};
        QCOMPARE(Events, docked);
    }

    void keysTheFloatingPanelGetsGoOnToTheWindowItBelongsTo() {
        // Some compositors give the keyboard to the floating panel when its window is clicked.
        TKeyRecorder owner;
        // The recorder goes out of scope before cleanup deletes the bar; Qt drops a filter by
        // itself when its object is destroyed.
        Bar->installEventFilter(&owner);
        Bar->repaint();
        QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(5, 20));
        QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(40, -60));
        Settle();
        TFloatPanel* window = Bar->LastFloat();
        QVERIFY(window != nullptr && window->parentWidget() == Bar);
        QTest::keyPress(window, Qt::Key_Space);
        QTest::keyPress(window, Qt::Key_Down);
        QTest::keyRelease(window, Qt::Key_Down);
        // The whole list is compared, so a key passed on twice fails as well as one that is lost.
        QCOMPARE(owner.Keys, (QStringList{"press Space", "press Down", "release Down"}));
        window->close();
        Settle();
    }

    void vetoedFloatAndPlainPanelsStayInTheBar() {
        Vetoed = {pnlBeforeFloat};
        Bar->repaint();
        QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(5, 20));
        QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(40, -60));
        QCOMPARE(Steuerung->parentWidget(), Bar);

        auto* plain = new TPanel(Bar);
        plain->setGeometry(0, -5, 790, 20); // sorts in front of "Steuerung"
        plain->show();
        Settle();
        Bar->repaint();
        // Drops the pnlBeforeFloat of the first half, so the empty list below speaks for the plain
        // panel alone.
        Events.clear();
        QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(5, -80));
        QCOMPARE(plain->geometry(), QRect(10, 0, 790, 20));
        QCOMPARE(plain->parentWidget(), Bar);
        QVERIFY(Events.isEmpty());
    }

    void emptyCaptionFloatsAsToolsInASizeFromItsChildren() {
        Kontrolle->SetTabCaption(QString());
        Kontrolle->SetFloatX(3);
        Kontrolle->SetFloatY(4);
        // Called directly, without a drag through the bar.
        TFloatPanel* window = TFloatPanel::CreateFloat(Kontrolle);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tools"));
        // The panel has no children, so only FloatX and FloatY count, each with 10 added: 3 + 10
        // by 4 + 10.
        QCOMPARE(window->size(), QSize(13, 14));
        QVERIFY(!Kontrolle->isHidden());
        window->close();
        Settle();
        QCOMPARE(Kontrolle->parentWidget(), Bar);
    }

    void arangeButtonsLinesUpSpeedButtonsOnEveryChange() {
        auto* panel = new TMPanel;
        auto* a = new QToolButton(panel);
        auto* hidden = new QToolButton(panel);
        auto* label = new QCheckBox(panel);
        auto* b = new QToolButton(panel);
        a->setGeometry(200, 9, 23, 22);
        hidden->setGeometry(300, 9, 50, 22);
        hidden->hide();
        label->setGeometry(400, 9, 40, 22);
        b->setGeometry(100, 9, 40, 22);
        panel->SetArangeButtons(true);
        // Buttons line up from x = 20 in the order they were made, not by their old x: a comes
        // first although b stood further left. With a 23 wide, b starts at 20 + 23 = 43. The
        // hidden button and the check box keep their places.
        QCOMPARE(a->pos(), QPoint(20, 2));
        QCOMPARE(b->pos(), QPoint(43, 2));
        QCOMPARE(hidden->pos(), QPoint(300, 9));
        QCOMPARE(label->pos(), QPoint(400, 9));
        a->move(0, 0);
        panel->SetArangeButtons(true); // no change, no arrangement
        QCOMPARE(a->pos(), QPoint(0, 0));
        // Turning the flag off is a change too, so it arranges once more.
        panel->SetArangeButtons(false);
        QCOMPARE(a->pos(), QPoint(20, 2));
        delete panel;
    }

    void renderedTabsMatchTheDrawingPixelByPixel() {
        // The checks below take image pixels for widget coordinates, which holds at a device pixel
        // ratio of 1.
        const QImage image = Bar->grab().toImage();
        const QPalette& colours = Bar->palette();
        auto colour = [&](TColor c) { return ToQColor(c, colours).rgb(); };
        auto at = [&](int x, int y) { return image.pixelColor(x, y).rgb(); };
        // Open tab of "Steuerung" (0, 0, 10, 40): a grip dot and the arrow rows at y = 32.
        QCOMPARE(at(3, 5), colour(Bar->TabColor()));
        QCOMPARE(at(2, 4), colour(clBtnHighlight));
        QCOMPARE(at(7, 32), colour(clBtnHighlight));
        QCOMPARE(at(4, 33), colour(Bar->TabColor()));
        QCOMPARE(at(9, 20), colour(clBtnShadow));
        // Closed strip from y = 41: the first tab stands upright, the second leans.
        const int top = Bar->height() - 10;
        QCOMPARE(at(0, top + 5), colour(clBtnHighlight));
        // Entry 0 is the open tab, so the second closed one is entry 2.
        const TTabEntry& second = Bar->Bar().Tabs().Entries[2];
        QVERIFY(second.Closed);
        const int left = second.Start + 1; // painted one pixel right of its hit region
        // The edge goes one pixel left for each row down: 4 left after 4 rows, 9 left in the last
        // of the ten rows.
        QCOMPARE(at(left, top), colour(clBtnHighlight));
        QCOMPARE(at(left - 4, top + 4), colour(clBtnHighlight));
        QCOMPARE(at(left - 9, top + 9), colour(clBtnHighlight));
        // Arrow of the first closed tab: x0 = 1, y0 = B - 7.
        QCOMPARE(at(6, Bar->height() - 7), colour(clBtnShadow));
        QCOMPARE(at(6, Bar->height() - 6), colour(Bar->TabColor()));
    }

    void hotTabFillsWithTheHighColour() {
        Bar->SetTabHighLight(true);
        Bar->SetTabColor(0x000080);
        // TColor has red in its lowest byte: 0x000080 is a dark red, and 0xC0C0FF is red FF, green
        // C0, blue C0, the QColor expected at the end.
        QCOMPARE(Bar->TabHighColor(), 0xC0C0FF);
        QTest::mouseMove(Bar, QPoint(7, 20));
        Settle();
        QCOMPARE(Bar->Bar().HotIndex(), 0);
        const QImage image = Bar->grab().toImage();
        QCOMPARE(image.pixelColor(7, 20), QColor(0xFF, 0xC0, 0xC0));
    }
};

// The class with Q_OBJECT stands in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestPanelManager)
#include "test_panel_manager.moc"
