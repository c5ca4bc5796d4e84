#pragma once
#include "core/game/TGame.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QStackedWidget;

namespace sq {

// The day-over dialog: the evening picture, the come-back choice, and the winter page.
class TOverForm : public QDialog {
    Q_OBJECT
  public:
    TOverForm(TGame& game, QWidget* parent = nullptr);
    void Sync();

  public slots:
    void reject() override {} // only its buttons close it

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TGame& FGame;
    QStackedWidget* FPages = nullptr;
    QButtonGroup* FChoice = nullptr;
    QPushButton* FOk = nullptr;
};

} // namespace sq
