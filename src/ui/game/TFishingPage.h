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

class TCastWater;
class TEveningCover;

// The page the game is played on: the scenery with the pond that takes the cast, the float, the
// date, the angler's controls below, and the evening's cover over all of it.
class TFishingPage : public QWidget {
    Q_OBJECT
  public:
    TFishingPage(TGame& game, TGameAction act, TFishingControls::TOpenWindow open, QWidget* parent);

    void Sync(const TGameState& state);
    TFishingControls* Controls() const { return FControls; }
    TCastWater* Water() const { return FWater; }
    // Whether a key the window handles goes there before the control with the focus: the strike while
    // it is shown, the reel unless the water aims with the arrows, the brake always.
    bool WindowTakesKeyFirst(int key) const;
    bool EveningCovered() const;

  private:
    void BuildScenery();
    void ShowScenery(bool reportMissing);
    void CastAt(QPoint at);
    const QPixmap& FloatPixmap(TFloatIcon icon);

    TGame& FGame;
    TGameAction FAct;
    QLabel* FScenery = nullptr;
    QLabel* FPose = nullptr;
    QLabel* FDatum = nullptr;
    TCastWater* FWater = nullptr;
    bool FWaterAimed = false;
    TFishingControls* FControls = nullptr;
    TEveningCover* FEveningCover = nullptr;

    std::map<TFloatIcon, QPixmap> FFloatPixmaps;
    TFloatIcon FShownIcon = TFloatIcon::Light;
    bool FIconShown = false;
    std::optional<TKalenderDatum> FGenannteStunde; // the hour the date label's name was given
};

} // namespace sq
