/*
 * Reads and changes the bait stock and the catch list, both kept as text lines: one count per bait
 * kind, three consecutive lines per catch. The trade classes work on the same lines, so their
 * order and grouping must hold.
 */
#include "core/state/TGameState.h"

#include "core/common/Convert.h"
#include "core/common/Random.h"
#include "core/common/Translatable.h"

namespace sq {

const std::array<const char*, TGameState::kBaitCount> kBaitCaptions = {
    QT_TRANSLATE_NOOP("sq::Kern", "Köderfisch"), QT_TRANSLATE_NOOP("sq::Kern", "Rotwurm"),
    QT_TRANSLATE_NOOP("sq::Kern", "Tauwurm"),    QT_TRANSLATE_NOOP("sq::Kern", "Maden"),
    QT_TRANSLATE_NOOP("sq::Kern", "Teig"),       QT_TRANSLATE_NOOP("sq::Kern", "Kartoffel"),
    QT_TRANSLATE_NOOP("sq::Kern", "Mais")};
// Same TKoederNr order as kBaitCaptions; only the potato entry differs, being plural here.
const std::array<const char*, TGameState::kBaitCount> kBaitBoxNames = {
    QT_TRANSLATE_NOOP("sq::Kern", "Köderfisch"), QT_TRANSLATE_NOOP("sq::Kern", "Rotwurm"),
    QT_TRANSLATE_NOOP("sq::Kern", "Tauwurm"),    QT_TRANSLATE_NOOP("sq::Kern", "Maden"),
    QT_TRANSLATE_NOOP("sq::Kern", "Teig"),       QT_TRANSLATE_NOOP("sq::Kern", "Kartoffeln"),
    QT_TRANSLATE_NOOP("sq::Kern", "Mais")};

std::int32_t TGameState::BaitCount(int kind) const {
    // at() throws std::out_of_range when the stock has no line for this kind.
    return StrToInt(KoederVorrat.at(kind));
}

void TGameState::SetBaitCount(int kind, std::int32_t count) {
    KoederVorrat.at(kind) = std::to_string(count);
}

void TGameState::AppendCatch(const std::string& dateText, const std::string& species,
                             const std::string& weightText) {
    Fangliste.push_back(dateText);
    Fangliste.push_back(species);
    Fangliste.push_back(weightText);
}

int TGameState::CatchCount() const {
    // Whole catches only: seven lines count as two, and the odd line is ignored.
    return static_cast<int>(Fangliste.size() / 3);
}

void TGameState::RemoveCatch(int index) {
    if (index < 0 || index >= CatchCount())
        return;
    auto first = Fangliste.begin() + 3 * index;
    Fangliste.erase(first, first + 3);
}

void TGameState::ResetBaitsForNewGame() {
    // Replaces the whole list, so it has exactly seven lines again, whatever it held before.
    KoederVorrat = {"0", "3", "3", "3", "3", "3", "999"};
}

void TGameState::CheckOnlyFloat(int p) {
    for (int i = 0; i < kFloatCount; ++i)
        P[i].Checked = i == p;
}

} // namespace sq
