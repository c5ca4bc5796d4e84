#include "ui/sound/TQtAudio.h"

#include "ui/sound/QuietSoundServer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace sq {

TQtAudio::TQtAudio() {
    QuietenSoundServerComplaints();
    FEffect = std::make_unique<QSoundEffect>();
}

TQtAudio::~TQtAudio() = default;

void TQtAudio::Stop() {
    FEffect->stop();
}

void TQtAudio::PlayFile(const std::string& path) {
    // Without a sound device every play would only complain on the console.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    if (FEffect->source() != url)
        FEffect->setSource(url);
    FEffect->play(); // waits for the load by itself
}

} // namespace sq
