/*
 * Turns the record book's counters into rows ready for display, one list for the species and one
 * for the lost catches, and shortens the date texts for narrow columns. The row builders only read
 * the book and return fresh copies. FangbuchZeilen passes its dates through KurzesDatum, whose
 * single spaces DatumInZweiZeilen needs to count words.
 */
#include "core/game/TFangbuchTabelle.h"

#include "core/angling/TAngling.h"
#include "core/angling/TFischArten.h"
#include "core/common/Translatable.h"

#include <algorithm>
#include <string_view>

namespace sq {

namespace {
struct TVerlustName {
    int Code;
    const char* Text;
};
// The order here is the order of the rows. Each code also indexes TFangbuch::Verluste, so a new
// entry needs a counter there.
constexpr TVerlustName kVerlustNamen[] = {
    {kLeineZuKurz, QT_TRANSLATE_NOOP("sq::Kern", "Leine zu kurz")},
    {kHaengerImWasser, QT_TRANSLATE_NOOP("sq::Kern", "Hänger")},
    {kFreigekaempft, QT_TRANSLATE_NOOP("sq::Kern", "Freigekämpft")},
    {kDanebenGehauen, QT_TRANSLATE_NOOP("sq::Kern", "Daneben gehauen")},
    {kVorfachDurchtrennt, QT_TRANSLATE_NOOP("sq::Kern", "Vorfach durch")},
    {kHakenZuKlein, QT_TRANSLATE_NOOP("sq::Kern", "Haken zu klein")},
    {kBremseZuFest, QT_TRANSLATE_NOOP("sq::Kern", "Bremse zu fest")},
    {kHakenZuGross, QT_TRANSLATE_NOOP("sq::Kern", "Haken zu groß")},
    {kKeineKoederfische, QT_TRANSLATE_NOOP("sq::Kern", "Keine Köderfische")},
};
} // namespace

std::string KurzesDatum(const std::string& dateText) {
    std::string kurz;
    // A space is kept only after a non-space, which drops leading ones and leaves at most one at
    // the end to remove.
    for (char c : dateText)
        if (c != ' ' || (!kurz.empty() && kurz.back() != ' '))
            kurz += c;
    if (!kurz.empty() && kurz.back() == ' ')
        kurz.pop_back();
    return kurz;
}

std::pair<std::string, std::string> DatumInZweiZeilen(const std::string& kurzesDatum) {
    constexpr int kWorteOben = 3; // "14.35", "Uhr", "Samstag"
    std::size_t at = 0;
    for (int wort = 0; wort < kWorteOben && at != std::string::npos; ++wort) {
        at = kurzesDatum.find(' ', at);
        // Steps past the first two spaces but stays on the third, which is the cut. In "14.35 Uhr
        // Samstag 1. Aprilwoche 2001" the spaces are at 5, 9 and 17, so the second line starts at
        // 18.
        if (at != std::string::npos && wort + 1 < kWorteOben)
            ++at;
    }
    // Three words or fewer have no third space and stay whole on the first line.
    if (at == std::string::npos)
        return {kurzesDatum, ""};
    return {kurzesDatum.substr(0, at), kurzesDatum.substr(at + 1)};
}

std::vector<TFangbuchZeile> FangbuchZeilen(const TFangbuch& book) {
    std::vector<TFangbuchZeile> zeilen;
    for (int art = 0; art < kFischArtCount; ++art) {
        const TFischArt& fisch = FischArten[static_cast<std::size_t>(art)];
        const TFangbuchArt& a = book.Arten[static_cast<std::size_t>(art)];
        TFangbuchZeile z;
        // Keeps the species index, which the row's position no longer gives after sorting.
        z.Art = art;
        z.Name = fisch.Name;
        z.Bild = fisch.Bild;
        z.Gehakt = a.Gehakt;
        z.Gelandet = a.Gelandet;
        z.Mitgenommen = a.Mitgenommen;
        z.Reingesetzt = a.Reingesetzt;
        z.Koederbox = a.Koederbox;
        z.Rekord = a.RekordGewicht;
        z.RekordDatum = KurzesDatum(a.RekordDatum);
        z.ErsterFang = KurzesDatum(a.ErsterFang);
        zeilen.push_back(std::move(z));
    }
    // Compares bytes, not German alphabetical order, so a name starting with an umlaut would come
    // after Z. Equal names keep their table order.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const TFangbuchZeile& a, const TFangbuchZeile& b) { return a.Name < b.Name; });
    return zeilen;
}

std::vector<TVerlustZeile> FangbuchVerluste(const TFangbuch& book) {
    std::vector<TVerlustZeile> zeilen;
    // Outcomes that never happened are listed too, with a count of 0.
    for (const TVerlustName& v : kVerlustNamen)
        zeilen.push_back({v.Code, v.Text, book.Verluste[static_cast<std::size_t>(v.Code)],
                          TFangbuch::VerliertFisch(v.Code)});
    return zeilen;
}

} // namespace sq
