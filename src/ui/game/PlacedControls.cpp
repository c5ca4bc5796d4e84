/*
 * Builds labels, buttons and check boxes at fixed points, each a child that its parent deletes.
 */
#include "ui/game/PlacedControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace sq {

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    // Sized once for this text; a longer text set later needs another adjustSize.
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* button = new QPushButton(text, parent);
    // The caller's size holds even if the text needs more.
    button->setGeometry(x, y, w, h);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, int x, int y) {
    auto* box = new QCheckBox(text, parent);
    box->move(x, y);
    box->adjustSize();
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

} // namespace sq
