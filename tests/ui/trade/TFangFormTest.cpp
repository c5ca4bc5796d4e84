/*
 * Checks the catch list window from the outside: catches are appended to a TGameState, a TFangForm
 * shows them, and right clicks open the menu whose actions sell or delete the clicked catch. Both
 * actions change the state and the grid together, so the tests compare the two after each step.
 * Grid row 0 is the header and row n shows catch n - 1. The form picks up catches appended behind
 * its back when it is shown again.
 */
#include "ui/trade/TFangForm.h"

#include "TradeGridAccess.h"
#include "ui/SeenLayout.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace sq;

class TFangFormTest : public QObject {
    Q_OBJECT

    static QString Cell(QWidget& form, int spalte, int zeile) { return test::CellOf(form, spalte, zeile); }

    static void ClickCell(QWidget& form, int spalte, int zeile) { test::RightClickCell(form, spalte, zeile); }

    // Gives rows 1 to 3. The selling test depends on this order and these weights: the Hecht in
    // the middle fetches a price, the Brassen after it does not.
    static void FillThree(TGameState& state) {
        state.AppendCatch("Mo 1. Woche Mai 2003 08.15", "Aal", "1,000 Kg");
        state.AppendCatch("Mo 1. Woche Mai 2003 09.40", "Hecht", "2,345 Kg");
        state.AppendCatch("Di 1. Woche Mai 2003 10.05", "Brassen", "1,250 Kg");
    }

  private slots:
    void LayoutAndCaption() {
        // A list long enough for the scroll bar, of the widest date, species and weight there are:
        // all three columns show their text whole beside the bar, with no sideways scrolling.
        TGameState state;
        // Twelve equal rows, so measuring row 1 below stands for all of them.
        for (int i = 0; i < 12; ++i)
            state.AppendCatch("00.00 Uhr Donnerstag 4.Septemberwoche 2005", "Kaulbarsch", "12,345 Kg");
        TFangForm form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Bisheriger Fang"));
        QVERIFY(test::FixedSize(form));
        QCOMPARE(test::LayoutFaults(form).join("; "), QString());
        auto* grid = form.findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->columnCount(), 3);
        QVERIFY(grid->verticalScrollBar()->isVisible());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        const QFontMetrics metrics(grid->font());
        int right = 0;
        for (int spalte = 0; spalte < 3; ++spalte) {
            const QString text = Cell(form, spalte, 1);
            QVERIFY2(grid->columnWidth(spalte) > metrics.horizontalAdvance(text), qPrintable(text));
            // Summed as well, because each column can be wide enough for its text while the three
            // together are too wide for the grid.
            right += grid->columnWidth(spalte);
        }
        // The viewport's width already leaves out the vertical scroll bar, so this proves that the
        // columns end beside the bar and not under it.
        QVERIFY2(right <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("columns %1, room %2").arg(right).arg(grid->viewport()->width())));
        QCOMPARE(form.findChild<QAction*>("Loeschen")->text(), QStringLiteral("Löschen"));
        // No catch has been clicked yet, so there is nothing to sell.
        QVERIFY(!form.findChild<QAction*>("Verkaufen")->isEnabled());
    }

    void TheHeaderStaysWhileTheCatchesScroll() {
        // The header row is the grid's header: scrolled to the last catch, it is still on top.
        TGameState state;
        for (int i = 0; i < 12; ++i)
            state.AppendCatch("06.12 Uhr Donnerstag 4. Septemberwoche 2005", "Kaulbarsch", "12,345 Kg");
        TFangForm form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TTradeGrid* grid = test::GridOf(form);
        grid->scrollToBottom();
        // Proves that the grid really moved; without it the header checks below would also pass on
        // a list that fits.
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        QVERIFY(grid->horizontalHeader()->isVisible());
        // The header's geometry is relative to the grid, so its top equals the frame width when it
        // sits directly inside the frame.
        QCOMPARE(grid->horizontalHeader()->geometry().top(), grid->frameWidth());
        QCOMPARE(Cell(form, 2, 0), QStringLiteral("Gewicht"));
        // Row 12 is the last of the twelve catches, with the header as row 0.
        QCOMPARE(Cell(form, 2, 12), QStringLiteral("12,345 Kg"));
    }

    void GridShowsTheCatchList() {
        TGameState state;
        state.Vermoegen = 77;
        FillThree(state);
        TFangForm form(state);
        form.show();
        // Three catches and the header.
        QCOMPARE(test::RowsOf(form), 4);
        QCOMPARE(Cell(form, 0, 0), QStringLiteral("Datum"));
        QCOMPARE(Cell(form, 1, 0), QStringLiteral("Fischart"));
        QCOMPARE(Cell(form, 2, 0), QStringLiteral("Gewicht"));
        QCOMPARE(Cell(form, 1, 2), QStringLiteral("Hecht"));
        QCOMPARE(Cell(form, 2, 3), QStringLiteral("1,250 Kg"));
        QCOMPARE(form.findChild<QLabel*>("Cashlabel")->text(), QStringLiteral("77"));
    }

    void SellingTheMiddleRow() {
        TGameState state;
        state.Vermoegen = 3;
        FillThree(state);
        TFangForm form(state);
        form.show();
        auto* menu = form.findChild<QMenu*>("PopupMenu");
        auto* verkaufen = form.findChild<QAction*>("Verkaufen");
        // Row 2 is the Hecht of 2,345 Kg. It sells for 117, so the money goes from 3 to 120, and
        // the Brassen moves up from row 3 to row 2.
        ClickCell(form, 1, 2);
        QVERIFY(menu->isVisible());
        QCOMPARE(verkaufen->text(), QStringLiteral("Verkaufen (117)"));
        QVERIFY(verkaufen->isEnabled());
        verkaufen->trigger();
        menu->hide();
        QCOMPARE(state.Vermoegen, 120);
        QCOMPARE(test::RowsOf(form), 3);
        QCOMPARE(Cell(form, 1, 1), QStringLiteral("Aal"));
        QCOMPARE(Cell(form, 1, 2), QStringLiteral("Brassen"));
        QCOMPARE(form.findChild<QLabel*>("Cashlabel")->text(), QStringLiteral("120"));

        // Row 2 is now the Brassen. The sell action loses the price left from the Hecht and is
        // disabled, while deleting stays possible.
        ClickCell(form, 0, 2);
        QCOMPARE(verkaufen->text(), QStringLiteral("Verkaufen"));
        QVERIFY(!verkaufen->isEnabled());
        QVERIFY(form.findChild<QAction*>("Loeschen")->isEnabled());
        // Deleting pays nothing: the money stays at 120 and only the Aal is left, which makes two
        // rows with the header.
        form.findChild<QAction*>("Loeschen")->trigger();
        menu->hide();
        QCOMPARE(state.Vermoegen, 120);
        QCOMPARE(state.CatchCount(), 1);
        QCOMPARE(test::RowsOf(form), 2);
    }

    void NoMenuOnHeaderOrEmptyList() {
        TGameState state;
        TFangForm form(state);
        form.show();
        auto* menu = form.findChild<QMenu*>("PopupMenu");
        // With an empty list the header is the only row there is to click.
        ClickCell(form, 1, 0);
        QVERIFY(!menu->isVisible());
        state.AppendCatch("d", "Aal", "1,000 Kg");
        // Hiding and showing refills the grid, so the new catch gets its row 1.
        form.hide();
        form.show();
        ClickCell(form, 1, 0);
        QVERIFY(!menu->isVisible());
        ClickCell(form, 1, 1);
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    void MalformedWeightShowsMessageAndChangesNothing() {
        TGameState state;
        state.Vermoegen = 5;
        state.AppendCatch("d", "Hecht", "zwei Kilo");
        TFangForm form(state);
        form.show();
        QString message;
        // Queued before the click because the message box is modal: the click does not return
        // until the box is closed, so only a timer firing inside the box's own event loop can read
        // and close it.
        QTimer::singleShot(0, [&] {
            // If no message box is up when the timer fires, message stays empty and the check
            // after the click fails.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        ClickCell(form, 2, 1);
        QVERIFY(message.contains(QStringLiteral("zwei Kilo")));
        // A weight that cannot be read as a number stops the click before the menu opens, so the
        // catch can be neither sold nor deleted from here.
        QVERIFY(!form.findChild<QMenu*>("PopupMenu")->isVisible());
        QCOMPARE(state.CatchCount(), 1);
        QCOMPARE(state.Vermoegen, 5);
    }
};

QTEST_MAIN(TFangFormTest)
#include "TFangFormTest.moc"
