#pragma once
#include <functional>

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace sq {

// Reads a picture file and keeps it once, at the size it is shown: no second copy of the file's
// own size stays behind in a cache. A size left empty keeps the file's size; a file that cannot be
// read gives a null pixmap.
// On a screen of more than one pixel per point (screenRatio > 1) it reads the picture painted at
// twice the scale beside the file (SharpPictureFile), made as large as the screen has pixels for the
// shown size and marked with that ratio, so the pixmap's size in points is the same as at 1. Without
// that file it falls back to the file itself.
QPixmap LoadPicture(const QString& file, QSize shownSize = QSize(),
                    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio, qreal screenRatio = 1.0);

// A picture file read whole, at its own size; a null image if it cannot be read.
QImage ReadPicture(const QString& file);

// The picture painted at twice the scale beside file: pic/Teich.bmp -> pic/Teich@2x.png.
QString SharpPictureFile(const QString& file);

// A picture with words on it has its English beside it, "_en" before the ending: pic/intro2.bmp ->
// pic/intro2_en.bmp (and pic/intro2_en@2x.png). LoadPicture reads it in an English game.
QString EnglishPictureFile(const QString& file);
// The file LoadPicture reads for file in the language the game is shown in: the English picture
// where the game speaks English and there is one, else file itself.
QString PictureInShownLanguage(const QString& file);

// The pixels per point of the screen widget is shown on (before it is shown: the screen its window
// is to come up on).
qreal ScreenRatio(const QWidget* widget);

// Calls reload whenever widget's window moves to a screen of another ratio, so its pictures can be
// read again for that screen.
void OnScreenRatioChange(QWidget* widget, std::function<void()> reload);

// A picture the game cannot do without is missing: the player is told in a message box over
// parent, and the game goes on without it. A test program puts a report of its own here that fails
// at once, rather than waiting on a box nobody answers.
using TMissingPictureReport = std::function<void(QWidget* parent, const QString& file)>;
void ReportMissingPicture(QWidget* parent, const QString& file);
// An empty report restores the message box.
void SetMissingPictureReport(TMissingPictureReport report);

} // namespace sq
