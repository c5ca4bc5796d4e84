#pragma once
#include <QWidget>

#include <functional>

namespace sq {

class IChronikChart;
class TChronik;

// The place of the chronicle chart on the observer page. The chart and Qt Charts under it are
// loaded from the chart module the first time the page is shown; until then, and where the module
// is missing, the place stays empty.
class TChronikPane : public QWidget {
    Q_OBJECT
  public:
    TChronikPane(const TChronik& chronik, QWidget* parent, std::function<void()> onExport);

    // Cheap enough for every tick.
    void Refresh();
    bool Built() const { return FChart != nullptr; }
    IChronikChart* Chart() const { return FChart; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const TChronik& FChronik;
    std::function<void()> FOnExport;
    IChronikChart* FChart = nullptr;
    bool FTried = false;
};

} // namespace sq
