/*
 * Builds the chart behind an exported function with C linkage, so its symbol stays unmangled and a
 * lookup by name finds it.
 */
#include "ui/chart/ChartModule.h"

#include "ui/chart/TChronikChart.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT sq::IChronikChart* SumpfquellMakeChronikChart(const sq::TChronik& chronik,
                                                                       QWidget* parent,
                                                                       std::function<void()> onExport) {
    return new sq::TChronikChart(chronik, parent, std::move(onExport));
}
