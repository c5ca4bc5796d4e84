#include "AnglingFixture.h"

namespace sq::test {
namespace {

class FangbuchAngelnTest : public AnglingTest {
  protected:
    // A bite of this fish, struck and fought to the bank; the catch dialog answers `antwort`.
    void Landen(int art, double kg, int antwort) {
        SetBite(art, kg, 100000, FischArten[art].Raubfisch ? 1 : 0);
        SelectTackle(kg < 0.25 ? kLeichtePose : kMittlerePose, kMais);
        Dialogs.CatchAnswer = antwort;
        const std::size_t vorher = Dialogs.Catches.size();
        Angling.BissTimer().SetEnabled(true);
        Angling.AnhauenClick();
        ASSERT_TRUE(State.MPanelVisible[kPanelKontrolle]) << "the fight began";
        if (Angling.DrillTimer().Interval() <= 0)
            Angling.sbBremsDownClick();
        while (State.gDrill > -5)
            Angling.sbDrillDownClick();
        ASSERT_TRUE(Clock.AdvanceUntil([&] { return Dialogs.Catches.size() > vorher; }, 5000));
    }

    bool LetzterWarRekord() const { return Dialogs.Catches.back().NeuerRekord; }
};

TEST_F(FangbuchAngelnTest, ADayOfCatchesLossesAndAReleaseIsCountedPerSpecies) {
    Weiher.FDateText = "09.00 Uhr Samstag   1.    Aprilwoche 2001";
    Landen(kHecht, 1.5, kFangMitnehmen);
    EXPECT_TRUE(LetzterWarRekord()) << "the first pike sets the record";
    Weiher.FDateText = "10.00 Uhr Samstag   1.    Aprilwoche 2001";
    Landen(kHecht, 1.5, kFangReinsetzen);
    EXPECT_FALSE(LetzterWarRekord()) << "an equal weight is no record";
    Weiher.FDateText = "11.00 Uhr Samstag   1.    Aprilwoche 2001";
    Landen(kHecht, 1.501, kFangMitnehmen);
    EXPECT_TRUE(LetzterWarRekord());
    Landen(8, 0.05, kFangKoederbox); // a small roach
    EXPECT_TRUE(LetzterWarRekord());

    // A strike into empty water, then a carp too heavy for the light hook: no fight, no hook.
    Angling.AnhauenClick();
    SetBite(5, 2.0, 100000);
    SelectTackle(kLeichtePose, kMais);
    Angling.BissTimer().SetEnabled(true);
    Angling.AnhauenClick();
    // A bream hooked and then lost when the line runs out.
    SetBite(9, 1.0, 100000);
    SelectTackle(kMittlerePose, kMais);
    Angling.BissTimer().SetEnabled(true);
    Angling.AnhauenClick();
    State.gDrill = kSeeHeight;
    ASSERT_TRUE(Clock.AdvanceUntil(
        [&] { return !Dialogs.Captions.empty() && !State.MPanelVisible[kPanelKontrolle]; }, 5000));

    const TFangbuch& book = State.Fangbuch;
    const TFangbuchArt& hecht = book.Arten[kHecht];
    EXPECT_EQ(hecht.Gehakt, 3);
    EXPECT_EQ(hecht.Gelandet, 3);
    EXPECT_EQ(hecht.Mitgenommen, 2);
    EXPECT_EQ(hecht.Reingesetzt, 1);
    EXPECT_EQ(hecht.Koederbox, 0);
    EXPECT_EQ(hecht.RekordGewicht, "1,501 Kg");
    EXPECT_EQ(hecht.RekordDatum, "11.00 Uhr Samstag   1.    Aprilwoche 2001");
    EXPECT_EQ(hecht.ErsterFang, "09.00 Uhr Samstag   1.    Aprilwoche 2001");
    EXPECT_EQ(book.Arten[8].Koederbox, 1);
    EXPECT_EQ(book.Arten[8].RekordGewicht, "0,050 Kg");
    EXPECT_EQ(book.Arten[5], TFangbuchArt{}) << "the carp was never hooked";
    EXPECT_EQ(book.Arten[9].Gehakt, 1);
    EXPECT_EQ(book.Arten[9].Gelandet, 0);
    EXPECT_EQ(book.Arten[9].RekordGewicht, "");
    EXPECT_EQ(book.Verluste[kLeineZuKurz], 1);
    EXPECT_EQ(book.Verluste[kDanebenGehauen], 1);
    EXPECT_EQ(book.Verluste[kHakenZuKlein], 1);
    EXPECT_EQ(book.VerlorenGesamt(), 2) << "the miss had no fish on the line";
    EXPECT_EQ(book.GelandetGesamt(), 4);
    EXPECT_EQ(State.CatchCount(), 2) << "the catch list is as it always was";
}

TEST_F(FangbuchAngelnTest, TheFanfarePlaysUnderTheDialogAfterTheSplashAndOnlyForARecord) {
    // The dialog stays open long enough for the splash to die away.
    Dialogs.WhileOpen = [&] { Clock.Advance(kFanfareVerzoegerung + 50); };
    Landen(kHecht, 1.5, kFangReinsetzen);
    EXPECT_EQ(Sounds.Fanfares, 1);
    EXPECT_EQ(Sounds.Played.back(), kSoundWasser) << "the splash still plays first";
    Landen(kHecht, 1.2, kFangReinsetzen);
    EXPECT_EQ(Sounds.Fanfares, 1);

    // Closed before the splash is over: the fanfare does not follow the player out.
    Dialogs.WhileOpen = [&] { Clock.Advance(kFanfareVerzoegerung / 2); };
    Landen(kHecht, 2.0, kFangReinsetzen);
    EXPECT_TRUE(LetzterWarRekord());
    Dialogs.WhileOpen = nullptr;
    Clock.Advance(5 * kFanfareVerzoegerung);
    EXPECT_EQ(Sounds.Fanfares, 1);
    EXPECT_FALSE(Angling.FanfareTimer().Enabled());
}

} // namespace
} // namespace sq::test
