#include "ui/trade/TTradeLayout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace sq {

TCashPanel BuildCashPanel(QDialog* dialog, const QString& caption, int cashLeft, int buttonLeft) {
    auto* panel = new QFrame(dialog);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, dialog->height() - kCashPanelHeight, dialog->width(), kCashPanelHeight);
    TCashPanel result;
    result.Caption = new QLabel(caption, panel);
    result.Caption->move(8, 8);
    result.Cashlabel = new QLabel(panel);
    result.Cashlabel->setObjectName(QStringLiteral("Cashlabel"));
    result.Caption->adjustSize();
    // The layout was made for a narrower font; the money must never cover the caption's colon.
    const int left = std::max(cashLeft, result.Caption->geometry().right() + 4);
    result.Cashlabel->setGeometry(left, 8, buttonLeft - left - 4, result.Caption->height());
    result.Button1 = new QPushButton(QStringLiteral("&OK"), panel);
    result.Button1->setObjectName(QStringLiteral("Button1"));
    result.Button1->setGeometry(buttonLeft, 7, 51, 25);
    QObject::connect(result.Button1, &QPushButton::clicked, dialog, &QDialog::accept);
    return result;
}

} // namespace sq
