#pragma once
#include "core/angling/IAnglingDialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace sq {

// The catch dialog: the fish's picture, name and weight, and what to do with it. It can only be
// closed by one of its buttons.
class TFischForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 314;
    static constexpr int kClientHeight = 190;

    explicit TFischForm(QWidget* parent = nullptr);

    // FangZeigen's part on the window: picture, labels and which buttons show.
    void Fuellen(const TFangAnzeige& fang);

    QLabel* Fischbild() const { return FFischbild; }
    QLabel* Fischname() const { return FFischname; }
    QLabel* Gewicht() const { return FGewicht; }
    QPushButton* Reinsetzen() const { return FReinsetzen; }
    QPushButton* Mitnehmen() const { return FMitnehmen; }
    QPushButton* Koederbox() const { return FKoederbox; }
    QLabel* NeuerRekord() const { return FNeuerRekord; }

  public slots:
    void reject() override; // no Escape: the player decides

  private:
    QLabel* FFischbild;
    QLabel* FFischname;
    QLabel* FGewicht;
    QPushButton* FReinsetzen;
    QPushButton* FMitnehmen;
    QPushButton* FKoederbox;
    QLabel* FNeuerRekord;
};

} // namespace sq
