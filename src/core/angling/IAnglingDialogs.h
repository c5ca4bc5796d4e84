#pragma once
#include <cstdint>
#include <string>

namespace sq {

// What the catch dialog shows: filled by the landing, answered by the player.
struct TFangAnzeige {
    std::string Fischname;
    std::string BildPfad; // already resolved against ProgPfad; may name a missing file
    std::string Gewicht;  // "1,234 Kg"
    // The same weight in whole grams, for the English form.
    std::int64_t Gramm = 0;
    bool MitnehmenSichtbar = true;
    bool MitnehmenAktiv = true;
    bool KoederboxSichtbar = false;
    bool NeuerRekord = false; // the record book greets it with a line of its own
};

// The modal results of the catch dialog; only keep puts the fish into the catch list.
constexpr int kFangMitnehmen = 1;
constexpr int kFangReinsetzen = 2;
constexpr int kFangKoederbox = 4;

// The two modal dialogs of the angling. Each call returns when the player has closed the dialog;
// timers keep running meanwhile, as under any modal dialog.
class IAnglingDialogs {
  public:
    virtual ~IAnglingDialogs() = default;
    // The escape dialog, with the message of this outcome as its caption.
    virtual int ZeigeLeerForm(const std::string& caption) = 0;
    // The catch dialog; returns kFangMitnehmen, kFangReinsetzen or kFangKoederbox.
    virtual int ZeigeFischForm(const TFangAnzeige& fang) = 0;
};

// For runs without a window: every escape is accepted and every fish goes back.
class TNullAnglingDialogs : public IAnglingDialogs {
  public:
    int ZeigeLeerForm(const std::string&) override { return 1; }
    int ZeigeFischForm(const TFangAnzeige&) override { return kFangReinsetzen; }
};

} // namespace sq
