/*
 * Gives a QTableWidget the coordinates of a string grid whose row 0 is the header, so row n of the
 * callers is table row n - 1. Each cell carries two texts: the translated one on display and the
 * core's own under kKernRolle, which CellText hands back. Header and body have separate viewports,
 * so mouse releases arrive by two routes, eventFilter and viewportEvent, and both end in the
 * GridMouseUp signal. SetRows has to come before SetCell for body rows.
 */
#include "ui/trade/TTradeGrid.h"

#include "ui/common/Sprache.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include <exception>

namespace sq {

namespace {
// Where a cell keeps the core's text beside the one it shows.
constexpr int kKernRolle = Qt::UserRole + 1;
} // namespace

TTradeGrid::TTradeGrid(int columns, std::initializer_list<int> columnWidths, QWidget* parent)
    : QTableWidget(parent) {
    setObjectName(QStringLiteral("Grid"));
    setColumnCount(columns);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(kRowHeight + 2);
    // Mouse events over the titles go to the header's viewport and never reach viewportEvent,
    // hence the filter.
    header->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    // A style's own minimum section size could otherwise be larger than the narrow columns and low
    // rows wanted here.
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
    // The count includes the header: 11 rows make 10 table rows, and both 0 and 1 make none.
    setRowCount(std::max(0, rows - 1));
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, kRowHeight);
}

void TTradeGrid::SetCell(int spalte, int zeile, const std::string& text) {
    // Shown in the game's language; the core's own text stays with the cell.
    const QString value = AnzeigeGespeicherterText(text);
    const QString kern = QString::fromStdString(text);
    if (zeile == 0) {
        if (QTableWidgetItem* title = horizontalHeaderItem(spalte))
            title->setText(value);
        else
            setHorizontalHeaderItem(spalte, new QTableWidgetItem(value));
        // Set after either branch, so a reused title does not keep the core text of an earlier
        // call.
        horizontalHeaderItem(spalte)->setData(kKernRolle, kern);
        return;
    }
    // An existing item is reused, so refilling the grid replaces texts without creating new items;
    // a new one passes to the table's ownership in setItem.
    QTableWidgetItem* cell = item(zeile - 1, spalte);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(zeile - 1, spalte, cell);
    }
    cell->setText(value);
    cell->setData(kKernRolle, kern);
}

std::string TTradeGrid::CellText(int spalte, int zeile) const {
    const QTableWidgetItem* cell = zeile == 0 ? horizontalHeaderItem(spalte) : item(zeile - 1, spalte);
    if (!cell)
        return std::string();
    const QVariant kern = cell->data(kKernRolle);
    // An item that never got a core text answers with its displayed one; a cell without an item
    // gives an empty string.
    return (kern.isValid() ? kern.toString() : cell->text()).toStdString();
}

QPoint TTradeGrid::CellCenter(int spalte, int zeile) const {
    if (zeile == 0) {
        const QHeaderView* header = horizontalHeader();
        // The section position already allows for scrolling but counts from the header's viewport,
        // so mapTo converts it to the grid's coordinates.
        const QPoint inHeader(header->sectionViewportPosition(spalte) + header->sectionSize(spalte) / 2,
                              header->height() / 2);
        return header->viewport()->mapTo(this, inHeader);
    }
    return viewport()->mapTo(this, visualRect(model()->index(zeile - 1, spalte)).center());
}

int TTradeGrid::ColumnRoom() const {
    // Takes the scroll bar's size hint whether or not the bar is showing, so columns fitted to
    // this room still fit once it appears. A grid 379 wide with a frame of 1 and a bar of 16
    // leaves 361.
    return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
}

bool TTradeGrid::viewportEvent(QEvent* event) {
    // The table handles the release first, so its own work on the event is done before a slot
    // opens a menu.
    const bool handled = QTableWidget::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = indexAt(pos);
        const int spalte = index.isValid() ? index.column() : -1;
        // Table row 0 is reported as 1, because 0 belongs to the header; empty space below or
        // beside the cells gives -1 for both.
        const int zeile = index.isValid() ? index.row() + 1 : -1;
        emit GridMouseUp(spalte, zeile, viewport()->mapToGlobal(pos));
    }
    return handled;
}

bool TTradeGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        const int spalte = horizontalHeader()->logicalIndexAt(pos);
        // Beyond the last title logicalIndexAt returns -1, and the row then becomes -1 as well
        // instead of 0.
        emit GridMouseUp(spalte, spalte >= 0 ? 0 : -1, horizontalHeader()->viewport()->mapToGlobal(pos));
    }
    return QTableWidget::eventFilter(watched, event);
}

} // namespace sq
