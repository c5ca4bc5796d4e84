#include "ui/common/Accessible.h"

#include "ui/common/TAnnouncer.h"
#include "ui/common/TDbMeter.h"

#include <algorithm>

namespace sq {

namespace {

QAccessibleInterface* OurWidgets(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("sq::TDbMeter"))
        return new TDbMeterAccessible(widget);
    if (className == QLatin1String("sq::TAnnouncer"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    return nullptr;
}

const TDbMeter& Meter(const QWidget* widget) {
    return *static_cast<const TDbMeter*>(widget);
}

} // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(OurWidgets);
        return true;
    }();
    (void)installed;
}

TDbMeterAccessible::TDbMeterAccessible(QWidget* meter) : QAccessibleWidget(meter, QAccessible::ProgressBar) {}

void* TDbMeterAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TDbMeterAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return QString::number(currentValue().toInt());
    return QAccessibleWidget::text(t);
}

QVariant TDbMeterAccessible::currentValue() const {
    const TDbMeter& meter = Meter(widget());
    return std::clamp(meter.Position(), 0, meter.Maximum());
}

QVariant TDbMeterAccessible::maximumValue() const {
    return Meter(widget()).Maximum();
}

} // namespace sq
