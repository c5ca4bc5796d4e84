#pragma once
#include <QFont>

#include <functional>
#include <initializer_list>

class QLabel;

namespace sq {

// Our texts were laid out for a narrow dialog font; where the system font runs wider, a text
// that does not fit its room first takes the narrow face at the same size, and only then steps
// down its pixel size, but no lower than a readable minimum.
QFont FittedFont(const QFont& font, int minPixelSize, const std::function<bool(const QFont&)>& fits);

// A label fitted so to its width.
void FitText(QLabel* label, int maxWidth, int minPixelSize = 8);

// Lines read together share one font: the first of the fitted ones at which every label fits.
struct TFitLine {
    QLabel* Label;
    int MaxWidth;
};
void FitTogether(std::initializer_list<TFitLine> lines, int minPixelSize = 8);

} // namespace sq
