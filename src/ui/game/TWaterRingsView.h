#pragma once
#include "ui/game/TWaterRings.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace sq {

// Paints the rings the float leaves on the water, between the scenery and the float. It watches the
// float picture that the window already moves, so the rules never hear of it; it takes no clicks,
// and its animation runs only while a ring is alive.
class TWaterRingsView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kFrameMs = 33;

    // Covers area of the page; floatPicture must be a sibling on the same page.
    TWaterRingsView(QWidget* floatPicture, const QRect& area, QWidget* page);

    const TWaterRings& Rings() const { return FRings; }
    bool Animating() const { return FFrame.isActive(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FollowFloat();
    void NextFrame();
    void Repaint(const QRect& before);
    QRect Bounds() const;

    QWidget* FFloat;
    TWaterRings FRings;
    QTimer FFrame;
    QElapsedTimer FClock;
};

} // namespace sq
