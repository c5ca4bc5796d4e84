#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace sq::test {

// The text as the player reads it: a lone "&" marks the mnemonic and is not drawn.
inline QString ShownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What a player would find wrong with a dialog as it stands now: a control that reaches out of the
// dialog, a text its control cuts off, two buttons lying over each other. Empty when all is well.
inline QStringList LayoutFaults(QWidget& dialog) {
    QStringList faults;
    QList<QPair<QString, QRect>> buttons;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&dialog))
            continue;
        const QString name =
            w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
        const QRect onDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        if (!dialog.rect().contains(onDialog))
            faults << name + QStringLiteral(" reaches out of the dialog");
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            buttons.append({name, onDialog});
        } else if (auto* label = qobject_cast<QLabel*>(w);
                   label && !label->wordWrap() && label->pixmap().isNull()) {
            text = label->text();
        }
        text = ShownText(text);
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(w->font());
        if (metrics.horizontalAdvance(text) > w->contentsRect().width() ||
            metrics.height() > w->contentsRect().height())
            faults << name + QStringLiteral(" cuts its text \"") + text + QStringLiteral("\"");
    }
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j)
            if (buttons[i].second.intersects(buttons[j].second))
                faults << buttons[i].first + QStringLiteral(" lies over ") + buttons[j].first;
    return faults;
}

// A dialog the player cannot pull larger or smaller.
inline bool FixedSize(const QWidget& dialog) {
    return dialog.minimumSize() == dialog.maximumSize() && dialog.size() == dialog.minimumSize();
}

} // namespace sq::test
