#pragma once
#include <QWidget>

class QTimer;
class QToolButton;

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

// Held arrows and held keys act once at once, then again after a pause, then at a steady pace, as
// spin buttons do on every desktop: a big fish can only be reeled in by holding the reel.
inline constexpr int kHoldFirstRepeatMs = 400;
inline constexpr int kHoldRepeatMs = 75;

// A pair of arrow buttons, one above the other, as the reel, the brake and the speed control use.
// Each arrow acts when pressed and repeats while held.
class TSpinButton : public QWidget {
    Q_OBJECT
  public:
    TSpinButton(std::function<void()> onUp, std::function<void()> onDown, QWidget* parent = nullptr);
    QToolButton* UpArrow() const { return FUp; }
    QToolButton* DownArrow() const { return FDown; }
    // What each arrow does, for a screen reader: an arrow alone says nothing.
    void SetArrowNames(const QString& up, const QString& down);

  private:
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
};

// A key held down repeats its action at the arrows' pace, whatever the desktop's own key repeat is.
class THeldKey : public QObject {
    Q_OBJECT
  public:
    explicit THeldKey(QObject* parent = nullptr);
    void Press(std::function<void()> action);
    void Release();

  private:
    QTimer* FTimer = nullptr;
    std::function<void()> FAction;
};

} // namespace sq
