/*
 * Builds messages from a template and nested parts, and turns such a tree into one German string.
 * Deutsch renders the parts first, each by its own call, and then lets FillIn set the results into
 * the marks.
 */
#include "core/common/TMeldung.h"

namespace sq {

TMeldung TMeldung::Text(std::string vorlage, std::vector<TMeldung> teile) {
    TMeldung meldung;
    meldung.FVorlage = std::move(vorlage);
    meldung.FUebersetzbar = true;
    meldung.FTeile = std::move(teile);
    return meldung;
}

TMeldung TMeldung::Wortlaut(std::string text) {
    TMeldung meldung;
    meldung.FVorlage = std::move(text);
    return meldung;
}

std::string TMeldung::Deutsch() const {
    if (!FUebersetzbar)
        return FVorlage;
    std::vector<std::string> teile;
    for (const auto& teil : FTeile)
        teile.push_back(teil.Deutsch());
    return FillIn(FVorlage, teile);
}

std::string FillIn(const std::string& vorlage, const std::vector<std::string>& teile) {
    std::string out;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            // Reads a single digit: "%12" is part 1 followed by a 2. With two parts "%3" gives
            // index 2, which has no part, so its characters are copied.
            const auto index = static_cast<std::size_t>(vorlage[i + 1] - '1');
            if (index < teile.size()) {
                out += teile[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

TMeldung MeldungOf(const std::exception& error) {
    // Finds classes derived from TMeldungsFehler too, such as TFileError.
    if (const auto* fehler = dynamic_cast<const TMeldungsFehler*>(&error))
        return fehler->Meldung;
    return TMeldung::Wortlaut(error.what());
}

} // namespace sq
