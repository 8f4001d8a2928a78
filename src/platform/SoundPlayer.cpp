// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include <QVariant>

namespace {

void ignoreMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

QtSoundPlayer::QtSoundPlayer(std::function<QObject *()> makeEffects) : m_makeEffects(std::move(makeEffects)) {}
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(Sound sound)
{
    if (!m_made) {
        m_made = true;
        // Asking for the outputs makes Qt Multimedia connect to the sound
        // server, and where there is none it says so on the console. A game
        // without sound simply plays silently, so that notice is kept quiet.
        const QtMessageHandler previous = qInstallMessageHandler(ignoreMessage);
        m_effects = m_makeEffects ? m_makeEffects() : nullptr;
        if (m_effects && !m_effects->property("hasOutput").toBool())
            delete m_effects.data();
        qInstallMessageHandler(previous);
    }
    if (m_effects)
        QMetaObject::invokeMethod(m_effects.data(), "play", Q_ARG(bool, sound == Sound::Win));
}
