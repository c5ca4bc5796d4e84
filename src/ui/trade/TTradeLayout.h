#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace sq {

// The bottom panel both trade dialogs share: "Vermögen :", the money, and "&OK".
struct TCashPanel {
    QLabel* Caption = nullptr;
    QLabel* Cashlabel = nullptr;
    QPushButton* OkButton = nullptr;
};

inline constexpr int kCashPanelHeight = 37;

TCashPanel BuildCashPanel(QDialog* dialog, const QString& caption, int cashLeft, int buttonLeft);

} // namespace sq
