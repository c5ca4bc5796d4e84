/*
 * Checks how an attempt ends, with the fish lost or landed. The loss tests hand outcome codes
 * straight to FischVerloren, or reach that end through PoseClick with no bait fish in stock, and
 * then read the message, bait, timers, panels and pond. The landing tests go through Landen with
 * the dialog's answer set beforehand. Both ends rebuild a returned fish from the bite kind and age
 * held in Weiher, so those two fields must be set before the call.
 */
#include "AnglingFixture.h"

#include <map>
#include <set>

namespace sq::test {
namespace {

// The texts drawn are compared as a set, so an unlisted text fails just like one that never turns
// up. With four evenly drawn texts, 60 draws miss one about once in eight million runs.
TEST_F(AnglingTest, EachCodeShowsOnlyItsOwnMessages) {
    const std::map<int, std::set<std::string>> messages{
        {kLeineZuKurz, {"Die Leine war zu kurz!"}},
        {kHaengerImWasser, {"Hier liegt was im Wasser!", "Sch... Seerosen!"}},
        {kFreigekaempft,
         {"Der Fisch hat sich freigekämpft!", "Der Haken saß nicht richtig!",
          "Den hat er wieder ausgespuckt!"}},
        {kDanebenGehauen,
         {"Das war wohl nichts!", "Der hat nicht gesessen!", "Ein bißchen zu früh!",
          "Das war wohl etwas zu spät!"}},
        {kVorfachDurchtrennt, {"Der Hecht hat das Vorfach durchtrennt!"}},
        {kHakenZuKlein, {"Der Haken war zu klein!"}},
        {kBremseZuFest, {"Die Bremse ist zu fest!"}},
        {kHakenZuGross, {"Der Haken war wohl zu groß!"}},
        {kKeineKoederfische, {"Keine Köderfische mehr!"}},
    };
    // Nine codes times 60 calls make 540 losses, so the stock has to be large enough not to run
    // out on the way.
    State.KoederVorrat[6] = "100000";
    for (const auto& [code, texts] : messages) {
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            Angling.FischVerloren(code);
            seen.insert(Dialogs.Captions.back());
            EXPECT_EQ(Angling.LeerCaption(), Dialogs.Captions.back());
        }
        EXPECT_EQ(seen, texts) << code;
    }
}

// One outcome has to undo the whole fight, whatever its code. Bait and the cut sound are the two
// things that differ between the cases: running out of bait fish costs no bait, and the severed
// leader alone makes the sound.
TEST_F(AnglingTest, OutcomePutsTheAnglingToRest) {
    struct Case {
        int code;
        int baitUsed;
        int cutSounds;
    };
    for (const Case& c :
         {Case{kLeineZuKurz, 1, 0}, Case{kVorfachDurchtrennt, 1, 1}, Case{kBremseZuFest, 1, 0},
          Case{kHakenZuGross, 1, 0}, Case{kKeineKoederfische, 0, 0}}) {
        // Each value starts away from the one expected afterwards, for example a brake of 16
        // against 10, so a reset that is skipped shows up in every pass.
        State.KoederVorrat[6] = "10";
        State.Pose.Visible = true;
        State.gbrems = 16;
        State.MPanelVisible[0] = false;
        State.MPanelVisible[2] = true;
        Angling.DrillTimer().SetEnabled(true);
        Weiher.SetStep(false);
        Weiher.FFishList.clear();
        Weiher.FBiteKind = 1;
        Weiher.FBiteAge = 777;
        // Both records grow from call to call and would carry the previous case's entries into the
        // exact comparisons.
        Sounds.Played.clear();
        Dialogs.IntervalWhileOpen.clear();

        Angling.FischVerloren(c.code);
        EXPECT_EQ(State.BaitCount(6), 10 - c.baitUsed) << c.code;
        EXPECT_EQ(Sounds.Count(kSoundSchnurReisst), c.cutSounds) << c.code;
        EXPECT_FALSE(State.Pose.Visible) << c.code;
        EXPECT_EQ(State.gbrems, 10) << c.code;
        EXPECT_TRUE(State.MPanelVisible[0]) << c.code;
        EXPECT_FALSE(State.MPanelVisible[2]) << c.code;
        EXPECT_FALSE(Angling.DrillTimer().Enabled()) << c.code;
        // A single entry means that one dialog opened. The interval noted under it is 0, and the
        // step interval must be back at 500 once it closes.
        EXPECT_EQ(Dialogs.IntervalWhileOpen, std::vector<int>{0}) << c.code;
        // The returned fish carries the bite's own data: 777 is FBiteAge and the 1 after the
        // underscore is FBiteKind.
        EXPECT_EQ(Weiher.FFishList.ToLines(), TStringList{"69-79+777_1#0"}) << c.code;
        EXPECT_EQ(Weiher.StepInterval(), 500) << c.code;
        EXPECT_TRUE(Weiher.Step()) << c.code;
    }
}

TEST_F(AnglingTest, EscapeCaptionStartsPlainAndTakesTheMessage) {
    EXPECT_EQ(Angling.LeerCaption(), "Fisch ist entwischt !");
    State.KoederVorrat[0] = "0";
    Angling.PoseClick(2);
    EXPECT_EQ(Angling.LeerCaption(), "Keine Köderfische mehr!");
    EXPECT_EQ(Dialogs.Captions, std::vector<std::string>{"Keine Köderfische mehr!"});
}

TEST_F(AnglingTest, TimersUnderTheEscapeDialog) {
    // Code 11 can come during a bite: the bite goes on ticking, the pond stands still.
    SelectTackle(1, 4);
    State.KoederVorrat[0] = "0";
    SetBite(5, 1.0, 600000);
    // With 0 here the fish does not let go by itself, so the bite is still running when the dialog
    // opens.
    State.BissAbbruch = 0;
    Angling.BissStarten();
    Weiher.SetStep(true);
    Weiher.FFishList = {"10-10+100_0#2"};
    const std::int32_t minutes = Weiher.FMinutes;
    int ticksWhileOpen = 0;
    // Runs while the dialog is open. A Karpfen of 1 kg bites every 105 ms, so 5000 ms hold 47 bite
    // ticks.
    Dialogs.WhileOpen = [&] {
        const TPoseState vorher = State.Pose;
        Clock.Advance(5000);
        // Holds the float's net shift, across plus down, so anything above 0 proves that the bite
        // went on.
        ticksWhileOpen = std::abs(State.Pose.Left - vorher.Left) + std::abs(State.Pose.Top - vorher.Top);
    };
    Angling.PoseClick(2);
    EXPECT_GT(ticksWhileOpen, 0);
    EXPECT_EQ(Weiher.FMinutes, minutes);
}

TEST_F(AnglingTest, CatchDialogButtonsByWeightAndNobleSpecies) {
    struct Case {
        int art;
        double kg;
        bool keepShown, keepEnabled, baitBox;
    };
    // Keeping is offered from 0.1 kg and the bait box below it, so one of the two is shown in each
    // row. The size limit greys out keeping without hiding it: species 5 is refused at 0.2999 and
    // allowed at 0.3, while species 2 may be kept at 0.25.
    const Case cases[] = {
        {8, 0.099, false, true, true}, {8, 0.1, true, true, false},  {1, 0.25, true, false, false},
        {2, 0.25, true, true, false},  {5, 0.3, true, true, false},  {5, 0.2999, true, false, false},
        {5, 0.099, false, true, true}, // a tiny noble fish may still become a bait fish
        {0, 0.0, false, true, true},   {9, 12.0, true, true, false},
    };
    for (const Case& c : cases) {
        State.FischArt = c.art;
        State.FischGewicht = c.kg;
        const TFangAnzeige fang = Angling.FangZeigen();
        EXPECT_EQ(fang.MitnehmenSichtbar, c.keepShown) << c.art << " " << c.kg;
        EXPECT_EQ(fang.MitnehmenAktiv, c.keepEnabled) << c.art << " " << c.kg;
        EXPECT_EQ(fang.KoederboxSichtbar, c.baitBox) << c.art << " " << c.kg;
        EXPECT_EQ(fang.Fischname, FischArten[c.art].Name);
    }
}

TEST_F(AnglingTest, CatchDialogShowsNameWeightAndPicture) {
    State.ProgPfad = "/nonexistent/sumpfquell/";
    State.FischArt = 3;
    State.FischGewicht = 1.2344;
    const TFangAnzeige fang = Angling.FangZeigen();
    EXPECT_EQ(fang.Fischname, "Kaulbarsch");
    EXPECT_EQ(fang.Gewicht, "1,234 Kg");
    EXPECT_EQ(fang.Gramm, 1234) << "the same weight in grams, for the English form";
    EXPECT_NE(fang.BildPfad.find("kbarsch.bmp"), std::string::npos);
    // With a start position of 0, rfind can match at the front alone, so this tests that the path
    // begins with ProgPfad.
    EXPECT_EQ(fang.BildPfad.rfind("/nonexistent/sumpfquell/", 0), 0u);
}

class LandenTest : public AnglingTest {
  protected:
    // Lands a 1.5 kg Karpfen with the given answer. The answer, the bite data and the date must be
    // in place before Landen, which uses them while it runs.
    void Land(int answer) {
        Dialogs.CatchAnswer = answer;
        State.FischArt = 5;
        State.FischGewicht = 1.5;
        Weiher.FBiteKind = 0;
        Weiher.FBiteAge = 730000;
        Weiher.FDateText = "10.15 Uhr Samstag     1.   Aprilwoche 2005";
        State.Pose.Visible = true;
        State.MPanelVisible[0] = false;
        State.MPanelVisible[2] = true;
        State.gbrems = 14;
        Angling.DrillTimer().SetEnabled(true);
        Angling.Landen();
    }
};

TEST_F(LandenTest, KeepAppendsExactlyThreeLines) {
    Land(kFangMitnehmen);
    EXPECT_EQ(State.Fangliste,
              (TStringList{"10.15 Uhr Samstag     1.   Aprilwoche 2005", "Karpfen", "1,500 Kg"}));
    EXPECT_TRUE(Weiher.FFishList.empty());
    EXPECT_EQ(State.BaitCount(6), 998);
    EXPECT_EQ(Sounds.Played, std::vector<unsigned>{kSoundWasser});
    EXPECT_EQ(Dialogs.IntervalWhileOpen, std::vector<int>{0});
    EXPECT_FALSE(State.Pose.Visible);
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    EXPECT_TRUE(State.MPanelVisible[0]);
    EXPECT_FALSE(State.MPanelVisible[2]);
    EXPECT_EQ(State.gbrems, 14); // the landing leaves the brake alone
}

TEST_F(LandenTest, ReleaseAndBaitBoxPutTheFishBack) {
    Land(kFangReinsetzen);
    EXPECT_TRUE(State.Fangliste.empty());
    EXPECT_EQ(Weiher.FFishList.ToLines(), TStringList{"69-79+730000_0#0"});
    EXPECT_EQ(State.BaitCount(0), 0);

    // Without this the second fish would add another line and hide whether the bait box puts its
    // own fish back.
    Weiher.FFishList.clear();
    Land(kFangKoederbox);
    EXPECT_TRUE(State.Fangliste.empty());
    EXPECT_EQ(Weiher.FFishList.ToLines(), TStringList{"69-79+730000_0#0"});
    EXPECT_EQ(State.BaitCount(0), 1);
    EXPECT_TRUE(State.K[0].Enabled); // even on the light float
}

// The kept fish leaves the pond empty, but its bite kind and age stay in Weiher. The miss that
// follows builds a fish from them, while the catch list stays at one.
TEST_F(LandenTest, MissAfterAKeptFishPutsItsTwinBack) {
    Land(kFangMitnehmen);
    Angling.AnhauenClick();
    EXPECT_EQ(Weiher.FFishList.ToLines(), TStringList{"69-79+730000_0#0"});
    EXPECT_EQ(State.CatchCount(), 1);
}

} // namespace
} // namespace sq::test
