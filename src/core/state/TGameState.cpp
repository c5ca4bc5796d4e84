#include "core/state/TGameState.h"

#include "core/common/Convert.h"
#include "core/common/Random.h"


namespace sq {

const std::array<const char*, TGameState::kBaitCount> kBaitCaptions = {
    "Köderfisch", "Rotwurm", "Tauwurm", "Maden", "Teig", "Kartoffel", "Mais"};
const std::array<const char*, TGameState::kBaitCount> kBaitBoxNames = {
    "Köderfisch", "Rotwurm", "Tauwurm", "Maden", "Teig", "Kartoffeln", "Mais"};

std::int32_t TGameState::BaitCount(int kind) const {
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
    return static_cast<int>(Fangliste.size() / 3);
}

void TGameState::RemoveCatch(int index) {
    if (index < 0 || index >= CatchCount())
        return;
    auto first = Fangliste.begin() + 3 * index;
    Fangliste.erase(first, first + 3);
}

void TGameState::ResetBaitsForNewGame() {
    KoederVorrat = {"0", "3", "3", "3", "3", "3", "999"};
}

void TGameState::CheckOnlyFloat(int p) {
    for (int i = 0; i < kFloatCount; ++i)
        P[i].Checked = i == p;
}

} // namespace sq
