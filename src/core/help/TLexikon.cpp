/*
 * Holds the entry on show and pages through the entries in a ring; both arrows go through
 * LexikonZeigen, which copies the entry's fields.
 */
#include "core/help/TLexikon.h"

#include <algorithm>

namespace sq {

// The Latin name is kept last in the sheet but read first.
TStringList LateinZuerst(TStringList blatt) {
    // Rotates from the back: {a, b, L} becomes {L, a, b}. An empty sheet rotates by 0, as rbegin()
    // + 1 would pass rend().
    std::rotate(blatt.rbegin(), blatt.rbegin() + (blatt.empty() ? 0 : 1), blatt.rend());
    return blatt;
}

TLexikon::TLexikon() {
    LexikonZeigen(kErsteSeite);
}

void TLexikon::LexikonZeigen(int index) {
    if (index < kErsteSeite || index > kLetzteSeite)
        return;
    const TLexikonEintrag& eintrag = LexikonEintraege()[index];
    FTitel = eintrag.Titel;
    FBlatt = LateinZuerst(eintrag.Daten);
    FBildPfad = eintrag.Bild;
    FLexikonSeite = index;
}

void TLexikon::Naechster() {
    LexikonZeigen(FLexikonSeite >= kLetzteSeite ? kErsteSeite : FLexikonSeite + 1);
}

void TLexikon::Voriger() {
    LexikonZeigen(FLexikonSeite <= kErsteSeite ? kLetzteSeite : FLexikonSeite - 1);
}

} // namespace sq
