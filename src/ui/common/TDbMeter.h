#pragma once
#include <QColor>
#include <QWidget>

#include <vector>

namespace sq {

// A segmented meter with green, yellow and red zones. Its position is any integer and is kept
// as it is; the meter only shows it clamped.
class TDbMeter : public QWidget {
    Q_OBJECT
  public:
    struct TZone {
        int Segments;
        int UpTo; // the zone ends at this value
        QColor Colour;
    };

    TDbMeter(std::vector<TZone> zones, QWidget* parent = nullptr);

    int Position() const { return FPosition; }
    void SetPosition(int position);
    // Only the segment of the position lights, as a pointer does.
    void SetSingleSegment(bool single);
    int Maximum() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TZone> FZones;
    int FPosition = 0;
    bool FSingle = false;
};

} // namespace sq
