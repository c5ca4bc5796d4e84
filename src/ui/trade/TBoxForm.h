#pragma once
#include "core/trade/TKoederBox.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;

namespace sq {

class TTradeGrid;

// "Köderbox": the bait stock in a grid and a pop-up menu that buys the row's pack. Runs modally over
// the main window; the pond's timers keep ticking in the nested loop.
class TBoxForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 186;
    static constexpr int kClientHeight = 192;

    explicit TBoxForm(TGameState& state, QWidget* parent = nullptr);

    const TKoederBox& Box() const { return FBox; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void GridMouseUp(int spalte, int zeile, QPoint globalPos);
    void KaufenClick();
    void RefreshCounts();

    TKoederBox FBox;
    TTradeGrid* Grid = nullptr;
    QLabel* Cashlabel = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* Kaufen = nullptr;
};

} // namespace sq
