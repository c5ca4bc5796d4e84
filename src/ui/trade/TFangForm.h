#pragma once
#include "core/trade/TFangListe.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;

namespace sq {

class TTradeGrid;

// "Bisheriger Fang": the kept fish with date, species and weight; the pop-up menu throws one away or
// sells a noble fish. Runs modally over the main window while the pond keeps ticking.
class TFangForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 379;
    static constexpr int kClientHeight = 229;

    explicit TFangForm(TGameState& state, QWidget* parent = nullptr);

    const TFangListe& Liste() const { return FListe; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr int kSmallestGridPixels = 8;

    void FitColumns();
    void FormShow();
    void FillCells();
    void GridMouseUp(int spalte, int zeile, QPoint globalPos);
    void LoeschenClick();
    void VerkaufenClick();

    TFangListe FListe;
    TTradeGrid* Grid = nullptr;
    QLabel* Cashlabel = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* Loeschen = nullptr;
    QAction* Verkaufen = nullptr;
};

} // namespace sq
