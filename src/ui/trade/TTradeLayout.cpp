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
    panel->setObjectName(QStringLiteral("CashPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, dialog->height() - kCashPanelHeight, dialog->width(), kCashPanelHeight);
    TCashPanel result;
    result.Caption = new QLabel(caption, panel);
    result.Caption->move(8, 8);
    result.Cashlabel = new QLabel(panel);
    result.Cashlabel->setObjectName(QStringLiteral("Cashlabel"));
    result.Caption->adjustSize();
    // A reader hears the amount with its caption: the two labels belong together.
    result.Caption->setBuddy(result.Cashlabel);
    result.Cashlabel->setAccessibleDescription(caption.section(QLatin1Char(':'), 0, 0).trimmed());
    // The layout was made for a narrower font; the money must never cover the caption's colon.
    const int left = std::max(cashLeft, result.Caption->geometry().right() + 4);
    result.Cashlabel->setGeometry(left, 8, buttonLeft - left - 4, result.Caption->height());
    result.OkButton = new QPushButton(QStringLiteral("&OK"), panel);
    result.OkButton->setObjectName(QStringLiteral("OkButton"));
    result.OkButton->setGeometry(buttonLeft, 7, 51, 25);
    QObject::connect(result.OkButton, &QPushButton::clicked, dialog, &QDialog::accept);
    return result;
}

} // namespace sq
