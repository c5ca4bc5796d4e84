#pragma once
#include "core/angling/IAnglingDialogs.h"
#include "ui/angling/TFischForm.h"
#include "ui/angling/TLeerForm.h"

#include <QPointer>

#include <string>

namespace sq {

// The angling's dialogs on the screen. Both windows are made once and shown again each time;
// exec() runs their own loop, so the game's timers keep ticking while they are open.
class TQtAnglingDialogs : public IAnglingDialogs {
  public:
    TQtAnglingDialogs(const std::string& progPfad, QWidget* parent);
    ~TQtAnglingDialogs() override;

    int ZeigeLeerForm(const std::string& caption) override;
    int ZeigeFischForm(const TFangAnzeige& fang) override;

    TLeerForm& LeerForm() { return *FLeerForm; }
    TFischForm& FischForm() { return *FFischForm; }

  private:
    // The parent window may go first and take the dialogs with it.
    QPointer<TLeerForm> FLeerForm;
    QPointer<TFischForm> FFischForm;
};

} // namespace sq
