#include "ui/game/TFishingWidgets.h"

#include <QMouseEvent>
#include <QPainter>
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
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (auto* button : {up, down}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    QObject::connect(up, &QToolButton::clicked, this, [onUp] {
        if (onUp)
            onUp();
    });
    QObject::connect(down, &QToolButton::clicked, this, [onDown] {
        if (onDown)
            onDown();
    });
}

} // namespace sq
