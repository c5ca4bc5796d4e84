#pragma once
#include "core/pond/TChronikOutline.h"
#include "ui/chart/ChartModule.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace sq {

class TChronik;

// The pond's chronicle as a line chart over the years: peaceful fish, predators and the capacity
// drawn. It is made the first time the observer page is shown and brought up to date only when
// the chronicle changed, which happens at a year event or a load, never on an ordinary tick. The
// lines show the chronicle's outline, so a year costs the chart its own point at any length.
class TChronikChart : public QWidget, public IChronikChart {
    Q_OBJECT
  public:
    TChronikChart(const TChronik& chronik, QWidget* parent, std::function<void()> onExport);

    QWidget* Widget() override { return this; }
    void Refresh() override;
    QList<QList<QPointF>> Points() const override;
    std::pair<double, double> YearRange() const override;
    std::pair<double, double> FishRange() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void Build();
    void Follow();
    void Redraw();
    void FitAxes();

    const TChronik& FChronik;
    std::function<void()> FOnExport;
    QChartView* FView = nullptr;
    QChart* FChart = nullptr;
    std::array<QLineSeries*, TChronikOutline::kLines> FSeries{};
    QValueAxis* FYears = nullptr;
    QValueAxis* FFish = nullptr;
    TChronikOutline FOutline;
    // What the lines show: the chronicle's revision, the outline's merges and last stretch then.
    std::uint64_t FShownRevision = 0;
    std::uint64_t FShownBase = 0;
    std::uint64_t FShownMerges = 0;
    std::size_t FShownLastStretch = 0;
    std::array<std::size_t, TChronikOutline::kLines> FShownSettled{};
    bool FFilled = false;
};

} // namespace sq
