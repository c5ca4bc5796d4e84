#pragma once

namespace sq {

// The outcomes of the escape dialog, by the code the angling reports and the record book counts
// them under. A code is a place in the saved book's list of losses, so none ever moves.
enum TVerlust : int {
    kLeineZuKurz = 0,
    kHaengerImWasser = 1,
    kFreigekaempft = 2,
    kDanebenGehauen = 3, // struck into empty water: no fish was on
    kVorfachDurchtrennt = 4,
    kHakenZuKlein = 5,
    kBremseZuFest = 6,
    kHakenZuGross = 7,
    // 8 to 10 name no outcome
    kKeineKoederfische = 11, // no bait fish left to cast: no fish was on
};

} // namespace sq
