#pragma once
#include "ui/game/TGameAction.h"

#include <QWidget>

class QButtonGroup;
class QSpinBox;

namespace sq {

class TChronikPane;
class TGame;
struct TGameState;
class TPondView;

// The hidden observer page: the pond at work, its step and interval, the way back to angling, and
// the chronicle of the pond's years with its export.
class TObserverPage : public QWidget {
    Q_OBJECT
  public:
    TObserverPage(TGame& game, TGameAction act, QWidget* parent);

    void Sync(const TGameState& state);
    // Writes the pond's chronicle as CSV to the file; a failure is told in a message box.
    void ExportChronik(const QString& fileName);

  private:
    void BuildChronik();
    void AskChronikExport();

    TGame& FGame;
    TGameAction FAct;
    TPondView* FWeiher = nullptr;
    QButtonGroup* FSchrittGroup = nullptr;
    QSpinBox* FIntervalField = nullptr;
    TChronikPane* FChronik = nullptr;
};

} // namespace sq
