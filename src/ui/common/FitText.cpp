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

void FitTogether(std::initializer_list<TFitLine> lines, int minPixelSize) {
    if (lines.size() == 0)
        return;
    QFont font = lines.begin()->Label->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : 11;
    auto allFit = [&] {
        QFontMetrics metrics(font);
        for (const auto& line : lines)
            if (metrics.horizontalAdvance(line.Label->text()) > line.MaxWidth)
                return false;
        return true;
    };
    while (size > minPixelSize && !allFit())
        font.setPixelSize(--size);
    for (const auto& line : lines) {
        line.Label->setFont(font);
        line.Label->adjustSize();
    }
}

} // namespace sq
