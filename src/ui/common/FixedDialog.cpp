/*
 * Gives a dialog its frame, caption, font, size and placement in one call.
 */
#include "ui/common/FixedDialog.h"

#include "ui/common/Fonts.h"
#include "ui/common/WindowPlacement.h"

#include <QDialog>

namespace sq {

void MakeFixedDialog(QDialog* dialog, const QString& caption, int clientWidth, int clientHeight) {
    // setWindowFlags() replaces the whole set and hides a visible window, so this belongs before
    // the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(caption);
    dialog->setFont(SansFont(11));
    dialog->setFixedSize(clientWidth, clientHeight);
    SetPlacement(dialog, TPlacement::ScreenCentre);
}

} // namespace sq
