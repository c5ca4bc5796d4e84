#pragma once
#include "ui/common/FixedDialog.h"

#include <QTableWidget>

#include <functional>
#include <string>

class QMenu;

namespace sq {

// The string grid of the trade dialogs. Row 0 is the fixed header row: it is the grid's header, so it
// stays in place while the other rows scroll. Cells are read-only, and a mouse release reports the
// cell under it, header included (-1, -1 outside every cell). Rows are counted with the header.
class TTradeGrid : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int kRowHeight = kGridRowHeight;

    TTradeGrid(int columns, std::initializer_list<int> columnWidths, QWidget* parent);

    void SetRows(int rows);
    void SetCell(int spalte, int zeile, const std::string& text);
    std::string CellText(int spalte, int zeile) const;
    // The centre of a cell in the grid's own coordinates, where a click on it lands.
    QPoint CellCenter(int spalte, int zeile) const;
    // Room for the columns beside a shown vertical scroll bar.
    int ColumnRoom() const;

  signals:
    void GridMouseUp(int spalte, int zeile, QPoint globalPos);

  protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sq
