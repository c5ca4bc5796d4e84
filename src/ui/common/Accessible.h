#pragma once
#include <QAccessibleWidget>

namespace sq {

// Our own widgets as a screen reader sees them: the gauges as value indicators, the announcer as
// an alert. Installed once; the widgets that need it call it when they are made.
void InstallAccessibleFactory();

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
