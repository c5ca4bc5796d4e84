/*
 * Draws a plain panel: the palette's button colour as background, an outer bevel, a border gap and
 * an inner bevel. The setters store their value and call the virtual BevelsChanged, which here
 * just asks for a repaint; paintEvent then reads the stored values afresh.
 */
#include "ui/panels/TPanel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TPanel::SetBevelOuter(panels::TBevelCut value) {
    FBevelOuter = value;
    BevelsChanged();
}

void TPanel::SetBevelInner(panels::TBevelCut value) {
    FBevelInner = value;
    BevelsChanged();
}

void TPanel::SetBevelWidth(int value) {
    FBevelWidth = value;
    BevelsChanged();
}

void TPanel::SetBorderWidth(int value) {
    FBorderWidth = value;
    BevelsChanged();
}

void TPanel::BevelsChanged() {
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    // A call draws rings one pixel wide and shrinks rect by each, so the next call starts inside
    // the last one; with bvNone rect stays as it is. The size test stops the loop before a wide
    // bevel turns a small rect inside out.
    auto frame = [&](panels::TBevelCut cut) {
        if (cut == panels::bvNone)
            return;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor& topLeft = cut == panels::bvRaised ? light : dark;
        const QColor& bottomRight = cut == panels::bvRaised ? dark : light;
        for (int i = 0; i < FBevelWidth && rect.width() > 1 && rect.height() > 1; ++i) {
            painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
            painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
            painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
            painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
            rect.adjust(1, 1, -1, -1);
        }
    };
    frame(FBevelOuter);
    rect.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    frame(FBevelInner);
}
