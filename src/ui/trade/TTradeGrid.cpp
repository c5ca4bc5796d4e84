#include "ui/trade/TTradeGrid.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>

#include <exception>

namespace sq {

TTradeGrid::TTradeGrid(int columns, std::initializer_list<int> columnWidths, QWidget* parent)
    : QTableWidget(parent) {
    setObjectName(QStringLiteral("Grid"));
    setColumnCount(columns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    int column = 0;
    for (int width : columnWidths)
        setColumnWidth(column++, width);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
}

void TTradeGrid::SetRows(int rows) {
    setRowCount(rows);
    for (int zeile = 0; zeile < rows; ++zeile)
        setRowHeight(zeile, kRowHeight);
}

void TTradeGrid::SetCell(int spalte, int zeile, const std::string& text) {
    QTableWidgetItem* cell = item(zeile, spalte);
    if (!cell) {
        cell = new QTableWidgetItem;
        if (zeile == 0) {
            // The header row is fixed: never selected, drawn like a button face.
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setBackground(palette().button());
            cell->setForeground(palette().buttonText());
        } else {
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        setItem(zeile, spalte, cell);
    }
    cell->setText(QString::fromStdString(text));
}

std::string TTradeGrid::CellText(int spalte, int zeile) const {
    const QTableWidgetItem* cell = item(zeile, spalte);
    return cell ? cell->text().toStdString() : std::string();
}

QPoint TTradeGrid::CellCenter(int spalte, int zeile) const {
    return visualRect(model()->index(zeile, spalte)).center();
}

bool TTradeGrid::viewportEvent(QEvent* event) {
    const bool handled = QTableWidget::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = indexAt(pos);
        const int spalte = index.isValid() ? index.column() : -1;
        const int zeile = index.isValid() ? index.row() : -1;
        emit GridMouseUp(spalte, zeile, viewport()->mapToGlobal(pos));
    }
    return handled;
}

QFont SansFont(int pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace sq
