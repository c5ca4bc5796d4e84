/*
 * Fills a small grid from a TKoederBox, shows the cash beneath it and buys through a pop-up menu.
 * A mouse release goes to FBox first, then the Kaufen action takes its caption and enabled state
 * from there before the menu opens. KaufenClick passes no row, so a purchase rests on what the
 * preceding GridMouseUp told FBox. Afterwards only the count column and the cash are drawn again.
 */
#include "ui/trade/TBoxForm.h"
#include "ui/common/FixedDialog.h"
#include "ui/common/Guard.h"
#include "ui/common/Sprache.h"

#include "ui/trade/TTradeGrid.h"
#include "ui/trade/TTradeLayout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace sq {

TBoxForm::TBoxForm(TGameState& state, QWidget* parent) : QDialog(parent), FBox(state) {
    setObjectName(QStringLiteral("BoxForm"));
    MakeFixedDialog(this, tr("Köderbox"), kClientWidth, kClientHeight);

    Grid = new TTradeGrid(TKoederBox::kColumnCount, {142, 39}, this);
    // The grid gets 192 - 37 = 155 pixels, and BuildCashPanel lays its panel over the strip left
    // at the bottom.
    Grid->setGeometry(0, 0, kClientWidth, kClientHeight - kCashPanelHeight);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->SetRows(TKoederBox::kRowCount);
    Grid->setAccessibleName(tr("Köder und Preise"));
    connect(Grid, &TTradeGrid::GridMouseUp, this, &TBoxForm::GridMouseUp);

    Cashlabel = BuildCashPanel(this, tr("Vermögen :"), 65, 130).Cashlabel;

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    Kaufen = PopupMenu->addAction(KernText(FBox.Kaufen().Caption));
    Kaufen->setObjectName(QStringLiteral("Kaufen"));
    connect(Kaufen, &QAction::triggered, this, &TBoxForm::KaufenClick);
}

void TBoxForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TBoxForm::FormShow() {
    for (int zeile = 0; zeile < TKoederBox::kRowCount; ++zeile)
        for (int spalte = 0; spalte < TKoederBox::kColumnCount; ++spalte)
            Grid->SetCell(spalte, zeile, FBox.Cell(spalte, zeile));
    Cashlabel->setText(QString::fromStdString(FBox.CashText()));
}

void TBoxForm::RefreshCounts() {
    // Starts at 1 because row 0 holds the column titles.
    for (int zeile = 1; zeile < TKoederBox::kRowCount; ++zeile)
        Grid->SetCell(1, zeile, FBox.Cell(1, zeile));
    Cashlabel->setText(QString::fromStdString(FBox.CashText()));
}

void TBoxForm::GridMouseUp(int spalte, int zeile, QPoint globalPos) {
    bool priced = false;
    Guarded(this, [&] {
        FBox.GridMouseUp(spalte, zeile);
        // Reached only when the call above returns, so an exception leaves priced false and no
        // menu opens with a stale caption.
        priced = true;
    });
    if (!priced)
        return;
    Kaufen->setText(KernText(FBox.Kaufen().Caption));
    Kaufen->setEnabled(FBox.Kaufen().Enabled);
    PopupMenu->popup(globalPos);
}

void TBoxForm::KaufenClick() {
    Guarded(this, [&] { FBox.KaufenClick(); });
    // The day may have emptied a count meanwhile; the grid catches up here either way.
    RefreshCounts();
}

} // namespace sq
