#pragma once
#include <QWidget>

#include <cstdint>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace sq {

class TChronik;

// The pond's chronicle as a line chart over the years: peaceful fish, predators and the capacity
// drawn. The chart is made the first time it is shown and redrawn only when the chronicle changed,
// which happens at a year event or a load, never on an ordinary tick.
class TChronikChart : public QWidget {
    Q_OBJECT
  public:
    TChronikChart(const TChronik& chronik, QWidget* parent = nullptr);

    // Cheap enough for every tick: it compares one number unless the chronicle changed.
    void Refresh();

    bool Built() const { return FChart != nullptr; }
    // The points the series show, for the tests: peaceful, predators, capacity.
    QList<QLineSeries*> Series() const;
    QValueAxis* YearAxis() const { return FYears; }
    QValueAxis* FishAxis() const { return FFish; }

  signals:
    void ExportRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void Build();
    void Fill();

    const TChronik& FChronik;
    QChartView* FView = nullptr;
    QChart* FChart = nullptr;
    QLineSeries* FPeaceful = nullptr;
    QLineSeries* FPredators = nullptr;
    QLineSeries* FCapacity = nullptr;
    QValueAxis* FYears = nullptr;
    QValueAxis* FFish = nullptr;
    bool FFilled = false;
    std::uint64_t FShownRevision = 0;
};

} // namespace sq
