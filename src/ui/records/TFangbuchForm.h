#pragma once
#include "core/records/TFangbuch.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

namespace sq {

// "Fangbuch": the angler's record book, one row per species in the encyclopedia's order with its
// picture, counts, record and first catch, and below it the totals and the losses. It only reads
// the book, afresh each time it opens.
class TFangbuchForm : public QDialog {
    Q_OBJECT
  public:
    TFangbuchForm(const TFangbuch& book, std::string progPfad, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return FGrid; }
    QLabel* Gesamt() const { return FGesamt; }
    QLabel* Verluste() const { return FVerluste; }
    QPushButton* OkButton() const { return FOk; }

    // Fills every cell from the book; showing the window does it too.
    void FormShow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int FitColumns();

    const TFangbuch& FBook;
    std::string FProgPfad;
    QTableWidget* FGrid = nullptr;
    QLabel* FGesamt = nullptr;
    QLabel* FVerluste = nullptr;
    QPushButton* FOk = nullptr;
};

} // namespace sq
