#pragma once
#include <QTableWidget>

#include <functional>
#include <string>

class QMenu;

namespace sq {

// The string grid of the trade dialogs: row 0 is a fixed header row drawn in the button colour,
// cells are read-only, and a mouse release reports the cell under it (-1, -1 outside every cell).
class TTradeGrid : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int kRowHeight = 18;

    TTradeGrid(int columns, std::initializer_list<int> columnWidths, QWidget* parent);

    void SetRows(int rows);
    void SetCell(int spalte, int zeile, const std::string& text);
    std::string CellText(int spalte, int zeile) const;
    // The centre of a cell in viewport coordinates, where a click on it lands.
    QPoint CellCenter(int spalte, int zeile) const;

  signals:
    void GridMouseUp(int spalte, int zeile, QPoint globalPos);

  protected:
    bool viewportEvent(QEvent* event) override;
};

// The system's sans-serif font at a pixel size; the dialogs were laid out for it.
QFont SansFont(int pixelSize);

} // namespace sq
