#pragma once
#include <QWidget>

#include <functional>

namespace sq {

// A click-only area: the water that takes the cast, and the hidden switch to the observer page.
class TClickArea : public QWidget {
    Q_OBJECT
  public:
    using TReleaseHandler = std::function<void(QMouseEvent*)>;
    TClickArea(TReleaseHandler onRelease, QWidget* parent = nullptr);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TReleaseHandler FOnRelease;
};

// The evening cover: a black diagonal cross hatch over the whole fishing page that takes every click.
class TEveningCover : public QWidget {
    Q_OBJECT
  public:
    explicit TEveningCover(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A pair of arrow buttons, one above the other, as the reel, the brake and the speed control use.
class TSpinButton : public QWidget {
    Q_OBJECT
  public:
    TSpinButton(std::function<void()> onUp, std::function<void()> onDown, QWidget* parent = nullptr);
};

} // namespace sq
