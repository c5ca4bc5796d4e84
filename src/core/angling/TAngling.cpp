/*
 * Carries a cast from the click on the water to the bite. SeeMouseUp places the float and tells
 * the pond its cell; WeiherBiss then picks the fish and starts the bite timer, whose ticks move
 * the float until the bite ends. Fish, float and panels are kept in the shared TGameState, while
 * the kind and age of the last bite stay in the pond. The drill timer also times the cast delay,
 * and its Tag tells the two uses apart.
 */
#include "core/angling/TAngling.h"

#include "core/angling/TFischArten.h"
#include "core/common/Convert.h"
#include "core/common/Random.h"
#include "core/pond/TWeiher.h"

namespace sq {

namespace {
constexpr int kMausPanel = 0;  // "Steuerung"
constexpr int kDrillPanel = 2; // "Kontrolle"
// The lowest Top the float may take: 72 + 400 + 20 = 492, which is 20 pixels below the edge of the
// water.
constexpr std::int32_t kPoseRandUnten = kSeeTop + kSeeHeight + 20;
} // namespace

const char* PoseIconPfad(TFloatIcon icon) {
    switch (icon) {
    case TFloatIcon::Medium:
        return "pic/pose1.ico";
    case TFloatIcon::Ball:
        return "pic/pose2.ico";
    case TFloatIcon::Light:
        break;
    }
    return "pic/pose.ico";
}

// The callbacks capture this, and all three timers start switched off. The fanfare's callback
// stops its own timer first, so each start sounds it once.
TAngling::TAngling(TGameState& state, TWeiher& weiher, ITimerFactory& timers, ISoundBoard& sounds,
                   IAnglingDialogs& dialogs)
    : FState(state), FWeiher(weiher), FSounds(sounds), FDialogs(dialogs), FBissTimer(timers.CreateTimer()),
      FDrillTimer(timers.CreateTimer()), FFanfareTimer(timers.CreateTimer()) {
    FBissTimer->SetEnabled(false);
    FBissTimer->SetInterval(100);
    FBissTimer->SetOnTimer([this] { BissTimerTimer(); });
    FDrillTimer->SetEnabled(false);
    FDrillTimer->SetInterval(1000);
    FDrillTimer->Tag = kDrillTag;
    FDrillTimer->SetOnTimer([this] { DrillTimerTimer(); });
    FFanfareTimer->SetEnabled(false);
    FFanfareTimer->SetInterval(kFanfareVerzoegerung);
    FFanfareTimer->SetOnTimer([this] {
        FFanfareTimer->SetEnabled(false);
        FSounds.PlayFanfare();
    });
}

std::int32_t TAngling::Vorrat(int k) const {
    // The stock is checked when a game is loaded; should a line still be no number, it holds no bait
    // rather than stopping a fight in the middle.
    try {
        return FState.BaitCount(k);
    } catch (const TConversionError&) {
        return 0;
    }
}

void TAngling::TeichWeiter() {
    FWeiher.SetStepInterval(static_cast<std::uint16_t>(FState.sbSpeed));
}

void TAngling::TeichAnhalten() {
    FWeiher.SetStepInterval(0);
}

void TAngling::FischZurueck() {
    FWeiher.AddFish(FWeiher.FBiteKind, FWeiher.FBiteAge);
}

// Exactly one of the two panels is visible after this call.
void TAngling::ZeigeFangPanel(bool drill) {
    FState.MPanelVisible[kDrillPanel] = drill;
    FState.MPanelVisible[kMausPanel] = !drill;
}

// ---- Casting and the float

void TAngling::SeeMouseUp(std::int32_t x, std::int32_t y) {
    // The evening cover lies over the water and takes the clicks; a release dragged out of the
    // water lands on the bank, not in the pond.
    if (FState.EveningCoverVisible)
        return;
    if (x < 0 || y < 0 || x >= kSeeWidth || y >= kSeeHeight)
        return;
    FState.Pose.Left = kSeeLeft + x;
    FState.Pose.Top = kSeeTop + y;
    if (FState.Sound) {
        FState.Pose.Visible = false;
        // The float's distance from the bank in pixels: 400 at y = 0, 1 at y = 399.
        FState.gDrill = kSeeHeight - y;
        FDrillTimer->SetInterval(kWurfVerzoegerung);
        FDrillTimer->SetEnabled(true);
        FDrillTimer->Tag = kWurfTag;
        FSounds.Play(kSoundWurf);
    } else {
        FState.Pose.Visible = true;
    }
    FState.AnhauenVisible = true;
    FBissTimer->SetEnabled(false);
    FWeiher.SetStep(true);
    // The pond counts in cells of 5 pixels. The range check above keeps them within 0 to 139
    // across and 0 to 79 down.
    FWeiher.SetFloat(x / 5, y / 5);
}

void TAngling::PoseBewegen(int mode, std::int32_t step) {
    TPoseState& pose = FState.Pose;
    if (mode == kPoseRichtung) {
        // Left and top change for each direction code; other codes stay put.
        static constexpr int dx[8] = {-1, 0, 1, -1, -1, 1, 1, 0};
        static constexpr int dy[8] = {-1, -1, -1, 1, 0, 0, 1, 1};
        if (pose.Direction >= 0 && pose.Direction < 8) {
            pose.Left += dx[pose.Direction] * step;
            pose.Top += dy[pose.Direction] * step;
        }
    } else if (mode == kPoseNaeher) {
        pose.Top += step;
    } else if (mode == kPoseWeiter) {
        pose.Top -= step;
    }
    if (pose.Top < kSeeTop)
        pose.Top = kSeeTop;
    if (pose.Top > kPoseRandUnten)
        pose.Top = kPoseRandUnten;
    if (pose.Left < kSeeLeft)
        pose.Left = kSeeLeft;
    if (pose.Left > kSeeLeft + kSeeWidth)
        pose.Left = kSeeLeft + kSeeWidth;
}

// ---- The bite

void TAngling::WeiherBiss() {
    // The order matters: BissStarten computes its interval from the weight and BissBase that
    // FischWaehlen stores.
    FischWaehlen();
    BissStarten();
}

void TAngling::FischWaehlen() {
    const int art = ArtWaehlen(FWeiher.FBiteKind);
    FState.FischArt = art;
    FState.FischGewicht = GewichtWaehlen(art, FWeiher.FBiteAge);
    const TFischArt& row = FischArten[static_cast<std::size_t>(art)];
    FState.BissAbbruch = row.BissAbbruch;
    FState.BissWechsel = row.BissWechsel;
    FState.BissBase = row.BissBase;
    FState.DrillBase = row.DrillBase;
    // Heavier fish make the fight tick faster: at 2 kg the 80 cancels out and the interval is
    // DrillBase, at 5 kg it is DrillBase - 120.
    FDrillTimer->SetInterval(FState.DrillBase + 80 - Nearest(FState.FischGewicht * 40));
}

void TAngling::BissStarten() {
    // Heavier fish move the float more slowly: with a BissBase of 100, a fish of 2 kg gives 100 +
    // 2 * 5 = 110.
    FBissTimer->SetInterval(FState.BissBase + Nearest(FState.FischGewicht * (FState.BissBase / 20)));
    // Random(n) yields 0 to n - 1, so code 7, straight down, is not drawn here.
    FState.Pose.Direction = Random(7);
    FBissTimer->SetEnabled(true);
}

// A bite ends when the tackle no longer suits the fish or by chance. The tick that ends it still
// moves the float once, and only then lets the pond step again.
void TAngling::BissTimerTimer() {
    if (!BissPruefen())
        FBissTimer->SetEnabled(false);
    if (Random(FState.BissAbbruch) == 1)
        FBissTimer->SetEnabled(false);
    // The new direction is one of the codes 0 to 2, which all lead up the screen, away from the
    // bank.
    if (Random(FState.BissWechsel) == 1)
        FState.Pose.Direction = Random(3);
    PoseBewegen(kPoseRichtung, 1);
    if (!FBissTimer->Enabled())
        FWeiher.SetStep(true);
}

int TAngling::GepruefterKoeder() const {
    if (FState.K[kMais].Checked)
        return 6;
    for (int k = 0; k < 6; ++k)
        if (FState.K[static_cast<std::size_t>(k)].Checked)
            return k;
    return -1;
}

bool TAngling::BissPruefen() const {
    if (FState.EveningCoverVisible)
        return false;
    const std::int32_t alter = FWeiher.FBiteAge;
    // Each float limits the age it accepts: light up to 400000, medium from 500000, ball from
    // 2000000. An age of 450000 is therefore refused by all three.
    if (FState.P[kLeichtePose].Checked && alter > 400000)
        return false;
    if (FState.P[kMittlerePose].Checked && alter < 500000)
        return false;
    if (FState.P[kWasserkugel].Checked && alter < 2000000)
        return false;
    const int art = FState.FischArt;
    if (art < 0 || art >= kFischArtCount)
        return false;
    return FischArten[static_cast<std::size_t>(art)].Nimmt(GepruefterKoeder());
}

} // namespace sq
