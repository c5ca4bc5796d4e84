#include "ui/sound/QuietSoundServer.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace sq {

namespace {

QtMessageHandler gPrevious = nullptr;

// How Qt 6's PulseAudio backend begins its complaints, which it logs without a category.
bool FromTheSoundServer(const QString& message) {
    return message.startsWith(QLatin1String("PulseAudioService:"));
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg && FromTheSoundServer(message))
        return;
    if (gPrevious)
        gPrevious(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void QuietenSoundServerComplaints() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // QT_LOGGING_RULES still wins, so a developer can listen again.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*.warning=false"));
    gPrevious = qInstallMessageHandler(Handler);
}

} // namespace sq
