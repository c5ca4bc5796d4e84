/*
 * Turns the record book into the lines of one settings section and back. Reading takes one section
 * line at a time: it checks the fields, files the value under the slot of its key and evens out
 * species counts that contradict each other. Writing builds the lines in a fixed order and hands
 * them over to replace the section. Both directions depend on the same key names, separator and
 * field order, so a change on one side needs the same change on the other.
 */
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
// The same character opens a comment line in the settings file, but only as the first character of
// a line. Here it stands behind "name=", so the two never meet.
constexpr char kTrenner = ';';
// Five counts and three texts. ReadArt's field indices and the list joined in Body have to match
// this number.
constexpr std::size_t kArtFelder = 8;
// A date text of the pond has 42 characters; room to spare, but no novel.
constexpr std::size_t kMaxTextLaenge = 80;

// A species' index is used both in FischArten and in the book's Arten, so the two counts must
// agree.
static_assert(TFangbuch::kArtCount == kFischArtCount);

// Characters, not bytes: an umlaut is one character, though two bytes of UTF-8.
std::size_t Utf8Zeichen(std::string_view text) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); i += Utf8CharacterLength(text, i))
        ++zeichen;
    return zeichen;
}

// Keeps empty fields, so the number of fields is the number of separators plus one: "4;;7" gives
// "4", "" and "7", and an empty text gives one empty field. The views point into the caller's text
// and are good only as long as that is.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto at = text.find(kTrenner);
        fields.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        // After a separator at the very end the text is now empty, and the next round adds the
        // last, empty field: "5;" gives "5" and "".
        text.remove_prefix(at + 1);
    }
}

// One line of the book as its reader checks the fields; any fault names the file and the line.
class TZeile {
  public:
    explicit TZeile(const TSectionLine& line) : FLine(line) {}

    // Does not return, so the checks below may go on to use a value without an else branch.
    [[noreturn]] void Fail(const TMeldung& detail) const { FLine.Fail(detail); }

    // A negative number gets the same message as a text that is no number. The name in was is
    // itself a translatable text, set into the message.
    std::int32_t Zahl(std::string_view text, const char* was) const {
        const auto value = TryStrToInt(text);
        if (!value || *value < 0)
            Fail(TMeldung::Text(
                QT_TRANSLATE_NOOP("sq::Kern", "%1 %2 ist keine ganze Zahl von 0 bis 2147483647."),
                {TMeldung::Text(was), TMeldung::Wortlaut(QuotedLine(text))}));
        return *value;
    }

    // An empty text passes, as a species without a record has all three of its texts empty. The
    // length counts characters, not bytes.
    std::string Text(std::string_view text, const char* was) const {
        if (Utf8Zeichen(text) > kMaxTextLaenge)
            Fail(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 ist länger als %2 Zeichen."),
                                {TMeldung::Text(was), TMeldung::Wortlaut(std::to_string(kMaxTextLaenge))}));
        // Where char is signed, the bytes of an umlaut are negative; without the cast they would
        // pass for control characters.
        for (char c : text)
            if (static_cast<unsigned char>(c) < 0x20)
                Fail(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 enthält ein Steuerzeichen."),
                                    {TMeldung::Text(was)}));
        // A tab has already been refused as a control character, so only blanks at either end get
        // as far as this.
        if (IniTrim(text).size() != text.size())
            Fail(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 %2 beginnt oder endet mit Leerraum."),
                                {TMeldung::Text(was), TMeldung::Wortlaut(QuotedLine(text))}));
        return std::string(text);
    }

  private:
    // Only a reference: a TZeile must not outlive the section line it was made from, so ReadFrom
    // makes a new one for each line.
    const TSectionLine& FLine;
};

constexpr std::int32_t kTop = 2147483647;

// What the angling cannot have counted is a statistic gone astray, no reason to lose a game: the
// smaller count is raised to the larger, and a row whose record does not go with its counts is
// dropped.
void Mend(TFangbuchArt& art) {
    // Three counts of up to 2147483647 each do not fit 32 bits, so the sum is taken in 64.
    const std::int64_t verbleib =
        static_cast<std::int64_t>(art.Mitgenommen) + art.Reingesetzt + art.Koederbox;
    // With 3 kept, 2 released and 1 in the bait box, a landed count of 4 becomes 6. The sum is
    // capped at kTop so that the cast back cannot overflow.
    art.Gelandet = static_cast<std::int32_t>(
        std::max<std::int64_t>(art.Gelandet, std::min<std::int64_t>(verbleib, kTop)));
    // A record counts only with all three texts; texte is true as soon as one of them is there.
    const bool rekord = !art.RekordGewicht.empty() && !art.RekordDatum.empty() && !art.ErsterFang.empty();
    const bool texte = !art.RekordGewicht.empty() || !art.RekordDatum.empty() || !art.ErsterFang.empty();
    if (art.Gelandet == 0 && rekord)
        art.Gelandet = 1; // a record was landed
    // Comes after both steps that can raise the landed count, so the hooked count is measured
    // against its final value.
    art.Gehakt = std::max(art.Gehakt, art.Gelandet);
    // Fish landed without a full record, or some of the texts without a landed fish, clear the
    // whole row, hooked count included. A row "5;0;0;0;0;;;" agrees with itself and keeps its five
    // hooked fish.
    if ((art.Gelandet > 0 && !rekord) || (art.Gelandet == 0 && texte))
        art = TFangbuchArt{};
}

TFangbuchArt ReadArt(const TZeile& zeile, std::string_view value) {
    const auto fields = Split(value);
    if (fields.size() != kArtFelder)
        zeile.Fail(TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern",
                              "Eine Fischart braucht %1 durch \";\" getrennte Felder, hier sind es %2."),
            {TMeldung::Wortlaut(std::to_string(kArtFelder)),
             TMeldung::Wortlaut(std::to_string(fields.size()))}));
    TFangbuchArt art;
    art.Gehakt = zeile.Zahl(fields[0], QT_TRANSLATE_NOOP("sq::Kern", "Gehakt"));
    art.Gelandet = zeile.Zahl(fields[1], QT_TRANSLATE_NOOP("sq::Kern", "Gelandet"));
    art.Mitgenommen = zeile.Zahl(fields[2], QT_TRANSLATE_NOOP("sq::Kern", "Mitgenommen"));
    art.Reingesetzt = zeile.Zahl(fields[3], QT_TRANSLATE_NOOP("sq::Kern", "Zurückgesetzt"));
    art.Koederbox = zeile.Zahl(fields[4], QT_TRANSLATE_NOOP("sq::Kern", "In der Köderbox"));
    art.RekordGewicht = zeile.Text(fields[5], QT_TRANSLATE_NOOP("sq::Kern", "Das Rekordgewicht"));
    art.RekordDatum = zeile.Text(fields[6], QT_TRANSLATE_NOOP("sq::Kern", "Das Datum des Rekords"));
    art.ErsterFang = zeile.Text(fields[7], QT_TRANSLATE_NOOP("sq::Kern", "Das Datum des ersten Fangs"));

    // A weight that is no weight is as corrupt as a count that is no number.
    if (!art.RekordGewicht.empty() && !GrammAusGewichtText(art.RekordGewicht))
        zeile.Fail(TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern", "Das Rekordgewicht %1 ist kein Gewicht wie \"1,234 Kg\"."),
            {TMeldung::Wortlaut(QuotedLine(art.RekordGewicht))}));
    // Comes last because it relies on counts that are not negative, which Zahl has made sure of.
    Mend(art);
    return art;
}

// The position in the list is the outcome code, so a list that is too short or too long is refused
// rather than filled up or cut.
std::array<std::int32_t, TFangbuch::kVerlustCodes> ReadVerluste(const TZeile& zeile, std::string_view value) {
    const auto fields = Split(value);
    if (fields.size() != TFangbuch::kVerlustCodes)
        zeile.Fail(TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern",
                              "Die Verluste brauchen %1 durch \";\" getrennte Zahlen, hier sind es %2."),
            {TMeldung::Wortlaut(std::to_string(TFangbuch::kVerlustCodes)),
             TMeldung::Wortlaut(std::to_string(fields.size()))}));
    std::array<std::int32_t, TFangbuch::kVerlustCodes> verluste{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        verluste[i] = zeile.Zahl(fields[i], QT_TRANSLATE_NOOP("sq::Kern", "Ein Verlust"));
    return verluste;
}

// The index returned is the species' place in FischArten. Upper and lower case are alike for A to
// Z only; an umlaut in a name has to match exactly.
std::optional<int> ArtNamed(std::string_view name) {
    for (int art = 0; art < kFischArtCount; ++art)
        if (IniSameName(name, FischArten[static_cast<std::size_t>(art)].Name))
            return art;
    return std::nullopt;
}

// The reverse of Split: separators stand between fields and none at the end, and an empty field
// keeps its place. Nothing is escaped, so a field must not contain the separator itself.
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
    // Slots 0 to 2 belong to the three fixed keys, and species i has slot 3 + i, so the species
    // with index 4 takes slot 7.
    constexpr std::size_t kKeys = 3 + kFischArtCount;
    std::bitset<kKeys> seen;
    const std::string label = QT_TRANSLATE_NOOP("sq::Kern", "Abschnitt [Fangbuch]");
    // Any fault throws out of here, so a half-filled book never reaches the caller. A key that
    // does not occur leaves its part of the book as a new TFangbuch has it.
    ReadOwnSection(ini, kSection, label, fileName, [&](const TSectionLine& line) {
        const TZeile zeile(line);
        const auto entry = line.KeyAndValue();
        if (!entry)
            zeile.Fail(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 ist keine Zeile der Form Name=Wert."),
                                      {TMeldung::Wortlaut(QuotedLine(line.Text()))}));
        const auto [key, value] = *entry;
        std::size_t slot = 0;
        if (IniSameName(key, kAngeltage)) {
            slot = 0;
            book.Angeltage = zeile.Zahl(value, QT_TRANSLATE_NOOP("sq::Kern", "Die Zahl der Angeltage"));
        } else if (IniSameName(key, kErloes)) {
            slot = 1;
            book.Erloes = zeile.Zahl(value, QT_TRANSLATE_NOOP("sq::Kern", "Der Erlös"));
        } else if (IniSameName(key, kVerloren)) {
            slot = 2;
            book.Verluste = ReadVerluste(zeile, value);
        } else if (const auto art = ArtNamed(key)) {
            slot = 3 + static_cast<std::size_t>(*art);
            book.Arten[static_cast<std::size_t>(*art)] = ReadArt(zeile, value);
        } else {
            zeile.Fail(
                TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Der Eintrag %1 gehört nicht ins Fangbuch."),
                               {TMeldung::Wortlaut(QuotedLine(key))}));
        }
        // The slot decides, not the spelling: "Erloes" and "erloes" are the same entry. The second
        // value has already overwritten the first by now, which does no harm because Fail gives up
        // the whole book.
        if (seen.test(slot))
            zeile.Fail(
                TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Der Eintrag %1 steht doppelt im Fangbuch."),
                               {TMeldung::Wortlaut(QuotedLine(key))}));
        seen.set(slot);
    });
    return book;
}

// Each species gets a line, even one with nothing but zeros, in the order of FischArten. The
// fields stand in the order in which ReadArt takes them.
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

// A book equal to a new one goes on as nullopt, not as the lines of zeros that Body would make of
// it.
void TFangbuchSection::WriteTo(TIniModel& ini, const TFangbuch& book) {
    // An empty book writes nothing, so a game without a catch keeps the settings file it always had.
    WriteOwnSection(ini, kSection, book == TFangbuch{} ? std::nullopt : std::optional(Body(book)));
}

} // namespace sq
