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
    void DrawBody();
    void DrawTip();
    void FitAxes(bool exactly);

    const TChronik& FChronik;
    std::function<void()> FOnExport;
    QChartView* FView = nullptr;
    QChart* FChart = nullptr;
    // Each line is drawn as a body, the stretches no new row changes, and a short tip from the
    // body's last point on. A year changes the tip alone; the body takes the tip's stretches in
    // once they are many, so each year costs the chart a few points, not all of them.
    std::array<QLineSeries*, TChronikOutline::kLines> FBody{};
    std::array<QLineSeries*, TChronikOutline::kLines> FTip{};
    QValueAxis* FYears = nullptr;
    QValueAxis* FFish = nullptr;
    TChronikOutline FOutline;
    std::size_t FBodyStretches = 0;
    // What the lines show: the chronicle's revision and base, and the outline's merges then.
    std::uint64_t FShownRevision = 0;
    std::uint64_t FShownBase = 0;
    std::uint64_t FShownMerges = 0;
    bool FFilled = false;
};

} // namespace sq
