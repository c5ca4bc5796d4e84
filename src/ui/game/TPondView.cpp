/*
 * Paints the pond picture's 32-bit pixels, directly when the screen ratio is whole and through a
 * resampled copy when it isn't. Refresh only schedules a repaint if the revision differs from the
 * one last painted; paintEvent records that revision, so several refreshes before a paint cost one
 * drawing.
 */
#include "ui/game/TPondView.h"

#include "core/pond/TPondPicture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sq {

TPondView::TPondView(const TPondPicture& picture, QWidget* parent) : QWidget(parent), FPicture(picture) {
    setFixedSize(TPondPicture::kWidth, TPondPicture::kHeight);
    // Qt no longer clears the background, so each path through paintEvent has to cover the whole
    // widget.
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
    // The size check also protects the image below, which reads the raw buffer without knowing its
    // length.
    if (!FPicture.Displayed() || pixels.size() != std::size_t(TPondPicture::kWidth) * TPondPicture::kHeight) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // The image borrows the pixels without copying them, so they must stay unchanged until drawing
    // is done.
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), TPondPicture::kWidth, TPondPicture::kHeight,
                 TPondPicture::kWidth * 4, QImage::Format_RGB32);
    const qreal ratio = devicePixelRatioF();
    if (ratio == std::floor(ratio)) {
        // Each picture pixel becomes a whole square of screen pixels.
        painter.drawImage(0, 0, image);
        return;
    }
    painter.drawImage(0, 0, OnScreenPixels(pixels, ratio));
}

const QImage& TPondView::OnScreenPixels(const std::vector<std::uint32_t>& pixels, qreal ratio) {
    // Between whole ratios the painter's own scaling would now and then put a cell's edge on the
    // wrong side of a screen pixel: here each screen pixel takes the picture pixel under its centre.
    const QSize size = (QSizeF(TPondPicture::kWidth, TPondPicture::kHeight) * ratio).toSize();
    // The lookup tables depend on size and ratio alone; the pixels are copied on each call.
    if (FScreen.size() != size || FScreen.devicePixelRatio() != ratio) {
        FScreen = QImage(size, QImage::Format_RGB32);
        FScreen.setDevicePixelRatio(ratio);
        // At ratio 1.5 the screen pixels 0, 1 and 2 have centres 0.5, 1.5 and 2.5, which give
        // sources 0, 1 and 1. The cap at last covers a size that was rounded up.
        auto under = [ratio](int count, int last) {
            std::vector<int> source(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                source[static_cast<std::size_t>(i)] = std::min(last, static_cast<int>((i + 0.5) / ratio));
            return source;
        };
        FColumns = under(size.width(), TPondPicture::kWidth - 1);
        FRows = under(size.height(), TPondPicture::kHeight - 1);
    }
    for (int y = 0; y < size.height(); ++y) {
        const std::uint32_t* from = pixels.data() + std::size_t(FRows[std::size_t(y)]) * TPondPicture::kWidth;
        auto* to = reinterpret_cast<std::uint32_t*>(FScreen.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[FColumns[std::size_t(x)]];
    }
    return FScreen;
}

} // namespace sq
