#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

void ignoreMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

// Asking for the outputs makes Qt Multimedia connect to the sound server,
// and where there is none it says so on the console. A game without sound
// simply plays silently, so that notice is kept quiet.
bool hasAudioOutput()
{
    const QtMessageHandler previous = qInstallMessageHandler(ignoreMessage);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return found;
}

} // namespace

struct QtSoundPlayer::Private
{
    std::unique_ptr<QSoundEffect> win;
    std::unique_ptr<QSoundEffect> lose;
    bool checked = false;
    bool hasOutput = false;
};

QtSoundPlayer::QtSoundPlayer() : d(std::make_unique<Private>()) {}
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(Sound sound)
{
    // Effects are made on first use, so start-up pays nothing for them.
    if (!d->checked) {
        d->checked = true;
        d->hasOutput = hasAudioOutput();
    }
    if (!d->hasOutput)
        return;
    auto &effect = sound == Sound::Win ? d->win : d->lose;
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(sound == Sound::Win ? QStringLiteral("qrc:/sounds/snd.wav")
                                                   : QStringLiteral("qrc:/sounds/snd2.wav")));
    }
    effect->stop();
    effect->play();
}
