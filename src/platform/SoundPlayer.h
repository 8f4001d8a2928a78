// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

enum class Sound { Win,
                   Lose };

// Plays the game's short sounds once from their start.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

// Qt Multimedia's sound effects, silent where the machine has no audio
// output. They are made with the first sound, by `makeEffects`: an object
// with a bool property `hasOutput` and a method play(bool won), made from QML
// so that Qt Multimedia is loaded then, not when the game starts. Its owner
// (the window) may delete it; the player then stays silent.
class QtSoundPlayer final : public SoundPlayer
{
public:
    explicit QtSoundPlayer(std::function<QObject *()> makeEffects);
    ~QtSoundPlayer() override;
    void play(Sound sound) override;

private:
    std::function<QObject *()> m_makeEffects;
    QPointer<QObject> m_effects;
    bool m_made = false;
};
