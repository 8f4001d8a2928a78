#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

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
        d->hasOutput = !QMediaDevices::audioOutputs().isEmpty();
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
