#include "core/records/TFangbuch.h"

#include "core/common/Convert.h"
#include <charconv>
#include <limits>

namespace sq {

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::string_view kKg = " Kg";

void Count(std::int32_t& counter) {
    if (counter < kTop)
        ++counter;
}

std::int32_t SaturatedSum(std::int64_t sum) {
    return sum > kTop ? kTop : static_cast<std::int32_t>(sum);
}

} // namespace

std::optional<std::int32_t> FangbuchGramm(std::string_view gewichtText) {
    if (!gewichtText.ends_with(kKg))
        return std::nullopt;
    gewichtText.remove_suffix(kKg.size());
    const auto comma = gewichtText.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::string_view kilo = gewichtText.substr(0, comma);
    const std::string_view gramm = gewichtText.substr(comma + 1);
    if (!AllDigits(kilo) || gramm.size() != 3 || !AllDigits(gramm))
        return std::nullopt;
    std::int64_t kg = 0;
    const auto [ptr, ec] = std::from_chars(kilo.data(), kilo.data() + kilo.size(), kg);
    if (ec != std::errc() || ptr != kilo.data() + kilo.size())
        return std::nullopt;
    const std::int64_t total = kg * 1000 + (gramm[0] - '0') * 100 + (gramm[1] - '0') * 10 + (gramm[2] - '0');
    if (total > kTop)
        return std::nullopt;
    return static_cast<std::int32_t>(total);
}

void TFangbuch::Gehakt(int art) {
    if (art >= 0 && art < kArtCount)
        Count(Arten[static_cast<std::size_t>(art)].Gehakt);
}

bool TFangbuch::WaereRekord(int art, const std::string& gewichtText) const {
    if (art < 0 || art >= kArtCount)
        return false;
    const auto gramm = FangbuchGramm(gewichtText);
    if (!gramm)
        return false;
    const TFangbuchArt& a = Arten[static_cast<std::size_t>(art)];
    const auto rekord = FangbuchGramm(a.RekordGewicht);
    return !rekord || *gramm > *rekord;
}

bool TFangbuch::Gelandet(int art, const std::string& gewichtText, const std::string& datum) {
    if (art < 0 || art >= kArtCount)
        return false;
    TFangbuchArt& a = Arten[static_cast<std::size_t>(art)];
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
    constexpr int kDaneben = 3;
    constexpr int kKeineKoederfische = 11;
    return code >= 0 && code < kVerlustCodes && code != kDaneben && code != kKeineKoederfische;
}

std::int32_t TFangbuch::VerlorenGesamt() const {
    std::int64_t sum = 0;
    for (int code = 0; code < kVerlustCodes; ++code)
        if (VerliertFisch(code))
            sum += Verluste[static_cast<std::size_t>(code)];
    return SaturatedSum(sum);
}

} // namespace sq
