// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado

// The settings: the sound switch, centred below the action bar, where the
// screen puts it. The screen decides; the page shows its frame.
ScreenPage {
    id: page
    required property SettingsScreen screen
    arrivalItem: soundAnAus

    Item {
        id: container
        objectName: "container"
        anchors.fill: parent

        // The sound switch, drawn as the two-frame switch clip.
        SettingSwitch {
            id: soundAnAus
            objectName: "soundAnAus"
            readonly property int frame: page.screen.soundFrame

            // The clip is there once the screen has set its frame.
            visible: frame > 0
            readonly property rect r: page.screen.toggleRect
            x: r.x; y: r.y; width: r.width; height: r.height
            focus: true
            text: "Sonido"
            on: page.screen.soundOn
            onFlip: page.screen.toggleSound()

            indicator: Image {
                width: soundAnAus.width
                height: soundAnAus.height
                source: soundAnAus.frame === 1 ? "image://drawing/clips/soundAnAus_on.svg"
                                               : "image://drawing/clips/soundAnAus_off.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            contentItem: Item {}
        }
    }
}
