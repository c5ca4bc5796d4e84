/*
 * Fills a catch book, opens the form on it and reads the shown texts back from the grid and the
 * two labels. The book is filled either through its recording methods or by writing its fields
 * directly, and the form takes its numbers from it when it is shown, so a test changes the book
 * before FormShow or exec. The form keeps using the book it was given, so each test declares the
 * book first and it outlives the form. Two tests call FormShow without an event loop; the last one
 * runs the dialog modally.
 */
#include "core/angling/TFischArten.h"
#include "core/game/TFangbuchTabelle.h"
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
    // Some cells hold a label and others a plain item; the label is tried first. The cell must
    // have one of the two. A label gives its raw text with the markup, so tests on dates have to
    // expect "<br>".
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
        // The order is alphabetical, which puts the pike, "Hecht", in row 3 and the uncaught eel,
        // "Aal", in row 0.
        QCOMPARE(names, (QStringList{"Aal", "Barsch", "Brassen", "Hecht", "Karpfen", "Kaulbarsch", "Rotauge",
                                     "Rotfeder", "Schleie", "Zander"}));
        // Column 2 counts hooked fish and column 4 kept ones.
        QCOMPARE(Cell(grid, 3, 2), QStringLiteral("1"));
        QCOMPARE(Cell(grid, 3, 4), QStringLiteral("1"));
        QCOMPARE(Cell(grid, 3, 7), QStringLiteral("2,345 Kg"));
        // The run of spaces after the weekday becomes a line break and the run after "1." shrinks
        // to one space. One landing is both the record and the first catch, so columns 8 and 9
        // show the same date.
        QVERIFY(Cell(grid, 3, 8).contains(QStringLiteral("14.35 Uhr Samstag<br>1. Aprilwoche 2001")));
        QVERIFY(Cell(grid, 3, 9).contains(QStringLiteral("14.35 Uhr Samstag<br>1. Aprilwoche 2001")));
        // A species never landed shows no weight and an empty record date.
        QVERIFY(!Cell(grid, 0, 7).contains(QStringLiteral("Kg")));
        QVERIFY(Cell(grid, 0, 8).isEmpty());
        QVERIFY(form.Gesamt()->text().contains(QStringLiteral("117")));
        QVERIFY(form.Verluste()->text().contains(QStringLiteral("Freigekämpft")));

        // Every column shows whole, the grid needs no scrolling, and it all sits inside the window.
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        // The frame takes its width on both sides, and the cells must fit in what is left.
        const int frame = 2 * grid->frameWidth();
        QVERIFY(columns + frame <= grid->width());
        // The height of row 0 stands for all ten rows.
        QVERIFY(grid->horizontalHeader()->height() + 10 * grid->rowHeight(0) + frame <= grid->height());
        for (QWidget* w : {static_cast<QWidget*>(grid), static_cast<QWidget*>(form.Gesamt()),
                           static_cast<QWidget*>(form.Verluste())})
            QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(form.width() <= 800);
        QCOMPARE(form.windowTitle(), QStringLiteral("Fangbuch"));
    }

    // A different number in every cell, so a column that reads its neighbour's count cannot pass.
    void everyColumnShowsItsOwnCountAndEveryRecordItsOwnDates() {
        // Species a (0 to 9): hooked 1001 + 10a, landed, kept, released and bait box the next four;
        // each record and each first catch on a date of its own.
        const QStringList tage{"Samstag", "Sonntag", "Montag",  "Dienstag", "Mittwoch",
                               "Donnerstag", "Freitag", "Samstag", "Sonntag", "Montag"};
        TFangbuch book;
        for (int a = 0; a < kFischArtCount; ++a) {
            TFangbuchArt& art = book.Arten[static_cast<std::size_t>(a)];
            // For a = 3 the five counts are 1031 to 1035. Species lie 10 apart and use five
            // numbers each, so no number appears twice in the grid.
            art.Gehakt = 1001 + 10 * a;
            art.Gelandet = 1002 + 10 * a;
            art.Mitgenommen = 1003 + 10 * a;
            art.Reingesetzt = 1004 + 10 * a;
            art.Koederbox = 1005 + 10 * a;
            // For a = 3 this is "4,103 Kg".
            art.RekordGewicht = QStringLiteral("%1,%2 Kg").arg(a + 1).arg(100 + a).toStdString();
            // For a = 3 this is "13.30 Uhr Dienstag   4.    Maiwoche 2003", with the long gaps
            // that the form has to tidy.
            art.RekordDatum =
                QStringLiteral("1%1.30 Uhr %2   %3.    Maiwoche 2003").arg(a).arg(tage[a]).arg(a % 4 + 1).toStdString();
            // The week runs against the one above: for a = 3 it is 1 where the record has 4. The
            // two are never equal, so swapped date columns show up in the hour, week, month and
            // year.
            art.ErsterFang =
                QStringLiteral("0%1.15 Uhr %2   %3.    Aprilwoche 2002").arg(a).arg(tage[a]).arg(3 - a % 4 + 1).toStdString();
        }
        book.Angeltage = 97;
        book.Erloes = 4321;
        for (int code = 0; code < TFangbuch::kVerlustCodes; ++code)
            book.Verluste[static_cast<std::size_t>(code)] = 7000 + code;

        TFangbuchForm form(book, SUMPFQUELL_DATA_DIR "/");
        form.FormShow();
        QTableWidget* grid = form.Grid();
        QCOMPARE(grid->rowCount(), kFischArtCount);
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QString name = Cell(grid, row, 1);
            int a = 0;
            // The grid is sorted by name and the book by species number, so the row's name is
            // looked up to find its a. An unknown name ends at kFischArtCount, and the check below
            // stops the test before a is used as an index.
            while (a < kFischArtCount && name != QString::fromUtf8(FischArten[static_cast<std::size_t>(a)].Name))
                ++a;
            QVERIFY2(a < kFischArtCount, qPrintable(name));
            // Column 2 expects 1001 + 10a, column 6 expects 1005 + 10a.
            for (int column = 2; column <= 6; ++column)
                QCOMPARE(Cell(grid, row, column), QString::number(1001 + 10 * a + (column - 2)));
            QCOMPARE(Cell(grid, row, 7), QStringLiteral("%1,%2 Kg").arg(a + 1).arg(100 + a));
            const QString rekordAm = QStringLiteral("1%1.30 Uhr %2<br>%3. Maiwoche 2003").arg(a).arg(tage[a]).arg(a % 4 + 1);
            const QString ersterAm =
                QStringLiteral("0%1.15 Uhr %2<br>%3. Aprilwoche 2002").arg(a).arg(tage[a]).arg(3 - a % 4 + 1);
            QVERIFY2(Cell(grid, row, 8).contains(rekordAm), qPrintable(name + ": " + Cell(grid, row, 8)));
            QVERIFY2(Cell(grid, row, 9).contains(ersterAm), qPrintable(name + ": " + Cell(grid, row, 9)));
        }

        // The totals in their order, the losses each beside its outcome.
        std::int32_t gelandet = 0;
        // For ten species this is 10 * 1002 + 10 * 45 = 10470.
        for (const auto& art : book.Arten)
            gelandet += art.Gelandet;
        const QString gesamt = form.Gesamt()->text();
        const QStringList inOrder{"Angeltage", "97", "Fische gelandet", QString::number(gelandet),
                                  "Fische verloren", QString::number(book.VerlorenGesamt()),
                                  QStringLiteral("Erlös aus Verkäufen"), "4321"};
        qsizetype at = 0;
        for (const QString& text : inOrder) {
            // Each search starts at the last match, so a text that stands only before it gives -1
            // and fails.
            at = gesamt.indexOf(text, at);
            QVERIFY2(at >= 0, qPrintable(text + " in " + gesamt));
        }
        const QString verluste = form.Verluste()->text();
        for (const TVerlustZeile& v : FangbuchVerluste(book)) {
            // The label holds HTML, so the outcome is escaped before it is searched for.
            const QString text = QString::fromStdString(v.Text).toHtmlEscaped();
            const qsizetype name = verluste.indexOf(text);
            QVERIFY2(name >= 0, qPrintable(text));
            // The "<" closes the number, so only the whole count matches, such as 7002 for code 2.
            const qsizetype count = verluste.indexOf(QStringLiteral("&nbsp;%1<").arg(7000 + v.Code), name);
            // The count must follow its outcome's text and come before the next spacer cell of
            // width 18. A count that belongs to a later outcome lies beyond that cell and fails.
            QVERIFY2(count >= 0 && verluste.indexOf(QStringLiteral("</td><td"), name) < count &&
                         verluste.indexOf(QStringLiteral("<td width=18>"), name) > count,
                     qPrintable(text + " in " + verluste));
        }
    }

    void opensAfreshAndClosesWithOk() {
        TFangbuch book;
        TFangbuchForm form(book, SUMPFQUELL_DATA_DIR "/");
        // The form already exists here, so the catch shows only if opening it reads the book
        // again.
        book.Gehakt(kHecht);
        book.Gelandet(kHecht, "1,000 Kg", "14.35 Uhr Donnerstag   4. Septemberwoche 2001");
        bool sawIt = false;
        // Fires once exec runs its event loop; without it nothing would press OK and exec would
        // not return.
        QTimer::singleShot(0, &form, [&] {
            // Only noted here and checked after exec: a failing QVERIFY would leave just the
            // lambda, skip the click and keep the dialog open. Row 3, column 3 is the landed count
            // of "Hecht".
            sawIt = Cell(form.Grid(), 3, 3) == QStringLiteral("1");
            // With SQ_SHOTS set to a folder, a picture of the open form is saved there.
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
