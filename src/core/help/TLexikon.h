#pragma once
#include "core/common/TextLines.h"
#include "core/help/LexikonDaten.h"

#include <string>

namespace sq {

// A sheet in its stored order read with the Latin name first.
TStringList LateinZuerst(TStringList blatt);

// The encyclopedia page's state: which entry shows, its title, sheet and picture path, and whether
// the longer texts cover it. It lives as long as the help window, so it survives closing the window.
class TLexikon {
  public:
    static constexpr int kErsteSeite = 0;
    static constexpr int kLetzteSeite = kLexikonEintraege - 1;

    TLexikon(); // shows entry 0 with the longer texts hidden

    // Fills title, sheet (Latin line first) and picture path for entry 0..8; other numbers are ignored.
    void LexikonZeigen(int index);
    void Naechster(); // the down arrow: 8 wraps to 0
    void Voriger();   // the up arrow: 0 wraps to 8

    int LexikonSeite() const { return FLexikonSeite; }
    const std::string& Titel() const { return FTitel; }
    const TStringList& Blatt() const { return FBlatt; }
    const std::string& BildPfad() const { return FBildPfad; }

    // The longer texts show exactly while "&Mehr Info" is ticked, the title exactly while it is not.
    bool MehrInfo() const { return FMehrInfo; }
    void SetMehrInfo(bool ticked) { FMehrInfo = ticked; }

  private:
    int FLexikonSeite = kErsteSeite;
    std::string FTitel;
    TStringList FBlatt;
    std::string FBildPfad;
    bool FMehrInfo = false;
};

} // namespace sq
