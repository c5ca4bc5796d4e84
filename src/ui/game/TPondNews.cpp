/*
 * Announces a bite, a hooked fish or the evening once, when its condition turns true, by comparing
 * the game with the flags kept from the previous Look.
 */
#include "ui/game/TPondNews.h"

#include "core/game/TGame.h"
#include "ui/common/TAnnouncer.h"

namespace sq {

void TPondNews::Look(const TGame& game) {
    const bool biting = game.Angling.BissTimer().Enabled();
    const bool fighting = game.Angling.DrillTimer().Enabled() && game.Angling.DrillTimer().Tag == kDrillTag;
    const bool evening = game.State.EveningCoverVisible;
    if (biting && !FBiting)
        FAnnouncer.Announce(tr("Biss! Anhauen mit der Leertaste."));
    if (fighting && !FFighting)
        FAnnouncer.Announce(tr("Der Fisch hängt. Einholen mit Pfeil nach unten, Bremse mit Plus und Minus."));
    if (evening && !FEvening)
        FAnnouncer.Announce(tr("Es wird Abend. Der Angeltag ist vorbei."));
    // Stored when false as well, so that the next bite or fight is announced again.
    FBiting = biting;
    FFighting = fighting;
    FEvening = evening;
}

} // namespace sq
