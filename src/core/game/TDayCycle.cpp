/*
 * Turns the pond's step and year events into the course of a day by means of one counter,
 * FState.Phase. WeiherYear counts it from 0 to 6 and jumps to 7, WeiherStep carries it on until
 * fishing starts at 100, and EndOfDay pushes it past 100. From there WeiherStep counts out the
 * night or break and returns to 100, either directly or by way of 10. Over.Choice and
 * NaechstesJahr decide how long that count runs.
 */
#include "core/game/TDayCycle.h"

#include "core/common/Convert.h"
#include "core/common/Translatable.h"

#include <algorithm>

namespace sq {

namespace {
// WeiherStep relies on this order: its test for kChoiceWoche or more also takes in the month and
// kChoiceGarNicht.
constexpr int kChoiceMorgen = 0;
constexpr int kChoiceWoche = 1;
constexpr int kChoiceMonat = 2;
constexpr int kChoiceGarNicht = 3;
constexpr std::size_t kIntroDateFrom = 21; // the date from the week digit on
} // namespace

TDayCycle::TDayCycle(TGameState& state, TWeiher& pond, ISoundBoard& sound, ITimer& soundTimer,
                     IMessagePump& pump, IGameDialogs& dialogs, TIntroState& intro)
    : FState(state), FPond(pond), FSound(sound), FSoundTimer(soundTimer), FPump(pump), FDialogs(dialogs),
      FIntro(intro) {}

void TDayCycle::ApplySpeed() {
    FPond.SetStepInterval(static_cast<std::uint16_t>(FState.sbSpeed));
}

void TDayCycle::SpoilBaits(std::initializer_list<int> kinds) {
    for (int kind : kinds)
        FState.KoederVorrat.at(kind) = "0";
}

void TDayCycle::WeiherStep() {
    const std::string& date = FPond.FDateText;
    FState.Datum = date;
    FState.DatumFelder = FPond.FDatum;
    FIntro.Datum = date.size() > kIntroDateFrom ? date.substr(kIntroDateFrom) : std::string();
    FIntro.DatumFelder = FPond.FDatum;
    FIntro.RunInMeterPosition = FPond.FMinutes / TWeiher::kWeek;

    // The state already holds this step's date, so whatever runs in here sees the new one.
    FPump.ProcessMessages();

    // A break ends by setting phase 10, which this line makes 11 on the next step. The test for 10
    // below is then passed over, so those branches set step unit 1 themselves.
    if (FState.Phase >= 7 && FState.Phase <= 99)
        ++FState.Phase;
    if (FState.Phase <= kPhaseFishing) {
        if (FState.Phase == 10)
            FPond.SetStepUnit(1);
        if (FState.Phase == 16)
            StartFishingDay();
    } else {
        // EndOfDay leaves 101, so 110 comes on the ninth step after it, 116 on the fifteenth, 119
        // on the eighteenth and 131 on the thirtieth.
        ++FState.Phase;
        const int choice = Over.Choice;
        switch (FState.Phase) {
        case 110:
            if (choice >= kChoiceWoche || FState.NaechstesJahr)
                FPond.SetStepUnit(2);
            else
                ResumeNextMorning();
            break;
        case 116:
            if (choice == kChoiceWoche) {
                SpoilBaits({kKoederfisch, kMaden});
                FPond.SetStepUnit(1);
                FState.Phase = 10;
            } else {
                FPond.SetStepUnit(3);
            }
            break;
        case 119:
            if (choice == kChoiceMonat) {
                SpoilBaits({kMaden, kTeig, kKartoffel, kMais, kKoederfisch});
                FPond.SetStepUnit(1);
                FState.Phase = 10;
            } else {
                FPond.SetStepUnit(3);
            }
            break;
        case 131:
            // Reached with kChoiceGarNicht when the window stayed open, and by the winter break,
            // whose choice may still be kChoiceMorgen.
            SpoilBaits({0, 1, 2, 3, 4, 5, 6});
            FState.NaechstesJahr = false;
            FPond.SetStepUnit(1);
            FState.Phase = 10;
            break;
        default:
            break;
        }
    }

    // "21.00 Uhr" gives 21; a text that is too short or does not start with a number never ends
    // the day.
    if (!FInDayEnd && FPond.FDateText.size() >= 2 && TryStrToInt(FPond.FDateText.substr(0, 2)) == 21)
        EndOfDay();
}

void TDayCycle::StartFishingDay() {
    ApplySpeed();
    FPond.SetStepUnit(0);
    FState.EveningCoverVisible = false;
    FState.MPanelVisible[kPanelSteuerung] = true;
    FSoundTimer.SetEnabled(true);
    FDialogs.EndIntro(TIntroResult::Close);
    FState.Phase = kPhaseFishing;
    FState.KoederVorrat.at(kKoederfisch) = "0";
    FState.Fangbuch.TagBegonnen();
}

// Goes from 110 straight to 100 without the count from 10 to 16, so the bait fish are emptied here
// as well.
void TDayCycle::ResumeNextMorning() {
    FState.KoederVorrat.at(kKoederfisch) = "0";
    FPond.SetStepUnit(0);
    ApplySpeed();
    FPond.SetStep(true);
    FState.EveningCoverVisible = false;
    FState.MPanelVisible[kPanelSteuerung] = true;
    FState.Phase = kPhaseFishing;
    FState.Fangbuch.TagBegonnen();
}

void TDayCycle::WeiherYear() {
    // The interval tells the run-in (9) from the nights (10), so a year that turns during a break
    // does not count the phase up.
    if (FPond.StepInterval() != kRunInInterval)
        return;
    ++FState.Phase;
    if (FState.Phase == 6) {
        FPond.FHungerPeriod = kGameHungerPeriod;
        SetIntervalField(FState.sbSpeed);
        FPond.SetStepUnit(4);
        FState.Phase = 7;
    }
}

void TDayCycle::EndOfDay() {
    if (FInDayEnd)
        return;
    FInDayEnd = true;
    FPond.SetStep(false);
    if (FAngling)
        FAngling->Feierabend();
    FSoundTimer.SetEnabled(false);

    if (FPond.FDateText.find("Dez") != std::string::npos) {
        Over.Page = 3;
        Over.Caption = QT_TRANSLATE_NOOP("sq::Kern", "Es wird jetzt einfach zu kalt!");
    } else {
        Over.Page = 1;
        Over.Caption = QT_TRANSLATE_NOOP("sq::Kern", "Der Tag neigt sich dem Ende!");
    }
    FSound.Play(5);
    // Must come before the dialog: a dialog closed without a pick then means the next morning, not
    // the previous evening's answer.
    OverShown();
    FDialogs.RunDayOver();

    if (Over.Choice == kChoiceGarNicht)
        FDialogs.CloseMainWindow();
    // Declining the close question goes on as for the other choices.
    if (FAngling)
        FAngling->TackleZuruecksetzen();
    FPond.SetStepUnit(1);

    FState.EveningCoverVisible = true;
    FPond.SetStepInterval(kNightInterval);
    FPond.SetStep(true);
    // From 100 to 101, which moves WeiherStep into its night branch.
    ++FState.Phase;
    FInDayEnd = false;
}

void TDayCycle::SpeedUpClick() {
    FState.sbSpeed = std::max(FState.sbSpeed - kSpeedStep, kSpeedFastest);
    // Set directly because SetIntervalField does nothing when the field already holds the value,
    // for example at the 200 limit.
    ApplySpeed();
    SetIntervalField(FState.sbSpeed);
}

void TDayCycle::SpeedDownClick() {
    FState.sbSpeed = std::min(FState.sbSpeed + kSpeedStep, kSpeedSlowest);
    ApplySpeed();
    SetIntervalField(FState.sbSpeed);
}

void TDayCycle::SetIntervalField(std::int32_t value) {
    value = std::clamp(value, 0, kIntervalFieldMax);
    if (value == FState.spInterval)
        return;
    // Stored first, since spIntervalChange reads the interval from the state.
    FState.spInterval = value;
    spIntervalChange();
}

void TDayCycle::spIntervalChangeText(const std::string& text) {
    SetIntervalField(TryStrToInt(text).value_or(0));
}

void TDayCycle::spIntervalChange() {
    FPond.SetStepInterval(static_cast<std::uint16_t>(FState.spInterval));
}

void TDayCycle::StepUnitClick(int item) {
    FState.StepUnit = item;
    FPond.SetStepUnit(item);
}

void TDayCycle::OverShown() {
    Over.Choice = kChoiceMorgen;
}

void TDayCycle::OverNaJaClick() {
    FSound.Play(3);
    Over.Page = 2;
}

void TDayCycle::OverOkClick() {
    FSound.Play(3);
}

void TDayCycle::OverWinterClick() {
    FSound.Play(3);
    // Keeps phase 110 from resuming the next morning even while the choice is kChoiceMorgen; phase
    // 131 clears it.
    FState.NaechstesJahr = true;
}

} // namespace sq
