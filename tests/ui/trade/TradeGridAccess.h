#pragma once
#include "ui/trade/TTradeGrid.h"

#include <QtTest>

namespace sq::test {

inline TTradeGrid* GridOf(QWidget& form) {
    return form.findChild<TTradeGrid*>(QStringLiteral("Grid"));
}

inline QString CellOf(QWidget& form, int spalte, int zeile) {
    return QString::fromStdString(GridOf(form)->CellText(spalte, zeile));
}

// Rows as the player sees them, the fixed header row included.
inline int RowsOf(QWidget& form) {
    return GridOf(form)->rowCount() + 1;
}

// A right click on a cell, header or not, the way the player opens the menu.
inline void RightClickCell(QWidget& form, int spalte, int zeile) {
    TTradeGrid* grid = GridOf(form);
    const QPoint at = grid->CellCenter(spalte, zeile);
    QWidget* target = grid->childAt(at);
    QVERIFY(target != nullptr);
    QTest::mouseClick(target, Qt::RightButton, {}, target->mapFrom(grid, at));
}

} // namespace sq::test
