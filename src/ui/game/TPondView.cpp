#include "ui/game/TPondView.h"

#include "core/pond/TPondPicture.h"

#include <QImage>
#include <QPainter>

namespace sq {

TPondView::TPondView(const TPondPicture& picture, QWidget* parent) : QWidget(parent), FPicture(picture) {
    setFixedSize(TPondPicture::kWidth, TPondPicture::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPondView::Refresh() {
    if (FPicture.Revision() != FShownRevision)
        update();
}

void TPondView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FShownRevision = FPicture.Revision();
    const auto& pixels = FPicture.Pixels();
    if (!FPicture.Displayed() || pixels.size() != std::size_t(TPondPicture::kWidth) * TPondPicture::kHeight) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), TPondPicture::kWidth, TPondPicture::kHeight,
                 TPondPicture::kWidth * 4, QImage::Format_RGB32);
    painter.drawImage(0, 0, image);
}

} // namespace sq
