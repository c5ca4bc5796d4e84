#include "ui/common/TAnnouncer.h"

#include "ui/common/Accessible.h"

#include <QAccessible>
#include <QApplication>

namespace sq {

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    RegisterAccessible("sq::TAnnouncer", [](QWidget* announcer) -> QAccessibleInterface* {
        return new QAccessibleWidget(announcer, QAccessible::AlertMessage);
    });
    setObjectName(QStringLiteral("Ansage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
}

void TAnnouncer::Announce(const QString& text) {
    if (accessibleName() == text) {
        // The same news twice (two bites in a row) is news again.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    } else {
        setAccessibleName(text);
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text);
}

TAnnouncer* TAnnouncer::Of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* own = w->findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly))
            return own;
    }
    // A dialog has no parent in the main window's tree when it was made without one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* any = top->findChild<TAnnouncer*>())
            return any;
    return nullptr;
}

void TAnnouncer::Announce(const QWidget* widget, const QString& text) {
    if (TAnnouncer* announcer = Of(widget))
        announcer->Announce(text);
}

} // namespace sq
