// Linked into every UI test program: a picture the game cannot do without that is missing ends
// the test at once with its name, instead of a message box that waits until the test times out
// (the usual cause: the pictures were never painted into the build folder).
#include "ui/common/PictureFile.h"

#include <QtGlobal>

namespace {

const bool kFatal = [] {
    sq::SetMissingPictureReport([](QWidget*, const QString& file) {
        qFatal("A picture is missing: %s (are the assets built?)", qPrintable(file));
    });
    return true;
}();

} // namespace
