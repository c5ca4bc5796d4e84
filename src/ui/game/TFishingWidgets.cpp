/*
 * Small input widgets for the fishing page, which hand the player's actions to callbacks and know
 * nothing of the game. TCastWater casts at a mouse release or at a target that the arrow keys move
 * over a grid of cells; the target's cell and whether it is shown are its state. TSpinButton and
 * THeldKey repeat an action at the same pace, one for a held arrow button, the other for a held
 * key. TEveningCover darkens what lies below it and swallows the clicks.
 */
#include "ui/game/TFishingWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace sq {

TClickArea::TClickArea(TReleaseHandler onRelease, QWidget* parent)
    : QWidget(parent), FOnRelease(std::move(onRelease)) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void TClickArea::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the area does nothing, so a press can be taken back by dragging away.
    if (FOnRelease && rect().contains(event->position().toPoint()))
        FOnRelease(event);
}

TCastWater::TCastWater(TCast cast, TMayAim mayAim, QWidget* parent)
    : QWidget(parent), FCast(std::move(cast)), FMayAim(std::move(mayAim)) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
    FCell = QPoint(-1, -1); // the middle of the water, once it has its size
}

// Gives the middle of the aimed cell in pixels: if kCell were 10, cell (3, 2) would give (35, 25).
// A negative FCell stands for the middle cell, worked out from the present size.
QPoint TCastWater::Target() const {
    const QPoint cell = FCell.x() < 0 ? QPoint(width() / kCell / 2, height() / kCell / 2) : FCell;
    return cell * kCell + QPoint(kCell / 2, kCell / 2);
}

bool TCastWater::Aiming() const {
    return hasFocus() && FMayAim && FMayAim();
}

void TCastWater::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (FCast && rect().contains(at))
        FCast(at);
}

void TCastWater::keyPressEvent(QKeyEvent* event) {
    if (!Aiming()) {
        event->ignore(); // a fish on the line: the arrows are the reel's
        return;
    }
    const int step = event->isAutoRepeat() ? kHeldCells : 1;
    QPoint move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = {-step, 0};
        break;
    case Qt::Key_Right:
        move = {step, 0};
        break;
    case Qt::Key_Up:
        move = {0, -step};
        break;
    case Qt::Key_Down:
        move = {0, step};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!FShown) {
            event->ignore(); // nothing aimed at yet
            return;
        }
        // Hidden before the cast, so another Enter is ignored until the target is shown again.
        FShown = false;
        update();
        if (FCast)
            FCast(Target());
        return;
    default:
        event->ignore();
        return;
    }
    // Undoes the sum in Target(): with a kCell of 10, (35, 25) becomes cell (3, 2) again. Starting
    // from Target() and not from FCell turns the unset -1 into the middle cell before the step is
    // added.
    const QPoint cell = (Target() - QPoint(kCell / 2, kCell / 2)) / kCell + move;
    // Keeps the target on whole cells: a width of 205 with cells of 10 ends at cell 19. The water
    // has to be at least one cell wide and high, as std::clamp needs a lower bound that is not
    // above the upper.
    FCell =
        QPoint(std::clamp(cell.x(), 0, width() / kCell - 1), std::clamp(cell.y(), 0, height() / kCell - 1));
    FShown = true;
    update();
}

void TCastWater::paintEvent(QPaintEvent*) {
    if (!TargetShown())
        return;
    // A ring and a cross where the float will land, light on dark so it shows on any water.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF at = QPointF(Target()) + QPointF(0.5, 0.5);
    // The dark stroke of 4 goes first and the white one of 2 over it, which leaves a dark edge of
    // 1 on each side.
    for (const auto& [colour, width] :
         {std::pair{QColor(0, 0, 0, 170), 4.0}, std::pair{QColor(Qt::white), 2.0}}) {
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(at, 9.0, 9.0);
        painter.drawLine(at - QPointF(15, 0), at - QPointF(4, 0));
        painter.drawLine(at + QPointF(4, 0), at + QPointF(15, 0));
        painter.drawLine(at - QPointF(0, 15), at - QPointF(0, 4));
        painter.drawLine(at + QPointF(0, 4), at + QPointF(0, 15));
    }
}

void TCastWater::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Focus that comes back for another reason, such as the window becoming active, does not bring
    // up the target; the first arrow key does.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        FShown = true;
    update();
}

void TCastWater::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    FShown = false;
    update();
}

TEveningCover::TEveningCover(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::ForbiddenCursor);
}

void TEveningCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Night falls over the scenery; the hatch says there is nothing to do here now.
    painter.fillRect(rect(), QColor(0, 0, 20, 150));
    painter.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
}

void TEveningCover::mousePressEvent(QMouseEvent* event) {
    // An ignored mouse event would go on to the parent page; accepting it ends it at the cover.
    event->accept();
}
void TEveningCover::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

TSpinButton::TSpinButton(std::function<void()> onUp, std::function<void()> onDown, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FUp = new QToolButton(this);
    FDown = new QToolButton(this);
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    for (auto* button : {FUp, FDown}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kHoldFirstRepeatMs);
        button->setAutoRepeatInterval(kHoldRepeatMs);
        layout->addWidget(button);
    }
    // A repeating button signals "pressed" at the press and at every repeat, and nothing at the release.
    QObject::connect(FUp, &QToolButton::pressed, this, [onUp] {
        if (onUp)
            onUp();
    });
    QObject::connect(FDown, &QToolButton::pressed, this, [onDown] {
        if (onDown)
            onDown();
    });
}

void TSpinButton::SetArrowNames(const QString& up, const QString& down) {
    FUp->setAccessibleName(up);
    FDown->setAccessibleName(down);
}

THeldKey::THeldKey(QObject* parent) : QObject(parent), FTimer(new QTimer(this)) {
    connect(FTimer, &QTimer::timeout, this, [this] {
        // The first timeout comes after the longer wait set in Press; from then on the timer runs
        // at the repeat's pace.
        FTimer->setInterval(kHoldRepeatMs);
        if (FAction)
            FAction();
    });
}

// Runs the action at once and then on the timer until Release; the action must not be empty. Call
// it once for a press: each call acts immediately and starts the first wait anew, so a keyboard's
// own repeats passed on to it would set the pace instead.
void THeldKey::Press(std::function<void()> action) {
    FAction = std::move(action);
    FTimer->start(kHoldFirstRepeatMs);
    FAction();
}

void THeldKey::Release() {
    FTimer->stop();
    FAction = nullptr;
}

} // namespace sq
