#include "ui/angling/TLeerForm.h"

#include "core/common/DataPath.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/common/TWindowPolicy.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace sq {

namespace {
constexpr int kBildHoehe = 96;
constexpr int kRand = 6;
} // namespace

TLeerForm::TLeerForm(const std::string& progPfad, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Fisch ist entwischt !"));
    setFixedSize(kClientWidth, kClientHeight);
    SetPlacement(this, TPlacement::FrontCentre);
    setModal(true);
    QFont font = this->font();
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);

    FImage = new QLabel(this);
    FImage->setObjectName(QStringLiteral("Bild"));
    FImage->setAccessibleName(tr("Bild: Wo der Fisch abtauchte, ziehen Ringe; der Haken kommt leer zurück."));
    FImage->setGeometry(0, 0, kClientWidth, kBildHoehe);
    FImage->setAlignment(Qt::AlignCenter);
    const QSize shown(kClientWidth, kBildHoehe);
    QPixmap bild = LoadPicture(QString::fromStdString(ResolveDataPath(progPfad, kBildPfad)), shown,
                               Qt::KeepAspectRatioByExpanding, ScreenRatio(FImage));
    // Without its file the dialog paints its own picture rather than showing a hole.
    if (bild.isNull())
        bild = GemaltesBild(kClientWidth, kBildHoehe);
    // Cut in the picture's own pixels, as many as the screen has for the shown size.
    const qreal ratio = bild.devicePixelRatio();
    QPixmap cut = bild.copy(QRect(QPoint(0, 0), (QSizeF(shown) * ratio).toSize()));
    cut.setDevicePixelRatio(ratio);
    FImage->setPixmap(cut);

    // The message is the dialog's caption; it also stands on the picture, so a player whose window
    // manager shows no title still reads why the fish is gone.
    auto* meldung = new QLabel(this);
    meldung->setObjectName(QStringLiteral("Meldung"));
    meldung->setGeometry(0, kBildHoehe - 30, kClientWidth, 30);
    meldung->setAlignment(Qt::AlignCenter);
    meldung->setWordWrap(true); // the longest messages take two lines
    meldung->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 140); font-weight: bold"));
    meldung->hide();

    FSchade = new QPushButton(tr("      &Schade"), this);
    FSchade->setObjectName(QStringLiteral("Schade"));
    FSchade->setGeometry(kRand, kBildHoehe + kRand, kClientWidth - 2 * kRand,
                         kClientHeight - kBildHoehe - 2 * kRand);
    QFont big = font;
    big.setPixelSize(16);
    big.setBold(true);
    FSchade->setFont(big);
    FSchade->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
    FSchade->setDefault(true);
    connect(FSchade, &QPushButton::clicked, this, [this] { done(1); });
}

void TLeerForm::SetMessage(const std::string& caption) {
    setWindowTitle(KernText(caption));
    if (auto* meldung = findChild<QLabel*>(QStringLiteral("Meldung"))) {
        meldung->setText(KernText(caption));
        meldung->setVisible(caption != "Fisch ist entwischt !");
    }
}

QPixmap TLeerForm::GemaltesBild(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient water(0, 0, 0, height);
    water.setColorAt(0, QColor(70, 120, 110));
    water.setColorAt(1, QColor(25, 60, 70));
    p.fillRect(0, 0, width, height, water);
    // Rings where it went down, and the tail on its way out.
    p.setPen(QPen(QColor(200, 225, 215, 170), 1.5));
    for (int r = 10; r <= 40; r += 10)
        p.drawEllipse(QPointF(width * 0.4, height * 0.6), r * 1.6, r * 0.5);
    QPainterPath tail;
    const QPointF base(width * 0.62, height * 0.52);
    tail.moveTo(base);
    tail.cubicTo(base + QPointF(10, -8), base + QPointF(22, -30), base + QPointF(30, -34));
    tail.cubicTo(base + QPointF(26, -20), base + QPointF(30, -10), base + QPointF(40, -4));
    tail.cubicTo(base + QPointF(26, -2), base + QPointF(12, 2), base);
    p.setPen(QPen(QColor(40, 50, 30), 1));
    p.setBrush(QColor(105, 120, 70));
    p.drawPath(tail);
    p.setPen(QPen(QColor(230, 240, 235, 200), 2));
    p.drawArc(QRectF(base.x() - 14, base.y() - 3, 32, 10), 0, 180 * 16);
    return pixmap;
}

} // namespace sq
