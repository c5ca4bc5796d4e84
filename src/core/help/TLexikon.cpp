#include "core/help/TLexikon.h"

#include <algorithm>

namespace sq {

TLexikon::TLexikon() {
    LexikonZeigen(kErsteSeite);
}

void TLexikon::LexikonZeigen(int index) {
    if (index < kErsteSeite || index > kLetzteSeite)
        return;
    const TLexikonEintrag& eintrag = LexikonEintraege()[index];
    FTitel = eintrag.Titel;
    FBlatt = eintrag.Daten;
    // The Latin name is kept last in the sheet but read first.
    std::rotate(FBlatt.rbegin(), FBlatt.rbegin() + (FBlatt.empty() ? 0 : 1), FBlatt.rend());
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
