#include "core/angling/TFischArten.h"
#include "ui/records/TFangbuchForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace sq;

class TestFangbuchForm : public QObject {
    Q_OBJECT
  private:
    static QString Cell(QTableWidget* grid, int row, int column) {
        if (auto* label = qobject_cast<QLabel*>(grid->cellWidget(row, column)))
            return label->text();
        return grid->item(row, column)->text();
    }

  private slots:
    void showsEverySpeciesInTheEncyclopediasOrderWithPictureCountsAndRecord() {
        TFangbuch book;
        book.TagBegonnen();
        book.Gehakt(kHecht);
        book.Gelandet(kHecht, "2,345 Kg", "14.35 Uhr Samstag   1.    Aprilwoche 2001");
        book.Mitgenommen(kHecht);
        book.Verloren(2);
        book.Verloren(3);
        book.Verkauft(117);
        TFangbuchForm form(book, SUMPFQUELL_DATA_DIR "/");
        form.FormShow();
        QTableWidget* grid = form.Grid();
        QCOMPARE(grid->rowCount(), 10);
        QStringList names;
        for (int row = 0; row < grid->rowCount(); ++row) {
            names << Cell(grid, row, 1);
            auto* bild = qobject_cast<QLabel*>(grid->cellWidget(row, 0));
            QVERIFY2(bild && !bild->pixmap().isNull(), qPrintable(names.back()));
        }
        QCOMPARE(names, (QStringList{"Aal", "Barsch", "Brassen", "Hecht", "Karpfen", "Kaulbarsch", "Rotauge",
                                     "Rotfeder", "Schleie", "Zander"}));
        QCOMPARE(Cell(grid, 3, 2), QStringLiteral("1"));
        QCOMPARE(Cell(grid, 3, 4), QStringLiteral("1"));
        QCOMPARE(Cell(grid, 3, 7), QStringLiteral("2,345 Kg"));
        QVERIFY(Cell(grid, 3, 8).contains(QStringLiteral("14.35 Uhr Samstag<br>1. Aprilwoche 2001")));
        QVERIFY(Cell(grid, 3, 9).contains(QStringLiteral("14.35 Uhr Samstag<br>1. Aprilwoche 2001")));
        QVERIFY(!Cell(grid, 0, 7).contains(QStringLiteral("Kg")));
        QVERIFY(Cell(grid, 0, 8).isEmpty());
        QVERIFY(form.Gesamt()->text().contains(QStringLiteral("117")));
        QVERIFY(form.Verluste()->text().contains(QStringLiteral("Freigekämpft")));

        // Every column shows whole, the grid needs no scrolling, and it all sits inside the window.
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        const int frame = 2 * grid->frameWidth();
        QVERIFY(columns + frame <= grid->width());
        QVERIFY(grid->horizontalHeader()->height() + 10 * grid->rowHeight(0) + frame <= grid->height());
        for (QWidget* w : {static_cast<QWidget*>(grid), static_cast<QWidget*>(form.Gesamt()),
                           static_cast<QWidget*>(form.Verluste())})
            QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(form.width() <= 800);
        QCOMPARE(form.windowTitle(), QStringLiteral("Fangbuch"));
    }

    void opensAfreshAndClosesWithOk() {
        TFangbuch book;
        TFangbuchForm form(book, SUMPFQUELL_DATA_DIR "/");
        book.Gehakt(kHecht);
        book.Gelandet(kHecht, "1,000 Kg", "14.35 Uhr Donnerstag   4. Septemberwoche 2001");
        bool sawIt = false;
        QTimer::singleShot(0, &form, [&] {
            sawIt = Cell(form.Grid(), 3, 3) == QStringLiteral("1");
            if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
                form.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/fangbuch.png");
            form.OkButton()->click();
        });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QVERIFY(sawIt);
    }
};

QTEST_MAIN(TestFangbuchForm)
#include "test_fangbuch_form.moc"
