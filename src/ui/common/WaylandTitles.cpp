#include "ui/common/WaylandTitles.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

namespace sq {

namespace {

// Qt's Wayland title bar: the title at 14 px in the application's font; a 3 px border each side;
// on the left the 22 px icon after 5 px; on the right three 18 px buttons 5 px apart, 8 px from
// the edge, and 5 px more before the title's room ends.
constexpr int kTitlePixels = 14;
constexpr int kBorder = 3;
constexpr int kRightOfTitle = 3 * 18 + 2 * 5 + 8 + 5;
// The measure and the drawn text may differ by a pixel or two.
constexpr int kSlack = 4;

const char* const kDesignedWidthProperty = "sqDesignedWidth";

} // namespace

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int WidthForWholeTitle(const QString& title) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTitlePixels);
    const int text = QFontMetrics(font).horizontalAdvance(title);
    // Centred across the bar, the title's right half must end before the buttons, which take more
    // room than the icon on the left.
    const int bar = text + 2 * kRightOfTitle + kSlack;
    return bar - 2 * kBorder;
}

void FitTitle(QWidget* window, bool titleBarDrawnByQt) {
    if (!titleBarDrawnByQt || window->windowTitle().isEmpty() ||
        window->minimumWidth() != window->maximumWidth())
        return;
    const QVariant designed = window->property(kDesignedWidthProperty);
    const int designedWidth = designed.isValid() ? designed.toInt() : window->width();
    const int wanted = qMax(designedWidth, WidthForWholeTitle(window->windowTitle()));
    if (wanted == window->width())
        return;
    window->setProperty(kDesignedWidthProperty, designedWidth);
    const int shift = (wanted - designedWidth) / 2 - (window->width() - designedWidth) / 2;
    window->setFixedWidth(wanted);
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->x() + shift, child->y());
}

} // namespace sq
