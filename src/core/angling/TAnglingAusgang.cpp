/*
 * Ends a fight one way or the other. FischVerloren picks a message for the loss, shows the escape
 * dialog and returns the fish to the pond; Landen shows the catch and books what the player
 * decides. Both switch the fight off and stop the pond before opening their dialog, because timers
 * keep running beneath it. The record book in TGameState hears of both outcomes.
 */
#include "core/angling/TAngling.h"

#include "core/angling/TFischArten.h"
#include "core/common/DataPath.h"
#include "core/common/Random.h"
#include "core/common/Translatable.h"
#include "core/pond/TWeiher.h"

#include <array>
#include <vector>

namespace sq {

namespace {
struct TMeldungen {
    int Code;
    std::vector<const char*> Texte; // equally likely
};

// Built on the first call and kept. The macro only marks the texts for translation, so the strings
// stay German here. A row needs at least one text, since FischVerloren reads index 0 even when
// there is no choice.
const std::array<TMeldungen, 9>& Meldungen() {
    static const std::array<TMeldungen, 9> table{{
        {kLeineZuKurz, {QT_TRANSLATE_NOOP("sq::Kern", "Die Leine war zu kurz!")}},
        {kHaengerImWasser,
         {QT_TRANSLATE_NOOP("sq::Kern", "Hier liegt was im Wasser!"),
          QT_TRANSLATE_NOOP("sq::Kern", "Sch... Seerosen!")}},
        {kFreigekaempft,
         {QT_TRANSLATE_NOOP("sq::Kern", "Der Fisch hat sich freigekämpft!"),
          QT_TRANSLATE_NOOP("sq::Kern", "Der Haken saß nicht richtig!"),
          QT_TRANSLATE_NOOP("sq::Kern", "Den hat er wieder ausgespuckt!")}},
        {kDanebenGehauen,
         {QT_TRANSLATE_NOOP("sq::Kern", "Das war wohl nichts!"),
          QT_TRANSLATE_NOOP("sq::Kern", "Der hat nicht gesessen!"),
          QT_TRANSLATE_NOOP("sq::Kern", "Ein bißchen zu früh!"),
          QT_TRANSLATE_NOOP("sq::Kern", "Das war wohl etwas zu spät!")}},
        {kVorfachDurchtrennt, {QT_TRANSLATE_NOOP("sq::Kern", "Der Hecht hat das Vorfach durchtrennt!")}},
        {kHakenZuKlein, {QT_TRANSLATE_NOOP("sq::Kern", "Der Haken war zu klein!")}},
        {kBremseZuFest, {QT_TRANSLATE_NOOP("sq::Kern", "Die Bremse ist zu fest!")}},
        {kHakenZuGross, {QT_TRANSLATE_NOOP("sq::Kern", "Der Haken war wohl zu groß!")}},
        {kKeineKoederfische, {QT_TRANSLATE_NOOP("sq::Kern", "Keine Köderfische mehr!")}},
    }};
    return table;
}

constexpr double kKoederfischBis = 0.1; // kilograms: smaller fish may go into the bait box
constexpr double kSchonmassBis = 0.3;   // kilograms: noble fish below may not be kept
} // namespace

void TAngling::FischVerloren(int code) {
    for (const TMeldungen& m : Meldungen()) {
        if (m.Code != code)
            continue;
        const auto n = static_cast<std::int32_t>(m.Texte.size());
        // With three texts Random(3) gives 0, 1 or 2; a single text is taken without drawing a
        // number. A code missing from the table leaves the previous caption in place.
        FLeerCaption = m.Texte[static_cast<std::size_t>(n > 1 ? Random(n) : 0)];
    }
    FState.Fangbuch.Verloren(code);
    if (code == kVorfachDurchtrennt)
        FSounds.Play(kSoundSchnurReisst);
    // This relies on the numeric order of the TVerlust codes: from kKeineKoederfische upwards no
    // bait is used up.
    if (code < kKeineKoederfische)
        KoederVerbrauchen(FState.Koeder);
    FState.Pose.Visible = false;
    FState.gbrems = kBremseStart;
    ZeigeFangPanel(false);
    FDrillTimer->SetEnabled(false);
    TeichAnhalten();
    FDialogs.ZeigeLeerForm(FLeerCaption);
    // The fish goes back with the kind and age of its bite, before the pond gets its step period
    // again.
    FischZurueck();
    TeichWeiter();
    FWeiher.SetStep(true);
}

TFangAnzeige TAngling::FangZeigen() const {
    // An invalid FischArt makes at() throw instead of reading outside the table.
    const TFischArt& art = FischArten.at(static_cast<std::size_t>(FState.FischArt));
    TFangAnzeige fang;
    fang.Fischname = art.Name;
    fang.BildPfad = ResolveDataPath(FState.ProgPfad, art.Bild);
    fang.Gewicht = WeightText(FState.FischGewicht);
    fang.Gramm = WeightGrams(FState.FischGewicht);
    fang.MitnehmenAktiv = true;
    if (FState.FischGewicht < kKoederfischBis) {
        fang.MitnehmenSichtbar = false;
        fang.KoederboxSichtbar = true;
    } else {
        fang.MitnehmenSichtbar = true;
        fang.KoederboxSichtbar = false;
        // A noble fish of 0.2 kg shows the keep button disabled, one of 0.3 kg may be kept. Under
        // 0.1 kg the bait box replaces the button for any species.
        if (FState.FischGewicht < kSchonmassBis && art.Edelfisch)
            fang.MitnehmenAktiv = false;
    }
    return fang;
}

void TAngling::Landen() {
    KoederVerbrauchen(FState.Koeder);
    FDrillTimer->SetEnabled(false);
    FState.Pose.Visible = false;
    ZeigeFangPanel(false);
    TeichWeiter();
    TFangAnzeige fang = FangZeigen();
    // Must come before the dialog, which shows whether this landing set a record; FangZeigen
    // leaves that flag false.
    fang.NeuerRekord = FState.Fangbuch.Gelandet(FState.FischArt, fang.Gewicht, FWeiher.FDateText);
    FSounds.Play(kSoundWasser);
    FFanfareTimer->SetEnabled(fang.NeuerRekord);
    TeichAnhalten();
    const int ergebnis = FDialogs.ZeigeFischForm(fang);
    FFanfareTimer->SetEnabled(false); // a fanfare after the dialog would greet nothing
    if (ergebnis == kFangMitnehmen) {
        FState.Fangbuch.Mitgenommen(FState.FischArt);
        FState.AppendCatch(FWeiher.FDateText, fang.Fischname, fang.Gewicht);
        // A kept fish leaves here, so it is not added to the pond again.
        return;
    }
    if (ergebnis == kFangKoederbox) {
        FState.Fangbuch.InKoederbox(FState.FischArt);
        KoederZufuegen(0);
    } else {
        // Any result other than keep or bait box counts as putting the fish back.
        FState.Fangbuch.Reingesetzt(FState.FischArt);
    }
    FischZurueck();
}

} // namespace sq
