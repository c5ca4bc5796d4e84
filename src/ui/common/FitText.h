#pragma once
#include <initializer_list>

class QLabel;

namespace sq {

// Our texts were laid out for a narrow dialog font; where the system font runs wider, the label
// steps down its pixel size until the text fits, but no lower than a readable minimum.
void FitText(QLabel* label, int maxWidth, int minPixelSize = 8);

// Lines read together share one size: the largest at which every label fits its width.
struct TFitLine {
    QLabel* Label;
    int MaxWidth;
};
void FitTogether(std::initializer_list<TFitLine> lines, int minPixelSize = 8);

} // namespace sq
