/*
 * Maps widget class names to makers of accessible interfaces and lets one Qt factory serve them.
 * Qt calls the factory with a class name and an object; a null result leaves the object to other
 * factories. The meter's interface reads position and maximum from the widget at each query, so it
 * keeps no copy that could grow stale.
 */
#include "ui/common/Accessible.h"

#include "ui/common/TDbMeter.h"

#include <algorithm>
#include <map>

namespace sq {

namespace {

// Our widget classes by name, each with its maker.
std::map<QString, TAccessibleMaker>& Makers() {
    static std::map<QString, TAccessibleMaker> makers;
    return makers;
}

QAccessibleInterface* OurWidgets(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const auto maker = Makers().find(className);
    return maker == Makers().end() ? nullptr : maker->second(widget);
}

const TDbMeter& Meter(const QWidget* widget) {
    return *static_cast<const TDbMeter*>(widget);
}

} // namespace

void RegisterAccessible(const char* className, TAccessibleMaker maker) {
    // The initialiser runs once, so later registrations add a map entry but no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(OurWidgets);
        return true;
    }();
    (void)installed;
    Makers()[QLatin1String(className)] = maker;
}

TDbMeterAccessible::TDbMeterAccessible(QWidget* meter) : QAccessibleWidget(meter, QAccessible::ProgressBar) {}

void* TDbMeterAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is a second base with its own address, so the cast must come before the
    // pointer turns into void*.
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
    // With a maximum of 100, a position of 130 reads as 100 and -5 as 0.
    return std::clamp(meter.Position(), 0, meter.Maximum());
}

QVariant TDbMeterAccessible::maximumValue() const {
    return Meter(widget()).Maximum();
}

} // namespace sq
