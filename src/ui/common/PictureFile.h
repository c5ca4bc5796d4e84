#pragma once
#include <functional>

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace sq {

// Reads a picture file and keeps it once, at the size it is shown: no second copy of the file's
// own size stays behind in a cache. A size left empty keeps the file's size; a file that cannot be
// read gives a null pixmap.
QPixmap LoadPicture(const QString& file, QSize shownSize = QSize(),
                    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// A picture the game cannot do without is missing: the player is told in a message box over
// parent, and the game goes on without it. A test program puts a report of its own here that fails
// at once, rather than waiting on a box nobody answers.
using TMissingPictureReport = std::function<void(QWidget* parent, const QString& file)>;
void ReportMissingPicture(QWidget* parent, const QString& file);
// An empty report restores the message box.
void SetMissingPictureReport(TMissingPictureReport report);

} // namespace sq
