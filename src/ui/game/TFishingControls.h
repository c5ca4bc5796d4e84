#pragma once
#include "core/state/TGameState.h"
#include "ui/game/TGameAction.h"
#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelManager.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;

namespace sq {

class TDbMeter;
class TGame;
class THeldKey;
class TSpinButton;

// The panel bar below the pond with the angler's four panels: "Steuerung" (the strike, the menu,
// the windows, sound, music and the game's speed), "Köder", "Kontrolle" (the line's strain, the
// reel and the brake) and "Pose und Vorfach". The player opens, closes, floats and docks them; the
// game reads which are shown.
class TFishingControls : public TPanelManager {
    Q_OBJECT
  public:
    // The windows the panel "Steuerung" opens.
    enum class TWindow { Fang, Koederbox, Hilfe, Fangbuch };
    using TOpenWindow = std::function<void(TWindow)>;

    TFishingControls(TGame& game, TGameAction act, TOpenWindow open, QWidget* page);
    ~TFishingControls() override;

    void Sync(const TGameState& state);

    // The fight's keys: the space bar strikes, the down arrow reels, plus and minus tighten and
    // loosen the brake. A held key repeats at the arrows' pace; false for any other key.
    static bool IsFightKey(int key);
    void PressFightKey(int key);
    void ReleaseFightKey(int key);
    void ReleaseHeldKeys();

  private:
    void BuildPanels();
    void BuildSteuerung(QWidget* panel);
    void BuildKoeder(QWidget* panel);
    void BuildKontrolle(QWidget* panel);
    void BuildPosen(QWidget* panel);
    void PanelsToState();

    TGame& FGame;
    TGameAction FAct;
    TOpenWindow FOpen;
    std::array<TMPanel*, TGameState::kPanelCount> FPanels{};
    QPushButton* FAnhauen = nullptr;
    QCheckBox* FSoundBox = nullptr;
    QCheckBox* FMusikBox = nullptr;
    TDbMeter* FSpeedMeter = nullptr;
    TDbMeter* FDrillMeter = nullptr;
    TDbMeter* FBremsMeter = nullptr;
    TSpinButton* FRolle = nullptr;
    TSpinButton* FBremse = nullptr;
    // Not children of the bar, which takes every child for a panel of its own.
    std::unique_ptr<THeldKey> FRolleKey;
    std::unique_ptr<THeldKey> FBremseKey;
    std::array<QCheckBox*, TGameState::kBaitCount> FKoeder{};
    std::array<QCheckBox*, TGameState::kFloatCount> FPosen{};
};

} // namespace sq
