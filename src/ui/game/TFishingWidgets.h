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

// The water that takes the cast. A click casts where it lands. With the keyboard's focus, and while
// the page lets it aim, the arrow keys move a target over the pond's cells (faster when held), and
// Return casts at the target's cell as a click there would. The target shows from the first arrow or
// from the Tab key that brought the focus, until the cast.
class TCastWater : public QWidget {
    Q_OBJECT
  public:
    using TCast = std::function<void(QPoint)>;
    using TMayAim = std::function<bool()>;
    static constexpr int kCell = 5;      // the pond's cells under the water, in pixels
    static constexpr int kHeldCells = 4; // a held arrow's step

    TCastWater(TCast cast, TMayAim mayAim, QWidget* parent = nullptr);
    // Where a cast by the keyboard lands: the middle of the target's cell, in the water's pixels.
    QPoint Target() const;
    bool Aiming() const;
    bool TargetShown() const { return FShown && Aiming(); }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    TCast FCast;
    TMayAim FMayAim;
    QPoint FCell;
    bool FShown = false;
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
