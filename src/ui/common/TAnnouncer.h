#pragma once
#include <QString>
#include <QWidget>

namespace sq {

// What happens at the pond while no control has the focus (a bite, a strike, a catch, a lost fish,
// the evening), told to a screen reader. Qt 6.4 has no announcement event, so the announcer is an
// alert whose name is the news: each announcement renames it and shows it anew, the two events
// AT-SPI readers follow. It paints nothing and lies under the scenery, so the eye never sees it.
class TAnnouncer : public QWidget {
    Q_OBJECT
  public:
    explicit TAnnouncer(QWidget* parent);
    void Announce(const QString& text);
    // The announcer of the window that holds `widget`; none before the main window has made one.
    static TAnnouncer* Of(const QWidget* widget);
    // Tells it through the announcer of that window, if there is one.
    static void Announce(const QWidget* widget, const QString& text);

  signals:
    // Every announcement, also when no reader listens.
    void Announced(const QString& text);
};

} // namespace sq
