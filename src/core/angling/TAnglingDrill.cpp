/*
 * Runs the fight from the strike to the landing or the loss. AnhauenClick accepts the strike only
 * while the bite timer runs and the hook suits the fish, then DrillStarten turns the float's
 * position into the distance gDrill. From there the drill timer and the player pull against each
 * other: a tick lengthens gDrill and draws the chances of loss, a reel click shortens it, and the
 * brake sets the timer's pace. FischVerloren ends a lost fight, Landen a won one.
 */
#include "core/angling/TAngling.h"

#include "core/angling/TFischArten.h"
#include "core/common/Random.h"
#include "core/pond/TWeiher.h"

#include <algorithm>
#include <limits>

namespace sq {

namespace {
constexpr std::int32_t kHakenKleinMax = 350;  // grams the light hook holds
constexpr std::int32_t kHakenGrossMin = 250;  // grams the larger hooks need
constexpr std::int32_t kSchwererFisch = 2500; // grams
constexpr std::int32_t kHaengerTop = 400;     // the float's top in the snag row
constexpr std::int32_t kHaengerFreiVon = 550; // the gap in the snag row
constexpr std::int32_t kHaengerFreiBis = 575;
constexpr std::int32_t kAusreisserChance = 2500;
constexpr std::int32_t kAusreisserZahl = 53;
constexpr std::int32_t kVorfachChance = 30;
constexpr std::int32_t kHakenRissAlter = 250000;
constexpr std::int32_t kHakenRissChance = 50;
// Tick and reel click share this step, so one click takes back exactly one tick's distance.
constexpr std::int32_t kZug = 5;
constexpr std::int32_t kBremseMax = 20;
constexpr std::int32_t kBremseFester = 2;
constexpr std::int32_t kBremseLockerer = 4;
} // namespace

void TAngling::AnhauenClick() {
    FSounds.Play(kSoundAnhauen);
    FWeiher.SetStep(false);
    FWeiher.SetFloat(kKeinFeld, kKeinFeld);
    FState.AnhauenVisible = false;
    if (FBissTimer->Enabled()) {
        FBissTimer->SetEnabled(false);
        const std::int32_t gramm = Nearest(FState.FischGewicht * 1000);
        // The limits overlap: 300 g passes with any float, 400 g is lost on the light one and 200
        // g on the other two.
        if (FState.P[kLeichtePose].Checked && gramm > kHakenKleinMax) {
            FischVerloren(kHakenZuKlein);
        } else if ((FState.P[kMittlerePose].Checked || FState.P[kWasserkugel].Checked) &&
                   gramm < kHakenGrossMin) {
            FischVerloren(kHakenZuGross);
        } else {
            if (gramm > kSchwererFisch)
                FSounds.Play(kSoundSchwererFisch);
            FState.Fangbuch.Gehakt(FState.FischArt);
            DrillStarten();
        }
    } else {
        FischVerloren(kDanebenGehauen);
    }
    FBissTimer->SetEnabled(false);
    TeichWeiter();
    // One strike in three costs a bait, whether it hooked, lost or missed the fish.
    if (Random(3) == 0)
        KoederVerbrauchen(FState.Koeder);
}

void TAngling::DrillStarten() {
    // The distance from the float's top to the lake's lower edge. A float at kSeeTop yields
    // kSeeHeight, which the first tick already counts as too long.
    FState.gDrill = kSeeTop + kSeeHeight - FState.Pose.Top;
    ZeigeFangPanel(true);
    FWeiher.SetStep(false);
    // A strike inside the cast delay would otherwise have the delay's end stop the fight for good.
    if (FDrillTimer->Tag == kWurfTag) {
        FDrillTimer->Tag = kDrillTag;
        FState.Pose.Visible = true;
    }
    FDrillTimer->SetEnabled(true);
}

void TAngling::DrillTimerTimer() {
    // The timer also serves the cast delay; the tag tells the two apart, and that tick only shows
    // the float and stops the timer.
    if (FDrillTimer->Tag == kWurfTag) {
        FDrillTimer->Tag = kDrillTag;
        FDrillTimer->SetEnabled(false);
        FState.Pose.Visible = true;
        return;
    }
    // The first outcome ends the tick: FischVerloren has already put the angling to rest.
    if (FState.gDrill >= kSeeHeight) {
        FischVerloren(kLeineZuKurz);
        return;
    }
    if (Random(2) == 1) {
        FState.Pose.Direction = Random(2);
        PoseBewegen(kPoseRichtung, kZug);
    } else {
        PoseBewegen(kPoseWeiter, kZug);
    }
    // Grows whichever way the float moved, so one click per tick merely holds the fish.
    FState.gDrill += kZug;

    const TPoseState& pose = FState.Pose;
    if (pose.Top == kHaengerTop && (pose.Left < kHaengerFreiVon || pose.Left > kHaengerFreiBis) &&
        Random(2) == 0) {
        FischVerloren(kHaengerImWasser);
        return;
    }
    // Random is uniform, so any fixed number below 2500 gives the same chance per tick.
    if (Random(kAusreisserChance) == kAusreisserZahl) {
        FischVerloren(kFreigekaempft);
        return;
    }
    if (FState.FischArt == kHecht && !FState.P[kWasserkugel].Checked && Random(kVorfachChance) == 1) {
        FischVerloren(kVorfachDurchtrennt);
        return;
    }
    if (FWeiher.FBiteAge > kHakenRissAlter && FState.P[kLeichtePose].Checked &&
        Random(kHakenRissChance) == 1) {
        FischVerloren(kHakenZuKlein);
        return;
    }
    // Tested after the tick's own pull: from 10, three clicks give -5, the tick makes it 0 and the
    // fish is landed.
    if (FState.gDrill < 1)
        Landen();
    FBissTimer->SetEnabled(false);
    TeichWeiter();
    FWeiher.SetStep(true);
}

void TAngling::sbDrillDownClick() {
    if (FState.gbrems == 0)
        return; // the spool turns freely
    FState.gDrill -= kZug;
    PoseBewegen(kPoseNaeher, kZug);
}

void TAngling::sbBremsUpClick() {
    FSounds.Play(kSoundBremse);
    // The cap makes the equality test below reliable: 18 and 19 both end at 20, where the line
    // tears.
    FState.gbrems = std::min(FState.gbrems + kBremseFester, kBremseMax);
    if (FState.gbrems == kBremseMax) {
        FDrillTimer->SetEnabled(false);
        FBissTimer->SetEnabled(false);
        FSounds.Play(kSoundSchnurReisst);
        FischVerloren(kBremseZuFest);
        return;
    }
    // A tighter brake lengthens the interval, so the fish pulls less often: with a DrillBase of
    // 80, brake 18 gives 98 and brake 0 gives 80.
    FDrillTimer->SetInterval(FState.gbrems + FState.DrillBase);
}

void TAngling::sbBremsDownClick() {
    FSounds.Play(kSoundBremse);
    FState.gbrems = std::max(FState.gbrems - kBremseLockerer, 0);
    FDrillTimer->SetInterval(FState.gbrems + FState.DrillBase);
}

} // namespace sq
