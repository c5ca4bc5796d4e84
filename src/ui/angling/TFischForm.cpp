/*
 * Builds the fixed-size modal window that shows a caught fish and returns the player's decision as
 * the dialog's result code. The constructor creates and places every widget once; Fuellen then
 * sets the picture, texts and buttons for one catch and has to run before the dialog is shown.
 * Each button ends the dialog through done() with its own code, while reject() does nothing.
 */
#include "ui/angling/TFischForm.h"

#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/common/TWindowPolicy.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace sq {

namespace {
// The rows are stacked by hand: the picture ends at 112, the name and weight run from 113 to 133,
// the record line to 149, and the buttons start at 150. Changing one height means checking the
// rows below it.
constexpr int kBildHoeheMax = 112;
constexpr int kTextTop = 113;
constexpr int kTextHoehe = 20;
// The record book's greeting sits between the weight and the buttons, clear of both.
constexpr int kRekordTop = kTextTop + kTextHoehe;
constexpr int kRekordHoehe = 16;
constexpr int kKnopfTop = 150;
constexpr int kKnopfHoehe = 32;
constexpr int kRand = 4;
constexpr int kHalbe = TFischForm::kClientWidth / 2;
// The release caption is the longest: its button takes more of the row.
constexpr int kReinsetzenBreite = 172;
// The right button gets what the left one leaves: it starts at 4 + 172 + 4 = 180 and is 314 - 180
// - 4 = 130 wide.
constexpr int kRechtsLinks = kRand + kReinsetzenBreite + kRand;
constexpr int kRechtsBreite = TFischForm::kClientWidth - kRechtsLinks - kRand;
} // namespace

TFischForm::TFischForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Fisch gefangen !"));
    // CustomizeWindowHint turns off the default title bar buttons and only the title is asked for
    // again, so no close button is requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kClientWidth, kClientHeight);
    SetPlacement(this, TPlacement::FrontCentre);
    setModal(true);
    // Sizes are in pixels to match the fixed pixel layout. The buttons inherit this font from the
    // dialog, while the three text labels set larger ones of their own.
    QFont font = this->font();
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
    QFont gross = font;
    gross.setPixelSize(16);
    gross.setBold(true);

    FFischbild = new QLabel(this);
    FFischbild->setObjectName(QStringLiteral("Fischbild"));
    FFischbild->setGeometry(0, 0, kClientWidth, kBildHoeheMax);

    FFischname = new QLabel(this);
    FFischname->setObjectName(QStringLiteral("Fischname"));
    FFischname->setGeometry(0, kTextTop, kHalbe, kTextHoehe);
    FFischname->setAlignment(Qt::AlignCenter);
    FFischname->setFont(gross);

    FGewicht = new QLabel(this);
    FGewicht->setObjectName(QStringLiteral("Gewicht"));
    FGewicht->setGeometry(kHalbe, kTextTop, kClientWidth - kHalbe, kTextHoehe);
    FGewicht->setAlignment(Qt::AlignCenter);
    FGewicht->setFont(gross);

    QFont rekordFont = font;
    rekordFont.setPixelSize(12);
    rekordFont.setBold(true);
    FNeuerRekord = new QLabel(tr("Neuer Rekord!"), this);
    FNeuerRekord->setObjectName(QStringLiteral("NeuerRekord"));
    FNeuerRekord->setGeometry(0, kRekordTop, kClientWidth, kRekordHoehe);
    FNeuerRekord->setAlignment(Qt::AlignCenter);
    FNeuerRekord->setFont(rekordFont);
    FNeuerRekord->setStyleSheet(QStringLiteral("color: #b8860b"));
    FNeuerRekord->hide();

    FReinsetzen = new QPushButton(tr("&Vorsichtig wieder reinsetzen"), this);
    FReinsetzen->setObjectName(QStringLiteral("Reinsetzen"));
    FReinsetzen->setGeometry(kRand, kKnopfTop, kReinsetzenBreite, kKnopfHoehe);
    FMitnehmen = new QPushButton(tr("&Töten und mitnehmen"), this);
    FMitnehmen->setObjectName(QStringLiteral("Mitnehmen"));
    FMitnehmen->setGeometry(kRechtsLinks, kKnopfTop, kRechtsBreite, kKnopfHoehe);
    FKoederbox = new QPushButton(tr("&In die Köderbox"), this);
    FKoederbox->setObjectName(QStringLiteral("Koederbox"));
    // Shares its place with Mitnehmen, so the two are alternatives and the flags given to Fuellen
    // should show one of them at most.
    FKoederbox->setGeometry(kRechtsLinks, kKnopfTop, kRechtsBreite, kKnopfHoehe);
    FKoederbox->hide();

    connect(FMitnehmen, &QPushButton::clicked, this, [this] { done(kFangMitnehmen); });
    connect(FReinsetzen, &QPushButton::clicked, this, [this] { done(kFangReinsetzen); });
    connect(FKoederbox, &QPushButton::clicked, this, [this] { done(kFangKoederbox); });
}

void TFischForm::Fuellen(const TFangAnzeige& fang) {
    QPixmap bild = LoadPicture(QString::fromStdString(fang.BildPfad), QSize(), Qt::IgnoreAspectRatio,
                               ScreenRatio(FFischbild));
    if (bild.isNull()) {
        // The picture is missing: the dialog still weighs and decides, only without a likeness.
        FFischbild->clear();
        // An earlier catch may have shrunk the label to its picture, so the full area is restored.
        FFischbild->setGeometry(0, 0, kClientWidth, kBildHoeheMax);
    } else {
        QSize shown = bild.deviceIndependentSize().toSize();
        // Only oversized pictures are scaled; smaller ones keep their size. A 400 x 200 picture
        // becomes 224 x 112, limited by the height.
        if (shown.width() > kClientWidth || shown.height() > kBildHoeheMax) {
            shown.scale(kClientWidth, kBildHoeheMax, Qt::KeepAspectRatio);
            const qreal ratio = bild.devicePixelRatio();
            // The pixmap is scaled in device pixels: at a ratio of 2, the 224 x 112 picture needs
            // 448 x 224 pixels, and setting the ratio on the result makes it draw at 224 x 112
            // again.
            bild = bild.scaled((QSizeF(shown) * ratio).toSize(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
            bild.setDevicePixelRatio(ratio);
        }
        FFischbild->setPixmap(bild);
        FFischbild->setGeometry(0, 0, shown.width(), shown.height());
    }
    FFischname->setText(KernText(fang.Fischname));
    // Reads the name back from the label, so it must follow the setText above.
    FFischbild->setAccessibleName(tr("Bild: %1").arg(FFischname->text()));
    FGewicht->setText(AnzeigeGewicht(fang.Gewicht, fang.Gramm));
    // Enabled and visible are separate: the button can be shown greyed out when this fish may not
    // be taken.
    FMitnehmen->setEnabled(fang.MitnehmenAktiv);
    FMitnehmen->setVisible(fang.MitnehmenSichtbar);
    FKoederbox->setVisible(fang.KoederboxSichtbar);
    FNeuerRekord->setVisible(fang.NeuerRekord);
    FReinsetzen->setVisible(true);
    // Set anew for each catch, so Enter releases the fish unless the player moves to another
    // button.
    FReinsetzen->setDefault(true);
    FReinsetzen->setFocus();
}

// QDialog sends both Escape and a close request here, and the empty body keeps the window open.
// The buttons call done() directly and are not affected.
void TFischForm::reject() {}

} // namespace sq
