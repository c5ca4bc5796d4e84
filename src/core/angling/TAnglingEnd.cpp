// How an angling moment ends: in the evening, and when another game takes over the window.
#include "core/angling/TAngling.h"

#include "core/pond/TWeiher.h"

namespace sq {

void TAngling::AllesBeenden() {
    FDrillTimer->SetEnabled(false);
    FDrillTimer->Tag = kDrillTag;
    // A bite left running would start the stopped pond under the day-over dialog or the new game.
    FBissTimer->SetEnabled(false);
    FFanfareTimer->SetEnabled(false);
    FState.Pose.Visible = false;
    FState.AnhauenVisible = false;
}

void TAngling::Feierabend() {
    AllesBeenden();
    FState.MPanelVisible[kPanelKontrolle] = false;
    FState.MPanelVisible[kPanelSteuerung] = false;
}

void TAngling::SpielAbgeben() {
    AllesBeenden();
    FWeiher.SetFloat(kKeinFeld, kKeinFeld);
    FWeiher.FBiteKind = 0;
    FWeiher.FBiteAge = 0;
    FState.FischArt = 0;
    FState.FischGewicht = 0;
    FState.BissAbbruch = 0;
    FState.BissWechsel = 0;
    FState.BissBase = 0;
    FState.DrillBase = 0;
    FState.gDrill = 0;
    FState.gbrems = kBremseStart;
    ZeigeFangPanel(false);
}

} // namespace sq
