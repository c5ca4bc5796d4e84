#pragma once
#include "core/common/Translatable.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace sq {

// A message for the player as the core words it: a German text whose %1, %2, … stand for its
// parts, each part a message of its own or a text shown as it is (a file's name, a number). The
// windows look the text up before they fill in the parts, so an English game shows it in English
// with the very same names in place; the German is what the core has always written.
class TMeldung {
  public:
    // A text marked for translation; %1 … %9 take the parts in order.
    static TMeldung Text(std::string vorlage, std::vector<TMeldung> teile = {});
    // A text shown as it is in every language.
    static TMeldung Wortlaut(std::string text);

    // The message in the core's own German.
    std::string Deutsch() const;

    const std::string& Vorlage() const { return FVorlage; }
    bool Uebersetzbar() const { return FUebersetzbar; }
    const std::vector<TMeldung>& Teile() const { return FTeile; }

  private:
    std::string FVorlage;
    bool FUebersetzbar = false;
    std::vector<TMeldung> FTeile;
};

// Puts the parts in the places %1 … %9 in one pass, so a part's own "%1" stays as it is; a mark
// without a part stays as well.
std::string FillIn(const std::string& vorlage, const std::vector<std::string>& teile);

// An error whose message is a TMeldung; what() is its German.
class TMeldungsFehler : public std::runtime_error {
  public:
    explicit TMeldungsFehler(TMeldung meldung)
        : std::runtime_error(meldung.Deutsch()), Meldung(std::move(meldung)) {}
    TMeldung Meldung;
};

// The message of any error: its TMeldung where it has one, otherwise its text as it is.
TMeldung MeldungOf(const std::exception& error);

} // namespace sq
