/*
 * Shows the two angling dialogs modally. Each call fills its form, announces the outcome through
 * the form's parent widget and then blocks in exec(), whose result goes back to the caller.
 */
#include "ui/angling/TQtAnglingDialogs.h"

#include "ui/common/Sprache.h"
#include "ui/common/TAnnouncer.h"

#include <QCoreApplication>

namespace sq {

TQtAnglingDialogs::TQtAnglingDialogs(const std::string& progPfad, QWidget* parent)
    : FLeerForm(new TLeerForm(progPfad, parent)), FFischForm(new TFischForm(parent)) {}

TQtAnglingDialogs::~TQtAnglingDialogs() {
    // A QPointer reads null once the parent has deleted the dialog, and deleting null does
    // nothing.
    delete FLeerForm.data();
    delete FFischForm.data();
}

int TQtAnglingDialogs::ZeigeLeerForm(const std::string& caption) {
    FLeerForm->SetMessage(caption);
    // Announced before exec(), which returns only after the dialog closes.
    TAnnouncer::Announce(
        FLeerForm->parentWidget(),
        QCoreApplication::translate("sq::TQtAnglingDialogs", "Fisch verloren: %1").arg(KernText(caption)));
    return FLeerForm->exec();
}

int TQtAnglingDialogs::ZeigeFischForm(const TFangAnzeige& fang) {
    FFischForm->Fuellen(fang);
    TAnnouncer::Announce(FFischForm->parentWidget(),
                         QCoreApplication::translate("sq::TQtAnglingDialogs", "Gefangen: %1, %2")
                             .arg(KernText(fang.Fischname), AnzeigeGewicht(fang.Gewicht, fang.Gramm)));
    return FFischForm->exec();
}

} // namespace sq
