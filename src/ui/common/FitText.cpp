/*
 * Searches a short series of fonts for one that passes a fit test given as a callback. A single
 * label and a group of lines share this search and differ only in the test; both then resize their
 * labels to the chosen font.
 */
#include "ui/common/FitText.h"

#include "ui/common/Fonts.h"

#include <QFontMetrics>
#include <QLabel>

namespace sq {

QFont FittedFont(const QFont& font, int minPixelSize, const std::function<bool(const QFont&)>& fits) {
    QFont fitted = font;
    // pixelSize() is -1 for a font set in points; 11 then stands in.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : 11;
    fitted.setPixelSize(size);
    if (fits(fitted))
        return fitted;
    fitted = NarrowFont(size);
    fitted.setBold(font.bold());
    // From 11 with a minimum of 8 it tests 11, 10 and 9, then returns 8 untested, so the text may
    // still be too wide.
    while (fitted.pixelSize() > minPixelSize && !fits(fitted))
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void FitText(QLabel* label, int maxWidth, int minPixelSize) {
    label->setFont(FittedFont(label->font(), minPixelSize, [&](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(label->text()) <= maxWidth;
    }));
    label->adjustSize();
}

void FitTogether(std::initializer_list<TFitLine> lines, int minPixelSize) {
    if (lines.size() == 0)
        return;
    // The search starts from the first label's font; the other labels lose their own.
    const QFont font = FittedFont(lines.begin()->Label->font(), minPixelSize, [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        for (const auto& line : lines)
            if (metrics.horizontalAdvance(line.Label->text()) > line.MaxWidth)
                return false;
        return true;
    });
    for (const auto& line : lines) {
        line.Label->setFont(font);
        line.Label->adjustSize();
    }
}

} // namespace sq
