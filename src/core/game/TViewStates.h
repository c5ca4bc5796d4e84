#pragma once
#include "core/common/KalenderDatum.h"
#include "core/common/Translatable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sq {

// What the intro window shows; the window mirrors it.
struct TIntroState {
    int Page = 1;
    bool AbbrechenVisible = false;
    bool SpeichernVisible = false;
    int cbFisch = 0;
    bool SimulationLabelVisible = false;
    bool StockOfferVisible = true;
    bool StockButtonsVisible = true;
    bool RunInMeterVisible = false;
    std::int32_t RunInMeterPosition = 0;
    bool DatumVisible = false;
    std::string Datum;                         // the week alone, as the run-in shows it
    std::optional<TKalenderDatum> DatumFelder; // the parts of the whole date Datum was cut from
};

// What the day-over dialog shows and what the player chose in it.
struct TDayOverState {
    int Page = 1;
    std::string Caption = QT_TRANSLATE_NOOP("sq::Kern", "Der Tag neigt sich dem Ende !");
    int Choice = 0;
};

} // namespace sq
