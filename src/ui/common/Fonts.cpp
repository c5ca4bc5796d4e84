#include "ui/common/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace sq {

QFont SansFont(int pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    return font;
}

QFont MonoFont(int pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixelSize);
    font.setBold(false);
    return font;
}

QFont NarrowFont(int pixelSize) {
    QFont font = SansFont(pixelSize);
    // Liberation's comes with the package; the others are its metric twins on other systems.
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans Narrow"),
                                 QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Arial Narrow"),
                                 font.family()});
    return font;
}

} // namespace sq
