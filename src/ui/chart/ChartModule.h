#pragma once
#include <QList>
#include <QPointF>

#include <functional>
#include <utility>

class QWidget;

namespace sq {

class TChronik;

// The chronicle chart as the observer page knows it. It lives in a module of its own, loaded when
// the page is first shown, so that the game starts without Qt Charts and the OpenGL libraries it
// brings.
class IChronikChart {
  public:
    virtual ~IChronikChart() = default;
    virtual QWidget* Widget() = 0;
    // Cheap enough for every tick: it compares one number unless the chronicle changed, and a new
    // year costs the lines its own point, not all of them.
    virtual void Refresh() = 0;
    // What the chart shows, for the tests and the benchmark: the points of peaceful fish, predators
    // and capacity, and the ranges of the year and fish axes.
    virtual QList<QList<QPointF>> Points() const = 0;
    virtual std::pair<double, double> YearRange() const = 0;
    virtual std::pair<double, double> FishRange() const = 0;
};

} // namespace sq

// The module's one entry point, looked up by name: a chart of the chronicle as a child of the
// parent, which owns it. The chronicle must outlive it; onExport runs when the player asks for the
// CSV from the chart's menu.
extern "C" sq::IChronikChart* SumpfquellMakeChronikChart(const sq::TChronik& chronik, QWidget* parent,
                                                         std::function<void()> onExport);
inline constexpr const char* kMakeChronikChartSymbol = "SumpfquellMakeChronikChart";
