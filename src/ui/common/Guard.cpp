/*
 * Runs the callback and shows a std::exception as a critical message box; anything else thrown
 * passes on to the caller.
 */
#include "ui/common/Guard.h"

#include "ui/common/Sprache.h"

#include <QMessageBox>
#include <QString>

#include <exception>

namespace sq {

void Guarded(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        QMessageBox::critical(parent, QStringLiteral("Sumpfquell"), FehlerText(error));
    }
}

} // namespace sq
