#pragma once
#include "core/game/TGame.h"
#include "ui/game/TFishingControls.h"
#include "ui/game/TGameAction.h"

#include <QPixmap>
#include <QWidget>

#include <map>
#include <optional>

class QLabel;

namespace sq {

class TEveningCover;

// The page the game is played on: the scenery with the pond that takes the cast, the float, the
// date, the angler's controls below, and the evening's cover over all of it.
class TFishingPage : public QWidget {
    Q_OBJECT
  public:
    TFishingPage(TGame& game, TGameAction act, TFishingControls::TOpenWindow open, QWidget* parent);

    void Sync(const TGameState& state);
    TFishingControls* Controls() const { return FControls; }

  private:
    void BuildScenery();
    void ShowScenery(bool reportMissing);
    const QPixmap& FloatPixmap(TFloatIcon icon);

    TGame& FGame;
    TGameAction FAct;
    QLabel* FScenery = nullptr;
    QLabel* FPose = nullptr;
    QLabel* FDatum = nullptr;
    TFishingControls* FControls = nullptr;
    TEveningCover* FEveningCover = nullptr;

    std::map<TFloatIcon, QPixmap> FFloatPixmaps;
    TFloatIcon FShownIcon = TFloatIcon::Light;
    bool FIconShown = false;
    std::optional<TKalenderDatum> FGenannteStunde; // the hour the date label's name was given
};

} // namespace sq
