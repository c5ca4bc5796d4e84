#include "ui/game/TFishingWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace sq {

TClickArea::TClickArea(TReleaseHandler onRelease, QWidget* parent)
    : QWidget(parent), FOnRelease(std::move(onRelease)) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void TClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (FOnRelease && rect().contains(event->position().toPoint()))
        FOnRelease(event);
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
        button->setFocusPolicy(Qt::NoFocus);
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
        FTimer->setInterval(kHoldRepeatMs);
        if (FAction)
            FAction();
    });
}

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
