#include "ui/common/FitText.h"

#include <QFontMetrics>
#include <QLabel>

namespace sq {

void FitText(QLabel* label, int maxWidth, int minPixelSize) {
    QFont font = label->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : 11;
    while (size > minPixelSize && QFontMetrics(font).horizontalAdvance(label->text()) > maxWidth) {
        font.setPixelSize(--size);
    }
    label->setFont(font);
    label->adjustSize();
}

} // namespace sq
