#include "core/savegame/TFangbuchSection.h"

#include "core/angling/TFischArten.h"
#include "core/common/Convert.h"
#include "core/common/Windows1252.h"
#include "core/records/GewichtText.h"
#include "core/savegame/OwnSection.h"
#include "core/savegame/TSaveGameError.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace sq {

namespace {

constexpr const char* kAngeltage = "Angeltage";
constexpr const char* kErloes = "Erloes";
constexpr const char* kVerloren = "Verloren";
constexpr char kTrenner = ';';
constexpr std::size_t kArtFelder = 8;
// A date text of the pond has 42 characters; room to spare, but no novel.
constexpr std::size_t kMaxTextLaenge = 80;

static_assert(TFangbuch::kArtCount == kFischArtCount);

// Characters, not bytes: an umlaut is one character, though two bytes of UTF-8.
std::size_t Utf8Zeichen(std::string_view text) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); i += Utf8CharacterLength(text, i))
        ++zeichen;
    return zeichen;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto at = text.find(kTrenner);
        fields.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        text.remove_prefix(at + 1);
    }
}

// One line of the book as its reader checks the fields; any fault names the file and the line.
class TZeile {
  public:
    explicit TZeile(const TSectionLine& line) : FLine(line) {}

    [[noreturn]] void Fail(const std::string& detail) const { FLine.Fail(detail); }

    std::int32_t Zahl(std::string_view text, const char* was) const {
        const auto value = TryStrToInt(text);
        if (!value || *value < 0)
            Fail(std::string(was) + " " + QuotedLine(text) + " ist keine ganze Zahl von 0 bis 2147483647.");
        return *value;
    }

    std::string Text(std::string_view text, const char* was) const {
        if (Utf8Zeichen(text) > kMaxTextLaenge)
            Fail(std::string(was) + " ist länger als " + std::to_string(kMaxTextLaenge) + " Zeichen.");
        for (char c : text)
            if (static_cast<unsigned char>(c) < 0x20)
                Fail(std::string(was) + " enthält ein Steuerzeichen.");
        if (IniTrim(text).size() != text.size())
            Fail(std::string(was) + " " + QuotedLine(text) + " beginnt oder endet mit Leerraum.");
        return std::string(text);
    }

  private:
    const TSectionLine& FLine;
};

constexpr std::int32_t kTop = 2147483647;

// What the angling cannot have counted is a statistic gone astray, no reason to lose a game: the
// smaller count is raised to the larger, and a row whose record does not go with its counts is
// dropped.
void Mend(TFangbuchArt& art) {
    const std::int64_t verbleib =
        static_cast<std::int64_t>(art.Mitgenommen) + art.Reingesetzt + art.Koederbox;
    art.Gelandet = static_cast<std::int32_t>(
        std::max<std::int64_t>(art.Gelandet, std::min<std::int64_t>(verbleib, kTop)));
    const bool rekord = !art.RekordGewicht.empty() && !art.RekordDatum.empty() && !art.ErsterFang.empty();
    const bool texte = !art.RekordGewicht.empty() || !art.RekordDatum.empty() || !art.ErsterFang.empty();
    if (art.Gelandet == 0 && rekord)
        art.Gelandet = 1; // a record was landed
    art.Gehakt = std::max(art.Gehakt, art.Gelandet);
    if ((art.Gelandet > 0 && !rekord) || (art.Gelandet == 0 && texte))
        art = TFangbuchArt{};
}

TFangbuchArt ReadArt(const TZeile& zeile, std::string_view value) {
    const auto fields = Split(value);
    if (fields.size() != kArtFelder)
        zeile.Fail("Eine Fischart braucht " + std::to_string(kArtFelder) +
                   " durch \";\" getrennte Felder, hier sind es " + std::to_string(fields.size()) + ".");
    TFangbuchArt art;
    art.Gehakt = zeile.Zahl(fields[0], "Gehakt");
    art.Gelandet = zeile.Zahl(fields[1], "Gelandet");
    art.Mitgenommen = zeile.Zahl(fields[2], "Mitgenommen");
    art.Reingesetzt = zeile.Zahl(fields[3], "Zurückgesetzt");
    art.Koederbox = zeile.Zahl(fields[4], "In der Köderbox");
    art.RekordGewicht = zeile.Text(fields[5], "Das Rekordgewicht");
    art.RekordDatum = zeile.Text(fields[6], "Das Datum des Rekords");
    art.ErsterFang = zeile.Text(fields[7], "Das Datum des ersten Fangs");

    // A weight that is no weight is as corrupt as a count that is no number.
    if (!art.RekordGewicht.empty() && !GrammAusGewichtText(art.RekordGewicht))
        zeile.Fail("Das Rekordgewicht " + QuotedLine(art.RekordGewicht) +
                   " ist kein Gewicht wie \"1,234 Kg\".");
    Mend(art);
    return art;
}

std::array<std::int32_t, TFangbuch::kVerlustCodes> ReadVerluste(const TZeile& zeile, std::string_view value) {
    const auto fields = Split(value);
    if (fields.size() != TFangbuch::kVerlustCodes)
        zeile.Fail("Die Verluste brauchen " + std::to_string(TFangbuch::kVerlustCodes) +
                   " durch \";\" getrennte Zahlen, hier sind es " + std::to_string(fields.size()) + ".");
    std::array<std::int32_t, TFangbuch::kVerlustCodes> verluste{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        verluste[i] = zeile.Zahl(fields[i], "Ein Verlust");
    return verluste;
}

std::optional<int> ArtNamed(std::string_view name) {
    for (int art = 0; art < kFischArtCount; ++art)
        if (IniSameName(name, FischArten[static_cast<std::size_t>(art)].Name))
            return art;
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += kTrenner;
        text += fields[i];
    }
    return text;
}

} // namespace

TFangbuch TFangbuchSection::ReadFrom(const TIniModel& ini, const std::string& fileName) {
    // We keep it in one of these while we check its sanity; the caller installs it with the rest.
    // A file saved before there was a book has no section and gives the empty book.
    TFangbuch book;
    constexpr std::size_t kKeys = 3 + kFischArtCount;
    std::bitset<kKeys> seen;
    const std::string label = std::string("Abschnitt [") + kSection + "]";
    ReadOwnSection(ini, kSection, label, fileName, [&](const TSectionLine& line) {
        const TZeile zeile(line);
        const auto entry = line.KeyAndValue();
        if (!entry)
            zeile.Fail(QuotedLine(line.Text()) + " ist keine Zeile der Form Name=Wert.");
        const auto [key, value] = *entry;
        std::size_t slot = 0;
        if (IniSameName(key, kAngeltage)) {
            slot = 0;
            book.Angeltage = zeile.Zahl(value, "Die Zahl der Angeltage");
        } else if (IniSameName(key, kErloes)) {
            slot = 1;
            book.Erloes = zeile.Zahl(value, "Der Erlös");
        } else if (IniSameName(key, kVerloren)) {
            slot = 2;
            book.Verluste = ReadVerluste(zeile, value);
        } else if (const auto art = ArtNamed(key)) {
            slot = 3 + static_cast<std::size_t>(*art);
            book.Arten[static_cast<std::size_t>(*art)] = ReadArt(zeile, value);
        } else {
            zeile.Fail("Der Eintrag " + QuotedLine(key) + " gehört nicht ins Fangbuch.");
        }
        if (seen.test(slot))
            zeile.Fail("Der Eintrag " + QuotedLine(key) + " steht doppelt im Fangbuch.");
        seen.set(slot);
    });
    return book;
}

TStringList TFangbuchSection::Body(const TFangbuch& book) {
    TStringList body;
    body.push_back(std::string(kAngeltage) + "=" + std::to_string(book.Angeltage));
    body.push_back(std::string(kErloes) + "=" + std::to_string(book.Erloes));
    std::vector<std::string> verluste;
    for (std::int32_t v : book.Verluste)
        verluste.push_back(std::to_string(v));
    body.push_back(std::string(kVerloren) + "=" + Joined(verluste));
    for (std::size_t i = 0; i < book.Arten.size(); ++i) {
        const TFangbuchArt& a = book.Arten[i];
        body.push_back(std::string(FischArten[i].Name) + "=" +
                       Joined({std::to_string(a.Gehakt), std::to_string(a.Gelandet),
                               std::to_string(a.Mitgenommen), std::to_string(a.Reingesetzt),
                               std::to_string(a.Koederbox), a.RekordGewicht, a.RekordDatum, a.ErsterFang}));
    }
    return body;
}

void TFangbuchSection::WriteTo(TIniModel& ini, const TFangbuch& book) {
    // An empty book writes nothing, so a game without a catch keeps the settings file it always had.
    WriteOwnSection(ini, kSection, book == TFangbuch{} ? std::nullopt : std::optional(Body(book)));
}

} // namespace sq
