/*
 * Keeps the angler's tallies per species, per loss code and for the whole game. Events raise a
 * counter or the sales money, behind a range check where they carry an index; a landing also
 * compares weight texts in grams and may replace the record. Totals are summed from the counters
 * on request, not stored.
 */
#include "core/records/TFangbuch.h"

#include "core/records/GewichtText.h"

#include <limits>

namespace sq {

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

void Count(std::int32_t& counter) {
    if (counter < kTop)
        ++counter;
}

std::int32_t SaturatedSum(std::int64_t sum) {
    return sum > kTop ? kTop : static_cast<std::int32_t>(sum);
}

} // namespace

void TFangbuch::Gehakt(int art) {
    if (art >= 0 && art < kArtCount)
        Count(Arten[static_cast<std::size_t>(art)].Gehakt);
}

bool TFangbuch::WaereRekord(int art, const std::string& gewichtText) const {
    if (art < 0 || art >= kArtCount)
        return false;
    const auto gramm = GrammAusGewichtText(gewichtText);
    if (!gramm)
        return false;
    const TFangbuchArt& a = Arten[static_cast<std::size_t>(art)];
    // An empty or unreadable record text gives no grams, so the first readable weight wins.
    // Against a record of "1,234 Kg", 1235 grams win and 1234 do not.
    const auto rekord = GrammAusGewichtText(a.RekordGewicht);
    return !rekord || *gramm > *rekord;
}

bool TFangbuch::Gelandet(int art, const std::string& gewichtText, const std::string& datum) {
    if (art < 0 || art >= kArtCount)
        return false;
    TFangbuchArt& a = Arten[static_cast<std::size_t>(art)];
    // The count and the first date come before the weight is judged, so a fish whose weight text
    // can't be read still counts as landed.
    Count(a.Gelandet);
    if (a.ErsterFang.empty())
        a.ErsterFang = datum;
    if (!WaereRekord(art, gewichtText))
        return false;
    a.RekordGewicht = gewichtText;
    a.RekordDatum = datum;
    return true;
}

void TFangbuch::Mitgenommen(int art) {
    if (art >= 0 && art < kArtCount)
        Count(Arten[static_cast<std::size_t>(art)].Mitgenommen);
}

void TFangbuch::Reingesetzt(int art) {
    if (art >= 0 && art < kArtCount)
        Count(Arten[static_cast<std::size_t>(art)].Reingesetzt);
}

void TFangbuch::InKoederbox(int art) {
    if (art >= 0 && art < kArtCount)
        Count(Arten[static_cast<std::size_t>(art)].Koederbox);
}

void TFangbuch::Verloren(int code) {
    if (code >= 0 && code < kVerlustCodes)
        Count(Verluste[static_cast<std::size_t>(code)]);
}

void TFangbuch::Verkauft(std::int32_t erloes) {
    if (erloes <= 0)
        return;
    // Both amounts fit 32 bits, so their 64-bit sum can't overflow before it is capped.
    Erloes = SaturatedSum(static_cast<std::int64_t>(Erloes) + erloes);
}

void TFangbuch::TagBegonnen() {
    Count(Angeltage);
}

std::int32_t TFangbuch::GelandetGesamt() const {
    std::int64_t sum = 0;
    for (const TFangbuchArt& a : Arten)
        sum += a.Gelandet;
    return SaturatedSum(sum);
}

bool TFangbuch::VerliertFisch(int code) {
    // The unnamed codes 8 to 10 pass as lost fish too.
    return code >= 0 && code < kVerlustCodes && code != kDanebenGehauen && code != kKeineKoederfische;
}

std::int32_t TFangbuch::VerlorenGesamt() const {
    std::int64_t sum = 0;
    for (int code = 0; code < kVerlustCodes; ++code)
        if (VerliertFisch(code))
            sum += Verluste[static_cast<std::size_t>(code)];
    return SaturatedSum(sum);
}

} // namespace sq
