/*
 * Lists the kept fish of a TFangListe and offers a pop-up menu to delete or sell one. Showing the
 * form fills the cash label and the grid; a mouse release lets FListe decide whether the menu
 * opens and what its sell entry says. Both menu actions go back to FListe without a row, so they
 * depend on the GridMouseUp before them, and then refill the whole grid.
 */
#include "ui/trade/TFangForm.h"
#include "core/angling/TFischArten.h"
#include "ui/common/FitText.h"
#include "ui/common/FixedDialog.h"
#include "ui/common/Guard.h"
#include "ui/common/Sprache.h"
#include "ui/trade/TTradeGrid.h"
#include "ui/trade/TTradeLayout.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace sq {

namespace {

// "Verkaufen (120)" is built from its parts: the word is translated and the proceeds kept.
QString VerkaufenText(const std::string& caption) {
    // For "Verkaufen (120)" the prefix has 11 of the 15 characters, so mid(11, 15 - 11 - 1) cuts
    // out "120". A caption without this prefix or the closing bracket goes to KernText whole.
    const QString text = QString::fromStdString(caption);
    const QString wort = QStringLiteral("Verkaufen (");
    if (!text.startsWith(wort) || !text.endsWith(QLatin1Char(')')))
        return KernText(caption);
    // A free function has no tr(), so the context is spelled out; it must match the class name for
    // the translation to be found.
    return QCoreApplication::translate("sq::TFangForm", "Verkaufen (%1)")
        .arg(text.mid(wort.size(), text.size() - wort.size() - 1));
}

} // namespace

TFangForm::TFangForm(TGameState& state, QWidget* parent) : QDialog(parent), FListe(state, &VerkaufsPreis) {
    setObjectName(QStringLiteral("FangForm"));
    MakeFixedDialog(this, tr("Bisheriger Fang"), kClientWidth, kClientHeight);

    Grid = new TTradeGrid(TFangListe::kColumnCount, {210, 90, 52}, this);
    Grid->setGeometry(0, 0, kClientWidth, kClientHeight - kCashPanelHeight);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Grid->setAccessibleName(tr("Gefangene Fische"));
    // Must follow setGeometry, since ColumnRoom works from the grid's current width; the widths
    // given to the constructor are replaced here.
    FitColumns();
    connect(Grid, &TTradeGrid::GridMouseUp, this, &TFangForm::GridMouseUp);

    Cashlabel = BuildCashPanel(this, tr("Vermögen : "), 64, 320).Cashlabel;

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    Loeschen = PopupMenu->addAction(KernText(FListe.Loeschen().Caption));
    Loeschen->setObjectName(QStringLiteral("Loeschen"));
    Verkaufen = PopupMenu->addAction(VerkaufenText(FListe.Verkaufen().Caption));
    Verkaufen->setObjectName(QStringLiteral("Verkaufen"));
    Verkaufen->setEnabled(FListe.Verkaufen().Enabled);
    connect(Loeschen, &QAction::triggered, this, &TFangForm::LoeschenClick);
    connect(Verkaufen, &QAction::triggered, this, &TFangForm::VerkaufenClick);
}

namespace {

// Pixel widths of the three columns for one particular font, each with 8 pixels added to the
// widest text.
struct TColumnWidths {
    int Date, Species, Weight;
    int Sum() const { return Date + Species + Weight; }
};

// The whole date of 42 characters, the longest species and the heaviest weight.
TColumnWidths WidestCells(const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(BreitestesAnzeigeDatum("00.00 Uhr Donnerstag 4. Septemberwoche 2000")) +
                8,
            metrics.horizontalAdvance(QStringLiteral("Kaulbarsch")) + 8,
            metrics.horizontalAdvance(AnzeigeGewicht("00,000 Kg", 99999)) + 8};
}

} // namespace

void TFangForm::FitColumns() {
    // The widest cells side by side, beside the scroll bar that ten catches bring, rather than cut
    // weights.
    const int room = Grid->ColumnRoom();
    // The test measures all three columns anew for each font tried, as text widths do not shrink
    // evenly with the font size.
    const QFont gridFont = FittedFont(Grid->font(), kSmallestGridPixels,
                                      [&](const QFont& font) { return WidestCells(font).Sum() <= room; });
    const TColumnWidths widths = WidestCells(gridFont);
    Grid->setFont(gridFont);
    Grid->setColumnWidth(0, widths.Date);
    Grid->setColumnWidth(2, widths.Weight);
    // Species takes whatever date and weight leave over: with a room of 350, a date of 200 and a
    // weight of 60 it gets 90. If the remainder is less than the longest species needs, that need
    // wins and the columns together exceed the room.
    Grid->setColumnWidth(1, std::max(widths.Species, room - widths.Date - widths.Weight));
}

void TFangForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFangForm::FormShow() {
    Cashlabel->setText(QString::fromStdString(FListe.CashText()));
    FillCells();
}

void TFangForm::FillCells() {
    // The rows must exist before SetCell can put items into them; when the list has shrunk, this
    // also drops the surplus rows with their items.
    Grid->SetRows(FListe.RowCount());
    for (int zeile = 0; zeile < FListe.RowCount(); ++zeile)
        for (int spalte = 0; spalte < TFangListe::kColumnCount; ++spalte)
            Grid->SetCell(spalte, zeile, FListe.Cell(spalte, zeile));
}

void TFangForm::GridMouseUp(int spalte, int zeile, QPoint globalPos) {
    // Stays false if the call throws, so the menu opens only on a clear yes from FListe.
    bool open = false;
    Guarded(this, [&] { open = FListe.GridMouseUp(spalte, zeile); });
    if (!open)
        return;
    Verkaufen->setText(VerkaufenText(FListe.Verkaufen().Caption));
    Verkaufen->setEnabled(FListe.Verkaufen().Enabled);
    PopupMenu->popup(globalPos);
}

void TFangForm::LoeschenClick() {
    Guarded(this, [&] { FListe.LoeschenClick(); });
    // The list may be shorter now, which shifts the rows below, so everything is filled again. The
    // cash label is left alone here, unlike after a sale.
    FillCells();
}

void TFangForm::VerkaufenClick() {
    Guarded(this, [&] { FListe.VerkaufenClick(); });
    FillCells();
    Cashlabel->setText(QString::fromStdString(FListe.CashText()));
}

} // namespace sq
