/*
 * Drives the bait box window the way a player does: the tests set up a TGameState, show a TBoxForm
 * over it and read the grid, the money label and the popup menu's action, which they find by
 * object name. A right click on a cell sets the text of the one Kaufen action and whether it is
 * enabled; triggering it writes stock and money back to the same state object. Grid row 0 is the
 * header, so row n shows KoederVorrat[n - 1], whose counts are kept as text.
 */
#include "ui/trade/TBoxForm.h"

#include "TradeGridAccess.h"
#include "ui/SeenLayout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace sq;

// In each test the state is declared before the form, so the form is destroyed before the state it
// reads and writes.
class TBoxFormTest : public QObject {
    Q_OBJECT

    static QString Cell(QWidget& form, int spalte, int zeile) { return test::CellOf(form, spalte, zeile); }

    static void ClickCell(QWidget& form, int spalte, int zeile) { test::RightClickCell(form, spalte, zeile); }

  private slots:
    void LayoutAndCaption() {
        TGameState state;
        state.KoederVorrat[0] = "9999"; // a count wider than the box ever holds at the start
        TBoxForm form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Köderbox"));
        QVERIFY(test::FixedSize(form));
        auto* grid = form.findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(test::RowsOf(form), 8);
        // Every bait and its count show whole, all eight rows at once, with nothing to scroll.
        QVERIFY(!grid->verticalScrollBar()->isVisible());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        const QFontMetrics metrics(grid->font());
        // Row 0 is measured too, so the header texts must fit as well as the baits.
        for (int zeile = 0; zeile < test::RowsOf(form); ++zeile)
            for (int spalte = 0; spalte < 2; ++spalte) {
                const QString text = Cell(form, spalte, zeile);
                QVERIFY2(metrics.horizontalAdvance(text) < grid->columnWidth(spalte), qPrintable(text));
            }
        // The header lies outside the viewport, so only the rowCount() data rows are summed:
        // seven, one fewer than RowsOf counts.
        int bottom = 0;
        for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
            bottom += grid->rowHeight(zeile);
        QVERIFY(bottom <= grid->viewport()->height());
        // Joined into one string so that a failure prints the faults themselves.
        QCOMPARE(test::LayoutFaults(form).join("; "), QString());
        // Until a cell is clicked the action names no bait and no price.
        QCOMPARE(form.findChild<QAction*>("Kaufen")->text(), QStringLiteral("&Kaufen"));
    }

    void ShowingFillsGridAndMoney() {
        TGameState state;
        state.Vermoegen = 321;
        state.KoederVorrat = {"1", "2", "3", "4", "5", "6", "999"};
        TBoxForm form(state);
        form.show();
        QCOMPARE(Cell(form, 0, 0), QStringLiteral("Köder"));
        QCOMPARE(Cell(form, 1, 0), QStringLiteral("#"));
        QCOMPARE(Cell(form, 0, 6), QStringLiteral("Kartoffeln"));
        QCOMPARE(Cell(form, 1, 1), QStringLiteral("1"));
        QCOMPARE(Cell(form, 1, 7), QStringLiteral("999"));
        QCOMPARE(form.findChild<QLabel*>("Cashlabel")->text(), QStringLiteral("321"));
        // A change made while the box was closed shows at the next opening.
        form.hide();
        // Index 3 is row 4. The form was filled before this change, so the new count can only come
        // from a fresh read on showing.
        state.KoederVorrat[3] = "0";
        form.show();
        QCOMPARE(Cell(form, 1, 4), QStringLiteral("0"));
    }

    void ClickOpensOfferAndBuyingRefreshes() {
        TGameState state;
        state.Vermoegen = 150;
        TBoxForm form(state);
        form.show();
        auto* menu = form.findChild<QMenu*>("PopupMenu");
        auto* kaufen = form.findChild<QAction*>("Kaufen");

        // Row 2 is KoederVorrat[1]. Ten for 100 out of 150 leaves 50, and the 15 expected below
        // means a new state starts with 5.
        ClickCell(form, 0, 2);
        QVERIFY(menu->isVisible());
        QCOMPARE(kaufen->text(), QStringLiteral("10 Rotwurm kaufen (100)"));
        QVERIFY(kaufen->isEnabled());
        kaufen->trigger();
        // trigger() runs the action without closing the popup, so the test hides it itself.
        menu->hide();
        QCOMPARE(state.KoederVorrat[1], std::string("15"));
        QCOMPARE(state.Vermoegen, 50);
        QCOMPARE(Cell(form, 1, 2), QStringLiteral("15"));
        QCOMPARE(form.findChild<QLabel*>("Cashlabel")->text(), QStringLiteral("50"));

        // The 50 left do not cover 100: the offer still names its price but cannot be chosen.
        ClickCell(form, 1, 3);
        QCOMPARE(kaufen->text(), QStringLiteral("5 Tauwurm kaufen (100)"));
        QVERIFY(!kaufen->isEnabled());
        menu->hide();

        ClickCell(form, 0, 1);
        QCOMPARE(kaufen->text(), QStringLiteral("Köderfisch = unbezahlbar"));
        QVERIFY(!kaufen->isEnabled());
        menu->hide();
    }

    void HeaderKeepsOfferAndBuysNothing() {
        TGameState state;
        state.Vermoegen = 20;
        TBoxForm form(state);
        form.show();
        auto* kaufen = form.findChild<QAction*>("Kaufen");
        ClickCell(form, 0, 6);
        form.findChild<QMenu*>("PopupMenu")->hide();
        // The header click leaves row 6's text in place and the action enabled, though 20 does not
        // cover 100. Triggering it must still change neither money nor stock.
        ClickCell(form, 1, 0);
        QCOMPARE(kaufen->text(), QStringLiteral("5 Kartoffeln kaufen (100)"));
        QVERIFY(kaufen->isEnabled());
        kaufen->trigger();
        QCOMPARE(state.Vermoegen, 20);
        QCOMPARE(state.KoederVorrat[5], std::string("5"));
    }

    void CornAboveLimitIsRefused() {
        TGameState state;
        // Index 6 is row 7. At 1001 the refusal replaces the whole offer, price included.
        state.KoederVorrat[6] = "1001";
        TBoxForm form(state);
        form.show();
        ClickCell(form, 0, 7);
        auto* kaufen = form.findChild<QAction*>("Kaufen");
        QCOMPARE(kaufen->text(), QStringLiteral("Genug jetzt!"));
        QVERIFY(!kaufen->isEnabled());
    }
};

QTEST_MAIN(TBoxFormTest)
#include "TBoxFormTest.moc"
