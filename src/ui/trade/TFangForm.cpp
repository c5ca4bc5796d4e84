#include "ui/trade/TFangForm.h"
#include "ui/common/Guard.h"

#include "ui/trade/TTradeGrid.h"
#include "ui/trade/TTradeLayout.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace sq {

namespace {
// The whole date, species and weight side by side, also beside the scroll bar of a long list: the
// columns follow the font, one pixel smaller than the dialog's, and a wide font steps down until
// they fit. The date keeps its fixed layout of 42 characters; the species column gives it the room.
void FitColumns(TTradeGrid& grid, int clientWidth) {
    const int room = clientWidth - 2 * grid.frameWidth() -
                     grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    QFont font = grid.font();
    constexpr int kSmallest = 8;
    for (int pixels = std::max(kSmallest, (font.pixelSize() > 0 ? font.pixelSize() : 11) - 1);; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const int date = std::max(
            210, metrics.horizontalAdvance(QStringLiteral("00.00 Uhr Donnerstag 4.Septemberwoche 2000")) + 8);
        const int species = metrics.horizontalAdvance(QStringLiteral("Kaulbarsch")) + 10;
        const int weight = std::max(52, metrics.horizontalAdvance(QStringLiteral("00,000 Kg")) + 8);
        if (date + species + weight <= room || pixels == kSmallest) {
            grid.setFont(font);
            grid.setColumnWidth(0, date);
            grid.setColumnWidth(1, species);
            grid.setColumnWidth(2, weight);
            return;
        }
    }
}
} // namespace

TFangForm::TFangForm(TGameState& state, QWidget* parent) : QDialog(parent), FListe(state) {
    setObjectName(QStringLiteral("FangForm"));
    MakeFixedDialog(this, QStringLiteral("Bisheriger Fang"), kClientWidth, kClientHeight);

    Grid = new TTradeGrid(TFangListe::kColumnCount, {210, 90, 52}, this);
    Grid->setGeometry(0, 0, kClientWidth, kClientHeight - kCashPanelHeight);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FitColumns(*Grid, kClientWidth);
    connect(Grid, &TTradeGrid::GridMouseUp, this, &TFangForm::GridMouseUp);

    Cashlabel = BuildCashPanel(this, QStringLiteral("Vermögen : "), 64, 320).Cashlabel;

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Lschen1 = PopupMenu1->addAction(QString::fromStdString(FListe.Lschen1().Caption));
    Lschen1->setObjectName(QStringLiteral("Lschen1"));
    Verkaufen1 = PopupMenu1->addAction(QString::fromStdString(FListe.Verkaufen1().Caption));
    Verkaufen1->setObjectName(QStringLiteral("Verkaufen1"));
    Verkaufen1->setEnabled(FListe.Verkaufen1().Enabled);
    connect(Lschen1, &QAction::triggered, this, &TFangForm::Lschen1Click);
    connect(Verkaufen1, &QAction::triggered, this, &TFangForm::Verkaufen1Click);
}

void TFangForm::showEvent(QShowEvent* event) {
    FormShow();
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

void TFangForm::FormShow() {
    Cashlabel->setText(QString::fromStdString(FListe.CashText()));
    FillCells();
}

void TFangForm::FillCells() {
    Grid->SetRows(FListe.RowCount());
    for (int zeile = 0; zeile < FListe.RowCount(); ++zeile)
        for (int spalte = 0; spalte < TFangListe::kColumnCount; ++spalte)
            Grid->SetCell(spalte, zeile, FListe.Cell(spalte, zeile));
}

void TFangForm::GridMouseUp(int spalte, int zeile, QPoint globalPos) {
    bool open = false;
    Guarded(this, [&] { open = FListe.GridMouseUp(spalte, zeile); });
    if (!open)
        return;
    Verkaufen1->setText(QString::fromStdString(FListe.Verkaufen1().Caption));
    Verkaufen1->setEnabled(FListe.Verkaufen1().Enabled);
    PopupMenu1->popup(globalPos);
}

void TFangForm::Lschen1Click() {
    Guarded(this, [&] { FListe.Lschen1Click(); });
    FillCells();
}

void TFangForm::Verkaufen1Click() {
    Guarded(this, [&] { FListe.Verkaufen1Click(); });
    FillCells();
    Cashlabel->setText(QString::fromStdString(FListe.CashText()));
}

} // namespace sq
