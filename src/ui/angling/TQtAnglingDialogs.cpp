#include "ui/angling/TQtAnglingDialogs.h"

namespace sq {

TQtAnglingDialogs::TQtAnglingDialogs(const std::string& progPfad, QWidget* parent)
    : FLeerForm(new TLeerForm(progPfad, parent)), FFischForm(new TFischForm(parent)) {}

TQtAnglingDialogs::~TQtAnglingDialogs() {
    delete FLeerForm.data();
    delete FFischForm.data();
}

int TQtAnglingDialogs::ZeigeLeerForm(const std::string& caption) {
    FLeerForm->SetMessage(caption);
    return FLeerForm->exec();
}

int TQtAnglingDialogs::ZeigeFischForm(const TFangAnzeige& fang) {
    FFischForm->Fuellen(fang);
    return FFischForm->exec();
}

} // namespace sq
