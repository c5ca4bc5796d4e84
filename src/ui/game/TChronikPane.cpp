/*
 * Fetches the chart's maker from its module the first time the pane is shown, then lays the chart
 * out over the whole pane; without a chart, Refresh does nothing.
 */
#include "ui/game/TChronikPane.h"

#include "ui/chart/ChartModule.h"
#include "ui/common/ModuleLoader.h"

#include <QVBoxLayout>

#include <utility>

namespace sq {

TChronikPane::TChronikPane(const TChronik& chronik, QWidget* parent, std::function<void()> onExport)
    : QWidget(parent), FChronik(chronik), FOnExport(std::move(onExport)) {
    setObjectName(QStringLiteral("Chronik"));
}

void TChronikPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The flag is set before the attempt, so a failed load is not tried again at the next show.
    if (std::exchange(FTried, true))
        return;
    auto make = reinterpret_cast<decltype(&SumpfquellMakeChronikChart)>(
        ModuleEntry("sumpfquell-chart", kMakeChronikChartSymbol));
    if (!make)
        return;
    FChart = make(FChronik, this, FOnExport);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FChart->Widget());
    FChart->Widget()->show(); // builds and fills the chart
}

void TChronikPane::Refresh() {
    if (FChart)
        FChart->Refresh();
}

} // namespace sq
