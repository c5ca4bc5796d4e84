#pragma once
#include <QAccessibleWidget>

namespace sq {

// What a screen reader sees of one of our own widget classes.
using TAccessibleMaker = QAccessibleInterface* (*)(QWidget* widget);

// Gives a class of our own widgets, named as its meta-object names it, the interface a screen
// reader sees. One factory serves every class; a widget calls this when it is made.
void RegisterAccessible(const char* className, TAccessibleMaker maker);

// A gauge read as a progress bar: its name, its value and its range. The meter keeps any integer;
// the reader hears it clamped to the range, as the eye sees it.
class TDbMeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TDbMeterAccessible(QWidget* meter);
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // the game sets the gauges, never the reader
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

} // namespace sq
