#include "ui/common/AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sq {

namespace {

class TFirstPaintWatch : public QObject {
  public:
    TFirstPaintWatch(QWidget* widget, std::function<void()> action)
        : QObject(widget), FAction(std::move(action)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the painted window is flushed to the screen before the work begins.
            QTimer::singleShot(0, [action = std::move(FAction)] { action(); });
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> FAction;
};

} // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> action) {
    new TFirstPaintWatch(widget, std::move(action));
}

} // namespace sq
