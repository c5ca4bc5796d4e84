#pragma once
#include "core/records/TFangbuch.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sq {

// One species as the record book's window shows it.
struct TFangbuchZeile {
    int Art = 0;
    std::string Name;
    std::string Bild; // relative to ProgPfad, as the species table names it
    std::int32_t Gehakt = 0;
    std::int32_t Gelandet = 0;
    std::int32_t Mitgenommen = 0;
    std::int32_t Reingesetzt = 0;
    std::int32_t Koederbox = 0;
    std::string Rekord;      // the weight text, empty before the first one
    std::string RekordDatum; // date texts with their padding squeezed for the narrow column
    std::string ErsterFang;
};

// One outcome of the escape dialog and how often it came.
struct TVerlustZeile {
    int Code = 0;
    std::string Text;
    std::int32_t Anzahl = 0;
    bool MitFisch = true; // false for the miss and the notice, which had no fish on the line
};

// The species in the order of the fish encyclopedia: by name, the ruffe where its name puts it.
std::vector<TFangbuchZeile> FangbuchZeilen(const TFangbuch& book);
// Every outcome code the angling raises, in code order.
std::vector<TVerlustZeile> FangbuchVerluste(const TFangbuch& book);
// "14.35 Uhr Samstag   1.    Aprilwoche 2001" reads "14.35 Uhr Samstag 1. Aprilwoche 2001".
std::string KurzesDatum(const std::string& dateText);
// A squeezed date in two lines for a narrow column: the time and the weekday, then the week.
// A text of another form keeps its first three words on the first line.
std::pair<std::string, std::string> DatumInZweiZeilen(const std::string& kurzesDatum);

} // namespace sq
