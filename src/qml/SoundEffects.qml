// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtMultimedia

// The game's two sounds. Made with the first sound played: reading this file
// loads Qt Multimedia and the audio libraries under it, which start-up then
// does without.
QtObject {
    id: effects
    // Without an audio output the game simply plays silently.
    readonly property bool hasOutput: effects.devices.audioOutputs.length > 0
    readonly property MediaDevices devices: MediaDevices {}
    readonly property SoundEffect win: SoundEffect { source: "qrc:/sounds/snd.wav" }
    readonly property SoundEffect lose: SoundEffect { source: "qrc:/sounds/snd2.wav" }

    // From its start, even while the last one still sounds.
    function play(won: bool) {
        const effect = won ? effects.win : effects.lose
        effect.stop()
        effect.play()
    }
}
