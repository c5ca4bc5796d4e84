#include "core/angling/TAngling.h"

#include "core/angling/TFischArten.h"
#include "core/common/DataPath.h"
#include "core/common/Random.h"
#include "core/pond/TWeiher.h"

#include <array>
#include <vector>

namespace sq {

namespace {
struct TMeldungen {
    int Code;
    std::vector<const char*> Texte; // equally likely
};

const std::array<TMeldungen, 9>& Meldungen() {
    static const std::array<TMeldungen, 9> table{{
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
        FLeerCaption = m.Texte[static_cast<std::size_t>(n > 1 ? Random(n) : 0)];
    }
    FState.Fangbuch.Verloren(code);
    if (code == kVorfachDurchtrennt)
        FSounds.Play(kSoundSchnurReisst);
    if (code < kKeineKoederfische)
        KoederVerbrauchen(FState.Koeder);
    FState.Pose.Visible = false;
    FState.gbrems = kBremseStart;
    ZeigeFangPanel(false);
    FDrillTimer->SetEnabled(false);
    TeichAnhalten();
    FDialogs.ZeigeLeerForm(FLeerCaption);
    FischZurueck();
    TeichWeiter();
    FWeiher.SetStep(true);
}

TFangAnzeige TAngling::FangZeigen() const {
    const TFischArt& art = FischArten.at(static_cast<std::size_t>(FState.FischArt));
    TFangAnzeige fang;
    fang.Fischname = art.Name;
    fang.BildPfad = ResolveDataPath(FState.ProgPfad, art.Bild);
    fang.Gewicht = WeightText(FState.FischGewicht);
    fang.MitnehmenAktiv = true;
    if (FState.FischGewicht < kKoederfischBis) {
        fang.MitnehmenSichtbar = false;
        fang.KoederboxSichtbar = true;
    } else {
        fang.MitnehmenSichtbar = true;
        fang.KoederboxSichtbar = false;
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
    fang.NeuerRekord = FState.Fangbuch.Gelandet(FState.FischArt, fang.Gewicht, FWeiher.FDateText);
    FSounds.Play(kSoundWasser);
    FFanfareTimer->SetEnabled(fang.NeuerRekord);
    TeichAnhalten();
    const int ergebnis = FDialogs.ZeigeFischForm(fang);
    FFanfareTimer->SetEnabled(false); // a fanfare after the dialog would greet nothing
    if (ergebnis == kFangMitnehmen) {
        FState.Fangbuch.Mitgenommen(FState.FischArt);
        FState.AppendCatch(FWeiher.FDateText, fang.Fischname, fang.Gewicht);
        return;
    }
    if (ergebnis == kFangKoederbox) {
        FState.Fangbuch.InKoederbox(FState.FischArt);
        KoederZufuegen(0);
    } else {
        FState.Fangbuch.Reingesetzt(FState.FischArt);
    }
    FischZurueck();
}

} // namespace sq
